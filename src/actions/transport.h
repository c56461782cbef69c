#pragma once

#include <string>
#include <string_view>

#include "actions/outcome.h"
#include "game/game_state.h"

namespace tarnovia {

// "You have 2 moves left this turn." and the like for the current player.
CommandStatus MovesLeftStatus(const GameState& state);

// Moves troops and tanks of the current player into a neighbour the player owns or nobody holds,
// from the texts of the four entry boxes as typed. A move costs one of the turn's moves whatever
// it carries; a source left empty goes back to nobody. Without moves left it only beeps. A move
// redraws the map, and its text is the dialog's new status line.
Outcome Transport(GameState& state, std::string_view from, std::string_view to,
                  std::string_view troops, std::string_view tanks);

}  // namespace tarnovia
