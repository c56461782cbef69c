#pragma once

#include <QPoint>
#include <string>

#include "screens/game_window.h"

class QLabel;
class QTimer;

namespace tarnovia {

class SvgPicture;

// frm1, the title screen: the first window, with the logo, the music, the credit lines typed
// letter by letter, and the menu.
class TitleScreen : public GameWindow {
  Q_OBJECT
 public:
  TitleScreen(GameSession& session, QWidget* parent = nullptr);

  // In the player's language.
  static std::string CreditLine(int line);  // 1..3

  // One tick of the typewriter.
  void TypeNext();
  QTimer* musicTimer1() const { return tmr1_; }
  QTimer* musicTimer2() const { return tmr2_; }
  QTimer* typeTimer() const { return tmr3_; }
  int TypedCount() const { return typedCount_; }

  void PlayGame();
  void LoadGame();
  void ExitGame();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void StartDrag(QMouseEvent* event);

  SvgPicture* imgEarth_;
  QLabel* lbl1_;
  QLabel* lbl2_;
  QLabel* lbl3_;
  QTimer* tmr1_;
  QTimer* tmr2_;
  QTimer* tmr3_;
  int typedCount_ = 0;
  int line1Pos_ = 0;
  int line2Pos_ = 0;
  int line3Pos_ = 0;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace tarnovia
