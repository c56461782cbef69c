#include "actions/trade.h"

#include "game/game_state.h"
#include "game/numbers.h"

namespace tarnovia {

std::optional<int> TradeTerritory(std::string_view text, const char* verb, const char* what,
                                  std::string* refusal) {
  const std::optional<double> number = EntryOrZero(text);
  if (!number) {
    *refusal = NoDeal;
    return std::nullopt;
  }
  if (*number > TerritoryCount || *number < 1) {
    *refusal = std::string("To ") + verb + " " + what +
               " you need a valid territory number (1-42)." + LineBreak +
               "No transaction was made.";
    return std::nullopt;
  }
  return *RoundToInt(*number) - 1;
}

}  // namespace tarnovia
