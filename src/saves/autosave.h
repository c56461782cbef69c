#pragma once

#include <QObject>
#include <QThreadPool>
#include <optional>
#include <string>

namespace tarnovia {

class GameSession;

// Keeps the game of the session saved by itself under the autosave name, at the start of every
// human turn and after a load. The game is taken as it stands at once; the disk work happens
// beside play, one save after the other, so play never waits for the disk. A write that fails
// never stops play: the player is told once, and again only after an autosave has worked in
// between.
class Autosave : public QObject {
  Q_OBJECT
 public:
  explicit Autosave(GameSession& session, QObject* parent = nullptr);
  // Lets the last save reach the disk.
  ~Autosave() override;

  // A new game or a loaded one: the next failure is told again.
  void NewGame() { told_ = false; }

  // Saves the game as it stands, unless it is over or a computer is playing. True when a save
  // was started.
  bool Write();

  // Waits until every save started has reached the disk and its outcome has been told.
  void Finish();

 private:
  void Written(const std::optional<std::string>& error);

  GameSession& session_;
  QThreadPool disk_;
  bool told_ = false;
};

}  // namespace tarnovia
