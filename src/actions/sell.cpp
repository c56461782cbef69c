/*
 * Checks a sale typed as text and then carries it out with the same trade helpers as a purchase,
 * given negative counts. Entries, territory, stock and the resulting money are all checked before
 * anything changes. Afterwards a territory left without units is given up, which can end the game
 * and replace the report with an announcement.
 */
#include "actions/sell.h"

#include "actions/trade.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// Checks the territory box and what it holds for a sale of `count` troops or tanks.
Checked<int> SaleTerritory(const GameState& s, std::string_view text, const char* what,
                           long long count, bool tanks) {
  const Checked<int> found = TradeTerritory(text, "sell", what);
  if (found.Refusal) return found;
  const auto t = static_cast<std::size_t>(found.Value);
  if (!s.Current().Owns[t]) {
    return Checked<int>::Refuse(
        std::string_view(what) == "Tanks"
            ? Tr("tarnovia::Sell", "To sell Tanks the territory must be owned by you.")
            : Tr("tarnovia::Sell", "To sell Troops the territory must be owned by you."));
  }
  const Territory& place = s.Territories[t];
  // Tested separately for each kind of unit, so spare troops cannot make up for missing tanks.
  if ((tanks ? place.Tanks : place.Troops) < count) {
    return Checked<int>::Refuse(
        std::string_view(what) == "Tanks"
            ? Tr("tarnovia::Sell", "You cannot sell more Tanks than you have in a territory.")
            : Tr("tarnovia::Sell", "You cannot sell more Troops than you have in a territory."));
  }
  return found;
}

}  // namespace

Outcome Sell(GameState& s, std::string_view territory, std::string_view troopsText,
             std::string_view tanksText, std::string_view oilText) {
  // All three boxes are read before the territory is looked at, so one unreadable entry refuses
  // the sale whatever the others hold.
  const std::optional<double> troopsTyped = EntryOrZero(troopsText);
  const std::optional<double> tanksTyped = EntryOrZero(tanksText);
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!troopsTyped || !tanksTyped || !oilTyped)
    return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  const std::optional<TradeCounts> counts = WholeCounts(*troopsTyped, *tanksTyped, *oilTyped);
  if (!counts) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  const auto [troops, tanks, barrels] = *counts;

  // Stays -1 when only oil is sold. Troops and tanks are looked up from the same territory text,
  // so when both are sold the second lookup yields the same index.
  int where = -1;
  if (troops > 0) {
    const Checked<int> place = SaleTerritory(s, territory, "Troops", troops, false);
    if (place.Refusal) return Outcome::Refuse(*place.Refusal);
    where = place.Value;
  }
  if (tanks > 0) {
    const Checked<int> place = SaleTerritory(s, territory, "Tanks", tanks, true);
    if (place.Refusal) return Outcome::Refuse(*place.Refusal);
    where = place.Value;
  }
  Player& me = s.Current();
  // The stock must hold all the barrels asked, though only whole threes are sold.
  if (barrels > 0 && me.Oil < barrels)
    return Outcome::Refuse(Tr("tarnovia::Sell", "You cannot sell more oil barrels than you have."));
  if (troops == 0 && tanks == 0 && barrels == 0)
    return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  // Of 8 barrels asked, 8 % 3 = 2 stay in stock and 6 are sold for $2.
  const long long sold = barrels - barrels % BarrelsPerDollar;
  const long long oilGain = sold / BarrelsPerDollar;
  const long long gained = TroopSalePrice * troops + TankSalePrice * tanks + oilGain;
  // Debt can take a gain past the largest sum of money while the money itself would still fit.
  if (!Fits16(gained) || !Fits16(me.Money + gained))
    return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  Outcome done = Outcome::Made(true);
  done.Details = TradeReport("Sell");
  std::string& body = done.Details->Body;
  // The negative count takes units out of the territory, while the price passed is the sale price.
  if (troops > 0) TradeUnits(s, where, false, -troops, TroopSalePrice, body);
  if (tanks > 0) TradeUnits(s, where, true, -tanks, TankSalePrice, body);
  if (sold > 0) TradeOil(me, -sold, body);
  body += Fill(Tr("tarnovia::Sell", "        Total money gained: $%1"), Num(gained)) + LineBreak +
          LineBreak;

  const bool unitsSold = troops > 0 || tanks > 0;
  // The order of these tests matters. An oil sale must stop at unitsSold, because where is then -1
  // and no index. EliminatedCount is read only after AbandonIfEmpty has run, so a change made
  // there is seen.
  if (unitsSold && AbandonIfEmpty(s, where, body) && s.EliminatedCount == s.PlayerCount) {
    s.GameOver = true;
    // This destroys the string that body refers to, so body must not be used from here on.
    done.Details.reset();
    done.Announcement = Tr("tarnovia::Sell", "All players are dead, no one wins...");
  }
  return done;
}

}  // namespace tarnovia
