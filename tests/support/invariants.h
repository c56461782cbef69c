#pragma once

#include <string>

#include "game/game_state.h"
#include "game/world.h"

namespace tarnovia::testing {

// What every change of the state must keep, as checks that name the first rule found broken.
// Each returns an empty text when the state is sound.

// The fixed world (names, wealth, map places, borders, oil) is as the world table set it.
inline std::string FixedWorldProblem(const GameState& s) {
  static const GameState world = [] {
    GameState w;
    InitWorld(w);
    return w;
  }();
  for (int t = 0; t < TerritoryCount; ++t) {
    const Territory& a = s.Territories[static_cast<std::size_t>(t)];
    const Territory& b = world.Territories[static_cast<std::size_t>(t)];
    if (a.Name != b.Name || a.Wealth != b.Wealth || a.MapX != b.MapX || a.MapY != b.MapY ||
        a.Neighbors != b.Neighbors || a.HasOil != b.HasOil) {
      return "territory " + std::to_string(t + 1) + " no longer matches the world table";
    }
  }
  return {};
}

// Owner, Occupied and every player's Owns flags tell the same story, and nobody's land holds
// a negative count. Holds at every moment of a game, territory selection included.
inline std::string OwnershipProblem(const GameState& s) {
  if (s.PlayerCount < 2 || s.PlayerCount > MaxPlayers) return "the player count is not 2 to 5";
  for (int t = 0; t < TerritoryCount; ++t) {
    const Territory& land = s.Territories[static_cast<std::size_t>(t)];
    const std::string where = "territory " + std::to_string(t + 1);
    if (land.Troops < 0 || land.Tanks < 0) return where + " holds a negative count";
    const bool owned = land.Owner >= 0 && land.Owner < s.PlayerCount;
    if (land.Occupied != owned) return where + ": Occupied and Owner disagree";
    if (!owned) {
      if (land.Owner != NoOwner) return where + " has an owner outside the game";
      if (land.Troops != 0 || land.Tanks != 0) return where + " is empty of owner but not of units";
      if (land.HasFactory || land.HasDefense) return where + " keeps buildings without an owner";
    }
    for (int p = 0; p < MaxPlayers; ++p) {
      if (s.Players[static_cast<std::size_t>(p)].Owns[static_cast<std::size_t>(t)] !=
          (owned && land.Owner == p)) {
        return where + ": the Owns flag of player " + std::to_string(p + 1) + " is wrong";
      }
    }
  }
  return {};
}

// Everything that holds between any two actions of a game in play (after territory selection).
inline std::string PlayProblem(const GameState& s) {
  if (std::string problem = FixedWorldProblem(s); !problem.empty()) return problem;
  if (std::string problem = OwnershipProblem(s); !problem.empty()) return problem;
  if (s.CurrentPlayer < 0 || s.CurrentPlayer >= s.PlayerCount) return "no player is to move";

  int eliminated = 0;
  for (int i = 0; i < s.PlayerCount; ++i) {
    const Player& p = s.Players[static_cast<std::size_t>(i)];
    const std::string who = "player " + std::to_string(i + 1);
    int owned = 0, factories = 0, troops = 0, tanks = 0;
    for (int t = 0; t < TerritoryCount; ++t) {
      if (!p.Owns[static_cast<std::size_t>(t)]) continue;
      const Territory& land = s.Territories[static_cast<std::size_t>(t)];
      ++owned;
      factories += land.HasFactory ? 1 : 0;
      troops += land.Troops;
      tanks += land.Tanks;
    }
    auto isLevel = [](i16 v) { return v >= 0 && v <= 3; };
    if (!isLevel(p.EconomyLevel) || !isLevel(p.WarfareLevel) || !isLevel(p.NuclearLevel)) {
      return who + " has an upgrade level outside 0 to 3";
    }
    if (p.Oil < 0) return who + " has negative oil";
    if (p.DebtTurns < 0) return who + " has a negative debt count";
    if (p.MovesLeft < 0 || p.MovesLeft > 2 || p.AttacksLeft < 0 || p.AttacksLeft > 2) {
      return who + " has moves or attacks outside 0 to 2";
    }
    if (p.Eliminated) {
      ++eliminated;
      continue;  // a collapse leaves the totals of a player who is out as they were
    }
    if (owned == 0) return who + " owns nothing but is still in the game";
    if (p.Factories != factories) return who + "'s factory count is not the factories owned";
    // A computer's claims and growth add units to its land only, so only a human's totals are
    // the sums over the land.
    if (!p.IsComputer) {
      if (p.Troops != troops || p.Tanks != tanks) return who + "'s totals are not the sums";
      if (p.DebtTurns >= 3) return who + " is still in after a third debt";
    }
  }
  if (s.EliminatedCount != eliminated) return "EliminatedCount is not the players out";
  if (s.GameOver && s.EliminatedCount < s.PlayerCount - 1) return "the game ended with two left";
  for (int i = s.PlayerCount; i < MaxPlayers; ++i) {
    const Player& p = s.Players[static_cast<std::size_t>(i)];
    if (p.Troops != 0 || p.Tanks != 0 || p.Money != 0 || p.Factories != 0) {
      return "player " + std::to_string(i + 1) + " is not in the game but has forces";
    }
  }
  return {};
}

}  // namespace tarnovia::testing
