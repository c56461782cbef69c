#pragma once

#include "game/game_state.h"

namespace tarnovia {

// Writes the fixed world into the state, empties every territory and resets the player records.
void InitWorld(GameState& state);

// Number of distinct borders of the world (each pair counted once).
int CountBorders(const GameState& state);

}  // namespace tarnovia
