#include "game/rule_checks.h"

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
  return std::find(slots.begin(), slots.end(), static_cast<i16>(toTerritory)) != slots.end();
}

void ReleaseTerritory(GameState& state, int territory) {
  Territory& t = state.Territories[static_cast<std::size_t>(territory)];
  Player& me = state.Current();
  if (t.HasFactory) {
    t.HasFactory = false;
    --me.Factories;
  }
  t.Occupied = false;
  t.Owner = NoOwner;
  t.HasDefense = false;
  me.Owns[static_cast<std::size_t>(territory)] = false;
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
  if (terr.Occupied && terr.Owner >= 0 && terr.Owner < MaxPlayers) {
    state.Players[static_cast<std::size_t>(terr.Owner)].Owns[t] = false;
  }
  terr.Owner = static_cast<i16>(playerIndex);
  terr.Occupied = true;
  state.Players[static_cast<std::size_t>(playerIndex)].Owns[t] = true;
}

}  // namespace tarnovia
