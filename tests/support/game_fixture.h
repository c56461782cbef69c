#pragma once

#include <initializer_list>
#include <string>

#include "game/game_state.h"
#include "game/world.h"

namespace tarnovia::testing {

// A fresh world with the given number of human players and nothing owned.
inline GameState NewGame(int players) {
  GameState s;
  InitWorld(s);
  s.PlayerCount = static_cast<i16>(players);
  for (int i = 0; i < players; ++i) {
    std::string name = "P";
    name += std::to_string(i + 1);
    s.Players[static_cast<std::size_t>(i)].Name = name;
  }
  return s;
}

// Gives territory (index) to a player with the given units, keeping the player's totals in step.
inline void Give(GameState& s, int territory, int player, int troops, int tanks = 0,
                 bool factory = false, bool defense = false) {
  auto& t = s.Territories[static_cast<std::size_t>(territory)];
  auto& p = s.Players[static_cast<std::size_t>(player)];
  if (t.Occupied) {
    auto& old = s.Players[static_cast<std::size_t>(t.Owner)];
    old.Owns[static_cast<std::size_t>(territory)] = false;
    old.Troops = static_cast<i16>(old.Troops - t.Troops);
    old.Tanks = static_cast<i16>(old.Tanks - t.Tanks);
    if (t.HasFactory) --old.Factories;
  }
  t.Owner = static_cast<i16>(player);
  t.Occupied = true;
  t.Troops = static_cast<i16>(troops);
  t.Tanks = static_cast<i16>(tanks);
  t.HasFactory = factory;
  t.HasDefense = defense;
  p.Owns[static_cast<std::size_t>(territory)] = true;
  p.Troops = static_cast<i16>(p.Troops + troops);
  p.Tanks = static_cast<i16>(p.Tanks + tanks);
  if (factory) ++p.Factories;
}

}  // namespace tarnovia::testing
