/*
 * Drives the title screen, the new game window and the territory selection with synthetic mouse
 * and key events, and checks texts, looks, sounds and the resulting game state. Each test builds
 * its own TestSession, which scripts the answers to questions and the random draws and counts
 * beeps and program ends. Windows are shown before visibility is checked, as a Qt child is not
 * visible while its window is hidden. What happens only through timers or the event loop is
 * awaited with the QTRY macros.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "flow/new_game_window.h"
#include "flow/select_window.h"
#include "flow/title_screen.h"
#include "game/sound_cues.h"
#include "screens/label_button.h"
#include "screens/look.h"
#include "screens/main_map_window.h"
#include "screens/report_window.h"
#include "screens/sound_player.h"
#include "support/test_session.h"

using namespace tarnovia;

// Qt Test runs each private slot as a test of its own. The helpers stand in the plain private
// section so that they are not run as tests.
class FlowWindowsTest : public QObject {
  Q_OBJECT

 private:
  // The pointer moving over a widget, as the window system reports it, with `held` buttons down.
  static void Hover(QWidget* w, QPoint at = QPoint(3, 3), Qt::MouseButtons held = Qt::NoButton) {
    // A move is caused by no button, so the buttons held down go in the separate argument.
    // sendEvent delivers at once, which lets callers check the look on the next line, and the real
    // pointer stays where it is.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }

  // Whether the widget, as painted, has a pixel of exactly this colour.
  static bool Shows(QWidget* w, const QColor& colour) {
    // Painting into an image needs no screen contents. One exact pixel is enough, since the edges
    // of smoothed text only have mixed colours.
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
      }
    }
    return false;
  }

  // Searches all descendants by object name. A missing control ends the whole run, so callers may
  // use the result without a null check.
  template <typename T>
  static T* Child(QWidget* w, const QString& name) {
    T* child = w->findChild<T*>(name);
    if (!child) qFatal("missing control %s", qPrintable(name));
    return child;
  }

 private slots:
  void titleScreenTypesItsCreditLinesAndPlaysMusic() {
    testing::TestSession t;
    TitleScreen title(t.session);
    QCOMPARE(TitleScreen::CreditLine(1).size(), 21u);
    QCOMPARE(TitleScreen::CreditLine(2), std::string("Compiled 8/17/03 v2.03 "));
    QCOMPARE(TitleScreen::CreditLine(3).size(), 25u);
    // The ticks are made by hand, and no events are processed meanwhile, so the real timer adds
    // none. The lines have 21 + 23 + 25 = 69 characters, one for each tick.
    for (int i = 0; i < 69; ++i) title.TypeNext();
    QCOMPARE(Child<QLabel>(&title, "lbl1")->text().toStdString(), TitleScreen::CreditLine(1));
    QCOMPARE(Child<QLabel>(&title, "lbl2")->text().toStdString(), TitleScreen::CreditLine(2));
    QCOMPARE(Child<QLabel>(&title, "lbl3")->text().toStdString(), TitleScreen::CreditLine(3));
    QVERIFY(title.typeTimer()->isActive());
    title.TypeNext();  // the 70th tick stops the typewriter
    QVERIFY(!title.typeTimer()->isActive());
    title.TypeNext();
    QCOMPARE(Child<QLabel>(&title, "lbl3")->text().size(), 25);

    // The music starts two timer steps after opening; a click cuts it with the click sound.
    QVERIFY(title.musicTimer1()->isActive());
    QVERIFY(!title.musicTimer2()->isActive());
    // Waits while the event loop runs, because the two timers fire one after the other only there.
    QTRY_COMPARE(t.session.sound().lastClip(), std::string(ClipTitleMusic));
    QVERIFY(!title.musicTimer1()->isActive() && !title.musicTimer2()->isActive());
    title.ShowCentred();
    QTest::mouseClick(Child<LabelButton>(&title, "lblLoad"), Qt::LeftButton);
    QCOMPARE(t.session.sound().lastClip(), std::string(ClipBeep));
  }

  void titleButtonsFollowTheMouseExclusively() {
    testing::TestSession t;
    TitleScreen title(t.session);
    title.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    auto* play = Child<LabelButton>(&title, "lblPlay");
    auto* exit = Child<LabelButton>(&title, "lblExit");
    Hover(play);
    QCOMPARE(play->CurrentLook(), LabelButton::Look::Hovered);
    Hover(exit);
    QCOMPARE(exit->CurrentLook(), LabelButton::Look::Hovered);
    QCOMPARE(play->CurrentLook(), LabelButton::Look::Normal);
    QTest::mousePress(exit, Qt::LeftButton);
    QCOMPARE(exit->CurrentLook(), LabelButton::Look::Pressed);
    QCOMPARE(exit->TextColour(), QColor(192, 192, 255));
    // The release falls far outside the label, so this is no ordinary click on Exit.
    QTest::mouseRelease(exit, Qt::LeftButton, {}, QPoint(-50, -50));
    // The pointer has to move over the bare window for the last label to lose its highlight.
    Hover(&title, QPoint(20, 20));
    QCOMPARE(exit->CurrentLook(), LabelButton::Look::Normal);
    QCOMPARE(exit->TextColour(), QColor(0, 0, 192));
    testing::SaveShot(&title, "title");
  }

  void newGameGoesThroughCountAndNames() {
    testing::TestSession t;
    NewGameWindow w(t.session);
    w.ShowCentred();
    auto* lbl1 = Child<QLabel>(&w, "lbl1");
    QCOMPARE(lbl1->text(), QString("Select the number of players for the game:"));
    QVERIFY(Child<QRadioButton>(&w, "opt2")->isChecked());
    QVERIFY(Child<QLineEdit>(&w, "txtN0")->isHidden());
    testing::SaveShot(&w, "new_game_count");

    Child<QRadioButton>(&w, "opt3")->setChecked(true);
    QTest::keyClick(Child<QRadioButton>(&w, "opt3"), Qt::Key_Return);  // Enter on an option
    QCOMPARE(t.state().PlayerCount, 3);
    QCOMPARE(lbl1->text(), QString("Enter the players' names:"));
    // All five rows exist from the start; only as many as there are players are shown.
    for (int i = 0; i < 5; ++i) {
      const bool shown = i < 3;
      QCOMPARE(Child<QLineEdit>(&w, QString("txtN%1").arg(i))->isVisible(), shown);
      QCOMPARE(Child<QToolButton>(&w, QString("cmp%1").arg(i))->isVisible(), shown);
      QCOMPARE(Child<QLabel>(&w, QString("lblP%1").arg(i))->isVisible(), shown);
    }
    QVERIFY(Child<QRadioButton>(&w, "opt2")->isHidden());

    // Two empty rows: the last is named, one beep each.
    QTest::keyClicks(Child<QLineEdit>(&w, "txtN1"), "Bob");
    // Rows 1 and 3 are still empty here. Both beep, and the message for the later one replaces the
    // first.
    QTest::keyClick(Child<QLineEdit>(&w, "txtN1"), Qt::Key_Return);
    QCOMPARE(lbl1->text(), QString("Enter a name for Player 3."));
    QCOMPARE(t.messages.beeps, 2);
    QCOMPARE(w.SetupStage(), 1);

    // Only computers: refused.
    QTest::mouseClick(Child<QToolButton>(&w, "cmp0"), Qt::LeftButton);
    QVERIFY(Child<QLineEdit>(&w, "txtN0")->isReadOnly());
    QCOMPARE(Child<QLineEdit>(&w, "txtN0")->text(), QString("Computer"));
    // Together with the next line this shows that typed words count too, in any case and in the
    // short form "comp".
    Child<QLineEdit>(&w, "txtN1")->setText("COMPUTER");
    QTest::keyClicks(Child<QLineEdit>(&w, "txtN2"), "comp");
    w.Cont();
    QCOMPARE(lbl1->text(), QString("You must have at least one human player."));
    QVERIFY(!t.session.mainMap());

    // The button a second time gives back an empty, editable box; a longer word is a human name.
    QTest::mouseClick(Child<QToolButton>(&w, "cmp0"), Qt::LeftButton);
    QVERIFY(!Child<QLineEdit>(&w, "txtN0")->isReadOnly());
    QVERIFY(Child<QLineEdit>(&w, "txtN0")->text().isEmpty());
    QTest::keyClicks(Child<QLineEdit>(&w, "txtN0"), "computers and more");
    QCOMPARE(Child<QLineEdit>(&w, "txtN0")->text(), QString("computers an"));  // 12 characters
    testing::SaveShot(&w, "new_game_names");
    // A name that merely begins with the word stays human, while the two computers get names made
    // from their row numbers.
    QTest::mouseClick(Child<LabelButton>(&w, "lblCont"), Qt::LeftButton);
    QCOMPARE(t.state().Players[0].Name, std::string("computers an"));
    QVERIFY(!t.state().Players[0].IsComputer);
    QCOMPARE(t.state().Players[1].Name, std::string("CompPlayer2"));
    QCOMPARE(t.state().Players[2].Name, std::string("CompPlayer3"));
    QVERIFY(t.session.mainMap());
    QVERIFY(!w.isVisible());
    QVERIFY(t.messages.asked.empty());  // the game starts without the closing question
    // The map is deleted while the session it was opened from still exists.
    delete t.session.mainMap();
  }

  void optionButtonsFollowTheMouseLikeLabels() {
    testing::TestSession t;
    NewGameWindow w(t.session);
    w.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* opt3 = Child<QRadioButton>(&w, "opt3");
    auto* opt4 = Child<QRadioButton>(&w, "opt4");
    auto* cont = Child<LabelButton>(&w, "lblCont");
    // A point on the caption of an option, not on its round indicator.
    const QPoint onText(40, 12);
    Hover(opt3, onText);
    QCOMPARE(ButtonGroup::LookOf(opt3), LabelButton::Look::Hovered);
    QVERIFY(Shows(opt3, QColor(128, 128, 255)));
    Hover(cont);
    // Moving on to an option resets labels and options alike, so both kinds share one group.
    Hover(opt4, onText);  // exclusive: the others go back to normal
    QCOMPARE(ButtonGroup::LookOf(opt4), LabelButton::Look::Hovered);
    QCOMPARE(ButtonGroup::LookOf(opt3), LabelButton::Look::Normal);
    QCOMPARE(cont->CurrentLook(), LabelButton::Look::Normal);
    QVERIFY(Shows(opt3, QColor(0, 0, 192)));
    testing::SaveShot(&w, "new_game_hover");

    // Held down, on an option's text, in the empty end of an option or on Continue, a small move
    // keeps the press.
    const std::pair<QWidget*, QPoint> presses[] = {
        {opt4, onText}, {opt4, QPoint(opt4->width() - 4, 12)}, {cont, QPoint(10, 8)}};
    for (const auto& [button, at] : presses) {
      QTest::mousePress(button, Qt::LeftButton, {}, at);
      QCOMPARE(ButtonGroup::LookOf(button), LabelButton::Look::Pressed);
      // The look must not fall back to hovered when the pointer moves one pixel with the button
      // down.
      Hover(button, at + QPoint(1, 0), Qt::LeftButton);
      QCOMPARE(ButtonGroup::LookOf(button), LabelButton::Look::Pressed);
      QVERIFY(Shows(button, QColor(192, 192, 255)));
      // Released outside, so that the press on Continue does not take the window to the names
      // before the loop is done.
      QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-50, -50));
    }
    Hover(&w, QPoint(20, 210));
    for (QRadioButton* opt : w.findChildren<QRadioButton*>()) {
      QCOMPARE(ButtonGroup::LookOf(opt), LabelButton::Look::Normal);
    }
  }

  void lockedComputerBoxLooksLikeATypedOne() {
    testing::TestSession t;
    NewGameWindow w(t.session);
    w.ShowCentred();
    Child<QRadioButton>(&w, "opt3")->setChecked(true);
    w.Cont();
    auto* locked = Child<QLineEdit>(&w, "txtN1");
    auto* typed = Child<QLineEdit>(&w, "txtN2");
    QTest::mouseClick(Child<QToolButton>(&w, "cmp1"), Qt::LeftButton);
    QVERIFY(locked->isReadOnly());
    QTest::keyClicks(typed, "Computer");
    // Takes the focus away from the typed box; otherwise its cursor could make the two pictures
    // differ.
    Child<QLineEdit>(&w, "txtN0")->setFocus();
    QVERIFY(Shows(locked, look::White));
    // Equal down to the pixel: a read-only box must not look greyed or otherwise different from
    // one the player typed in.
    QCOMPARE(locked->grab().toImage(), typed->grab().toImage());
    testing::SaveShot(&w, "new_game_computer");
  }

  void windowsOpenWithTheirClientAreaCentred() {
    testing::TestSession t;
    TitleScreen title(t.session);
    NewGameWindow newGame(t.session);
    // The element type is spelled out because the two pointers have different types and only share
    // the base class.
    for (GameWindow* w : std::initializer_list<GameWindow*>{&title, &newGame}) {
      w->ShowCentred();
      const QRect area = w->screen()->availableGeometry();
      const QRect client = w->geometry();
      // geometry() leaves out the window frame, so it is the client area that has to be centred in
      // the usable part of the screen.
      QCOMPARE(client.x() - area.x(), (area.width() - client.width()) / 2);
      QCOMPARE(client.y() - area.y(), (area.height() - client.height()) / 2);
    }
  }

  void closingNewGameAsksFirst() {
    testing::TestSession t;
    NewGameWindow w(t.session);
    w.ShowCentred();
    w.Cont();
    QTest::keyClicks(Child<QLineEdit>(&w, "txtN0"), "Ann");
    // A "No" has to keep the window open with the name and the stage as they were; only the "Yes"
    // further down ends the program, and only once.
    t.messages.answers = {false};
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(t.messages.LastAsked(),
             std::string("Closing this window will terminate your new game.\r"
                         "Press 'Yes' to exit or 'No' to return."));
    QCOMPARE(Child<QLineEdit>(&w, "txtN0")->text(), QString("Ann"));
    QCOMPARE(w.SetupStage(), 1);
    QCOMPARE(t.programEnds, 0);
    t.messages.answers = {true};
    w.close();
    QVERIFY(!w.isVisible());
    QCOMPARE(t.programEnds, 1);
  }

  void selectionRefusesThenStartsTheGame() {
    testing::TestSession t;
    GameState& s = t.state();
    // Fills in the players directly, which skips the new game window and opens the map as if it
    // had just finished.
    s.PlayerCount = 2;
    s.Players[0].Name = "Ann";
    s.Players[1].Name = "CompPlayer2";
    s.Players[1].IsComputer = true;
    // The 0 lets player 1 select first, and the 30 is the territory index that the computer takes
    // afterwards.
    t.random->Push(0, 30);
    MainMapWindow* map = t.session.OpenMainMap();
    QVERIFY(!map->CommandLabel(Command::Buy)->isEnabled());
    // The selection window appears only once the event loop runs, so it cannot be looked up
    // straight after the map opens.
    QTRY_VERIFY(map->findChild<SelectWindow*>());
    auto* select = map->findChild<SelectWindow*>();
    QTRY_VERIFY(select->isVisible());
    auto* lbl1 = Child<QLabel>(select, "lbl1");
    auto* box = Child<QLineEdit>(select, "txtNum");
    QCOMPARE(lbl1->text(), QString("Player 1, Ann, has been chosen to select first."));
    QTest::keyClicks(box, "abc");
    // The box holds two characters, so the third key is dropped.
    QCOMPARE(box->text(), QString("ab"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(lbl1->text(), QString("Invalid territory selection.\nPlayer 1, Ann, select again."));
    QVERIFY(box->text().isEmpty());
    QCOMPARE(t.messages.beeps, 1);
    testing::SaveShot(select, "select");

    t.messages.answers = {false};
    select->close();  // No: the selection goes on
    QVERIFY(select->isVisible());

    QTest::keyClicks(box, "5");
    QTest::mouseClick(Child<LabelButton>(select, "lblGo"), Qt::LeftButton);
    // The window is gone after this, so select, lbl1 and box must not be used any more.
    QTRY_VERIFY(!map->findChild<SelectWindow*>());
    // Typed numbers start at 1 and indices at 0, so the entry "5" gives territory 4.
    QCOMPARE(s.Territories[4].Owner, 0);
    QCOMPARE(s.Territories[30].Owner, 1);
    QCOMPARE(map->windowTitle(), QString("Tarnovia - Ann's turn"));
    QVERIFY(map->report()->isVisible());
    QCOMPARE(map->report()->windowTitle(), QString("Tarnovia - Upkeep"));
    // Commands stay locked while the upkeep report is open; Enter closes it and unlocks them.
    QVERIFY(!map->CommandLabel(Command::Buy)->isEnabled());
    QTest::keyClick(map->report(), Qt::Key_Return);
    QVERIFY(!map->report()->isVisible());
    QVERIFY(map->CommandLabel(Command::Buy)->isEnabled());
    QVERIFY(!map->CommandLabel(Command::Attack)->isEnabled());  // first turn
    testing::SaveShot(map, "map_first_turn");
    t.state().GameOver = true;
    delete map;
  }
};

// Creates the QApplication that widgets need and runs the slots. The moc include has to follow,
// because a class with Q_OBJECT defined in a source file gets its meta-object code from there.
QTEST_MAIN(FlowWindowsTest)
#include "flow_windows_test.moc"
