/*
 * Fills a session's table of commands with factories that build the matching window, and gives it
 * the function that opens the load dialog.
 */
#include "actions/attack_dialog.h"
#include "actions/buy_dialog.h"
#include "actions/sell_dialog.h"
#include "actions/transport_dialog.h"
#include "actions/upgrade_dialog.h"
#include "saves/load_dialog.h"
#include "saves/save_dialog.h"
#include "screens/game_session.h"
#include "screens/status_window.h"

namespace {

// One instantiation per window class; Window has to derive from QWidget and take the session and a
// parent in its constructor, or this does not compile.
template <typename Window>
tarnovia::GameSession::WindowFactory Make() {
  return [](tarnovia::GameSession& session, QWidget* parent) -> QWidget* {
    return new Window(session, parent);
  };
}

}  // namespace

// Which window each command of the main map opens.
void RegisterDialogs(tarnovia::GameSession& session) {
  using tarnovia::Command;
  session.SetCommandWindow(Command::Buy, Make<tarnovia::BuyDialog>());
  session.SetCommandWindow(Command::Sell, Make<tarnovia::SellDialog>());
  session.SetCommandWindow(Command::Transport, Make<tarnovia::TransportDialog>());
  session.SetCommandWindow(Command::Attack, Make<tarnovia::AttackDialog>());
  session.SetCommandWindow(Command::Upgrade, Make<tarnovia::UpgradeDialog>());
  session.SetCommandWindow(Command::Status, Make<tarnovia::StatusWindow>());
  session.SetCommandWindow(Command::Save, Make<tarnovia::SaveDialog>());
  // The function is stored in the very session it refers to, so the reference holds as long as
  // that session stays in place.
  session.openLoadDialog = [&session](QWidget* titleScreen) {
    tarnovia::OpenLoadDialog(session, titleScreen);
  };
}
