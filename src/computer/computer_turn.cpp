/*
 * Plays a computer player's turn from start to finish. One TurnContext goes by reference through
 * the phases, which change the game state and gather their text in its Body for the closing
 * report. Survey has to run before the claims and the reinforcement, because it sets the Owned
 * count that the first raises and the second divides by.
 */
#include "computer/computer_turn.h"

#include "computer/turn_phases.h"
#include "flow/turn_cycle.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

Report TurnReport(computer::TurnContext& turn) {
  return Report{
      .Title = Fill(Tr("tarnovia::Computer", "Computer player %1's status"), turn.Me().Name),
      .Heading = Tr("tarnovia::Computer", "The computer did the following:"),
      .Body = turn.Body,
      .Picture = turn.MyIndex};
}

// Closing the report passes the turn on.
void FinishTurn(computer::TurnContext& turn, GameView& view) {
  turn.State.ComputerTurnOver = true;
  view.RefreshMap();
  view.ShowReport(TurnReport(turn));
  // DrawPlan gives two claims and no attacks while this flag is set, so the player starts fighting
  // on the next turn.
  turn.Me().FirstTurn = false;
}

}  // namespace

void ComputerTurn(GameState& state, Random& random, GameView& view) {
  using namespace computer;
  view.CloseReport();
  random.Reseed();
  TurnContext turn(state, random);
  view.SetMainTitle(TurnTitle(turn.Me().Name));

  ResearchNuke(turn);
  const TurnPlan plan = DrawPlan(turn);
  Survey(turn);
  ClaimFreeTerritories(turn, plan.Expansions);
  Reinforce(turn);
  StrikeFirstTarget(turn);
  if (Attack(turn, plan.Attacks) == AttackPhaseEnd::GameWon) {
    // The report stays as the game's last window; nothing follows it.
    const Report last = TurnReport(turn);
    DeclareWinner(state, view, turn.MyIndex, &last);
  } else {
    FinishTurn(turn, view);
  }
}

}  // namespace tarnovia
