#include "actions/sell.h"

#include <algorithm>

#include "actions/trade.h"
#include "game/numbers.h"
#include "game/rule_checks.h"

namespace tarnovia {
namespace {

// Checks the territory box and what it holds for a sale of `count` troops or tanks. Gives the
// index, or the refusal in *refusal.
int SaleTerritory(const GameState& s, std::string_view text, const char* what, long long count,
                  bool tanks, std::optional<std::string>* refusal) {
  const std::optional<int> found = TradeTerritory(text, "sell", what, refusal);
  if (!found) return -1;
  const int index = *found;
  const auto t = static_cast<std::size_t>(index);
  if (!s.Current().Owns[t]) {
    *refusal = std::string("To sell ") + what + " the territory must be owned by you.";
    return -1;
  }
  const Territory& place = s.Territories[t];
  if ((tanks ? place.Tanks : place.Troops) < count) {
    *refusal = std::string("You cannot sell more ") + what + " than you have in a territory.";
    return -1;
  }
  return index;
}

}  // namespace

Outcome Sell(GameState& s, std::string_view territory, std::string_view troopsText,
             std::string_view tanksText, std::string_view oilText) {
  const std::optional<double> troopsTyped = EntryOrZero(troopsText);
  const std::optional<double> tanksTyped = EntryOrZero(tanksText);
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!troopsTyped || !tanksTyped || !oilTyped) return Outcome::Refuse(NoDeal);
  const std::optional<TradeCounts> counts = WholeCounts(*troopsTyped, *tanksTyped, *oilTyped);
  if (!counts) return Outcome::Refuse(NoDeal);
  const auto [troops, tanks, barrels] = *counts;

  std::optional<std::string> refusal;
  int where = -1;
  if (troops > 0) {
    where = SaleTerritory(s, territory, "Troops", troops, false, &refusal);
    if (refusal) return Outcome::Refuse(*refusal);
  }
  if (tanks > 0) {
    where = SaleTerritory(s, territory, "Tanks", tanks, true, &refusal);
    if (refusal) return Outcome::Refuse(*refusal);
  }
  Player& me = s.Current();
  // The stock must hold all the barrels asked, though only whole threes are sold.
  if (barrels > 0 && me.Oil < barrels)
    return Outcome::Refuse("You cannot sell more oil barrels than you have.");
  if (troops == 0 && tanks == 0 && barrels == 0) return Outcome::Refuse(NoDeal);

  const long long sold = barrels - barrels % BarrelsPerDollar;
  const long long oilGain = sold / BarrelsPerDollar;
  const long long gained = TroopSalePrice * troops + TankSalePrice * tanks + oilGain;
  // Debt can take a gain past the largest sum of money while the money itself would still fit.
  if (!Fits16(gained) || !Fits16(me.Money + gained)) return Outcome::Refuse(NoDeal);

  Outcome done = Outcome::Made(true);
  done.Details = TradeReport("Sell");
  std::string& body = done.Details->Body;
  if (troops > 0) TradeUnits(s, where, false, -troops, TroopSalePrice, body);
  if (tanks > 0) TradeUnits(s, where, true, -tanks, TankSalePrice, body);
  if (sold > 0) TradeOil(me, -sold, body);
  body += "        Total money gained: $" + Num(gained) + LineBreak + LineBreak;

  const bool unitsSold = troops > 0 || tanks > 0;
  if (unitsSold && AbandonIfEmpty(s, where, body) && s.EliminatedCount == s.PlayerCount) {
    s.GameOver = true;
    done.Details.reset();
    done.Announcement = "All players are dead, no one wins...";
  }
  return done;
}

}  // namespace tarnovia
