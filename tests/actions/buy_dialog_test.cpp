/*
 * Drives a shown purchase window with simulated keys and clicks, so widgets, session and purchase
 * rule are tested together. Before each test a new session gets the $500 board and a window over
 * it. Results are read back from labels, boxes and game state.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/buy_dialog.h"
#include "actions/dialog_boards.h"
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
    testing::BuyBoard(ts_->state());
    dlg_ = std::make_unique<BuyDialog>(ts_->session, nullptr);
    dlg_->ShowCentred();
  }
  // The window was built over the session, so it has to be destroyed first.
  void cleanup() {
    dlg_.reset();
    ts_.reset();
  }

  void opensWithTheMoney() {
    QCOMPARE(dlg_->findChild<QLabel*>("lblA")->text(), QStringLiteral("You have $500 to spend."));
    // The box keeps two characters, enough for the numbers 1-42, so the third digit is dropped.
    Type("txtC1", "123");
    QCOMPARE(Box("txtC1")->text(), QStringLiteral("12"));
    testing::SaveShot(dlg_.get(), QStringLiteral("shot-buy"));
  }

  void clickingBuyRunsThePurchase() {
    Type("txtOil", "3");
    QTest::mouseClick(dlg_->findChild<LabelButton*>("lblGo"), Qt::LeftButton);
    QCOMPARE(ts_->state().Players[0].Oil, i16{3});
    QVERIFY(!dlg_->isVisible());
  }
};

QTEST_MAIN(BuyDialogTest)
#include "buy_dialog_test.moc"
