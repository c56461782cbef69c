#pragma once

#include "screens/game_window.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

// frmAttack: a normal attack in the upper half, the nuclear strike in the lower; closes itself
// after a battle or a strike.
class AttackDialog : public GameWindow {
  Q_OBJECT
 public:
  AttackDialog(GameSession& session, QWidget* parent);

 public slots:
  void Attck();
  void Strike();

 private:
  QLineEdit* txtC1_;
  QLineEdit* txtC2_;
  QLineEdit* txtTroops_;
  QLineEdit* txtTanks_;
  QLineEdit* txtN_;
  LabelButton* lblAttack_;
  LabelButton* lblStrike_;
};

}  // namespace tarnovia
