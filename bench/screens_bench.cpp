#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <string>

#include "actions/buy_dialog.h"
#include "flow/title_screen.h"
#include "saves/save_dialog.h"
#include "saves/save_texts.h"
#include "screens/main_map_window.h"
#include "screens/map_picture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

// Every territory held by one of five players, with factories and defenses on many of them.
// `turn` shifts owners, units and buildings, so two successive turns differ on every territory.
void FillMap(GameState& s, int turn) {
  for (int i = 0; i < TerritoryCount; ++i) {
    Territory& t = s.Territories[static_cast<std::size_t>(i)];
    const int owner = (i + turn) % 5;
    if (t.Occupied)
      s.Players[static_cast<std::size_t>(t.Owner)].Owns[static_cast<std::size_t>(i)] = false;
    t.Owner = static_cast<i16>(owner);
    t.Occupied = true;
    t.Troops = static_cast<i16>(10 + (i * 37 + turn) % 190);
    t.Tanks = static_cast<i16>((i * 13 + turn) % 40);
    t.HasFactory = (i + turn) % 3 != 1;
    t.HasDefense = (i + turn) % 2 == 0;
    s.Players[static_cast<std::size_t>(owner)].Owns[static_cast<std::size_t>(i)] = true;
  }
}

// A loaded five-player game with its main map on screen.
struct OpenGame {
  testing::TestSession test;
  std::unique_ptr<MainMapWindow> map;

  OpenGame() {
    GameState& s = test.state();
    s.PlayerCount = 5;
    for (int p = 0; p < 5; ++p) {
      Player& player = s.Players[static_cast<std::size_t>(p)];
      player.Name = p == 0 ? "Human" : "comp" + std::to_string(p);
      player.IsComputer = p > 0;
      player.FirstTurn = false;
      player.Money = 1000;
    }
    FillMap(s, 0);
    s.GameLoaded = true;
    test.session.SetCommandWindow(Command::Buy, [](GameSession& session, QWidget* parent) {
      return static_cast<QWidget*>(new BuyDialog(session, parent));
    });
    map = std::make_unique<MainMapWindow>(test.session);
    test.session.SetView(map.get());
    map->Open();
    QCoreApplication::processEvents();
  }
  ~OpenGame() { test.session.SetView(nullptr); }
};

// RefreshMap after a change of every territory's owner, units and buildings.
void RefreshFullMapAllChanged(benchmark::State& bench) {
  OpenGame game;
  int turn = 0;
  for (auto _ : bench) {
    FillMap(game.test.state(), ++turn);
    game.map->RefreshMap();
  }
}
BENCHMARK(RefreshFullMapAllChanged)->Unit(benchmark::kMicrosecond);

// RefreshMap when nothing changed since the last one.
void RefreshFullMapUnchanged(benchmark::State& bench) {
  OpenGame game;
  for (auto _ : bench) game.map->RefreshMap();
}
BENCHMARK(RefreshFullMapUnchanged)->Unit(benchmark::kMicrosecond);

// The same change with the repaint of the map window that follows it.
void RefreshFullMapAndRepaint(benchmark::State& bench) {
  OpenGame game;
  int turn = 0;
  for (auto _ : bench) {
    FillMap(game.test.state(), ++turn);
    game.map->RefreshMap();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(RefreshFullMapAndRepaint)->Unit(benchmark::kMicrosecond);

// The Buy command of the map: the buy window built, shown and painted. Its closing is not timed.
void OpenBuyDialog(benchmark::State& bench) {
  OpenGame game;
  for (auto _ : bench) {
    game.map->RunCommand(Command::Buy);
    QCoreApplication::processEvents();
    bench.PauseTiming();
    QWidget* dialog = game.map->openDialog();
    if (!dialog || !dialog->isVisible()) {
      bench.SkipWithError("the buy window did not open");
      break;
    }
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
}
BENCHMARK(OpenBuyDialog)->Unit(benchmark::kMicrosecond);

// The main map of a loaded game opened and first painted, its picture drawn ahead as while the
// title screen is up.
void OpenMainMap(benchmark::State& bench) {
  OpenGame game;
  MapPicture::Prepare(game.map->devicePixelRatioF());
  MapPicture::Finish();
  for (auto _ : bench) {
    auto map = std::make_unique<MainMapWindow>(game.test.session);
    map->Open();
    QCoreApplication::processEvents();
    bench.PauseTiming();
    map.reset();
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
}
BENCHMARK(OpenMainMap)->Unit(benchmark::kMillisecond);

// The same for the map as the game opens it: built, styled and given its screen memory while
// the title screen is up, so that the click pays only for showing and painting it.
void OpenPreparedMainMap(benchmark::State& bench) {
  OpenGame game;
  game.test.session.SetView(nullptr);
  game.map.reset();
  MapPicture::Prepare(1.0);
  MapPicture::Finish();
  for (auto _ : bench) {
    bench.PauseTiming();
    game.test.session.PrepareMainMap();
    QCoreApplication::processEvents();
    bench.ResumeTiming();
    game.test.session.OpenMainMap();
    QCoreApplication::processEvents();
    bench.PauseTiming();
    delete game.test.session.mainMap();
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
}
BENCHMARK(OpenPreparedMainMap)->Unit(benchmark::kMillisecond);

// Drawing the map picture itself, which the player no longer waits for.
void DrawMapPicture(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(MapPicture::Draw(1.0));
}
BENCHMARK(DrawMapPicture)->Unit(benchmark::kMillisecond);

// The whole main map window painted again: map, markers, captions and command bar.
void RepaintMainMap(benchmark::State& bench) {
  OpenGame game;
  for (auto _ : bench) game.map->repaint();
}
BENCHMARK(RepaintMainMap)->Unit(benchmark::kMicrosecond);

// The title screen built, shown and painted, as at start.
void OpenTitleScreen(benchmark::State& bench) {
  testing::TestSession test;
  for (auto _ : bench) {
    auto title = std::make_unique<TitleScreen>(test.session);
    title->show();
    QCoreApplication::processEvents();
    bench.PauseTiming();
    title.reset();
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
}
BENCHMARK(OpenTitleScreen)->Unit(benchmark::kMicrosecond);

// The title screen shown again after the load window was cancelled.
void ShowTitleScreenAgain(benchmark::State& bench) {
  testing::TestSession test;
  TitleScreen title(test.session);
  title.show();
  QCoreApplication::processEvents();
  for (auto _ : bench) {
    bench.PauseTiming();
    title.hide();
    QCoreApplication::processEvents();
    bench.ResumeTiming();
    title.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(ShowTitleScreenAgain)->Unit(benchmark::kMicrosecond);

// Enter in the save window over an existing game: the text written into a temporary file,
// flushed and renamed over the old one.
void SaveGameOverOld(benchmark::State& bench) {
  OpenGame game;
  game.test.messages.defaultAnswer = true;  // replace the old game
  SaveDialog dialog(game.test.session, game.map.get());
  dialog.findChild<QLineEdit*>(QStringLiteral("txtSave"))->setText(QStringLiteral("bench"));
  dialog.Entr();
  for (auto _ : bench) dialog.Entr();
  const std::string said = game.test.messages.LastTold();
  if (said != SavedMessage("bench.tns")) bench.SkipWithError(said.c_str());
}
BENCHMARK(SaveGameOverOld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnovia
