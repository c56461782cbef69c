#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLockFile>
#include <QTimer>

#include "flow/title_screen.h"
#include "screens/command_windows.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/main_map_window.h"
#include "screens/sound_player.h"

namespace {

// One running copy per user; a lock left by a crashed copy is taken over.
QString LockPath() {
  return QDir::temp().filePath(QStringLiteral("tarnovia-%1.lock").arg(getuid()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnovia"));
  QApplication::setDesktopFileName(QStringLiteral("tarnovia"));

  QLockFile lock(LockPath());
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0)) return 0;

  tarnovia::look::InstallFontSubstitutes();

  tarnovia::GameSession session;
  tarnovia::RegisterDialogs(session);
  auto* title = new tarnovia::TitleScreen(session);
  title->setAttribute(Qt::WA_DeleteOnClose);
  title->ShowCentred();
  // The window icon, which the window system takes drawn at several sizes, and the sound device
  // can wait until the title screen is up.
  QTimer::singleShot(50, &session.sound(), [&session] {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    session.sound().Prepare();
  });
  const int code = app.exec();
  // The map refers to the session: it goes first.
  delete session.mainMap();
  return code;
}
