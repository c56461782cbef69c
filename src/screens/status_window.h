#pragma once

#include "screens/game_window.h"

namespace tarnovia {

// frmStatus: everything about the current player's position, read-only.
class StatusWindow : public GameWindow {
  Q_OBJECT
 public:
  StatusWindow(GameSession& session, QWidget* parent);
};

}  // namespace tarnovia
