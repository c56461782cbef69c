#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/buy_dialog.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

class BuyDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TestSession> ts_;
  std::unique_ptr<BuyDialog> dlg_;

  QLineEdit* Box(const char* name) { return dlg_->findChild<QLineEdit*>(name); }
  void Type(const char* box, const char* text) { QTest::keyClicks(Box(box), text); }

 private slots:
  void init() {
    ts_ = std::make_unique<testing::TestSession>();
    ts_->RecordView();
    GameState& s = ts_->state();
    s.PlayerCount = 2;
    testing::Give(s, 6, 0, 10, 0, true);  // Midwest USA, 7 on the map
    s.Players[0].Money = 500;
    s.Players[0].FirstTurn = false;
    dlg_ = std::make_unique<BuyDialog>(ts_->session, nullptr);
    dlg_->ShowCentred();
  }
  void cleanup() {
    dlg_.reset();
    ts_.reset();
  }

  void opensWithTheMoneyAndEmptyBoxes() {
    QCOMPARE(dlg_->objectName(), QStringLiteral("frmBuy"));
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Tarnovia - Buy"));
    QCOMPARE(dlg_->findChild<QLabel*>("lblA")->text(), QStringLiteral("You have $500 to spend."));
    for (const char* box : {"txtC1", "txtTroops", "txtTanks", "txtOil"}) {
      QVERIFY(Box(box)->text().isEmpty());
    }
    Type("txtC1", "123");
    QCOMPARE(Box("txtC1")->text(), QStringLiteral("12"));
    testing::SaveShot(dlg_.get(), QStringLiteral("shot-buy"));
  }

  void enterInAnyBoxBuysAndCloses_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : {"txtC1", "txtTroops", "txtTanks", "txtOil"}) {
      QTest::newRow(box) << QString::fromLatin1(box);
    }
  }
  void enterInAnyBoxBuysAndCloses() {
    QFETCH(QString, box);
    Type("txtC1", "7");
    Type("txtTroops", "5");
    Type("txtOil", "10");
    QTest::keyClick(dlg_->findChild<QLineEdit*>(box), Qt::Key_Return);
    QVERIFY(ts_->messages.told.empty());
    QCOMPARE(ts_->view.reports.size(), std::size_t{1});
    QCOMPARE(ts_->view.LastReport().Body,
             std::string("You bought 5 Troops for $50 in Midwest USA.\r"
                         "You bought 9 oil barrels for $3.\r\r        Total spent: $53"));
    QCOMPARE(ts_->view.refreshes, 1);
    QCOMPARE(ts_->state().Players[0].Money, i16{447});
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(ts_->view.Commands(), CommandSet::All());
  }

  void aRefusalKeepsTheDialogAndItsEntries() {
    const GameState before = ts_->state();
    Type("txtC1", "7");
    Type("txtTroops", "abc");
    QTest::keyClick(Box("txtOil"), Qt::Key_Return);
    QCOMPARE(ts_->messages.LastTold(),
             std::string("The data you entered will not make a transaction."));
    QVERIFY(dlg_->isVisible());
    QCOMPARE(Box("txtTroops")->text(), QStringLiteral("abc"));
    QCOMPARE(Box("txtC1")->text(), QStringLiteral("7"));
    QVERIFY(ts_->state() == before);
    QVERIFY(ts_->view.reports.empty());
  }

  void clickingBuyRunsThePurchase() {
    Type("txtOil", "3");
    QTest::mouseClick(dlg_->findChild<LabelButton*>("lblGo"), Qt::LeftButton);
    QCOMPARE(ts_->state().Players[0].Oil, i16{3});
    QVERIFY(!dlg_->isVisible());
  }

  void escapeClosesWithoutBuying() {
    ts_->state().Players[0].FirstTurn = true;
    const GameState before = ts_->state();
    Type("txtTroops", "5");
    QTest::keyClick(Box("txtTroops"), Qt::Key_Escape);
    QVERIFY(!dlg_->isVisible());
    QVERIFY(ts_->state() == before);
    QCOMPARE(ts_->view.Commands(), CommandSet::All().Without(Command::Attack));
  }
};

QTEST_MAIN(BuyDialogTest)
#include "buy_dialog_test.moc"
