#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/texts.h"

namespace tarnovia {

// A sale either refused (nothing changed) or made. A made sale has its details for the report
// window, unless it left no player in the game: then there is only the announcement to show.
struct SaleResult {
  std::optional<std::string> Refusal;
  std::optional<Report> Details;
  std::optional<std::string> Announcement;
};

inline constexpr const char* SellGreeting = QT_TRANSLATE_NOOP(
    "tarnovia::Sell", "You may sell oil or Troops/Tanks in any of your territories.");

// Sells troops and tanks of one of the current player's territories, and oil, from the texts
// of the four entry boxes as typed. Selling every unit of a territory abandons it.
SaleResult Entr(GameState& state, std::string_view territory, std::string_view troops,
                std::string_view tanks, std::string_view oil);

}  // namespace tarnovia
