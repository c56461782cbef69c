#include "actions/trade.h"

#include "game/common_texts.h"
#include "game/game_state.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {

std::optional<int> TradeTerritory(std::string_view text, const char* badNumber,
                                  std::string* refusal) {
  const std::optional<double> number = EntryOrZero(text);
  if (!number) {
    *refusal = Tr("tarnovia::Trade", NoDeal);
    return std::nullopt;
  }
  if (*number > TerritoryCount || *number < 1) {
    *refusal = Tr("tarnovia::Trade", badNumber) + LineBreak + NoTransactionLine();
    return std::nullopt;
  }
  return *RoundToInt(*number) - 1;
}

}  // namespace tarnovia
