/*
 * Checks the attack dialog in two states: with attacks and a bomb to use, and with neither. The
 * fixture sets up the game first and opens the dialog over it, since the status lines and enabled
 * buttons are read right after opening. With the buttons off, Enter is then pressed in the boxes
 * to show that the keyboard does not get past them.
 */
#include "actions/attack_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/dialog_boards.h"
#include "support/test_session.h"

namespace tarnovia {

class AttackDialogTest : public QObject {
  Q_OBJECT

 private:
  struct Fixture {
    testing::TestSession test;
    testing::RecordingView& view = test.view;
    AttackDialog* dialog = nullptr;

    explicit Fixture(bool bomb = true, int attacksLeft = 2) {
      testing::AttackBoard(test.state(), bomb);
      test.state().Players[0].AttacksLeft = static_cast<i16>(attacksLeft);
      test.RecordView();
      dialog = new AttackDialog(test.session, nullptr);
      dialog->ShowCentred();
    }
    // The dialog has no parent to delete it, and it must go before the session it uses, which as a
    // member outlives this body.
    ~Fixture() { delete dialog; }
    QLineEdit* Box(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QString Text(const char* label) { return dialog->findChild<QLabel*>(label)->text(); }
    QWidget* Button(const char* name) { return dialog->findChild<QWidget*>(name); }
    // An empty string types nothing and leaves that box empty.
    void TypeAttack(const char* from, const char* to, const char* troops, const char* tanks) {
      const std::pair<const char*, const char*> entries[] = {
          {"txtC1", from}, {"txtC2", to}, {"txtTroops", troops}, {"txtTanks", tanks}};
      for (const auto& [name, text] : entries) QTest::keyClicks(Box(name), text);
    }
  };

 private slots:
  void opensWithAttacksAndBomb() {
    Fixture f;
    QCOMPARE(f.Text("lblA"), QStringLiteral("You have 2 attacks left this turn."));
    QCOMPARE(f.Text("lblN"), QStringLiteral("You have a nuclear bomb to use."));
    QVERIFY(f.Button("lblAttack")->isEnabled());
    QVERIFY(f.Button("lblStrike")->isEnabled());
    // Two digits are enough for the highest territory number, 42.
    QCOMPARE(f.Box("txtN")->maxLength(), 2);
    testing::SaveShot(f.dialog, QStringLiteral("attack"));

    Fixture spent(false, 0);
    QCOMPARE(spent.Text("lblA"), QStringLiteral("You have 0 attacks left this turn."));
    QCOMPARE(spent.Text("lblN"), QStringLiteral("You do not have a nuclear bomb."));
    QVERIFY(!spent.Button("lblAttack")->isEnabled());
    QVERIFY(!spent.Button("lblStrike")->isEnabled());
    const GameState before = spent.test.state();
    spent.TypeAttack("6", "9", "5", "");
    QTest::keyClick(spent.Box("txtTroops"), Qt::Key_Return);
    QTest::keyClicks(spent.Box("txtN"), "35");
    QTest::keyClick(spent.Box("txtN"), Qt::Key_Return);
    // One beep for each Enter, the attack's and the strike's.
    QCOMPARE(spent.test.messages.beeps, 2);
    QVERIFY(spent.test.state() == before);
    QVERIFY(spent.dialog->isVisible());
  }
};

}  // namespace tarnovia

QTEST_MAIN(tarnovia::AttackDialogTest)
#include "attack_dialog_test.moc"
