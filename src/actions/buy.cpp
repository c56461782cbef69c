/*
 * Checks a purchase typed as text and then carries it out. The checks go from the single entries
 * to whole counts, then to the price against the player's money, and last to the room left in the
 * 16-bit totals. The state changes only after the last of them, through TradeUnits and TradeOil,
 * so a refusal leaves the game as it was.
 */
#include "actions/buy.h"

#include <array>

#include "actions/trade.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// The territory box, looked at only when troops or tanks are asked for.
Checked<int> FactoryTerritory(const GameState& s, std::string_view text, const char* what) {
  const Checked<int> found = TradeTerritory(text, "buy", what);
  // A refused result has no usable index, so it goes back before Value picks a territory.
  if (found.Refusal) return found;
  const auto t = static_cast<std::size_t>(found.Value);
  if (!s.Current().Owns[t] || !s.Territories[t].HasFactory) {
    return Checked<int>::Refuse(
        std::string_view(what) == "Tanks"
            ? Tr("tarnovia::Buy",
                 "To buy Tanks the territory must have a factory and be owned by you.")
            : Tr("tarnovia::Buy",
                 "To buy Troops the territory must have a factory and be owned by you."));
  }
  return found;
}

}  // namespace

std::string MoneyToSpend(const GameState& state) {
  return Fill(Tr("tarnovia::Buy", "You have $%1 to spend."), Num(state.Current().Money));
}

Outcome Buy(GameState& s, std::string_view territory, std::string_view troopsText,
            std::string_view tanksText, std::string_view oilText) {
  // The troops box and its territory are checked before the tanks box is even read.
  struct UnitBox {
    std::string_view text;
    const char* what;
    double typed = 0;
  };
  // The order decides which message is shown: when both boxes would be refused, the player hears
  // about the troops.
  std::array<UnitBox, 2> units{{{troopsText, "Troops"}, {tanksText, "Tanks"}}};
  int where = -1;
  for (UnitBox& box : units) {
    const std::optional<double> typed = EntryOrZero(box.text);
    if (!typed) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
    box.typed = *typed;
    // The territory is asked for whenever a box holds anything but 0, even -3 or 0.5.
    if (box.typed == 0) continue;
    const Checked<int> place = FactoryTerritory(s, territory, box.what);
    if (place.Refusal) return Outcome::Refuse(*place.Refusal);
    where = place.Value;
  }
  const std::optional<double> oilTyped = EntryOrZero(oilText);
  if (!oilTyped) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  const std::optional<TradeCounts> counts = WholeCounts(units[0].typed, units[1].typed, *oilTyped);
  if (!counts) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  const auto [troops, tanks, barrels] = *counts;
  if (troops == 0 && tanks == 0 && barrels == 0)
    return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  // Oil comes in whole threes: 5 barrels are 3 for $1.
  const long long kept = barrels - barrels % BarrelsPerDollar;
  const long long oilCost = kept / BarrelsPerDollar;
  // Summed in a long long, so that a total too large for 16 bits can still be recognised below.
  const long long cost = TroopPrice * troops + TankPrice * tanks + oilCost;
  Player& me = s.Current();
  if (!Fits16(cost)) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
  if (cost > me.Money) {
    const long long shortfall = cost - me.Money;
    // A player in debt can lack more than the whole price: a cost of 32700 with money at -500
    // leaves 33200 to find, which no longer fits in 16 bits.
    if (!Fits16(shortfall)) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));
    return Outcome::Refuse(
        Tr("tarnovia::Buy", "The cost of what you are buying exceeds your amount of money.") +
        LineBreak +
        Fill(Tr("tarnovia::Buy", "You need $%1 more to complete that transaction."),
             Num(shortfall)));
  }

  // Every count must still fit once the purchase is made.
  const Territory* place = where >= 0 ? &s.Territories[static_cast<std::size_t>(where)] : nullptr;
  // The tests for zero also guard the pointer: place is null when both unit boxes held 0, and it
  // is read only for a count other than 0. Both the player's totals and the territory's own counts
  // are tested, since a purchase of units raises both.
  const bool fits =
      Fits16(me.Oil + kept) &&
      (troops == 0 || (Fits16(me.Troops + troops) && Fits16(place->Troops + troops))) &&
      (tanks == 0 || (Fits16(me.Tanks + tanks) && Fits16(place->Tanks + tanks)));
  if (!fits) return Outcome::Refuse(Tr("tarnovia::Trade", NoDeal));

  Outcome done = Outcome::Made(true);
  // Details must be filled before body is bound to it. The trade helpers are handed body in turn,
  // so the order of the calls is the order of the report.
  done.Details = TradeReport("Buy");
  std::string& body = done.Details->Body;
  if (troops > 0) TradeUnits(s, where, false, troops, TroopPrice, body);
  if (tanks > 0) TradeUnits(s, where, true, tanks, TankPrice, body);
  if (kept > 0) TradeOil(me, kept, body);
  body += Fill(Tr("tarnovia::Buy", "        Total spent: $%1"), Num(cost));
  return done;
}

}  // namespace tarnovia
