/*
 * Wires a session to its test doubles and saves widget pictures on request.
 */
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "game/world.h"
#include "screens/look.h"
#include "screens/sound_player.h"
#include "support/test_session.h"

namespace tarnovia::testing {

TestSession::TestSession() {
  auto scripted = std::make_unique<ScriptedRandom>();
  // Taken before the move, which leaves the unique_ptr empty; the session owns the object from
  // then on.
  random = scripted.get();
  session.SetRandom(std::move(scripted));
  session.SetMessages(&messages);
  session.sound().SetMuted(true);
  session.SetSavesFolder(saves.path());
  session.EndProgram = [this] { ++programEnds; };
  InitWorld(session.State);
  look::InstallFontSubstitutes();
}

TestSession::~TestSession() {
  // The session is declared first and so destroyed last, after messages and view; it must let go
  // of both here.
  session.SetMessages(nullptr);
  session.SetView(nullptr);
}

QString SaveShot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("TARNOVIA_SHOTS");
  // Without the variable nothing is drawn or written.
  if (folder.isEmpty()) return {};
  QDir().mkpath(folder);
  const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
  widget->grab().save(file);
  return file;
}

}  // namespace tarnovia::testing
