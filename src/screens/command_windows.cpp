/*
 * Stores one window factory per command in the session, so code that opens a window needs the
 * Command value and not the window's class. No window is built during registration; each call of a
 * factory makes a new one.
 */
#include "screens/command_windows.h"

#include "actions/attack_dialog.h"
#include "actions/buy_dialog.h"
#include "actions/sell_dialog.h"
#include "actions/transport_dialog.h"
#include "actions/upgrade_dialog.h"
#include "saves/load_dialog.h"
#include "saves/save_dialog.h"
#include "screens/game_session.h"
#include "screens/status_window.h"

namespace tarnovia {
namespace {

template <typename Window>
GameSession::WindowFactory Make() {
  return
      [](GameSession& session, QWidget* parent) -> QWidget* { return new Window(session, parent); };
}

}  // namespace

void RegisterDialogs(GameSession& session) {
  session.SetCommandWindow(Command::Buy, Make<BuyDialog>());
  session.SetCommandWindow(Command::Sell, Make<SellDialog>());
  session.SetCommandWindow(Command::Transport, Make<TransportDialog>());
  session.SetCommandWindow(Command::Attack, Make<AttackDialog>());
  session.SetCommandWindow(Command::Upgrade, Make<UpgradeDialog>());
  session.SetCommandWindow(Command::Status, Make<StatusWindow>());
  session.SetCommandWindow(Command::Save, Make<SaveDialog>());
  // The captured reference points to the session that stores this function, so a copy kept
  // elsewhere must not outlive it.
  session.OpenLoadDialog = [&session](QWidget* titleScreen) {
    OpenLoadDialog(session, titleScreen);
  };
}

}  // namespace tarnovia
