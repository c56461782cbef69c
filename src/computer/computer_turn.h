#pragma once

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/random.h"

namespace tarnovia {

// Plays the current (computer) player's whole turn, shows its report and sets ComputerTurnOver.
void ComputerTurn(GameState& state, Random& random, GameView& view);

}  // namespace tarnovia
