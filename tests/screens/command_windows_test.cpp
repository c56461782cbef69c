/*
 * Checks that RegisterDialogs connects the commands of the main map, and the load command of the
 * title screen, to the right windows. The windows are known by their object names, and real key
 * events are sent to the map as a player would cause them.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "screens/command_windows.h"
#include "screens/label_button.h"
#include "screens/main_map_window.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

namespace {

// A loaded game with every command of the bar open to player 1.
void ReadyGame(GameState& s) {
  // The loop below requires each listed command to be enabled, so a change to this state can close
  // one of them and fail that check.
  s.PlayerCount = 2;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  testing::Give(s, 4, 0, 10, 0, true);
  testing::Give(s, 26, 1, 10, 0, true);
  s.Players[0].FirstTurn = false;
  s.Players[0].Money = 100;
  s.GameLoaded = true;
}

}  // namespace

class CommandWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCommandKeyOpensItsOwnWindow() {
    struct Case {
      Command command;
      Qt::Key key;
      const char* text;
      const char* window;
    };
    const Case cases[] = {
        {Command::Buy, Qt::Key_B, "b", "frmBuy"},
        {Command::Sell, Qt::Key_S, "s", "frmSell"},
        {Command::Transport, Qt::Key_R, "r", "frmTransport"},
        {Command::Attack, Qt::Key_A, "a", "frmAttack"},
        {Command::Upgrade, Qt::Key_U, "u", "frmUpgrade"},
        {Command::Status, Qt::Key_T, "t", "frmStatus"},
        {Command::Save, Qt::Key_V, "v", "frmSave"},
    };
    testing::TestSession t;
    ReadyGame(t.state());
    RegisterDialogs(t.session);
    MainMapWindow* map = t.session.OpenMainMap();
    for (const Case& c : cases) {
      QVERIFY2(map->CommandLabel(c.command)->isEnabled(), c.window);
      // The event carries both the key code and the typed letter, as a real key press does.
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
      QApplication::sendEvent(map, &press);
      QWidget* window = map->openDialog();
      QVERIFY2(window, c.window);
      QCOMPARE(window->objectName(), QString::fromLatin1(c.window));
      QVERIFY(window->isVisible());
      // The window is destroyed without going through its own closing, so the command bar is
      // opened again by hand for the next case.
      delete window;
      map->SetCommandsEnabled(CommandSet::All());
    }
    // End Turn is a rule, not a window.
    QVERIFY(!t.session.CommandWindow(Command::EndTurn));
    t.state().GameOver = true;
    delete map;
  }

  void theTitleScreensLoadOpensTheLoadDialog() {
    testing::TestSession t;
    RegisterDialogs(t.session);
    QWidget title;
    // The hook has to be set before it is called; calling an empty std::function would throw.
    QVERIFY(t.session.OpenLoadDialog);
    t.session.OpenLoadDialog(&title);
    QWidget* load = nullptr;
    // The hook hands back no pointer, so the dialog is looked up among the top-level windows by
    // its name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QStringLiteral("frmLoad")) load = w;
    }
    QVERIFY(load);
    QVERIFY(load->isVisible());
    delete load;
  }
};

QTEST_MAIN(CommandWindowsTest)
#include "command_windows_test.moc"
