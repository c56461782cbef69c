#include "saves/autosave.h"

#include <QCoreApplication>

#include "flow/turn_cycle.h"
#include "saves/game_file.h"
#include "saves/save_texts.h"
#include "screens/game_session.h"
#include "screens/messages.h"

namespace tarnovia {

Autosave::Autosave(GameSession& session, QObject* parent) : QObject(parent), session_(session) {
  // One save at a time, in the order the turns came.
  disk_.setMaxThreadCount(1);
}

Autosave::~Autosave() {
  disk_.waitForDone();
}

bool Autosave::Write() {
  const GameState& state = session_.State;
  // A finished game keeps the autosave of its last human turn.
  if (state.GameOver || IsGameWon(state) || state.Current().IsComputer) return false;
  std::vector<FileToWrite> files = PrepareGameFiles(
      session_,
      QString::fromUtf8(AutosaveFileName.data(), static_cast<qsizetype>(AutosaveFileName.size())));
  // The destructor waits for this task, so the object outlives it; an outcome that arrives
  // after the object is gone is dropped with its other posted events.
  disk_.start([this, files = std::move(files)] {
    const std::optional<std::string> error = WriteGameFiles(files);
    QMetaObject::invokeMethod(
        this, [this, error] { Written(error); }, Qt::QueuedConnection);
  });
  return true;
}

void Autosave::Finish() {
  disk_.waitForDone();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Autosave::Written(const std::optional<std::string>& error) {
  if (!error) {
    told_ = false;
    return;
  }
  if (told_) return;
  told_ = true;
  session_.messages().Tell(AutosaveFailedMessage(*error), Messages::Icon::Exclamation);
}

}  // namespace tarnovia
