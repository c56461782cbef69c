#pragma once

#include "game/game_view.h"
#include "screens/game_window.h"

class QLabel;
class QScrollArea;

namespace tarnovia {

class SvgPicture;

// frmReport, the report window: tells what has just happened. Closing it is the hinge of the turn:
// it gives the command bar to the human or plays on to the next player.
class ReportWindow : public GameWindow {
  Q_OBJECT
 public:
  ReportWindow(GameSession& session, QWidget* parent);

  void ShowReport(const Report& report);
  // Closes without playing on.
  void CloseWithoutHinge();
  void HidePicture();

  LabelButton* continueButton() const { return lblCont_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SvgPicture* imgC_;
  QLabel* lbl1_;
  QLabel* lbl2_;
  QScrollArea* scroll_;
  LabelButton* lblCont_;
  bool inHinge_ = false;
};

}  // namespace tarnovia
