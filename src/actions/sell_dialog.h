#pragma once

#include "screens/game_window.h"

class QLineEdit;

namespace tarnovia {

// frmSell: troops and tanks of one territory, and oil, back into money.
class SellDialog : public GameWindow {
  Q_OBJECT
 public:
  SellDialog(GameSession& session, QWidget* parent);

 public slots:
  // Makes the sale typed in the boxes, or says why not.
  void Entr();

 private:
  QLineEdit* txtC1_;
  QLineEdit* txtTroops_;
  QLineEdit* txtTanks_;
  QLineEdit* txtOil_;
};

}  // namespace tarnovia
