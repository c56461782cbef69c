#pragma once

#include "screens/game_window.h"

class QLineEdit;

namespace tarnovia {

// frmSave: writes the running game under a typed name into the saved-games folder.
class SaveDialog : public GameWindow {
  Q_OBJECT
 public:
  SaveDialog(GameSession& session, QWidget* parent);

 public slots:
  // Saves under the typed name, asking before an old game of that name is replaced.
  void Entr();

 private:
  QLineEdit* txtSave_;
};

}  // namespace tarnovia
