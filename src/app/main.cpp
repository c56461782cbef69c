#include <QApplication>
#include <QTimer>

#include "app/command_line.h"
#include "app/language.h"
#include "app/single_copy.h"
#include "flow/title_screen.h"
#include "screens/command_windows.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/main_map_window.h"
#include "screens/map_view.h"
#include "screens/paint_clock.h"
#include "screens/sound_player.h"
#include "screens/svg_picture.h"

int main(int argc, char* argv[]) {
  // Help and the version need no window, nor the lock of a running copy.
  tarnovia::CommandLine line;
  {
    QCoreApplication arguments(argc, argv);
    line = tarnovia::ReadCommandLine(QCoreApplication::arguments());
  }
  if (line.ExitCode) return *line.ExitCode;

  QApplication app(argc, argv);
  tarnovia::InstallPaintClockIfAsked();
  QApplication::setApplicationName(QStringLiteral("Tarnovia"));
  QApplication::setDesktopFileName(QStringLiteral("tarnovia"));

  if (!tarnovia::TakeSingleCopyLock()) return 0;

  tarnovia::look::InstallFontSubstitutes();
  tarnovia::InstallLanguage(tarnovia::ChosenLocale(line.Language));

  tarnovia::GameSession session;
  tarnovia::RegisterDialogs(session);
  auto* title = new tarnovia::TitleScreen(session);
  title->setAttribute(Qt::WA_DeleteOnClose);
  title->ShowCentred();
  // The window icon, which the window system takes drawn at several sizes, and the sound device
  // can wait until the title screen is up; the map is drawn and built meanwhile, for when a game
  // starts.
  const qreal ratio = title->devicePixelRatioF();
  QTimer::singleShot(50, &session.sound(), [&session, ratio] {
    tarnovia::MapView::DrawAhead(ratio);
    session.PrepareMainMap();
    QApplication::setWindowIcon(tarnovia::SvgPicture::WindowIcon());
    session.sound().Prepare();
  });
  const int code = app.exec();
  // The map refers to the session: it goes first.
  delete session.mainMap();
  return code;
}
