/*
 * Times what recording a game costs. Whole games are played from a fixed seed, with the rules
 * reporting either to a ChronicleView placed before a NullView or straight to the NullView, so the
 * gap between the two figures is the price of the chronicle. Setting up the players and the
 * selection is inside the timed loop in both cases. A separate benchmark turns a 300-round
 * chronicle into text and back.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "chronicle/chronicle_file.h"
#include "chronicle/chronicle_view.h"
#include "flow/selection.h"
#include "flow/turn_cycle.h"
#include "support/game_fixture.h"
#include "support/long_chronicle.h"

namespace tarnovia {
namespace {

GameState FourComputersAndAHuman() {
  GameState s = testing::NewGame(5);
  for (int i = 1; i < 5; ++i) {
    s.Players[static_cast<std::size_t>(i)].IsComputer = true;
    s.Players[static_cast<std::size_t>(i)].Name = "comp" + std::to_string(i);
  }
  return s;
}

// A whole game of a human who only ends turns against four computers, with the screen behind
// the chronicle or straight behind the rules.
void WholeGame(benchmark::State& bench, bool recorded) {
  const auto seed = static_cast<std::uint64_t>(bench.range(0));
  for (auto _ : bench) {
    GameState s = FourComputersAndAHuman();
    ScriptedRandom random(seed);
    NullView screen;
    Chronicle chronicle;
    ChronicleView chronicleView(chronicle, s, screen);
    // The cast gives both arms of the choice one type, so `view` refers to one of the two objects
    // above and nothing is copied.
    GameView& view = recorded ? static_cast<GameView&>(chronicleView) : screen;
    TerritorySelection selection(s, random);
    selection.Entr("1", view);
    // The cap of 5000 reports ends a game that finds no winner.
    for (int reports = 0; !s.GameOver && reports < 5000; ++reports) {
      // Read before the report is closed, since that call works on the same state and may change
      // whose turn it is.
      const bool humanPlays = !s.Current().IsComputer && !s.ComputerTurnOver;
      OnReportClosed(s, random, view);
      if (humanPlays) EndTurn(s, random, view);
    }
    benchmark::DoNotOptimize(chronicle);
  }
}

void WholeGameWithoutChronicle(benchmark::State& bench) {
  WholeGame(bench, false);
}
void WholeGameWithChronicle(benchmark::State& bench) {
  WholeGame(bench, true);
}
BENCHMARK(WholeGameWithoutChronicle)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeGameWithChronicle)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

void WriteAndReadA300RoundChronicle(benchmark::State& bench) {
  GameState s;
  const Chronicle c = testing::LongChronicle(s, 300);
  for (auto _ : bench) {
    const std::string text = WriteChronicle(c, 1);
    auto back = ReadChronicle(text, 1, 5);
    if (!back) bench.SkipWithError("the chronicle did not read back");
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(WriteAndReadA300RoundChronicle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnovia
