/*
 * Sells through a shown window with simulated typing, and follows the result into the game state,
 * the recorded view and the commands left to the player. Each test starts from a new session whose
 * player 1 holds a single territory with 10 troops and 2 tanks. Selling exactly those puts the
 * player out, which is the path two of the tests take.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/dialog_boards.h"
#include "actions/sell_dialog.h"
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
    testing::SellBoard(ts_->state());
    dlg_ = std::make_unique<SellDialog>(ts_->session, nullptr);
    dlg_->ShowCentred();
  }
  // The window goes before the session it was built over.
  void cleanup() {
    dlg_.reset();
    ts_.reset();
  }

  void opensWithItsGreeting() {
    QCOMPARE(dlg_->findChild<QLabel*>("lblA")->text(),
             QStringLiteral("You may sell oil or Troops/Tanks in any of your territories."));
    testing::SaveShot(dlg_.get(), QStringLiteral("shot-sell"));
  }

  void sellingOutLeavesOnlyEndTurn() {
    // These entries are all the player has on the board, so the sale both empties the territory
    // and eliminates the seller.
    Type("txtC1", "12");
    Type("txtTroops", "10");
    Type("txtTanks", "2");
    QTest::mouseClick(dlg_->findChild<LabelButton*>("lblGo"), Qt::LeftButton);
    QVERIFY(ts_->state().Players[0].Eliminated);
    QVERIFY(ts_->view.LastReport().Body.ends_with(
        "You have killed yourself... you have no troops or tanks remaining."));
    QVERIFY(!dlg_->isVisible());
    // The player is out but the game goes on, so the turn must still be able to pass to the other
    // player.
    QCOMPARE(ts_->view.Commands(), CommandSet::Only(Command::EndTurn));
  }

  void whenNobodyIsLeftNoCommandRemains() {
    GameState& s = ts_->state();
    // Flag and count are set together, as if player 2 had gone out earlier. The seller's own end
    // then raises the count to 2, the number of players, and the game is over.
    s.Players[1].Eliminated = true;
    s.EliminatedCount = 1;
    Type("txtC1", "12");
    Type("txtTroops", "10");
    Type("txtTanks", "2");
    // The Return key in a box sells just as a click on the label does.
    QTest::keyClick(Box("txtTanks"), Qt::Key_Return);
    QVERIFY(s.GameOver);
    // The announcement takes the place of the sale's report; both must not appear.
    QVERIFY(ts_->view.reports.empty());
    QCOMPARE(ts_->view.announcements,
             std::vector<std::string>{"All players are dead, no one wins..."});
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(ts_->view.Commands(), CommandSet::None());
  }
};

QTEST_MAIN(SellDialogTest)
#include "sell_dialog_test.moc"
