#pragma once

#include "actions/action_dialog.h"

namespace tarnovia {

// frmBuy: troops and tanks into a territory with a factory, and oil.
class BuyDialog : public ActionDialog {
  Q_OBJECT
 public:
  BuyDialog(GameSession& session, QWidget* parent);

 public slots:
  // Makes the purchase typed in the boxes, or says why not.
  void Buy();
};

}  // namespace tarnovia
