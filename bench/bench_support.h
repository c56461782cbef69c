#pragma once

#include "support/game_fixture.h"

namespace tarnovia::benches {

// Five players with every territory taken, two of them computers: the saved game the save
// benchmarks write and read.
inline GameState FullFiveGame() {
  GameState s = testing::NewGame(5);
  for (int t = 0; t < TerritoryCount; ++t) {
    testing::Give(s, t, t % 5, 100 + t, t % 7, t % 3 == 0, t % 4 == 0);
  }
  for (int i = 0; i < 5; ++i) {
    Player& p = s.Players[static_cast<std::size_t>(i)];
    p.Money = static_cast<i16>(1000 - 600 * i);
    p.Oil = static_cast<i16>(50 * i);
    p.IsComputer = i > 2;
  }
  return s;
}

}  // namespace tarnovia::benches
