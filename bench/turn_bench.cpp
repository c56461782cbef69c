#include <benchmark/benchmark.h>

#include "flow/turn_cycle.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

// Two humans with twenty territories each, armies and factories spread over them, well in money
// so that neither falls into debt however long the benchmark runs.
GameState TwoHumansOfTwentyTerritories() {
  GameState s = testing::NewGame(2);
  for (int t = 0; t < 40; ++t) {
    testing::Give(s, t, t % 2, 5 + t % 9, t % 4, t % 3 == 0, t % 5 == 0);
  }
  for (Player& p : s.Players) {
    p.Money = 5000;
    p.Oil = 300;
    p.FirstTurn = false;
  }
  s.Players[0].EconomyLevel = 2;
  s.Players[1].NuclearLevel = 1;
  return s;
}

// End Turn by one human: the turn passes to the other, whose upkeep is settled and reported.
// The two keep handing the turn to each other, so every iteration is one whole change of turn.
void EndTurnToHumanUpkeep(benchmark::State& bench) {
  GameState s = TwoHumansOfTwentyTerritories();
  ScriptedRandom random(std::uint64_t{99});
  NullView view;
  for (auto _ : bench) {
    EndTurn(s, random, view);
    benchmark::DoNotOptimize(s.Current().Money);
  }
  if (s.GameOver || s.Current().Eliminated) bench.SkipWithError("a player fell out of the game");
}
BENCHMARK(EndTurnToHumanUpkeep);

// The same with the game's own source of draws, which End Turn reseeds from the clock.
void EndTurnToHumanUpkeepSystemRandom(benchmark::State& bench) {
  GameState s = TwoHumansOfTwentyTerritories();
  SystemRandom random;
  NullView view;
  for (auto _ : bench) {
    EndTurn(s, random, view);
    benchmark::DoNotOptimize(s.Current().Money);
  }
}
BENCHMARK(EndTurnToHumanUpkeepSystemRandom);

// The upkeep step alone, for the same player again and again.
void SettleUpkeepOfTwentyTerritories(benchmark::State& bench) {
  GameState s = TwoHumansOfTwentyTerritories();
  ScriptedRandom random(std::uint64_t{99});
  NullView view;
  for (auto _ : bench) {
    SettleUpkeep(s, random, view);
    benchmark::DoNotOptimize(s.Current().Money);
  }
}
BENCHMARK(SettleUpkeepOfTwentyTerritories);

}  // namespace
}  // namespace tarnovia
