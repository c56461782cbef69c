#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/texts.h"

namespace tarnovia {

// The refusal of every purchase or sale that cannot go through.
inline constexpr const char* NoDeal =
    QT_TRANSLATE_NOOP("tarnovia::Trade", "The data you entered will not make a transaction.");

// The territory box of a purchase or sale of troops or tanks: an index 0..41, or the refusal
// (`badNumber` the catalogue's sentence for a number out of range, "To buy Troops you need a
// valid territory number (1-42)." and the like). An empty box counts as 0.
std::optional<int> TradeTerritory(std::string_view text, const char* badNumber,
                                  std::string* refusal);

}  // namespace tarnovia
