/*
 * Decides whether a move or attack is allowed and keeps the record of who owns what. Ownership is
 * stored twice, in a territory's Occupied and Owner and in the players' Owns flags, so Vacate and
 * TakeOwnership change both sides together. AbandonIfEmpty gives the territory back before it
 * calls CheckEliminated, because that test reads the Owns flags just cleared.
 */
#include "game/rule_checks.h"

#include "game/common_texts.h"

#include <algorithm>

namespace tarnovia {

bool IsLegalMove(const GameState& state, bool isAttack, int fromTerritory, int toTerritory) {
  if (!IsTerritoryIndex(fromTerritory) || !IsTerritoryIndex(toTerritory)) return false;
  const Player& me = state.Current();
  const auto from = static_cast<std::size_t>(fromTerritory);
  const auto to = static_cast<std::size_t>(toTerritory);
  if (!me.Owns[from]) return false;
  if (fromTerritory == toTerritory) return false;
  const Territory& target = state.Territories[to];
  if (isAttack) {
    if (!target.Occupied || me.Owns[to]) return false;
  } else {
    if (target.Occupied && !me.Owns[to]) return false;
  }
  const auto& slots = state.Territories[from].Neighbors;
  // Only a direct neighbour counts, for moves and attacks alike; a route through other territories
  // is not looked for.
  return std::find(slots.begin(), slots.end(), static_cast<i16>(toTerritory)) != slots.end();
}

void Vacate(GameState& state, int territory, int playerIndex) {
  Territory& t = state.Territories[static_cast<std::size_t>(territory)];
  t.HasFactory = false;
  t.HasDefense = false;
  t.Occupied = false;
  t.Owner = NoOwner;
  state.Players[static_cast<std::size_t>(playerIndex)].Owns[static_cast<std::size_t>(territory)] =
      false;
}

void ReleaseTerritory(GameState& state, int territory) {
  // The count has to be corrected before Vacate clears the HasFactory flag tested here.
  if (state.Territories[static_cast<std::size_t>(territory)].HasFactory)
    --state.Current().Factories;
  Vacate(state, territory, state.CurrentPlayer);
}

bool AbandonIfEmpty(GameState& state, int territory, std::string& report) {
  const Territory& t = state.Territories[static_cast<std::size_t>(territory)];
  if (t.Troops != 0 || t.Tanks != 0) return false;
  ReleaseTerritory(state, territory);
  // The territory is already given back here; false only says that the player still owns another
  // one.
  if (!CheckEliminated(state, state.CurrentPlayer)) return false;
  report += KilledYourselfLine();
  return true;
}

bool CheckEliminated(GameState& state, int playerIndex) {
  Player& p = state.Players[static_cast<std::size_t>(playerIndex)];
  if (std::any_of(p.Owns.begin(), p.Owns.end(), [](bool owns) { return owns; })) return false;
  p.Eliminated = true;
  ++state.EliminatedCount;
  return true;
}

void TakeOwnership(GameState& state, int territory, int playerIndex) {
  const auto t = static_cast<std::size_t>(territory);
  Territory& terr = state.Territories[t];
  // The former owner's flag goes before the new one is set. If player 2 is handed a territory
  // player 2 already holds, Owns is cleared here and set again below.
  if (terr.Occupied && terr.Owner >= 0 && terr.Owner < MaxPlayers) {
    state.Players[static_cast<std::size_t>(terr.Owner)].Owns[t] = false;
  }
  terr.Owner = static_cast<i16>(playerIndex);
  terr.Occupied = true;
  state.Players[static_cast<std::size_t>(playerIndex)].Owns[t] = true;
}

}  // namespace tarnovia
