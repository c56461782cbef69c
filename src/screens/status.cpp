/*
 * Turns the current player's state into ready-made display strings. StatusOf reads the GameState
 * without changing it and takes the upkeep line from EstimatedGainPerTurn.
 */
#include "screens/status.h"

#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {

// The economy bonus applies to the earnings before upkeep comes off. Two territories of wealth 3
// earn 2 * (3 * 5 + 10) = 50; economy level 1 makes that 50 * 11 / 10 = 55; 10 troops and 2
// factories cost 22, which leaves 33.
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
  texts.Title =
      Fill(Tr("tarnovia::Status", "Tarnovia - Player %1 status"), Num(s.CurrentPlayer + 1));
  texts.Name = me.Name;
  texts.Money = Fill(Tr("tarnovia::Status", "$%1"), Num(me.Money));
  texts.Oil = Num(me.Oil);
  texts.Troops = Num(me.Troops);
  texts.Tanks = Num(me.Tanks);
  texts.Factories = Num(me.Factories);
  texts.Debt = Num(me.DebtTurns);
  texts.Economy = Num(me.EconomyLevel);
  texts.Warfare = Num(me.WarfareLevel);
  texts.Nuclear = Num(me.NuclearLevel) + LineBreak +
                  (me.HasNuke ? Tr("tarnovia::Status", "Nuke awaiting use...")
                              : Tr("tarnovia::Status", "Developing nuke..."));
  texts.AttacksMoves =
      Fill(Tr("tarnovia::Status", "%1 / %2"), Num(me.AttacksLeft), Num(me.MovesLeft));
  const int net = EstimatedGainPerTurn(s);
  // The sign belongs to the text, so the number goes in without one: a net of -22 reads "- $22".
  texts.Upkeep = net > 0 ? Fill(Tr("tarnovia::Status", "+ $%1"), Num(net))
                         : Fill(Tr("tarnovia::Status", "- $%1"), Num(-net));
  texts.Player = s.CurrentPlayer;
  return texts;
}

}  // namespace tarnovia
