#pragma once

#include "actions/action_dialog.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

// frmTransport: moves troops and tanks between neighbours; stays open for the turn's moves.
class TransportDialog : public ActionDialog {
  Q_OBJECT
 public:
  TransportDialog(GameSession& session, QWidget* parent);

 public slots:
  void Tran();

 private:
  LabelButton* moveButton_;
  QLabel* movesLine_;
};

}  // namespace tarnovia
