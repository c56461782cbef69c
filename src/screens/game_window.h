#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "screens/label_button.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

class GameSession;

// What a window does with keys and closing.
struct WindowOptions {
  bool EscapeCloses = false;       // action dialogs
  bool EnterCloses = false;        // status and report windows
  bool HandsBackCommands = false;  // closing gives the command bar back
  bool SellRule = false;           // ...by the sell dialog's all-out rule
  bool Frameless = false;          // the title screen
  ButtonGroup::Rule Hover = ButtonGroup::Rule::OwnOnly;
};

// The base of every window of the game: black, fixed size, opened centred on the screen, its
// buttons are text labels whose colour follows the mouse.
class GameWindow : public QWidget {
  Q_OBJECT
 public:
  GameWindow(GameSession& session, QWidget* parent, const QString& objectName, const QString& title,
             QSize clientSize, WindowOptions options = {});

  // Shows the window centred on the screen.
  void ShowCentred();
  GameSession& session() { return session_; }
  ButtonGroup& buttons() { return buttons_; }

  // A button's action as its click would run it (also for Enter in a box).
  static void Press(LabelButton* button);

 protected:
  LabelButton* AddButton(const char* objectName, const QString& caption, const QRect& geometry,
                         std::function<void()> action);
  QLabel* AddLabel(const char* objectName, const QString& text, const QRect& geometry,
                   const QColor& colour, const QFont& font,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // Enter in the box runs the button's action; only beeps while the button is disabled.
  QLineEdit* AddEntry(const char* objectName, const QRect& geometry, int maxLength,
                      LabelButton* enterRuns);
  // One row of a dialog: a white caption and its entry box.
  struct EntryRow {
    const char* Label;
    const char* Caption;
    const char* Box;
    int MaxLength;
  };
  // Rows under each other from `top`, captions from x 16, boxes at `boxX`; Enter in any box
  // runs the button.
  std::vector<QLineEdit*> AddEntryRows(std::initializer_list<EntryRow> rows, int top,
                                       int captionWidth, int boxX, LabelButton* enterRuns);
  // Another control whose text colour follows the mouse like a label button (option buttons).
  void AddHoverControl(QWidget* control);
  // Moving the pointer over this control also gives the buttons their normal colour back.
  void AddResetArea(QWidget* widget);

  // Asked before the window closes; false keeps it open.
  virtual bool CanClose() { return true; }
  // After the window has closed.
  virtual void Closed() {}
  // Closes without asking (the action's own end).
  void CloseQuietly();

  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GameSession& session_;
  WindowOptions options_;
  ButtonGroup buttons_;
  bool quiet_ = false;
  bool closed_ = false;
};

}  // namespace tarnovia
