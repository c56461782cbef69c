#pragma once

#include <string_view>

#include "actions/outcome.h"
#include "game/game_state.h"

namespace tarnovia {

inline constexpr const char* SellGreeting = QT_TRANSLATE_NOOP(
    "tarnovia::Sell", "You may sell oil or Troops/Tanks in any of your territories.");

// Sells troops and tanks of one of the current player's territories, and oil, from the texts
// of the four entry boxes as typed. Selling every unit of a territory abandons it. A made sale
// redraws the map and shows its details, unless it left no player in the game: then there is
// only the announcement.
Outcome Sell(GameState& state, std::string_view territory, std::string_view troops,
             std::string_view tanks, std::string_view oil);

}  // namespace tarnovia
