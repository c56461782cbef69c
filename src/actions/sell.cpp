#include "actions/sell.h"

#include <algorithm>

#include "actions/trade.h"
#include "game/numbers.h"
#include "game/rule_checks.h"

namespace tarnovia {
namespace {

constexpr i16 TroopSalePrice = 7;
constexpr i16 TankSalePrice = 30;

SaleResult Refuse(std::string text) {
  return SaleResult{std::move(text), {}, {}};
}

// Checks the territory box and what it holds for a sale of `count` troops or tanks. Gives the
// index, or the refusal in *refusal.
int SaleTerritory(const GameState& s, std::string_view text, const char* what, long long count,
                  bool tanks, std::optional<std::string>* refusal) {
  std::string why;
  const std::optional<int> found = TradeTerritory(text, "sell", what, &why);
  if (!found) {
    *refusal = why;
    return -1;
  }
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

SaleResult Entr(GameState& s, std::string_view territory, std::string_view troopsText,
                std::string_view tanksText, std::string_view oilText) {
  const std::optional<double> troopsTyped = EntryOrZero(troopsText);
  const std::optional<double> tanksTyped = EntryOrZero(tanksText);
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!troopsTyped || !tanksTyped || !oilTyped) return Refuse(NoDeal);
  const std::optional<int> troopsWhole = FloorToInt(*troopsTyped);
  const std::optional<int> tanksWhole = FloorToInt(*tanksTyped);
  const std::optional<int> oilWhole = FloorToInt(*oilTyped);
  if (!troopsWhole || !tanksWhole || !oilWhole) return Refuse(NoDeal);
  const long long troops = std::max(*troopsWhole, 0);
  const long long tanks = std::max(*tanksWhole, 0);
  const long long barrels = *oilWhole <= 2 ? 0 : *oilWhole;

  std::optional<std::string> refusal;
  int where = -1;
  if (troops > 0) {
    where = SaleTerritory(s, territory, "Troops", troops, false, &refusal);
    if (refusal) return Refuse(*refusal);
  }
  if (tanks > 0) {
    where = SaleTerritory(s, territory, "Tanks", tanks, true, &refusal);
    if (refusal) return Refuse(*refusal);
  }
  Player& me = s.Current();
  // The stock must hold all the barrels asked, though only whole threes are sold.
  if (barrels > 0 && me.Oil < barrels)
    return Refuse("You cannot sell more oil barrels than you have.");
  if (troops == 0 && tanks == 0 && barrels == 0) return Refuse(NoDeal);

  const long long sold = barrels - barrels % 3;
  const long long oilGain = sold / 3;
  const long long gained = TroopSalePrice * troops + TankSalePrice * tanks + oilGain;
  if (!Fits16(me.Money + gained)) return Refuse(NoDeal);

  Report report{"Tarnovia - Sell", "Details on current transaction:", "", std::nullopt};
  if (troops > 0) {
    Territory& t = s.Territories[static_cast<std::size_t>(where)];
    const long long amount = TroopSalePrice * troops;
    me.Money = *Store16(me.Money + amount);
    me.Troops = *Store16(me.Troops - troops);
    t.Troops = *Store16(t.Troops - troops);
    report.Body += "You sold " + Num(troops) + " Troops for $" + Num(amount) + " in " + t.Name +
                   "." + LineBreak;
  }
  if (tanks > 0) {
    Territory& t = s.Territories[static_cast<std::size_t>(where)];
    const long long amount = TankSalePrice * tanks;
    me.Money = *Store16(me.Money + amount);
    me.Tanks = *Store16(me.Tanks - tanks);
    t.Tanks = *Store16(t.Tanks - tanks);
    report.Body +=
        "You sold " + Num(tanks) + " Tanks for $" + Num(amount) + " in " + t.Name + "." + LineBreak;
  }
  if (sold > 0) {
    me.Oil = *Store16(me.Oil - sold);
    me.Money = *Store16(me.Money + oilGain);
    report.Body +=
        "You sold " + Num(sold) + " oil barrels for $" + Num(oilGain) + "." + LineBreak + LineBreak;
  }
  report.Body += "        Total money gained: $" + Num(gained) + LineBreak + LineBreak;

  const bool unitsSold = troops > 0 || tanks > 0;
  if (unitsSold) {
    const Territory& t = s.Territories[static_cast<std::size_t>(where)];
    if (t.Troops == 0 && t.Tanks == 0) {
      ReleaseTerritory(s, where);
      if (CheckEliminated(s, s.CurrentPlayer)) {
        report.Body += "You have killed yourself... you have no troops or tanks remaining.";
        if (s.EliminatedCount == s.PlayerCount) {
          s.GameOver = true;
          return SaleResult{std::nullopt, std::nullopt, "All players are dead, no one wins..."};
        }
      }
    }
  }
  return SaleResult{std::nullopt, std::move(report), std::nullopt};
}

}  // namespace tarnovia
