// The autosave at the start of a human turn, file included: it must never hold up play.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "saves/autosave.h"
#include "screens/game_session.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

// Five players with every territory taken, a human to play.
void FullGame(GameState& s) {
  s = testing::NewGame(5);
  for (int t = 0; t < TerritoryCount; ++t) {
    testing::Give(s, t, t % 5, 100 + t, t % 7, t % 3 == 0, t % 4 == 0);
  }
  for (int i = 0; i < 5; ++i) {
    Player& p = s.Players[static_cast<std::size_t>(i)];
    p.Money = static_cast<i16>(1000 - 600 * i);
    p.Oil = static_cast<i16>(50 * i);
    p.IsComputer = i > 2;
  }
}

// A session saving into a folder of its own.
struct Saving {
  QTemporaryDir folder;
  GameSession session;
  Autosave autosave{session};

  Saving() {
    session.SetSavesFolder(folder.path());
    FullGame(session.state);
  }
};

// What play waits for: the game taken and handed to the disk. The disk work of one save is done
// before the next is timed.
void AutosaveFiveGame(benchmark::State& bench) {
  Saving s;
  for (auto _ : bench) {
    if (!s.autosave.Write()) bench.SkipWithError("the autosave did not start");
    bench.PauseTiming();
    s.autosave.Finish();
    bench.ResumeTiming();
  }
}
BENCHMARK(AutosaveFiveGame)->Unit(benchmark::kMicrosecond);

// The whole save until it is on the disk, flushed there by the crash-safe replace.
void AutosaveFiveGameToDisk(benchmark::State& bench) {
  Saving s;
  for (auto _ : bench) {
    s.autosave.Write();
    s.autosave.Finish();
  }
}
BENCHMARK(AutosaveFiveGameToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnovia

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
