#pragma once

#include <string>
#include <string_view>

#include "actions/battle.h"
#include "game/game_state.h"
#include "game/game_view.h"

namespace tarnovia {

// The attack window's bomb line and whether its "Launch Nuke" works.
struct NukeStatus {
  std::string Text;
  bool CanStrike = false;

  bool operator==(const NukeStatus&) const = default;
};

// "You have a nuclear bomb to use." or "You do not have a nuclear bomb."
NukeStatus BombStatus(const GameState& state);

struct StrikeResult {
  enum class Kind {
    Beep,     // no bomb: only the system beep
    Refused,  // Refusal is the message; nothing changed, the bomb is kept
    Struck,   // the report is on screen and the window closes
  };
  Kind Outcome = Kind::Refused;
  std::string Refusal;
  Report StrikeReport;
  Forces Lost;
};

// Drops the current player's bomb on any enemy territory, from the text of its entry box as typed:
// half the troops and a quarter of the tanks (rounded down) are lost, and the bomb is used up.
// "EXPLODE" sounds, the map is redrawn and the strike report shown.
StrikeResult Strike(GameState& state, GameView& view, std::string_view territory);

}  // namespace tarnovia
