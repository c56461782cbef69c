#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/texts.h"

#include "actions/outcome.h"
#include "game/game_state.h"
#include "game/game_view.h"

namespace tarnovia {

// The refusal of every purchase or sale that cannot go through.
inline constexpr const char* NoDeal =
    QT_TRANSLATE_NOOP("tarnovia::Trade", "The data you entered will not make a transaction.");

// Prices at the market: buying, and what a sale brings back.
inline constexpr i16 TroopSalePrice = 7;
inline constexpr i16 TankSalePrice = 30;
// Oil changes hands in whole threes, a dollar each.
inline constexpr int BarrelsPerDollar = 3;

// The territory box of a purchase or sale of troops or tanks: an index 0..41, or the refusal
// (`verb` is "buy" or "sell", `what` "Troops" or "Tanks"). An empty box counts as 0.
Checked<int> TradeTerritory(std::string_view text, const char* verb, const char* what);

// The three count boxes as typed numbers made whole: fractions cut down, negatives dropped, and
// fewer than three barrels none at all. None when a number is past every whole number.
struct TradeCounts {
  long long Troops = 0;
  long long Tanks = 0;
  long long Barrels = 0;
};
std::optional<TradeCounts> WholeCounts(double troops, double tanks, double barrels);

// A count box's caption with its price: "Number of Troops($10):".
std::string CountCaption(const char* what, int price);
// The oil box's caption: "Barrels of Oil($1/3):".
std::string OilCaption();

// The empty report of a purchase ("Buy") or sale ("Sell").
Report TradeReport(const char* action);

// Troops or tanks changing hands in a territory of the current player: `count` more of them
// there and in the player's total (fewer for a sale), the money the other way, and the report's
// line. Every count must already be known to fit.
void TradeUnits(GameState& state, int territory, bool tanks, long long count, long long unitPrice,
                std::string& body);

// Whole threes of `barrels` bought (positive) or sold (negative), with the report's line.
void TradeOil(Player& player, long long barrels, std::string& body);

}  // namespace tarnovia
