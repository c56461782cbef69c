#include "computer/computer_turn.h"

#include "computer/turn_phases.h"
#include "game/numbers.h"

namespace tarnovia {
namespace {

Report TurnReport(computer::TurnContext& turn) {
  return Report{.Title = "Computer player " + turn.Me().Name + "'s status",
                .Heading = "The computer did the following:",
                .Body = turn.body,
                .Picture = turn.me};
}

// Closing the report passes the turn on.
void FinishTurn(computer::TurnContext& turn, GameView& view) {
  turn.state.ComputerTurnOver = true;
  view.RefreshMap();
  view.ShowReport(TurnReport(turn));
  turn.Me().FirstTurn = false;
}

// The report stays as the game's last window; nothing follows it.
void DeclareVictory(computer::TurnContext& turn, GameView& view) {
  const std::string& name = turn.Me().Name;
  view.ShowGameOver();
  turn.state.GameOver = true;
  view.RefreshMap();
  view.ShowReport(TurnReport(turn));
  view.SetMainTitle("Tarnovia - " + name + " wins");
  view.Announce(PlayerLabel(turn.me) + ", " + name + ", wins the game!");
}

}  // namespace

void ComputerTurn(GameState& state, Random& random, GameView& view) {
  using namespace computer;
  view.CloseReport();
  random.Reseed();
  TurnContext turn(state, random);
  view.SetMainTitle("Tarnovia - " + turn.Me().Name + "'s turn");

  ResearchNuke(turn);
  const TurnPlan plan = DrawPlan(turn);
  Survey(turn);
  ClaimFreeTerritories(turn, plan.expansions);
  Reinforce(turn);
  StrikeFirstTarget(turn);
  if (Attack(turn, plan.attacks) == AttackPhaseEnd::GameWon) {
    DeclareVictory(turn, view);
  } else {
    FinishTurn(turn, view);
  }
}

}  // namespace tarnovia
