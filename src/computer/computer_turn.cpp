#include "computer/computer_turn.h"

namespace tarnovia {

// Placeholder until the computer player is written: the computer passes.
void ComputerTurn(GameState& state, Random&, GameView& view) {
  view.CloseReport();
  Report r;
  r.Title = "Computer player " + state.Current().Name + "'s status";
  r.Heading = "The computer did the following:";
  r.Picture = state.CurrentPlayer;
  state.ComputerTurnOver = true;
  view.ShowReport(r);
}

}  // namespace tarnovia
