#pragma once

#include <array>

#include "screens/game_window.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tarnovia {

// frm2, the new-game window: first the number of players, then their names.
class NewGameWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit NewGameWindow(GameSession& session, QWidget* parent = nullptr);

  // "Continue >".
  void Cont();
  // The computer button of a row: marks the row's player as a computer, or back.
  void ToggleComputer(int row);
  int SetupStage() const { return setupStage_; }

 protected:
  bool CanClose() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* lbl1_;
  std::array<QRadioButton*, 4> opt_{};
  std::array<QLabel*, 5> lblP_{};
  std::array<QLineEdit*, 5> txtN_{};
  std::array<QToolButton*, 5> cmp_{};
  LabelButton* lblCont_;
  int setupStage_ = 0;
  bool gameStarting_ = false;
};

}  // namespace tarnovia
