#pragma once

#include <string>
#include <string_view>

#include "actions/battle.h"
#include "actions/outcome.h"
#include "game/game_state.h"

namespace tarnovia {

// "You have a nuclear bomb to use." or "You do not have a nuclear bomb."
CommandStatus BombStatus(const GameState& state);

// A strike's outcome, with what the target lost.
struct StrikeOutcome : Outcome {
  Forces Lost;
};

// What a bomb does to a territory, whoever drops it: half its troops and a quarter of its tanks
// (rounded down) are lost, off its owner's totals too.
Forces DropBomb(GameState& state, int territory);

// Drops the current player's bomb on any enemy territory, from the text of its entry box as typed,
// and uses the bomb up. The strike sounds "EXPLODE", redraws the map and shows its report; a
// refusal keeps the bomb. Without a bomb it only beeps.
StrikeOutcome Strike(GameState& state, std::string_view territory);

}  // namespace tarnovia
