#include "computer/computer_turn.h"

#include "computer/turn_phases.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

Report TurnReport(computer::TurnContext& turn) {
  return Report{
      .Title = Fill(Tr("tarnovia::Computer", "Computer player %1's status"), turn.Me().Name),
      .Heading = Tr("tarnovia::Computer", "The computer did the following:"),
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
  view.SetMainTitle(WinTitle(name));
  view.Announce(
      Fill(Tr("tarnovia::Computer", "%1, %2, wins the game!"), PlayerLabel(turn.me), name));
}

}  // namespace

void ComputerTurn(GameState& state, Random& random, GameView& view) {
  using namespace computer;
  view.CloseReport();
  random.Reseed();
  TurnContext turn(state, random);
  view.SetMainTitle(TurnTitle(turn.Me()));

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
