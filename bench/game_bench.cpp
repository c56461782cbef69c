#include <benchmark/benchmark.h>

#include <string>

#include "flow/selection.h"
#include "flow/turn_cycle.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

// Beyond this many reports a game counts as stuck.
constexpr int MaxReports = 5000;

// Five players: a human who picks territory 1 and then only ends turns, against four computers.
GameState FourComputersAndAHuman() {
  GameState s = testing::NewGame(5);
  s.Players[0].Name = "Human";
  for (int i = 1; i < 5; ++i) {
    Player& p = s.Players[static_cast<std::size_t>(i)];
    p.IsComputer = true;
    p.Name = "comp" + std::to_string(i);
  }
  return s;
}

struct GameLength {
  int reports = 0;  // -1 when the game found no winner
  int reseeds = 0;
  int draws = 0;
};

// Plays one game from the territory selection to the win.
GameLength PlayWholeGame(std::uint64_t seed) {
  GameState s = FourComputersAndAHuman();
  ScriptedRandom random(seed);
  NullView view;
  TerritorySelection selection(s, random);
  if (!selection.Entr("1", view).Finished) return {-1};
  int reports = 1;
  // Every report is continued at once; the human ends each turn as soon as it is theirs.
  while (!s.GameOver && reports < MaxReports) {
    const bool humanPlays = !s.Current().IsComputer && !s.ComputerTurnOver;
    OnReportClosed(s, random, view);
    if (humanPlays) EndTurn(s, random, view);
    ++reports;
  }
  return {s.GameOver ? reports : -1, random.Reseeds(), random.Draws()};
}

void WholeGameFourComputers(benchmark::State& bench) {
  const auto seed = static_cast<std::uint64_t>(bench.range(0));
  GameLength game;
  for (auto _ : bench) {
    game = PlayWholeGame(seed);
    if (game.reports < 0) {
      bench.SkipWithError("the game found no winner");
      break;
    }
    benchmark::DoNotOptimize(game);
  }
  bench.counters["reports"] = game.reports;
  bench.counters["reseeds"] = game.reseeds;
  bench.counters["draws"] = game.draws;
}
BENCHMARK(WholeGameFourComputers)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnovia
