#pragma once

#include <string>
#include <string_view>

#include "actions/outcome.h"
#include "game/game_state.h"

namespace tarnovia {

// "You have $500 to spend." for the current player.
std::string MoneyToSpend(const GameState& state);

// Buys troops and tanks into one of the current player's factory territories, and oil, from the
// texts of the four entry boxes as typed. A purchase redraws the map and shows its details.
Outcome Buy(GameState& state, std::string_view territory, std::string_view troops,
            std::string_view tanks, std::string_view oil);

}  // namespace tarnovia
