#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnovia {

// The refusal of every purchase or sale that cannot go through.
inline constexpr const char* NoDeal = "The data you entered will not make a transaction.";

// The territory box of a purchase or sale of troops or tanks: an index 0..41, or the refusal
// (`verb` is "buy" or "sell", `what` "Troops" or "Tanks"). An empty box counts as 0.
std::optional<int> TradeTerritory(std::string_view text, const char* verb, const char* what,
                                  std::string* refusal);

}  // namespace tarnovia
