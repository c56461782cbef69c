#pragma once

#include "actions/action_dialog.h"

namespace tarnovia {

// frmSell: troops and tanks of one territory, and oil, back into money.
class SellDialog : public ActionDialog {
  Q_OBJECT
 public:
  SellDialog(GameSession& session, QWidget* parent);

 public slots:
  // Makes the sale typed in the boxes, or says why not.
  void Entr();
};

}  // namespace tarnovia
