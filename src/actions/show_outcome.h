#pragma once

#include "actions/outcome.h"

namespace tarnovia {

class GameSession;

// What every action dialog does with what its rule gave back: the beep, the refusal's message,
// or the sound, map and report of a made action. True when the action was made.
bool ShowOutcome(GameSession& session, const Outcome& outcome);

}  // namespace tarnovia
