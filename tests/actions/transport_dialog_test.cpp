#include "actions/transport_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "support/game_fixture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

// Player 1 holds Western USA (number 6) and Midwest USA (7); Vancouver (2) is empty.
void SetUpBoard(GameState& s) {
  s.PlayerCount = 2;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  testing::Give(s, 5, 0, 10, 4);
  testing::Give(s, 6, 0, 3);
  testing::Give(s, 8, 1, 5);
  s.Players[0].MovesLeft = 2;
  s.Players[0].FirstTurn = false;
}

}  // namespace

class TransportDialogTest : public QObject {
  Q_OBJECT

 private:
  struct Fixture {
    testing::TestSession test;
    testing::RecordingView& view = test.view;
    TransportDialog* dialog = nullptr;

    Fixture() {
      SetUpBoard(test.state());
      test.RecordView();
      dialog = new TransportDialog(test.session, nullptr);
      dialog->ShowCentred();
    }
    ~Fixture() { delete dialog; }
    QLineEdit* Box(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QString Status() { return dialog->findChild<QLabel*>("lblA")->text(); }
    QWidget* Go() { return dialog->findChild<QWidget*>("lblGo"); }
    void Type(const char* from, const char* to, const char* troops, const char* tanks) {
      const std::pair<const char*, const char*> entries[] = {
          {"txtC1", from}, {"txtC2", to}, {"txtTroops", troops}, {"txtTanks", tanks}};
      for (const auto& [name, text] : entries) {
        Box(name)->clear();
        QTest::keyClicks(Box(name), text);
      }
    }
  };

 private slots:
  void opensWithTheMovesLeft() {
    Fixture f;
    QCOMPARE(f.dialog->objectName(), QStringLiteral("frmTransport"));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Tarnovia - Transport"));
    QCOMPARE(f.Status(), QStringLiteral("You have 2 moves left this turn."));
    QVERIFY(f.Go()->isEnabled());
    testing::SaveShot(f.dialog, QStringLiteral("transport"));
    for (const char* name : {"txtC1", "txtC2", "txtTroops", "txtTanks"}) {
      QVERIFY(f.Box(name)->text().isEmpty());
    }
    QTest::keyClicks(f.Box("txtC1"), "123");
    QTest::keyClicks(f.Box("txtTroops"), "1234");
    QCOMPARE(f.Box("txtC1")->text(), QStringLiteral("12"));
    QCOMPARE(f.Box("txtTroops")->text(), QStringLiteral("123"));

    testing::TestSession none;
    SetUpBoard(none.state());
    none.state().Players[0].MovesLeft = 0;
    TransportDialog spent(none.session, nullptr);
    QCOMPARE(spent.findChild<QLabel*>("lblA")->text(),
             QStringLiteral("You have 0 moves left this turn."));
    QVERIFY(!spent.findChild<QWidget*>("lblGo")->isEnabled());
  }

  void enterInAnyBoxMoves_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("origin") << "txtC1";
    QTest::newRow("destination") << "txtC2";
    QTest::newRow("troops") << "txtTroops";
    QTest::newRow("tanks") << "txtTanks";
  }
  void enterInAnyBoxMoves() {
    QFETCH(QString, box);
    Fixture f;
    f.Type("6", "2", "4", "1");
    QTest::keyClick(f.Box(box.toLatin1().constData()), Qt::Key_Return);
    const GameState& s = f.test.state();
    QCOMPARE(s.Territories[1].Owner, i16{0});
    QCOMPARE(s.Territories[1].Troops, i16{4});
    QCOMPARE(s.Territories[1].Tanks, i16{1});
    QCOMPARE(s.Players[0].MovesLeft, i16{1});
    QCOMPARE(f.view.refreshes, 1);
    QCOMPARE(f.Status(), QStringLiteral("Move to Vancouver Territory was successful."));
    // The territory numbers stay for the next move, the counts are emptied.
    QCOMPARE(f.Box("txtC1")->text(), QStringLiteral("6"));
    QCOMPARE(f.Box("txtC2")->text(), QStringLiteral("2"));
    QVERIFY(f.Box("txtTroops")->text().isEmpty());
    QVERIFY(f.Box("txtTanks")->text().isEmpty());
    QVERIFY(f.dialog->isVisible());
    QVERIFY(f.test.messages.told.empty());
  }

  void refusalKeepsTheDialogAndItsEntries() {
    Fixture f;
    const GameState before = f.test.state();
    f.Type("6", "9", "4", "");
    QTest::keyClick(f.Box("txtTroops"), Qt::Key_Return);
    QCOMPARE(f.test.messages.told.size(), std::size_t{1});
    QCOMPARE(f.test.messages.LastTold(),
             std::string("You entered invalid transport data...\r"
                         "Check the validity of your move and try again."));
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.Box("txtC2")->text(), QStringLiteral("9"));
    QCOMPARE(f.Box("txtTroops")->text(), QStringLiteral("4"));
    QCOMPARE(f.Status(), QStringLiteral("You have 2 moves left this turn."));
  }

  void afterTwoMovesMoveOnlyBeeps() {
    Fixture f;
    f.Type("6", "2", "1", "");
    QTest::mouseClick(f.Go(), Qt::LeftButton);
    QTest::keyClicks(f.Box("txtTroops"), "1");
    QTest::keyClick(f.Box("txtTroops"), Qt::Key_Return);
    QCOMPARE(f.test.state().Territories[1].Troops, i16{2});
    QVERIFY(!f.Go()->isEnabled());
    QCOMPARE(f.Status(), QStringLiteral("Move to Vancouver Territory was successful."));

    const GameState before = f.test.state();
    QTest::keyClicks(f.Box("txtTroops"), "1");
    QTest::keyClick(f.Box("txtTroops"), Qt::Key_Return);
    QTest::mouseClick(f.Go(), Qt::LeftButton);
    QCOMPARE(f.test.messages.beeps, 1);
    QVERIFY(f.test.messages.told.empty());
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
  }

  void escapeClosesAndHandsTheCommandsBack() {
    Fixture f;
    const GameState before = f.test.state();
    f.Type("6", "2", "4", "");
    QTest::keyClick(f.Box("txtTanks"), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.test.state() == before);
    QCOMPARE(f.view.commandChanges, 1);
    QVERIFY(f.view.Commands() == CommandSet::All());
  }
};

}  // namespace tarnovia

QTEST_MAIN(tarnovia::TransportDialogTest)
#include "transport_dialog_test.moc"
