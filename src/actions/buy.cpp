#include "actions/buy.h"

#include <algorithm>

#include "actions/trade.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

BuyResult Refuse(std::string text) {
  return BuyResult{std::move(text), std::nullopt};
}

// The territory box, looked at only when troops or tanks are asked for. Gives the index, or
// the refusal in *refusal.
int FactoryTerritory(const GameState& s, std::string_view text, bool tanks,
                     std::optional<std::string>* refusal) {
  std::string why;
  const std::optional<int> found = TradeTerritory(
      text,
      tanks ? QT_TRANSLATE_NOOP("tarnovia::Trade",
                                "To buy Tanks you need a valid territory number (1-42).")
            : QT_TRANSLATE_NOOP("tarnovia::Trade",
                                "To buy Troops you need a valid territory number (1-42)."),
      &why);
  if (!found) {
    *refusal = why;
    return -1;
  }
  const int index = *found;
  const auto t = static_cast<std::size_t>(index);
  if (!s.Current().Owns[t] || !s.Territories[t].HasFactory) {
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

BuyResult Buy(GameState& s, std::string_view territory, std::string_view troopsText,
              std::string_view tanksText, std::string_view oilText) {
  std::optional<std::string> refusal;
  int where = -1;
  const std::optional<double> troopsTyped = EntryOrZero(troopsText);
  if (!troopsTyped) return Refuse(Tr("tarnovia::Trade", NoDeal));
  // The territory is asked for whenever a box holds anything but 0, even -3 or 0.5.
  if (*troopsTyped != 0) {
    where = FactoryTerritory(s, territory, false, &refusal);
    if (refusal) return Refuse(*refusal);
  }
  const std::optional<double> tanksTyped = EntryOrZero(tanksText);
  if (!tanksTyped) return Refuse(Tr("tarnovia::Trade", NoDeal));
  if (*tanksTyped != 0) {
    where = FactoryTerritory(s, territory, true, &refusal);
    if (refusal) return Refuse(*refusal);
  }
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!oilTyped) return Refuse(Tr("tarnovia::Trade", NoDeal));

  const std::optional<int> troopsWhole = FloorToInt(*troopsTyped);
  const std::optional<int> tanksWhole = FloorToInt(*tanksTyped);
  const std::optional<int> oilWhole = FloorToInt(*oilTyped);
  if (!troopsWhole || !tanksWhole || !oilWhole) return Refuse(Tr("tarnovia::Trade", NoDeal));
  const long long troops = std::max(*troopsWhole, 0);
  const long long tanks = std::max(*tanksWhole, 0);
  const long long barrels = *oilWhole <= 2 ? 0 : *oilWhole;
  if (troops == 0 && tanks == 0 && barrels == 0) return Refuse(Tr("tarnovia::Trade", NoDeal));

  // Oil comes in whole threes: 5 barrels are 3 for $1.
  const long long kept = barrels - barrels % 3;
  const long long oilCost = kept / 3;
  const long long cost = TroopPrice * troops + TankPrice * tanks + oilCost;
  Player& me = s.Current();
  if (!Fits16(cost)) return Refuse(Tr("tarnovia::Trade", NoDeal));
  if (cost > me.Money) {
    const long long shortfall = cost - me.Money;
    if (!Fits16(shortfall)) return Refuse(Tr("tarnovia::Trade", NoDeal));
    return Refuse(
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
  if (!fits) return Refuse(Tr("tarnovia::Trade", NoDeal));

  Report report{Tr("tarnovia::Buy", "Tarnovia - Buy"), DealHeading(), "", std::nullopt};
  long long spent = 0;
  if (troops > 0) {
    Territory& t = s.Territories[static_cast<std::size_t>(where)];
    const long long amount = TroopPrice * troops;
    spent += amount;
    me.Money = *Store16(me.Money - amount);
    me.Troops = *Store16(me.Troops + troops);
    t.Troops = *Store16(t.Troops + troops);
    report.Body += Fill(Tr("tarnovia::Buy", "You bought %1 Troops for $%2 in %3."), Num(troops),
                        Num(amount), TerritoryName(t)) +
                   LineBreak;
  }
  if (tanks > 0) {
    Territory& t = s.Territories[static_cast<std::size_t>(where)];
    const long long amount = TankPrice * tanks;
    spent += amount;
    me.Money = *Store16(me.Money - amount);
    me.Tanks = *Store16(me.Tanks + tanks);
    t.Tanks = *Store16(t.Tanks + tanks);
    report.Body += Fill(Tr("tarnovia::Buy", "You bought %1 Tanks for $%2 in %3."), Num(tanks),
                        Num(amount), TerritoryName(t)) +
                   LineBreak;
  }
  if (kept > 0) {
    spent += oilCost;
    me.Oil = *Store16(me.Oil + kept);
    me.Money = *Store16(me.Money - oilCost);
    report.Body +=
        Fill(Tr("tarnovia::Buy", "You bought %1 oil barrels for $%2."), Num(kept), Num(oilCost)) +
        LineBreak + LineBreak;
  }
  report.Body += Fill(Tr("tarnovia::Buy", "        Total spent: $%1"), Num(spent));
  return BuyResult{std::nullopt, std::move(report)};
}

}  // namespace tarnovia
