#pragma once

#include "screens/game_window.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

// frmTransport: moves troops and tanks between neighbours; stays open for the turn's moves.
class TransportDialog : public GameWindow {
  Q_OBJECT
 public:
  TransportDialog(GameSession& session, QWidget* parent);

 public slots:
  void Tran();

 private:
  QLineEdit* txtC1_;
  QLineEdit* txtC2_;
  QLineEdit* txtTroops_;
  QLineEdit* txtTanks_;
  LabelButton* lblGo_;
  QLabel* lblA_;
};

}  // namespace tarnovia
