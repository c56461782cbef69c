#pragma once

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/random.h"

namespace tarnovia {

// Ends the current player's turn and passes it to the next living player: a human gets the
// upkeep report, a computer plays its turn. Announces the winner when one player is left.
void EndTurn(GameState& state, Random& random, GameView& view);

// Settles the current (human) player's upkeep, income, oil, debt, collapse and nuclear research
// and shows the upkeep report. The first upkeep of a game runs without the collapse step.
void SettleUpkeep(GameState& state, Random& random, GameView& view, bool withCollapse = true);

// Ends the game with the given player as the winner. After a change of turn or a collapse the
// bar is emptied and the winner hears "you win"; a computer that won in its own turn leaves
// `turnReport` on screen under the announcement.
void DeclareWinner(GameState& state, GameView& view, int winner,
                   const Report* turnReport = nullptr);

// The next player after `from` who is still in the game; `from` itself when nobody else is.
int NextLivingPlayer(const GameState& state, int from);

// What closing the report window leads to.
enum class ReportClose { Close, StayOpen };
ReportClose OnReportClosed(GameState& state, Random& random, GameView& view);

// The command bar of the current player at the start of their turn.
CommandSet TurnCommands(const GameState& state);
// The command bar given back when a dialog closes (the sell dialog may leave nothing).
CommandSet CommandsAfterDialog(const GameState& state, bool sellDialog);

inline bool IsGameWon(const GameState& s) {
  return s.EliminatedCount == s.PlayerCount - 1;
}

}  // namespace tarnovia
