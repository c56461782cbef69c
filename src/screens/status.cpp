#include "screens/status.h"

#include "game/numbers.h"

namespace tarnovia {

int EstimatedGainPerTurn(const GameState& s) {
  const Player& me = s.Current();
  int earned = 0;
  for (int t = 0; t < TerritoryCount; ++t) {
    if (me.Owns[static_cast<std::size_t>(t)]) {
      earned += s.Territories[static_cast<std::size_t>(t)].Wealth * 5 + 10;
    }
  }
  const int upkeep = me.Troops * 2 + me.Factories;
  // Each economy level adds a tenth, rounded down; whole numbers keep 10% of 50 from coming
  // out a hair short.
  earned = earned * (10 + me.EconomyLevel) / 10;
  return earned - upkeep;
}

StatusTexts StatusOf(const GameState& s) {
  const Player& me = s.Current();
  StatusTexts texts;
  texts.Title = "Tarnovia - Player " + Num(s.CurrentPlayer + 1) + " status";
  texts.Name = me.Name;
  texts.Money = "$" + Num(me.Money);
  texts.Oil = Num(me.Oil);
  texts.Troops = Num(me.Troops);
  texts.Tanks = Num(me.Tanks);
  texts.Factories = Num(me.Factories);
  texts.Debt = Num(me.DebtTurns);
  texts.Economy = Num(me.EconomyLevel);
  texts.Warfare = Num(me.WarfareLevel);
  texts.Nuclear = Num(me.NuclearLevel) + LineBreak +
                  (me.HasNuke ? "Nuke awaiting use..." : "Developing nuke...");
  texts.AttacksMoves = Num(me.AttacksLeft) + " / " + Num(me.MovesLeft);
  const int net = EstimatedGainPerTurn(s);
  texts.Upkeep = net > 0 ? "+ $" + Num(net) : "- $" + Num(-net);
  texts.Player = s.CurrentPlayer;
  return texts;
}

}  // namespace tarnovia
