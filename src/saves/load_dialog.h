#pragma once

#include <QPointer>
#include <array>

#include "screens/game_window.h"

class QListWidget;

namespace tarnovia {

// frmLoad: lists the saved games, loads one and resumes it on the main map, deletes one, or goes
// back to the title screen.
class LoadDialog : public GameWindow {
  Q_OBJECT
 public:
  enum Action { LoadAction = 0, DeleteAction = 1, CancelAction = 2 };

  // The title screen stays hidden while the dialog is open.
  LoadDialog(GameSession& session, QWidget* titleScreen);

  QListWidget* fileList() const { return flb1_; }

 public slots:
  // 0 loads the selected game, 1 deletes it, 2 goes back to the title screen; others do nothing.
  void CallLoad(int action);

 protected:
  void Closed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  QString SelectedName() const;
  void Load();
  void Delete();

  QPointer<QWidget> title_;
  QListWidget* flb1_;
  bool doubleClicked_ = false;
  bool loaded_ = false;
};

// The title screen's "Load Game": opens the dialog, which deletes itself when closed.
void OpenLoadDialog(GameSession& session, QWidget* titleScreen);

}  // namespace tarnovia
