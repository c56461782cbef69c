/*
 * Times one computer turn from a mid-game position built by formula, with player 2 to move. Each
 * iteration takes a fresh copy of the position and the same seed, so it starts alike every time;
 * the copy is part of the figure.
 */
#include <benchmark/benchmark.h>

#include "computer/computer_turn.h"
#include "game/world.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

// Five computers in the middle of a game: every territory held, armies of tens to hundreds.
GameState MidGame() {
  GameState s;
  InitWorld(s);
  s.PlayerCount = 5;
  for (int p = 0; p < 5; ++p) {
    Player& player = s.Players[static_cast<std::size_t>(p)];
    player.Name = "CompPlayer";
    player.Name += std::to_string(p + 1);
    player.IsComputer = true;
    player.FirstTurn = false;
    player.WarfareLevel = static_cast<i16>(p % 3);
  }
  for (int t = 0; t < TerritoryCount; ++t) {
    // Troops stay within 10 to 199 and tanks within 0 to 39: territory 10 goes to player 1 with
    // 190 troops, 10 tanks and neither factory nor defense.
    testing::Give(s, t, (t * 3 + t / 7) % 5, 10 + (t * 37) % 190, (t * 13) % 40, t % 6 == 0,
                  t % 4 == 0);
  }
  s.Players[2].HasNuke = true;
  s.CurrentPlayer = 2;
  return s;
}

void ComputerTurnMidGame(benchmark::State& bench) {
  const GameState start = MidGame();
  NullView view;
  for (auto _ : bench) {
    GameState s = start;
    ScriptedRandom random(std::uint64_t{2024});
    ComputerTurn(s, random, view);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(ComputerTurnMidGame);

}  // namespace
}  // namespace tarnovia
