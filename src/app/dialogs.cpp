#include "screens/game_session.h"

// Which window each command of the main map opens.
void RegisterDialogs(tarnovia::GameSession& session) { (void)session; }
