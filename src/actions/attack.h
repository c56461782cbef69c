#pragma once

#include <string>
#include <string_view>

#include "actions/battle.h"
#include "actions/outcome.h"
#include "game/game_state.h"
#include "game/random.h"

namespace tarnovia {

// "You have 2 attacks left this turn." and the like for the current player.
CommandStatus AttacksLeftStatus(const GameState& state);

// An attack's outcome, with the battle behind its report.
struct AttackOutcome : Outcome {
  BattleResult Battle;
};

// Sends troops and tanks of the current player from one territory against an enemy neighbour,
// from the texts of the four entry boxes as typed, and fights it out. After the battle a source
// left empty goes back to nobody; the battle sounds "GUN", redraws the map and shows its report.
// Without attacks left it only beeps.
AttackOutcome AttackTerritory(GameState& state, Random& random, std::string_view from,
                              std::string_view to, std::string_view troops, std::string_view tanks);

}  // namespace tarnovia
