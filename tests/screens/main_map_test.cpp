/*
 * Drives the main map window through its command bar, map markers, report window and closing
 * question, checking both the widgets and the game state behind them. Each test builds its own
 * session, loads a three-player game into its state, opens the map and deletes that map at the
 * end, so nothing carries over between tests. Where a case needs special conditions, the state is
 * edited directly; edits made before the map opens test its first drawing, later ones need a
 * refresh or a turn change. Input goes in as key presses, mouse clicks or direct calls, and
 * waiting checks are used where a result arrives through the event loop.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "flow/turn_cycle.h"
#include "screens/game_window.h"
#include "screens/label_button.h"
#include "screens/main_map_window.h"
#include "screens/map_view.h"
#include "screens/report_window.h"
#include "screens/svg_picture.h"
#include "support/game_fixture.h"
#include "support/map_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

namespace {

// A loaded game: Ann against two well-off computers, after her first turn.
void LoadedGame(GameState& s) {
  // The fixture sets up the players first; the lines below then overwrite some of their fields, so
  // this call has to stay on top.
  testing::AnnAgainstTwoComputers(s);
  for (int p = 1; p < 3; ++p) {
    s.Players[p].Money = 9000;
    s.Players[p].Oil = 9000;
  }
  // With the first turn over, Attack is enabled when the map opens. Tests that need it disabled
  // set this flag back to true before opening the map.
  s.Players[0].FirstTurn = false;
}

}  // namespace

// Qt Test runs the private slots as test cases; Key sits in the plain private section so that it
// is not taken for one. A failing QCOMPARE or QVERIFY returns from its slot at once, so the lines
// after it, the delete of the map included, are then skipped.
class MainMapTest : public QObject {
  Q_OBJECT

 private:
  // Sends one key press with the text chosen by the caller, so the same key code can arrive as "B"
  // or "b". sendEvent delivers it before returning, which lets the event live on the stack and the
  // caller check the effect on the next line.
  static void Key(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
  }

 private slots:
  void loadedGameOpensReadyAndShortcutsFollowTheBar() {
    testing::TestSession t;
    LoadedGame(t.state());
    int opened = 0;
    // The callback counts its calls, so the test can tell a shortcut that was ignored from one
    // that opened a second dialog.
    t.session.SetCommandWindow(Command::Buy, [&](GameSession& s, QWidget* parent) -> QWidget* {
      ++opened;
      return new testing::FakeDialog(s, parent, false);
    });
    MainMapWindow* map = t.session.OpenMainMap();
    QCOMPARE(map->windowTitle(), QString("Tarnovia - Ann's turn"));
    for (int c = 0; c < CommandCount; ++c) QVERIFY(map->CommandLabel(Command(c))->isEnabled());
    QCOMPARE(map->CommandLabel(Command::Buy)->text(), QString("&Buy"));
    QCOMPARE(map->CommandLabel(Command::Transport)->geometry().topLeft(), QPoint(244, 436));
    QVERIFY(!map->findChild<SvgPicture*>("imgGameOver")->isVisible());

    Key(map, Qt::Key_B, "B");  // a capital letter works like a small one
    QCOMPARE(opened, 1);
    QWidget* dialog = map->openDialog();
    QVERIFY(dialog && dialog->isVisible());
    for (int c = 0; c < CommandCount; ++c) QVERIFY(!map->CommandLabel(Command(c))->isEnabled());
    Key(map, Qt::Key_B, "b");  // the bar is off while a dialog is open
    QCOMPARE(opened, 1);

    QTest::keyClick(dialog, Qt::Key_Escape);
    // The map lets go of its dialog through the event loop, so this check keeps processing events
    // until openDialog() is null; only then is the bar looked at.
    QTRY_VERIFY(!map->openDialog());
    QVERIFY(map->CommandLabel(Command::Attack)->isEnabled());
    QVERIFY(map->CommandLabel(Command::Buy)->isEnabled());

    // A command whose window does not exist does nothing.
    Key(map, Qt::Key_U, "u");
    QVERIFY(map->CommandLabel(Command::Buy)->isEnabled());
    t.state().GameOver = true;
    delete map;
  }

  void windowsClosedAsTheMapOpensAreFreedOnceItIsPainted() {
    testing::TestSession t;
    LoadedGame(t.state());
    auto* before = new QWidget;  // the window the map takes the place of
    before->setAttribute(Qt::WA_DeleteOnClose);
    before->show();
    QPointer<QWidget> kept = new QWidget;  // not freed on close: it stays its owner's
    QPointer<QWidget> closed = before;
    MainMapWindow* map = t.session.OpenMainMap();
    map->FreeOncePainted(before);
    map->FreeOncePainted(kept);
    before->close();
    // Deferred deletes are delivered by hand here, without running the rest of the event loop. If
    // closing had scheduled the widget for deletion, it would be gone after this line and the next
    // check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed && !closed->isVisible());  // off the screen, not yet freed
    QTRY_VERIFY(!closed);
    // A second delivery gives a mistaken deletion of the kept widget the chance to happen before
    // the check that it is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
    delete kept;

    // A map that goes before it is painted frees them as it goes.
    auto* later = new QWidget;
    later->setAttribute(Qt::WA_DeleteOnClose);
    closed = later;
    // This widget is neither shown nor closed, so its release has to come from the deletion of the
    // map below.
    map->FreeOncePainted(later);
    t.state().GameOver = true;
    delete map;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
  }

  void firstTurnKeepsAttackOffAndHandBackFollowsTheRules() {
    testing::TestSession t;
    LoadedGame(t.state());
    // Undoes what LoadedGame set, and does so before the map opens because the opening bar depends
    // on it.
    t.state().Players[0].FirstTurn = true;
    t.session.SetCommandWindow(Command::Sell, [](GameSession& s, QWidget* parent) -> QWidget* {
      return new testing::FakeDialog(s, parent, true);
    });
    MainMapWindow* map = t.session.OpenMainMap();
    QVERIFY(!map->CommandLabel(Command::Attack)->isEnabled());
    // The shortcut must be refused as well as the label greyed, otherwise the keyboard would get
    // round the rule.
    Key(map, Qt::Key_A, "a");
    QVERIFY(!map->openDialog());

    map->RunCommand(Command::Sell);
    // The player sells out and is put out: only End Turn comes back.
    t.state().Players[0].Eliminated = true;
    // One of three players is out, so the game goes on and End Turn must return to pass the turn
    // along.
    t.state().EliminatedCount = 1;
    map->openDialog()->close();
    QTRY_VERIFY(!map->openDialog());
    for (int c = 0; c < CommandCount; ++c) {
      QCOMPARE(map->CommandLabel(Command(c))->isEnabled(), Command(c) == Command::EndTurn);
    }
    // Everybody out after a sale: nothing comes back.
    map->SetCommandsEnabled(CommandSet::All());
    // The previous round left only End Turn enabled, so the whole bar was switched on first; a bar
    // that is off afterwards is then the result of this sale.
    map->RunCommand(Command::Sell);
    t.state().EliminatedCount = 3;
    t.state().GameOver = true;
    map->openDialog()->close();
    QTRY_VERIFY(!map->openDialog());
    for (int c = 0; c < CommandCount; ++c) QVERIFY(!map->CommandLabel(Command(c))->isEnabled());
    delete map;
  }

  void disabledCommandsAreDimmerThanUsableOnes() {
    // Relative luminance, as the eye sees a colour on black.
    auto luminance = [](const QColor& c) {
      // Undoes the sRGB gamma curve, straight near black and a power curve above, because the
      // weights below apply to linear light.
      auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      // Green weighs most and blue least. The usable colour (0, 0, 192) gives 192/255 = 0.753,
      // about 0.527 in linear light, and times 0.0722 about 0.038. A grey of (64, 64, 64) comes to
      // about 0.051 and would fail as a dimmed colour, although its numbers look smaller.
      return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    testing::TestSession t;
    LoadedGame(t.state());
    t.state().Players[0].FirstTurn = true;
    MainMapWindow* map = t.session.OpenMainMap();
    LabelButton* attack = map->CommandLabel(Command::Attack);
    LabelButton* buy = map->CommandLabel(Command::Buy);
    QVERIFY(!attack->isEnabled() && buy->isEnabled());
    QCOMPARE(buy->TextColour(), QColor(0, 0, 192));
    QVERIFY(luminance(attack->TextColour()) < luminance(buy->TextColour()));
    QVERIFY(attack->TextColour() != QColor(0, 0, 0));  // still there to read
    testing::SaveShot(map, "map_command_bar");
    delete map;
  }

  void refreshPlacesMarkersAndCaptions() {
    testing::TestSession t;
    LoadedGame(t.state());
    GameState& s = t.state();
    s.Territories[26].HasFactory = false;        // South Africa: no building
    s.Territories[40].HasDefense = true;         // Western Australia: factory and defense
    testing::Give(s, 41, 2, 5, 3, false, true);  // Eastern Australia: defense only
    MainMapWindow* map = t.session.OpenMainMap();
    MapView* view = map->map();
    // One expected result per territory. The owner marker sits 10 left of the map point when a
    // building is shown, as in 280 - 10 = 270, and 5 left when there is none, as in 381 - 5 = 376.
    struct Case {
      int territory;
      QPoint owner;
      QString building;  // empty: hidden
      QString caption;
    };
    const Case cases[] = {
        {4, {270, 47}, ":/building_factory.svg", "10/0"},   // Greenland 280,47
        {26, {376, 285}, "", "10/0"},                       // South Africa 381,285
        {40, {590, 288}, ":/building_both.svg", "10/0"},    // Western Australia 600,288
        {41, {630, 294}, ":/building_defense.svg", "5/3"},  // Eastern Australia 640,294
    };
    for (const Case& c : cases) {
      const Territory& terr = s.Territories[c.territory];
      QVERIFY(view->OwnerMarker(c.territory)->isVisible());
      QCOMPARE(view->OwnerMarker(c.territory)->pos(), c.owner);
      QCOMPARE(view->OwnerMarker(c.territory)->source(), SvgPicture::PlayerPicture(terr.Owner));
      QCOMPARE(view->BuildingMarker(c.territory)->isVisible(), !c.building.isEmpty());
      if (!c.building.isEmpty()) {
        QCOMPARE(view->BuildingMarker(c.territory)->pos(), QPoint(terr.MapX, terr.MapY));
        QCOMPARE(view->BuildingMarker(c.territory)->source(), c.building);
      }
      // The caption is placed from the map point whether or not there is a building: for
      // Greenland, 280 - 28 = 252 and 47 + 12 = 59.
      QCOMPARE(view->Caption(c.territory)->pos(), QPoint(terr.MapX - 28, terr.MapY + 12));
      QCOMPARE(view->Caption(c.territory)->text(), c.caption);
    }
    QVERIFY(!view->OwnerMarker(0)->isVisible());
    QVERIFY(!view->Caption(0)->isVisible());
    // Territories are counted from 0 in the state but from 1 in the text, so index 4 reads "5.".
    QVERIFY(view->Describe(4).startsWith("5. Greenland\nOwner: Ann\nTroops/tanks: 10/0"));

    // Losing the factory moves the owner marker to the middle and hides the building.
    s.Territories[4].HasFactory = false;
    // Taken over: only the colour changes.
    s.Territories[40].Owner = 1;
    // The state was changed behind the map's back, so it has to be told to redraw before the
    // markers are compared.
    map->RefreshMap();
    QCOMPARE(view->OwnerMarker(4)->pos(), QPoint(275, 47));
    QVERIFY(!view->BuildingMarker(4)->isVisible());
    QCOMPARE(view->OwnerMarker(40)->pos(), QPoint(590, 288));
    QCOMPARE(view->OwnerMarker(40)->source(), SvgPicture::PlayerPicture(1));
    testing::SaveShot(map, "map_refresh");
    s.GameOver = true;
    delete map;
  }

  // Follows one full round: End Turn brings up the first computer's report, dismissing it plays
  // the next computer, and dismissing that one returns to the human's upkeep. The report is closed
  // in three ways, by Escape, by its button and by Return, and each must move the game on by one
  // step.
  void reportHingePlaysComputersOneAtATime() {
    testing::TestSession t;
    LoadedGame(t.state());
    MainMapWindow* map = t.session.OpenMainMap();
    ReportWindow* report = map->report();
    QTest::mouseClick(map->CommandLabel(Command::EndTurn), Qt::LeftButton);
    QCOMPARE(t.state().CurrentPlayer, 1);
    QVERIFY(report->isVisible());
    QCOMPARE(report->windowTitle(), QString("Computer player CompPlayer2's status"));
    QVERIFY(!map->CommandLabel(Command::EndTurn)->isEnabled());
    testing::SaveShot(report, "report_computer");

    QTest::keyClick(report, Qt::Key_Escape);
    QCOMPARE(t.state().CurrentPlayer, 2);
    QVERIFY(report->isVisible());
    QCOMPARE(report->windowTitle(), QString("Computer player CompPlayer3's status"));

    QTest::mouseClick(report->continueButton(), Qt::LeftButton);
    QCOMPARE(t.state().CurrentPlayer, 0);
    QVERIFY(report->isVisible());
    QCOMPARE(report->windowTitle(), QString("Tarnovia - Upkeep"));
    // The turn is already back with player 0, yet the bar stays off until the upkeep report is
    // dismissed.
    QVERIFY(!map->CommandLabel(Command::Buy)->isEnabled());
    testing::SaveShot(report, "report_upkeep");

    QTest::keyClick(report, Qt::Key_Return);
    QVERIFY(!report->isVisible());
    QVERIFY(map->CommandLabel(Command::Buy)->isEnabled());
    QVERIFY(map->CommandLabel(Command::Attack)->isEnabled());
    t.state().GameOver = true;
    delete map;
  }

  // Lets a human collapse in a two-player game, which leaves a single winner. Since that ends the
  // game, no command comes back after the report, End Turn included.
  void collapsedHumanGetsOnlyEndTurn() {
    testing::TestSession t;
    LoadedGame(t.state());
    t.state().PlayerCount = 2;
    t.state().Territories[40] = t.state().Territories[0];  // only players 1 and 2 are in it
    // Slot 2 is blanked to match the player count of 2, so no leftover third player remains in the
    // state.
    t.state().Players[2] = Player{};
    // Debt and a large army are set together so that player 0 collapses as soon as the turn
    // reaches them.
    t.state().Players[0].DebtTurns = 2;
    t.state().Players[0].Troops = 500;
    t.state().Players[1].IsComputer = false;
    // Player 1 is made the current one so that a single EndTurn wraps round to player 0.
    t.state().CurrentPlayer = 1;
    MainMapWindow* map = t.session.OpenMainMap();
    // Three players would be needed for the game to go on after a collapse; with two, the
    // collapse ends it.
    EndTurn(t.state(), t.session.random(), *map);
    QVERIFY(t.state().Players[0].Eliminated);
    QVERIFY(t.state().GameOver);
    QCOMPARE(t.messages.LastTold(), std::string("Player 2, CompPlayer2, you win the game!"));
    QVERIFY(map->findChild<SvgPicture*>("imgGameOver")->isVisible());
    QTest::keyClick(map->report(), Qt::Key_Return);
    QVERIFY(!map->report()->isVisible());
    for (int c = 0; c < CommandCount; ++c) QVERIFY(!map->CommandLabel(Command(c))->isEnabled());
    testing::SaveShot(map, "map_game_over");
    // Game over: the window closes without a question.
    map->close();
    QVERIFY(t.messages.asked.empty());
    QCOMPARE(t.programEnds, 1);
    delete map;
  }

  // The counterpart of the two-player collapse: two of three players remain, so the game continues
  // and the eliminated human is left with End Turn alone.
  void eliminatedHumanInAGameThatGoesOn() {
    testing::TestSession t;
    LoadedGame(t.state());
    GameState& s = t.state();
    s.Players[1].IsComputer = false;
    s.Players[1].Name = "Bob";
    s.Players[0].DebtTurns = 2;
    s.Players[0].Troops = 500;
    // Starting from the last player makes one EndTurn wrap from index 2 to index 0, where the
    // collapse takes place.
    s.CurrentPlayer = 2;
    s.Players[2].IsComputer = false;
    MainMapWindow* map = t.session.OpenMainMap();
    EndTurn(s, t.session.random(), *map);
    QVERIFY(s.Players[0].Eliminated);
    QVERIFY(!s.GameOver);
    QTest::keyClick(map->report(), Qt::Key_Return);
    for (int c = 0; c < CommandCount; ++c) {
      QCOMPARE(map->CommandLabel(Command(c))->isEnabled(), Command(c) == Command::EndTurn);
    }
    s.GameOver = true;
    delete map;
  }

  void closingTheMapAsksAndNoKeepsTheGame() {
    testing::TestSession t;
    LoadedGame(t.state());
    MainMapWindow* map = t.session.OpenMainMap();
    // A full copy, not a reference, so the comparison below notices a change anywhere that
    // GameState's equality looks.
    const GameState before = t.state();
    // The answers are used in order: the first close is refused, the second accepted.
    t.messages.answers = {false, true};
    map->close();
    QVERIFY(map->isVisible());
    QCOMPARE(t.messages.LastAsked(), std::string("Closing this game window will end the game.\r"
                                                 "Are you sure you want to continue?"));
    QVERIFY(t.state() == before);
    QCOMPARE(t.programEnds, 0);
    map->close();
    QVERIFY(!map->isVisible());
    QCOMPARE(t.programEnds, 1);
    delete map;
  }
};

// Supplies main() with a QApplication, which the widgets need. As the Q_OBJECT class is defined in
// this .cpp, its generated moc code has to be included after it.
QTEST_MAIN(MainMapTest)
#include "main_map_test.moc"
