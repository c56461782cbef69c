#include "actions/attack_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "support/game_fixture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

// Player 1 (Ann) holds Western USA (number 6); player 2 (Bob) holds Mexico (9) and Japan (35).
void SetUpBoard(GameState& s, bool bomb) {
  s.PlayerCount = 2;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  testing::Give(s, 5, 0, 10, 2);
  testing::Give(s, 8, 1, 2);
  testing::Give(s, 34, 1, 8, 4);
  s.Players[0].AttacksLeft = 2;
  s.Players[0].FirstTurn = false;
  s.Players[0].HasNuke = bomb;
}

}  // namespace

class AttackDialogTest : public QObject {
  Q_OBJECT

 private:
  struct Fixture {
    testing::TestSession test;
    testing::RecordingView& view = test.view;
    AttackDialog* dialog = nullptr;

    explicit Fixture(bool bomb = true, int attacksLeft = 2) {
      SetUpBoard(test.state(), bomb);
      test.state().Players[0].AttacksLeft = static_cast<i16>(attacksLeft);
      test.RecordView();
      dialog = new AttackDialog(test.session, nullptr);
      dialog->ShowCentred();
    }
    ~Fixture() { delete dialog; }
    QLineEdit* Box(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QString Text(const char* label) { return dialog->findChild<QLabel*>(label)->text(); }
    QWidget* Button(const char* name) { return dialog->findChild<QWidget*>(name); }
    void TypeAttack(const char* from, const char* to, const char* troops, const char* tanks) {
      const std::pair<const char*, const char*> entries[] = {
          {"txtC1", from}, {"txtC2", to}, {"txtTroops", troops}, {"txtTanks", tanks}};
      for (const auto& [name, text] : entries) QTest::keyClicks(Box(name), text);
    }
  };

 private slots:
  void opensWithAttacksAndBomb() {
    Fixture f;
    QCOMPARE(f.dialog->objectName(), QStringLiteral("frmAttack"));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Tarnovia - Attack"));
    QCOMPARE(f.Text("lblA"), QStringLiteral("You have 2 attacks left this turn."));
    QCOMPARE(f.Text("lblN"), QStringLiteral("You have a nuclear bomb to use."));
    QVERIFY(f.Button("lblAttack")->isEnabled());
    QVERIFY(f.Button("lblStrike")->isEnabled());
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
    QCOMPARE(spent.test.messages.beeps, 2);
    QVERIFY(spent.test.state() == before);
    QVERIFY(spent.dialog->isVisible());
  }

  void enterInAnyAttackBoxFightsAndCloses_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("attacking") << "txtC1";
    QTest::newRow("defending") << "txtC2";
    QTest::newRow("troops") << "txtTroops";
    QTest::newRow("tanks") << "txtTanks";
  }
  void enterInAnyAttackBoxFightsAndCloses() {
    QFETCH(QString, box);
    Fixture f;
    f.test.random->Push(0, 0);  // two hits on Mexico's two troops
    f.TypeAttack("6", "9", "5", "1");
    QTest::keyClick(f.Box(box.toLatin1().constData()), Qt::Key_Return);
    const GameState& s = f.test.state();
    QCOMPARE(s.Territories[8].Owner, i16{0});
    QCOMPARE(s.Territories[8].Troops, i16{5});
    QCOMPARE(s.Territories[8].Tanks, i16{1});
    QCOMPARE(s.Players[0].AttacksLeft, i16{1});
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.view.reports.size(), std::size_t{1});
    QCOMPARE(f.view.LastReport().Title, std::string("Tarnovia - Battle Results"));
    QCOMPARE(f.view.LastReport().Heading,
             std::string("The battle was successful... you now have control of Mexico."));
    QCOMPARE(f.view.sounds, std::vector<std::string>{"GUN"});
    QCOMPARE(f.view.commandChanges, 1);
    QVERIFY(f.test.messages.told.empty());
  }

  void refusedAttackKeepsTheDialog() {
    Fixture f;
    const GameState before = f.test.state();
    f.TypeAttack("6", "9", "11", "");
    QTest::mouseClick(f.Button("lblAttack"), Qt::LeftButton);
    QCOMPARE(f.test.messages.LastTold(),
             std::string("You are attacking with more troops than you have."));
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.Box("txtTroops")->text(), QStringLiteral("11"));
    QVERIFY(f.view.reports.empty());
    QCOMPARE(f.view.commandChanges, 0);
  }

  void enterInTheNukeBoxStrikes() {
    Fixture f;
    QTest::keyClicks(f.Box("txtN"), "35");
    QTest::keyClick(f.Box("txtN"), Qt::Key_Return);
    const GameState& s = f.test.state();
    QCOMPARE(s.Territories[34].Troops, i16{4});
    QCOMPARE(s.Territories[34].Tanks, i16{3});
    QVERIFY(!s.Players[0].HasNuke);
    QCOMPARE(s.Players[0].AttacksLeft, i16{2});
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.view.LastReport().Title, std::string("Tarnovia - Nuclear Strike Results"));
    QCOMPARE(f.view.sounds, std::vector<std::string>{"EXPLODE"});
  }

  void refusedStrikeKeepsTheBomb() {
    Fixture f;
    const GameState before = f.test.state();
    QTest::keyClicks(f.Box("txtN"), "6");
    QTest::keyClick(f.Box("txtN"), Qt::Key_Return);
    QCOMPARE(f.test.messages.LastTold(), std::string("You may not nuke your own territory."));
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(f.view.sounds.empty());
  }

  void escapeClosesWithoutFighting() {
    Fixture f;
    const GameState before = f.test.state();
    f.TypeAttack("6", "9", "5", "");
    QTest::keyClick(f.Box("txtC2"), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.test.state() == before);
    QCOMPARE(f.view.commandChanges, 1);
    QVERIFY(f.view.reports.empty());
  }
};

}  // namespace tarnovia

QTEST_MAIN(tarnovia::AttackDialogTest)
#include "attack_dialog_test.moc"
