#include <benchmark/benchmark.h>

#include "actions/attack.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

constexpr int Source = 6;  // Midwest USA
constexpr int Target = 5;  // Western USA, its neighbour

// A human with 200 troops and 30 tanks at the border, facing 200 troops and 30 tanks.
GameState BorderStandOff(bool defense) {
  GameState s = testing::NewGame(2);
  testing::Give(s, Source, 0, 200, 30, true);
  testing::Give(s, Target, 1, 200, 30, true, defense);
  testing::Give(s, 0, 0, 10);
  testing::Give(s, 1, 1, 10);
  for (Player& p : s.Players) p.FirstTurn = false;
  s.CurrentPlayer = 0;
  return s;
}

// The whole force attacks through the attack window's entry point: checks, battle, report.
// Only the two territories and the two players a battle touches are set back between battles;
// the draws run on, so the figure is the mean over many different battles.
void HumanBattle(benchmark::State& bench, bool defense) {
  const GameState start = BorderStandOff(defense);
  GameState s = start;
  ScriptedRandom random(std::uint64_t{7});
  NullView view;
  long long won = 0;
  for (auto _ : bench) {
    s.Territories[Source] = start.Territories[Source];
    s.Territories[Target] = start.Territories[Target];
    s.Players[0] = start.Players[0];
    s.Players[1] = start.Players[1];
    s.Players[0].AttacksLeft = 2;
    AttackOutcome r = AttackTerritory(s, random, "7", "6", "200", "30");
    ShowOnView(view, r);
    if (!r.IsDone()) {
      bench.SkipWithError("the attack was refused");
      break;
    }
    won += r.Battle.Won ? 1 : 0;
    benchmark::DoNotOptimize(r);
  }
  bench.counters["won"] =
      benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(HumanBattle, NoDefense, false);
BENCHMARK_CAPTURE(HumanBattle, BehindDefense, true);

// The same battle with the game's own source of draws, reseeded from the clock as in play.
void HumanBattleSystemRandom(benchmark::State& bench) {
  const GameState start = BorderStandOff(true);
  GameState s = start;
  SystemRandom random;
  NullView view;
  for (auto _ : bench) {
    s.Territories[Source] = start.Territories[Source];
    s.Territories[Target] = start.Territories[Target];
    s.Players[0] = start.Players[0];
    s.Players[1] = start.Players[1];
    s.Players[0].AttacksLeft = 2;
    AttackOutcome r = AttackTerritory(s, random, "7", "6", "200", "30");
    ShowOnView(view, r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(HumanBattleSystemRandom);

}  // namespace
}  // namespace tarnovia
