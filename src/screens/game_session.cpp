/*
 * Holds the running game and picks the services its windows share at the moment they are asked
 * for. Output passes through the chronicle view to a view set by hand, else the open main map,
 * else one that shows nothing. The map can be built early and hidden; opening then takes that
 * window over.
 */
#include "screens/game_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "flow/turn_cycle.h"
#include "screens/main_map_window.h"
#include "screens/messages.h"
#include "screens/sound_player.h"

namespace tarnovia {

GameSession::GameSession()
    : random_(std::make_unique<SystemRandom>()),
      ownMessages_(std::make_unique<BoxMessages>()),
      messages_(ownMessages_.get()),
      sound_(std::make_unique<SoundPlayer>()) {
  EndProgram = [] { QCoreApplication::exit(0); };
}

// Defined here because the header merely declares the classes its unique_ptr members delete.
GameSession::~GameSession() = default;

void GameSession::SetMessages(Messages* messages) {
  // Null brings back the session's own message boxes.
  messages_ = messages ? messages : ownMessages_.get();
}

GameView& GameSession::innerView() {
  if (view_) return *view_;
  if (mainMap_) return *mainMap_;
  return nullView_;
}

GameView& GameSession::view() {
  // Renewed on each call, so a map opened since the last one is picked up; a reference kept from
  // earlier retains its old target until view() is called again.
  chronicleView_.SetInner(innerView());
  return chronicleView_;
}

MainMapWindow* GameSession::mainMap() const {
  return mainMap_.data();
}

void GameSession::HandBackCommands(bool sellDialog) {
  view().SetCommandsEnabled(CommandsAfterDialog(State, sellDialog));
}

QString GameSession::SavesFolder() const {
  if (!savesFolder_.isEmpty()) return savesFolder_;
  QString own = QCoreApplication::applicationDirPath();
  QFileInfo info(own);
  // An installed copy (its menu entry beside it) never writes into the system's folders, even
  // when run by someone who could.
  const bool installed =
      QFileInfo::exists(own + QStringLiteral("/../share/applications/tarnovia.desktop"));
  if (!own.isEmpty() && !installed && info.isDir() && info.isWritable()) return own;
  QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(user);
  return user;
}

void GameSession::SetCommandWindow(Command command, WindowFactory factory) {
  commandWindows_[static_cast<std::size_t>(command)] = std::move(factory);
}

const GameSession::WindowFactory& GameSession::CommandWindow(Command command) const {
  return commandWindows_[static_cast<std::size_t>(command)];
}

void GameSession::PrepareMainMap() {
  if (mainMap_ || preparedMap_) return;
  // The timer below is tied to the map and does not fire once it is destroyed. If the map is
  // opened first, it is still the same object.
  preparedMap_ = std::make_unique<MainMapWindow>(*this);
  // Styled, and its window system's window made, too.
  preparedMap_->ensurePolished();
  preparedMap_->winId();
  // Its screen memory a moment later: the title screen waits less at a time.
  QTimer::singleShot(0, preparedMap_.get(), [map = preparedMap_.get()] { map->PrepareScreen(); });
}

MainMapWindow* GameSession::OpenMainMap() {
  // The pointer clears itself when the window is destroyed, so a later call builds a new map.
  if (!mainMap_) mainMap_ = preparedMap_ ? preparedMap_.release() : new MainMapWindow(*this);
  mainMap_->Open();
  return mainMap_;
}

}  // namespace tarnovia
