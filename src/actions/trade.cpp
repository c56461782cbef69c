#include "actions/trade.h"

#include <algorithm>
#include <cstdlib>

#include "game/numbers.h"

namespace tarnovia {

Checked<int> TradeTerritory(std::string_view text, const char* verb, const char* what) {
  const std::optional<double> number = EntryOrZero(text);
  if (!number) return Checked<int>::Refuse(NoDeal);
  if (*number > TerritoryCount || *number < 1) {
    return Checked<int>::Refuse(std::string("To ") + verb + " " + what +
                                " you need a valid territory number (1-42)." + LineBreak +
                                "No transaction was made.");
  }
  return {*RoundToInt(*number) - 1, std::nullopt};
}

std::optional<TradeCounts> WholeCounts(double troops, double tanks, double barrels) {
  const std::optional<int> troopsWhole = FloorToInt(troops);
  const std::optional<int> tanksWhole = FloorToInt(tanks);
  const std::optional<int> oilWhole = FloorToInt(barrels);
  if (!troopsWhole || !tanksWhole || !oilWhole) return std::nullopt;
  return TradeCounts{std::max(*troopsWhole, 0), std::max(*tanksWhole, 0),
                     *oilWhole < BarrelsPerDollar ? 0 : *oilWhole};
}

std::string CountCaption(const char* what, int price) {
  return std::string("Number of ") + what + "($" + Num(price) + "):";
}

std::string OilCaption() {
  return "Barrels of Oil($1/" + Num(BarrelsPerDollar) + "):";
}

Report TradeReport(const char* action) {
  return Report{std::string("Tarnovia - ") + action, "Details on current transaction:", "",
                std::nullopt};
}

void TradeUnits(GameState& state, int territory, bool tanks, long long count, long long unitPrice,
                std::string& body) {
  Player& me = state.Current();
  Territory& t = state.Territories[static_cast<std::size_t>(territory)];
  const long long units = std::llabs(count);
  const long long amount = unitPrice * units;
  i16& total = tanks ? me.Tanks : me.Troops;
  i16& there = tanks ? t.Tanks : t.Troops;
  me.Money = *Store16(me.Money + (count > 0 ? -amount : amount));
  total = *Store16(total + count);
  there = *Store16(there + count);
  body += std::string(count > 0 ? "You bought " : "You sold ") + Num(units) +
          (tanks ? " Tanks" : " Troops") + " for $" + Num(amount) + " in " + t.Name + "." +
          LineBreak;
}

void TradeOil(Player& player, long long barrels, std::string& body) {
  const long long kept = std::llabs(barrels);
  const long long dollars = kept / BarrelsPerDollar;
  player.Oil = *Store16(player.Oil + barrels);
  player.Money = *Store16(player.Money + (barrels > 0 ? -dollars : dollars));
  body += std::string(barrels > 0 ? "You bought " : "You sold ") + Num(kept) +
          " oil barrels for $" + Num(dollars) + "." + LineBreak + LineBreak;
}

}  // namespace tarnovia
