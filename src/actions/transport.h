#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/game_view.h"

namespace tarnovia {

// The transport window's status line and whether its "Move" works.
struct MoveStatus {
  std::string Text;
  bool CanMove = false;

  bool operator==(const MoveStatus&) const = default;
};

// "You have 2 moves left this turn." and the like for the current player.
MoveStatus MovesLeftStatus(const GameState& state);

struct TransportResult {
  enum class Kind {
    Beep,     // no moves left: only the system beep, nothing else
    Refused,  // Text is the message; nothing changed
    Moved,    // Text is the new status line
  };
  Kind Outcome = Kind::Refused;
  std::string Text;

  bool operator==(const TransportResult&) const = default;
};

// Moves troops and tanks of the current player into a neighbour the player owns or nobody holds,
// from the texts of the four entry boxes as typed. A move costs one of the turn's moves whatever
// it carries; a source left empty goes back to nobody. Redraws the map after a move.
TransportResult Tran(GameState& state, GameView& view, std::string_view from, std::string_view to,
                     std::string_view troops, std::string_view tanks);

}  // namespace tarnovia
