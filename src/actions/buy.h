#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/game_view.h"

namespace tarnovia {

// A purchase either refused (nothing changed) or made, with its details for the report window.
struct BuyResult {
  std::optional<std::string> Refusal;
  std::optional<Report> Details;
};

// "You have $500 to spend." for the current player.
std::string MoneyToSpend(const GameState& state);

// Buys troops and tanks into one of the current player's factory territories, and oil, from the
// texts of the four entry boxes as typed.
BuyResult Buy(GameState& state, std::string_view territory, std::string_view troops,
              std::string_view tanks, std::string_view oil);

}  // namespace tarnovia
