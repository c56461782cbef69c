/*
 * Presents an outcome through the session, as a beep, a message or a change on the map, and
 * returns true only for a made action, the caller's cue to close its dialog.
 */
#include "actions/show_outcome.h"

#include "screens/game_session.h"
#include "screens/messages.h"

namespace tarnovia {

bool ShowOutcome(GameSession& session, const Outcome& outcome) {
  switch (outcome.Result) {
    case Outcome::Kind::Beep:
      session.messages().Beep();
      return false;
    case Outcome::Kind::Refused:
      session.messages().Tell(outcome.Text);
      return false;
    case Outcome::Kind::Idle:
      return false;
    case Outcome::Kind::Done:
      ShowOnView(session.view(), outcome);
      return true;
  }
  return false;
}

}  // namespace tarnovia
