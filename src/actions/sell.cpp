#include "actions/sell.h"

#include <algorithm>

#include "actions/trade.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

constexpr i16 TroopSalePrice = 7;
constexpr i16 TankSalePrice = 30;

SaleResult Refuse(std::string text) {
  return SaleResult{std::move(text), {}, {}};
}

// Checks the territory box and what it holds for a sale of `count` troops or tanks. Gives the
// index, or the refusal in *refusal.
int SaleTerritory(const GameState& s, std::string_view text, long long count, bool tanks,
                  std::optional<std::string>* refusal) {
  std::string why;
  const std::optional<int> found = TradeTerritory(
      text,
      tanks ? QT_TRANSLATE_NOOP("tarnovia::Trade",
                                "To sell Tanks you need a valid territory number (1-42).")
            : QT_TRANSLATE_NOOP("tarnovia::Trade",
                                "To sell Troops you need a valid territory number (1-42)."),
      &why);
  if (!found) {
    *refusal = why;
    return -1;
  }
  const int index = *found;
  const auto t = static_cast<std::size_t>(index);
  if (!s.Current().Owns[t]) {
    *refusal = tanks ? Tr("tarnovia::Sell", "To sell Tanks the territory must be owned by you.")
                     : Tr("tarnovia::Sell", "To sell Troops the territory must be owned by you.");
    return -1;
  }
  const Territory& place = s.Territories[t];
  if ((tanks ? place.Tanks : place.Troops) < count) {
    *refusal =
        tanks ? Tr("tarnovia::Sell", "You cannot sell more Tanks than you have in a territory.")
              : Tr("tarnovia::Sell", "You cannot sell more Troops than you have in a territory.");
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
  if (!troopsTyped || !tanksTyped || !oilTyped) return Refuse(Tr("tarnovia::Trade", NoDeal));
  const std::optional<int> troopsWhole = FloorToInt(*troopsTyped);
  const std::optional<int> tanksWhole = FloorToInt(*tanksTyped);
  const std::optional<int> oilWhole = FloorToInt(*oilTyped);
  if (!troopsWhole || !tanksWhole || !oilWhole) return Refuse(Tr("tarnovia::Trade", NoDeal));
  const long long troops = std::max(*troopsWhole, 0);
  const long long tanks = std::max(*tanksWhole, 0);
  const long long barrels = *oilWhole <= 2 ? 0 : *oilWhole;

  std::optional<std::string> refusal;
  int where = -1;
  if (troops > 0) {
    where = SaleTerritory(s, territory, troops, false, &refusal);
    if (refusal) return Refuse(*refusal);
  }
  if (tanks > 0) {
    where = SaleTerritory(s, territory, tanks, true, &refusal);
    if (refusal) return Refuse(*refusal);
  }
  Player& me = s.Current();
  // The stock must hold all the barrels asked, though only whole threes are sold.
  if (barrels > 0 && me.Oil < barrels)
    return Refuse(Tr("tarnovia::Sell", "You cannot sell more oil barrels than you have."));
  if (troops == 0 && tanks == 0 && barrels == 0) return Refuse(Tr("tarnovia::Trade", NoDeal));

  const long long sold = barrels - barrels % 3;
  const long long oilGain = sold / 3;
  const long long gained = TroopSalePrice * troops + TankSalePrice * tanks + oilGain;
  if (!Fits16(me.Money + gained)) return Refuse(Tr("tarnovia::Trade", NoDeal));

  Report report{Tr("tarnovia::Sell", "Tarnovia - Sell"), DealHeading(), "", std::nullopt};
  if (troops > 0) {
    Territory& t = s.Territories[static_cast<std::size_t>(where)];
    const long long amount = TroopSalePrice * troops;
    me.Money = *Store16(me.Money + amount);
    me.Troops = *Store16(me.Troops - troops);
    t.Troops = *Store16(t.Troops - troops);
    report.Body += Fill(Tr("tarnovia::Sell", "You sold %1 Troops for $%2 in %3."), Num(troops),
                        Num(amount), TerritoryName(t)) +
                   LineBreak;
  }
  if (tanks > 0) {
    Territory& t = s.Territories[static_cast<std::size_t>(where)];
    const long long amount = TankSalePrice * tanks;
    me.Money = *Store16(me.Money + amount);
    me.Tanks = *Store16(me.Tanks - tanks);
    t.Tanks = *Store16(t.Tanks - tanks);
    report.Body += Fill(Tr("tarnovia::Sell", "You sold %1 Tanks for $%2 in %3."), Num(tanks),
                        Num(amount), TerritoryName(t)) +
                   LineBreak;
  }
  if (sold > 0) {
    me.Oil = *Store16(me.Oil - sold);
    me.Money = *Store16(me.Money + oilGain);
    report.Body +=
        Fill(Tr("tarnovia::Sell", "You sold %1 oil barrels for $%2."), Num(sold), Num(oilGain)) +
        LineBreak + LineBreak;
  }
  report.Body += Fill(Tr("tarnovia::Sell", "        Total money gained: $%1"), Num(gained)) +
                 LineBreak + LineBreak;

  const bool unitsSold = troops > 0 || tanks > 0;
  if (unitsSold) {
    const Territory& t = s.Territories[static_cast<std::size_t>(where)];
    if (t.Troops == 0 && t.Tanks == 0) {
      ReleaseTerritory(s, where);
      if (CheckEliminated(s, s.CurrentPlayer)) {
        report.Body += KilledYourselfLine();
        if (s.EliminatedCount == s.PlayerCount) {
          s.GameOver = true;
          return SaleResult{std::nullopt, std::nullopt,
                            Tr("tarnovia::Sell", "All players are dead, no one wins...")};
        }
      }
    }
  }
  return SaleResult{std::nullopt, std::move(report), std::nullopt};
}

}  // namespace tarnovia
