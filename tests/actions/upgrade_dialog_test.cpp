#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/upgrade_dialog.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

class UpgradeDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TestSession> ts_;
  std::unique_ptr<UpgradeDialog> dlg_;

  QLineEdit* Box(const char* name) { return dlg_->findChild<QLineEdit*>(name); }
  QString Text(const char* label) { return dlg_->findChild<QLabel*>(label)->text(); }
  LabelButton* Button(const char* name) { return dlg_->findChild<LabelButton*>(name); }
  void Open() {
    dlg_ = std::make_unique<UpgradeDialog>(ts_->session, nullptr);
    dlg_->ShowCentred();
  }

 private slots:
  void init() {
    ts_ = std::make_unique<testing::TestSession>();
    ts_->RecordView();
    GameState& s = ts_->state();
    s.PlayerCount = 2;
    testing::Give(s, 6, 0, 10, 0, true);  // Midwest USA, 7 on the map
    testing::Give(s, 5, 0, 5);            // Western USA, 6
    testing::Give(s, 8, 1, 5);            // Mexico, 9: the other player's
    s.Players[0].Money = 500;
    s.Players[0].FirstTurn = false;
    Open();
  }
  void cleanup() {
    dlg_.reset();
    ts_.reset();
  }

  void opensWithTheMoneyAndTheTracks() {
    QCOMPARE(dlg_->objectName(), QStringLiteral("frmUpgrade"));
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Tarnovia - Upgrade"));
    QCOMPARE(Text("lblTop"), QStringLiteral("You have $500 to spend."));
    QCOMPARE(Text("lbl1"), QStringLiteral("Current Economy upgrade: 0\nNext upgrade cost: $150"));
    QCOMPARE(Text("lbl3"), QStringLiteral("Current Nuclear upgrade: 0\nNext upgrade cost: $100"));
    QCOMPARE(Text("lblP1"), QStringLiteral("$180"));
    QCOMPARE(Text("lblP2"), QStringLiteral("$100"));
  }

  void upgradesOneLevelAtATimeUntilMax() {
    ts_->state().Players[0].Money = 2000;
    Open();
    for (int level = 1; level <= 3; ++level) {
      QVERIFY(Button("lblGo2")->isEnabled());
      QTest::mouseClick(Button("lblGo2"), Qt::LeftButton);
    }
    QCOMPARE(ts_->state().Players[0].WarfareLevel, i16{3});
    QCOMPARE(Text("lblTop"),
             QStringLiteral("Level 3 Warfare upgrade complete.\nYou have $800 to spend."));
    QCOMPARE(Text("lbl2"), QStringLiteral("Current Warfare upgrade: 3\nNext upgrade cost: $max"));
    QVERIFY(!Button("lblGo2")->isEnabled());
    QVERIFY(Button("lblGo1")->isEnabled());
    QVERIFY(ts_->view.reports.empty());
    testing::SaveShot(dlg_.get(), QStringLiteral("shot-upgrade"));
  }

  void enterBuildsAFactoryAndRedrawsTheMap() {
    QTest::keyClicks(Box("txtC1"), "6");
    QTest::keyClicks(Box("txtC2"), "7");
    QTest::keyClick(Box("txtC1"), Qt::Key_Return);
    QVERIFY(ts_->messages.told.empty());
    QVERIFY(ts_->state().Territories[5].HasFactory);
    QCOMPARE(Text("lblTop"),
             QStringLiteral("Factory built in Western USA.\nYou have $320 to spend."));
    QVERIFY(Box("txtC1")->text().isEmpty());
    QVERIFY(Box("txtC2")->text().isEmpty());
    QCOMPARE(ts_->view.refreshes, 1);
    QVERIFY(dlg_->isVisible());
  }

  void aRefusalKeepsTheBoxAndTheLines() {
    QTest::keyClicks(Box("txtC2"), "9");
    const GameState before = ts_->state();
    QTest::keyClick(Box("txtC2"), Qt::Key_Return);
    QCOMPARE(ts_->messages.LastTold(),
             std::string("The territory must be owned by you\rand not already have defense."));
    QVERIFY(ts_->state() == before);
    QCOMPARE(Box("txtC2")->text(), QStringLiteral("9"));
    QCOMPARE(Text("lblTop"), QStringLiteral("You have $500 to spend."));
    QCOMPARE(ts_->view.refreshes, 0);
  }

  void escapeClosesAndHandsTheCommandsBack() {
    QTest::keyClick(Box("txtC1"), Qt::Key_Escape);
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(ts_->view.Commands(), CommandSet::All());
  }
};

QTEST_MAIN(UpgradeDialogTest)
#include "upgrade_dialog_test.moc"
