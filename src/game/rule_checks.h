#pragma once

#include <string>

#include "game/game_state.h"

namespace tarnovia {

// May the current player send units from one territory (index) to another, as a move or an attack?
bool IsLegalMove(const GameState& state, bool isAttack, int fromTerritory, int toTerritory);

// Gives a territory of `playerIndex` back to nobody, without its factory and defense. Units and
// the player's counts are the caller's.
void Vacate(GameState& state, int territory, int playerIndex);

// Gives a territory the current player has just emptied back to nobody; its factory is lost.
void ReleaseTerritory(GameState& state, int territory);

// After units left a territory of the current player: emptied, it goes back to nobody, and a
// player left with no territory is out of the game, which `report` then says. True when the
// player just went out.
bool AbandonIfEmpty(GameState& state, int territory, std::string& report);

// Puts a player who owns no territory any more out of the game; true when that just happened.
bool CheckEliminated(GameState& state, int playerIndex);

// Hands a territory to a player (ownership only; units are the caller's).
void TakeOwnership(GameState& state, int territory, int playerIndex);

inline bool IsTerritoryIndex(int t) {
  return t >= 0 && t < TerritoryCount;
}

}  // namespace tarnovia
