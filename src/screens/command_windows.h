#pragma once

namespace tarnovia {

class GameSession;

// Which window each command of the main map opens, and the title screen's load dialog.
void RegisterDialogs(GameSession& session);

}  // namespace tarnovia
