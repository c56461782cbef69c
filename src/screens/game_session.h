#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "chronicle/chronicle.h"
#include "chronicle/chronicle_view.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "game/random.h"

class QWidget;

namespace tarnovia {

class Messages;
class SoundPlayer;
class MainMapWindow;

// The one game of a program run and the services its windows share.
class GameSession {
 public:
  using WindowFactory = std::function<QWidget*(GameSession&, QWidget* parent)>;

  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameState State;

  Random& random() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }

  Messages& messages() { return *messages_; }
  void SetMessages(Messages* messages);

  // The main map while it is open; before that, a view that shows nothing. Whatever it shows
  // goes into the chronicle on the way.
  GameView& view();
  GameView& innerView();
  void SetView(GameView* view) { view_ = view; }

  // The story of the game, fed by view().
  Chronicle& chronicle() { return chronicle_; }

  SoundPlayer& sound() { return *sound_; }

  // Gives the command bar back when a dialog closes.
  void HandBackCommands(bool sellDialog = false);

  // Where saved games live: the program's folder, or the user's data folder when that is not
  // writable.
  QString SavesFolder() const;
  void SetSavesFolder(const QString& folder) { savesFolder_ = folder; }

  // The windows of the main map's commands, filled in by the program.
  void SetCommandWindow(Command command, WindowFactory factory);
  const WindowFactory& CommandWindow(Command command) const;

  // The title screen's "Load Game"; filled in by the program.
  std::function<void(QWidget* titleScreen)> OpenLoadDialog;
  // Opens the main map for the game in `State` (a new game or a loaded one).
  MainMapWindow* OpenMainMap();
  // Builds the main map ahead, hidden, so that opening it later only puts it on screen.
  void PrepareMainMap();
  MainMapWindow* mainMap() const;
  // Ends the program (closing the main map or a quit question); tests replace it.
  std::function<void()> EndProgram;

 private:
  std::unique_ptr<Random> random_;
  std::unique_ptr<Messages> ownMessages_;
  Messages* messages_ = nullptr;
  std::unique_ptr<SoundPlayer> sound_;
  GameView* view_ = nullptr;
  NullView nullView_;
  Chronicle chronicle_;
  ChronicleView chronicleView_{chronicle_, State, nullView_};
  QString savesFolder_;
  std::array<WindowFactory, CommandCount> commandWindows_;
  QPointer<MainMapWindow> mainMap_;
  std::unique_ptr<MainMapWindow> preparedMap_;  // last: it goes before the services it uses
};

}  // namespace tarnovia
