#pragma once

#include <memory>

#include "flow/selection.h"
#include "screens/game_window.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

// frmSelect, the territory selection window: the picking of starting territories over the map
// of a new game.
class SelectWindow : public GameWindow {
  Q_OBJECT
 public:
  SelectWindow(GameSession& session, QWidget* parent);
  ~SelectWindow() override;

  // One pick from the typed territory number.
  void Entr();
  bool SelectionDone() const { return selection_->Done(); }

 protected:
  bool CanClose() override;

 private:
  std::unique_ptr<TerritorySelection> selection_;
  QLabel* lbl1_;
  QLineEdit* txtNum_;
};

}  // namespace tarnovia
