/*
 * Tests moving troops through the window, above all how the limit of moves per turn shows in it.
 * Each test builds its own fixture with a session, a view and a shown dialog, then types, clicks
 * and presses Return as a player would. The window stays open between moves, so the state of its
 * boxes and button carries over from one move to the next.
 */
#include "actions/transport_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/dialog_boards.h"
#include "support/test_session.h"

namespace tarnovia {

class TransportDialogTest : public QObject {
  Q_OBJECT

 private:
  struct Fixture {
    // The session stands first because the view reference below is bound to a part of it, and
    // members are initialised in the order of their declaration.
    testing::TestSession test;
    testing::RecordingView& view = test.view;
    TransportDialog* dialog = nullptr;

    Fixture() {
      testing::TransportBoard(test.state());
      test.RecordView();
      dialog = new TransportDialog(test.session, nullptr);
      dialog->ShowCentred();
    }
    // The dialog has no parent to delete it. This body runs before the members are destroyed, so
    // the dialog goes while its session still exists.
    ~Fixture() { delete dialog; }
    QLineEdit* Box(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QString Status() { return dialog->findChild<QLabel*>("lblA")->text(); }
    QWidget* Go() { return dialog->findChild<QWidget*>("lblGo"); }
    void Type(const char* from, const char* to, const char* troops, const char* tanks) {
      const std::pair<const char*, const char*> entries[] = {
          {"txtC1", from}, {"txtC2", to}, {"txtTroops", troops}, {"txtTanks", tanks}};
      for (const auto& [name, text] : entries) {
        // Simulated keys add to what a box holds, so it is emptied first.
        Box(name)->clear();
        QTest::keyClicks(Box(name), text);
      }
    }
  };

 private slots:
  void opensWithTheMovesLeft() {
    Fixture f;
    QCOMPARE(f.Status(), QStringLiteral("You have 2 moves left this turn."));
    QVERIFY(f.Go()->isEnabled());
    testing::SaveShot(f.dialog, QStringLiteral("transport"));
    QTest::keyClicks(f.Box("txtC1"), "123");
    QTest::keyClicks(f.Box("txtTroops"), "1234");
    QCOMPARE(f.Box("txtC1")->text(), QStringLiteral("12"));
    QCOMPARE(f.Box("txtTroops")->text(), QStringLiteral("123"));

    testing::TestSession none;
    testing::TransportBoard(none.state());
    // The count is set before the dialog is built. This second dialog is never shown, so its text
    // and disabled button must come from its construction.
    none.state().Players[0].MovesLeft = 0;
    TransportDialog spent(none.session, nullptr);
    QCOMPARE(spent.findChild<QLabel*>("lblA")->text(),
             QStringLiteral("You have 0 moves left this turn."));
    QVERIFY(!spent.findChild<QWidget*>("lblGo")->isEnabled());
  }

  void afterTwoMovesMoveOnlyBeeps() {
    Fixture f;
    f.Type("6", "2", "1", "");
    QTest::mouseClick(f.Go(), Qt::LeftButton);
    // Only the troops are typed again: the second move relies on both territory numbers still
    // standing, and on the earlier 1 not turning this entry into 11. Two moves of one troop give
    // the 2 checked below.
    QTest::keyClicks(f.Box("txtTroops"), "1");
    QTest::keyClick(f.Box("txtTroops"), Qt::Key_Return);
    QCOMPARE(f.test.state().Territories[1].Troops, i16{2});
    QVERIFY(!f.Go()->isEnabled());
    QCOMPARE(f.Status(), QStringLiteral("Move to Vancouver Territory was successful."));

    const GameState before = f.test.state();
    QTest::keyClicks(f.Box("txtTroops"), "1");
    QTest::keyClick(f.Box("txtTroops"), Qt::Key_Return);
    QTest::mouseClick(f.Go(), Qt::LeftButton);
    // Of the two attempts only Return can beep, because a disabled widget does not handle the
    // click. The beep comes without a message.
    QCOMPARE(f.test.messages.beeps, 1);
    QVERIFY(f.test.messages.told.empty());
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
  }
};

}  // namespace tarnovia

QTEST_MAIN(tarnovia::TransportDialogTest)
#include "transport_dialog_test.moc"
