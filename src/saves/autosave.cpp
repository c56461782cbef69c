#include "saves/autosave.h"

#include "flow/turn_cycle.h"
#include "saves/game_file.h"
#include "saves/save_texts.h"
#include "screens/game_session.h"
#include "screens/messages.h"

namespace tarnovia {

bool Autosave::Write() {
  const GameState& state = session_.state;
  // A finished game keeps the autosave of its last human turn.
  if (state.GameOver || IsGameWon(state) || state.Current().IsComputer) return false;
  const auto error = SaveGameFile(
      session_,
      QString::fromUtf8(AutosaveFileName.data(), static_cast<qsizetype>(AutosaveFileName.size())));
  if (!error) {
    told_ = false;
    return true;
  }
  if (!told_) {
    told_ = true;
    session_.messages().Tell(AutosaveFailedMessage(*error), Messages::Icon::Exclamation);
  }
  return false;
}

}  // namespace tarnovia
