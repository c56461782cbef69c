#pragma once

#include <QList>
#include <QPointer>
#include <array>

#include "game/game_view.h"
#include "saves/autosave.h"
#include "screens/game_window.h"

class QTimer;

namespace tarnovia {

class MapView;
class ReportWindow;
class SvgPicture;

// frm3, the main map window: the world with its markers and the command bar. It is the rules'
// view of the screen.
class MainMapWindow : public GameWindow, public GameView {
  Q_OBJECT
 public:
  explicit MainMapWindow(GameSession& session);
  ~MainMapWindow() override;

  // Shows the window for the game in the session: a loaded game is ready to play, a new one
  // goes to territory selection first.
  void Open();

  // A command as its label's click runs it.
  void RunCommand(Command command);
  LabelButton* CommandLabel(Command command) const {
    return labels_[static_cast<std::size_t>(command)];
  }
  MapView* map() const { return map_; }
  ReportWindow* report() const { return report_; }
  QTimer* firstTimer() const { return tmrFirst_; }
  QWidget* openDialog() const { return dialog_; }
  // The territory selection of a new game, opened by the start timer.
  void OpenSelection();
  // While hidden: takes the window's screen memory and draws the bar's captions and the map's
  // figures into it once, so that the first paint finds memory and letters ready.
  void PrepareScreen();
  // A window that closes as the map opens (the title screen, the load or new-game window) is
  // freed once the map is painted: freeing it first would keep the player waiting for the map.
  void FreeOncePainted(QWidget* window);

  // GameView
  void SetCommandsEnabled(CommandSet commands) override;
  void SetMainTitle(const std::string& title) override;
  void ShowGameOver() override;
  void RefreshMap() override;
  void ShowReport(const tarnovia::Report& report) override;
  void CloseReport() override;
  void Announce(const std::string& text) override;
  void PlaySound(const std::string& clip) override;
  void HumanTurnReady() override;

 protected:
  bool CanClose() override;
  void Closed() override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FreeClosedWindows();

  MapView* map_;
  SvgPicture* imgGameOver_;
  ReportWindow* report_;
  QTimer* tmrFirst_;
  std::array<LabelButton*, CommandCount> labels_{};
  QPointer<QWidget> dialog_;
  QPointer<QWidget> selection_;
  QList<QPointer<QWidget>> toFree_;
  Autosave autosave_;
};

}  // namespace tarnovia
