/*
 * Carries out the arithmetic and wording shared by purchases and sales. The typed territory
 * becomes an index and the typed counts become whole numbers before anything changes; TradeUnits
 * and TradeOil then alter the player and add one sentence each to the report body. Both take a
 * signed count, positive for buying and negative for selling, so one routine serves both
 * directions. They make no checks themselves, so affordability and range must be settled before
 * the call.
 */
#include "actions/trade.h"

#include <algorithm>
#include <cstdlib>
#include "game/common_texts.h"

#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {

namespace {

// A territory number out of range, said whole for each purchase and sale.
const char* OutOfRange(std::string_view verb, std::string_view what) {
  // The four sentences stay whole so that a translation never has to be pieced together from a
  // verb and a noun. QT_TRANSLATE_NOOP only marks them for the catalogues; the caller translates
  // the returned text with Tr.
  const bool tanks = what == "Tanks";
  if (verb == "buy") {
    return tanks ? QT_TRANSLATE_NOOP("tarnovia::Trade",
                                     "To buy Tanks you need a valid territory number (1-42).")
                 : QT_TRANSLATE_NOOP("tarnovia::Trade",
                                     "To buy Troops you need a valid territory number (1-42).");
  }
  return tanks ? QT_TRANSLATE_NOOP("tarnovia::Trade",
                                   "To sell Tanks you need a valid territory number (1-42).")
               : QT_TRANSLATE_NOOP("tarnovia::Trade",
                                   "To sell Troops you need a valid territory number (1-42).");
}

}  // namespace

Checked<int> TradeTerritory(std::string_view text, const char* verb, const char* what) {
  const std::optional<double> number = EntryOrZero(text);
  if (!number) return Checked<int>::Refuse(Tr("tarnovia::Trade", NoDeal));
  // The range is tested on the typed value, before rounding: 0.9 and 42.3 are both refused,
  // although they would round to 1 and 42.
  if (*number > TerritoryCount || *number < 1) {
    return Checked<int>::Refuse(Tr("tarnovia::Trade", OutOfRange(verb, what)) + LineBreak +
                                NoTransactionLine());
  }
  // With the number between 1 and 42 the rounding cannot fail, so its result is read without a
  // test. Typed 7 becomes index 6.
  return {*RoundToInt(*number) - 1, std::nullopt};
}

std::optional<TradeCounts> WholeCounts(double troops, double tanks, double barrels) {
  const std::optional<int> troopsWhole = FloorToInt(troops);
  const std::optional<int> tanksWhole = FloorToInt(tanks);
  const std::optional<int> oilWhole = FloorToInt(barrels);
  if (!troopsWhole || !tanksWhole || !oilWhole) return std::nullopt;
  // Each count is cleaned separately, so -4 troops, 2 tanks and 2 barrels give 0, 2 and 0.
  // Negative barrels fall below BarrelsPerDollar and also become 0.
  return TradeCounts{std::max(*troopsWhole, 0), std::max(*tanksWhole, 0),
                     *oilWhole < BarrelsPerDollar ? 0 : *oilWhole};
}

std::string CountCaption(const char* what, int price) {
  return Fill(std::string_view(what) == "Tanks" ? Tr("tarnovia::Trade", "Number of Tanks($%1):")
                                                : Tr("tarnovia::Trade", "Number of Troops($%1):"),
              Num(price));
}

std::string OilCaption() {
  return Fill(Tr("tarnovia::Trade", "Barrels of Oil($1/%1):"), Num(BarrelsPerDollar));
}

Report TradeReport(const char* action) {
  return Report{std::string_view(action) == "Buy" ? Tr("tarnovia::Buy", "Tarnovia - Buy")
                                                  : Tr("tarnovia::Sell", "Tarnovia - Sell"),
                DealHeading(), "", std::nullopt};
}

void TradeUnits(GameState& state, int territory, bool tanks, long long count, long long unitPrice,
                std::string& body) {
  Player& me = state.Current();
  Territory& t = state.Territories[static_cast<std::size_t>(territory)];
  const long long units = std::llabs(count);
  const long long amount = unitPrice * units;
  // References to the player's total and the territory's own count, so that the two are changed by
  // the same amount and stay in step.
  i16& total = tanks ? me.Tanks : me.Troops;
  i16& there = tanks ? t.Tanks : t.Troops;
  // Selling 5 troops at $7 arrives as count -5: amount is 35, money rises by 35 and both troop
  // counts fall by 5. The Store16 results are read untested, which is why the new money must fit
  // as well as the counts.
  me.Money = *Store16(me.Money + (count > 0 ? -amount : amount));
  total = *Store16(total + count);
  there = *Store16(there + count);
  const std::string sentence =
      count > 0 ? (tanks ? Tr("tarnovia::Buy", "You bought %1 Tanks for $%2 in %3.")
                         : Tr("tarnovia::Buy", "You bought %1 Troops for $%2 in %3."))
                : (tanks ? Tr("tarnovia::Sell", "You sold %1 Tanks for $%2 in %3.")
                         : Tr("tarnovia::Sell", "You sold %1 Troops for $%2 in %3."));
  body += Fill(sentence, Num(units), Num(amount), TerritoryName(t)) + LineBreak;
}

void TradeOil(Player& player, long long barrels, std::string& body) {
  const long long kept = std::llabs(barrels);
  // The division drops any remainder, which is why barrels come in whole threes: 9 barrels move
  // $3.
  const long long dollars = kept / BarrelsPerDollar;
  player.Oil = *Store16(player.Oil + barrels);
  player.Money = *Store16(player.Money + (barrels > 0 ? -dollars : dollars));
  body += Fill(barrels > 0 ? Tr("tarnovia::Buy", "You bought %1 oil barrels for $%2.")
                           : Tr("tarnovia::Sell", "You sold %1 oil barrels for $%2."),
               Num(kept), Num(dollars)) +
          LineBreak + LineBreak;
}

}  // namespace tarnovia
