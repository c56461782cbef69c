#pragma once

#include <QSize>
#include <QString>

#include "game/game_state.h"
#include "screens/game_window.h"
#include "support/game_fixture.h"

namespace tarnovia::testing {

// A stand-in for a command's dialog: closing it gives the bar back like every action dialog.
// `sell` gives it the sell dialog's all-out rule.
class FakeDialog : public GameWindow {
 public:
  FakeDialog(GameSession& s, QWidget* parent, bool sell = false)
      : GameWindow(
            s, parent, QStringLiteral("frmFake"), QStringLiteral("Tarnovia - Fake"),
            QSize(200, 100),
            WindowOptions{.EscapeCloses = true, .HandsBackCommands = true, .SellRule = sell}) {}
};

// Ann against two computers, one territory each (4, 26 and 40) with a factory, 10 troops and
// Ann's 100 in money: her turn of a loaded game.
inline void AnnAgainstTwoComputers(GameState& s) {
  s.PlayerCount = 3;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "CompPlayer2";
  s.Players[1].IsComputer = true;
  s.Players[2].Name = "CompPlayer3";
  s.Players[2].IsComputer = true;
  Give(s, 4, 0, 10, 0, true);
  Give(s, 26, 1, 10, 0, true);
  Give(s, 40, 2, 10, 0, true);
  s.Players[0].Money = 100;
  s.CurrentPlayer = 0;
  s.GameLoaded = true;
}

}  // namespace tarnovia::testing
