#pragma once

#include "actions/action_dialog.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

// frmAttack: a normal attack in the upper half, the nuclear strike in the lower; closes itself
// after a battle or a strike.
class AttackDialog : public ActionDialog {
  Q_OBJECT
 public:
  AttackDialog(GameSession& session, QWidget* parent);

 public slots:
  void Attck();
  void Strike();

 private:
  QLineEdit* nukeBox_;
  LabelButton* attackButton_;
  LabelButton* strikeButton_;
};

}  // namespace tarnovia
