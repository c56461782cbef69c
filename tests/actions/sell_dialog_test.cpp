#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/sell_dialog.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

class SellDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TestSession> ts_;
  std::unique_ptr<SellDialog> dlg_;

  QLineEdit* Box(const char* name) { return dlg_->findChild<QLineEdit*>(name); }
  void Type(const char* box, const char* text) { QTest::keyClicks(Box(box), text); }

 private slots:
  void init() {
    ts_ = std::make_unique<testing::TestSession>();
    ts_->RecordView();
    GameState& s = ts_->state();
    s.PlayerCount = 2;
    testing::Give(s, 11, 0, 10, 2, true);  // Colombian Territory, 12 on the map
    testing::Give(s, 8, 1, 5);
    s.Players[0].Money = 100;
    s.Players[0].Oil = 8;
    s.Players[0].FirstTurn = false;
    dlg_ = std::make_unique<SellDialog>(ts_->session, nullptr);
    dlg_->ShowCentred();
  }
  void cleanup() {
    dlg_.reset();
    ts_.reset();
  }

  void opensWithItsGreeting() {
    QCOMPARE(dlg_->objectName(), QStringLiteral("frmSell"));
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Tarnovia - Sell"));
    QCOMPARE(dlg_->findChild<QLabel*>("lblA")->text(),
             QStringLiteral("You may sell oil or Troops/Tanks in any of your territories."));
    testing::SaveShot(dlg_.get(), QStringLiteral("shot-sell"));
  }

  void enterSellsAndCloses() {
    Type("txtC1", "12");
    Type("txtTroops", "4");
    Type("txtOil", "8");
    QTest::keyClick(Box("txtTanks"), Qt::Key_Return);
    QVERIFY(ts_->messages.told.empty());
    QCOMPARE(ts_->view.reports.size(), std::size_t{1});
    QCOMPARE(ts_->view.LastReport().Title, std::string("Tarnovia - Sell"));
    QCOMPARE(ts_->state().Players[0].Money, i16{130});
    QCOMPARE(ts_->state().Players[0].Oil, i16{2});
    QCOMPARE(ts_->view.refreshes, 1);
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(ts_->view.Commands(), CommandSet::All());
  }

  void aRefusalKeepsTheDialogAndItsEntries() {
    const GameState before = ts_->state();
    Type("txtC1", "12");
    Type("txtTroops", "11");
    QTest::keyClick(Box("txtC1"), Qt::Key_Return);
    QCOMPARE(ts_->messages.LastTold(),
             std::string("You cannot sell more Troops than you have in a territory."));
    QVERIFY(dlg_->isVisible());
    QCOMPARE(Box("txtTroops")->text(), QStringLiteral("11"));
    QVERIFY(ts_->state() == before);
  }

  void sellingOutLeavesOnlyEndTurn() {
    Type("txtC1", "12");
    Type("txtTroops", "10");
    Type("txtTanks", "2");
    QTest::mouseClick(dlg_->findChild<LabelButton*>("lblGo"), Qt::LeftButton);
    QVERIFY(ts_->state().Players[0].Eliminated);
    QVERIFY(ts_->view.LastReport().Body.ends_with(
        "You have killed yourself... you have no troops or tanks remaining."));
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(ts_->view.Commands(), CommandSet::Only(Command::EndTurn));
  }

  void whenNobodyIsLeftNoCommandRemains() {
    GameState& s = ts_->state();
    s.Players[1].Eliminated = true;
    s.EliminatedCount = 1;
    Type("txtC1", "12");
    Type("txtTroops", "10");
    Type("txtTanks", "2");
    QTest::keyClick(Box("txtTanks"), Qt::Key_Return);
    QVERIFY(s.GameOver);
    QVERIFY(ts_->view.reports.empty());
    QCOMPARE(ts_->view.announcements,
             std::vector<std::string>{"All players are dead, no one wins..."});
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(ts_->view.Commands(), CommandSet::None());
  }

  void escapeClosesWithoutSelling() {
    const GameState before = ts_->state();
    Type("txtTroops", "5");
    QTest::keyClick(Box("txtTroops"), Qt::Key_Escape);
    QVERIFY(!dlg_->isVisible());
    QVERIFY(ts_->state() == before);
    QCOMPARE(ts_->view.Commands(), CommandSet::All());
  }
};

QTEST_MAIN(SellDialogTest)
#include "sell_dialog_test.moc"
