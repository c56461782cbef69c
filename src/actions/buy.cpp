#include "actions/buy.h"

#include <algorithm>

#include "actions/trade.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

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
    const bool tanks = std::string_view(what) == "Tanks";
    *refusal = tanks ? Tr("tarnovia::Buy",
                          "To buy Tanks the territory must have a factory and be owned by you.")
                     : Tr("tarnovia::Buy",
                          "To buy Troops the territory must have a factory and be owned by you.");
    return -1;
  }
  return index;
}

}  // namespace

std::string MoneyToSpend(const GameState& state) {
  return Fill(Tr("tarnovia::Buy", "You have $%1 to spend."), Num(state.Current().Money));
}

Outcome Buy(GameState& s, std::string_view territory, std::string_view troopsText,
            std::string_view tanksText, std::string_view oilText) {
  std::optional<std::string> refusal;
  int where = -1;
  const std::optional<double> troopsTyped = EntryOrZero(troopsText);
  if (!troopsTyped) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  // The territory is asked for whenever a box holds anything but 0, even -3 or 0.5.
  if (*troopsTyped != 0) {
    where = FactoryTerritory(s, territory, "Troops", &refusal);
    if (refusal) return Outcome::Refuse(*refusal);
  }
  const std::optional<double> tanksTyped = EntryOrZero(tanksText);
  if (!tanksTyped) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  if (*tanksTyped != 0) {
    where = FactoryTerritory(s, territory, "Tanks", &refusal);
    if (refusal) return Outcome::Refuse(*refusal);
  }
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!oilTyped) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  const std::optional<TradeCounts> counts = WholeCounts(*troopsTyped, *tanksTyped, *oilTyped);
  if (!counts) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  const auto [troops, tanks, barrels] = *counts;
  if (troops == 0 && tanks == 0 && barrels == 0)
    return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  // Oil comes in whole threes: 5 barrels are 3 for $1.
  const long long kept = barrels - barrels % BarrelsPerDollar;
  const long long oilCost = kept / BarrelsPerDollar;
  const long long cost = TroopPrice * troops + TankPrice * tanks + oilCost;
  Player& me = s.Current();
  if (!Fits16(cost)) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  if (cost > me.Money) {
    const long long shortfall = cost - me.Money;
    if (!Fits16(shortfall)) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
    return Outcome::Refuse(
        Tr("tarnovia::Buy", "The cost of what you are buying exceeds your amount of money.") +
        LineBreak +
        Fill(Tr("tarnovia::Buy", "You need $%1 more to complete that transaction."),
             Num(shortfall)));
  }

  // Every count must still fit once the purchase is made.
  const Territory* place = where >= 0 ? &s.Territories[static_cast<std::size_t>(where)] : nullptr;
  const bool fits =
      Fits16(me.Oil + kept) &&
      (troops == 0 || (Fits16(me.Troops + troops) && Fits16(place->Troops + troops))) &&
      (tanks == 0 || (Fits16(me.Tanks + tanks) && Fits16(place->Tanks + tanks)));
  if (!fits) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  Outcome done = Outcome::Made(true);
  done.Details = TradeReport("Buy");
  std::string& body = done.Details->Body;
  if (troops > 0) TradeUnits(s, where, false, troops, TroopPrice, body);
  if (tanks > 0) TradeUnits(s, where, true, tanks, TankPrice, body);
  if (kept > 0) TradeOil(me, kept, body);
  body += Fill(Tr("tarnovia::Buy", "        Total spent: $%1"), Num(cost));
  return done;
}

}  // namespace tarnovia
