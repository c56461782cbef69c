#include "actions/buy.h"

#include <algorithm>

#include "actions/trade.h"
#include "game/numbers.h"

namespace tarnovia {
namespace {

// The territory box, looked at only when troops or tanks are asked for. Gives the index, or
// the refusal in *refusal.
int FactoryTerritory(const GameState& s, std::string_view text, const char* what,
                     std::optional<std::string>* refusal) {
  const std::optional<int> found = TradeTerritory(text, "buy", what, refusal);
  if (!found) return -1;
  const int index = *found;
  const auto t = static_cast<std::size_t>(index);
  if (!s.Current().Owns[t] || !s.Territories[t].HasFactory) {
    *refusal =
        std::string("To buy ") + what + " the territory must have a factory and be owned by you.";
    return -1;
  }
  return index;
}

}  // namespace

std::string MoneyToSpend(const GameState& state) {
  return "You have $" + Num(state.Current().Money) + " to spend.";
}

Outcome Buy(GameState& s, std::string_view territory, std::string_view troopsText,
            std::string_view tanksText, std::string_view oilText) {
  std::optional<std::string> refusal;
  int where = -1;
  const std::optional<double> troopsTyped = EntryOrZero(troopsText);
  if (!troopsTyped) return Outcome::Refuse(NoDeal);
  // The territory is asked for whenever a box holds anything but 0, even -3 or 0.5.
  if (*troopsTyped != 0) {
    where = FactoryTerritory(s, territory, "Troops", &refusal);
    if (refusal) return Outcome::Refuse(*refusal);
  }
  const std::optional<double> tanksTyped = EntryOrZero(tanksText);
  if (!tanksTyped) return Outcome::Refuse(NoDeal);
  if (*tanksTyped != 0) {
    where = FactoryTerritory(s, territory, "Tanks", &refusal);
    if (refusal) return Outcome::Refuse(*refusal);
  }
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!oilTyped) return Outcome::Refuse(NoDeal);

  const std::optional<TradeCounts> counts = WholeCounts(*troopsTyped, *tanksTyped, *oilTyped);
  if (!counts) return Outcome::Refuse(NoDeal);
  const auto [troops, tanks, barrels] = *counts;
  if (troops == 0 && tanks == 0 && barrels == 0) return Outcome::Refuse(NoDeal);

  // Oil comes in whole threes: 5 barrels are 3 for $1.
  const long long kept = barrels - barrels % BarrelsPerDollar;
  const long long oilCost = kept / BarrelsPerDollar;
  const long long cost = TroopPrice * troops + TankPrice * tanks + oilCost;
  Player& me = s.Current();
  if (!Fits16(cost)) return Outcome::Refuse(NoDeal);
  if (cost > me.Money) {
    const long long shortfall = cost - me.Money;
    if (!Fits16(shortfall)) return Outcome::Refuse(NoDeal);
    return Outcome::Refuse(
        std::string("The cost of what you are buying exceeds your amount of money.") + LineBreak +
        "You need $" + Num(shortfall) + " more to complete that transaction.");
  }

  // Every count must still fit once the purchase is made.
  const Territory* place = where >= 0 ? &s.Territories[static_cast<std::size_t>(where)] : nullptr;
  const bool fits =
      Fits16(me.Oil + kept) &&
      (troops == 0 || (Fits16(me.Troops + troops) && Fits16(place->Troops + troops))) &&
      (tanks == 0 || (Fits16(me.Tanks + tanks) && Fits16(place->Tanks + tanks)));
  if (!fits) return Outcome::Refuse(NoDeal);

  Outcome done = Outcome::Made(true);
  done.Details = TradeReport("Buy");
  std::string& body = done.Details->Body;
  if (troops > 0) TradeUnits(s, where, false, troops, TroopPrice, body);
  if (tanks > 0) TradeUnits(s, where, true, tanks, TankPrice, body);
  if (kept > 0) TradeOil(me, kept, body);
  body += "        Total spent: $" + Num(cost);
  return done;
}

}  // namespace tarnovia
