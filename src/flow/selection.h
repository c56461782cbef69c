#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/random.h"

namespace tarnovia {

// The picking of starting territories: the humans in turn, then the computers at random.
class TerritorySelection {
 public:
  struct Pick {
    bool Accepted = false;
    bool Finished = false;  // the game has started
  };

  // Counts the computers and draws the human who picks first.
  TerritorySelection(GameState& state, Random& random);

  // One pick by the current player from the typed territory number.
  Pick Entr(std::string_view text, GameView& view);

  // The message line of the window.
  const std::string& message() const { return message_; }
  bool Done() const { return done_; }
  int SelectedCount() const { return selectedCount_; }

 private:
  void PlaceComputers();
  void StartGame(GameView& view);
  std::string Again(const std::string& why) const;

  GameState& state_;
  Random& random_;
  std::string message_;
  int selectedCount_ = 0;
  bool done_ = false;
};

// A territory a computer may start on: free, and no occupied territory among its neighbours.
bool IsFreeStart(const GameState& state, int territory);

}  // namespace tarnovia
