#pragma once

namespace tarnovia {

class GameSession;

// Keeps the game of the session saved by itself under the autosave name, at the start of every
// human turn and after a load. A write that fails never stops play: the player is told once, and
// again only after an autosave has worked in between.
class Autosave {
 public:
  explicit Autosave(GameSession& session) : session_(session) {}

  // A new game or a loaded one: the next failure is told again.
  void NewGame() { told_ = false; }

  // Saves the game as it stands, unless it is over or a computer is playing. True when the game
  // is on disk.
  bool Write();

 private:
  GameSession& session_;
  bool told_ = false;
};

}  // namespace tarnovia
