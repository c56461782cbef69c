/*
 * Opens the status window on a prepared game and checks its labels, then the ways to close it. Qt
 * Test calls init before each test function and data row and cleanup after it, so each run gets
 * its own session and window. Labels are looked up by object name, and the recording view shows
 * which commands the window hands back.
 */
#include <QLabel>
#include <QtTest>

#include "screens/status_window.h"
#include "screens/svg_picture.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

class StatusWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TestSession> ts_;
  // Declared after ts_ so that it is destroyed first: the window is built on the session that ts_
  // holds.
  std::unique_ptr<StatusWindow> win_;

  // The name must belong to a QLabel in the window, since findChild gives null for an unknown one.
  QString Text(const char* label) { return win_->findChild<QLabel*>(label)->text(); }

 private slots:
  void init() {
    ts_ = std::make_unique<testing::TestSession>();
    ts_->RecordView();
    GameState& s = ts_->state();
    s.PlayerCount = 3;
    s.CurrentPlayer = 1;
    testing::Give(s, 0, 1, 10, 2, true);  // Alaskan Territory, worth 6
    Player& p = s.Players[1];
    p.Name = "Vera";
    p.Money = -5;
    p.Oil = 15;
    p.DebtTurns = 1;
    p.AttacksLeft = 2;
    p.MovesLeft = 1;
    p.FirstTurn = false;
    win_ = std::make_unique<StatusWindow>(ts_->session, nullptr);
    // The window has to be on screen here, or the isVisible check after closing would prove
    // nothing.
    win_->ShowCentred();
  }
  void cleanup() {
    win_.reset();
    ts_.reset();
  }

  void showsTheCurrentPlayer() {
    QCOMPARE(win_->objectName(), QStringLiteral("frmStatus"));
    QCOMPARE(win_->windowTitle(), QStringLiteral("Tarnovia - Player 2 status"));
    QCOMPARE(Text("lblName"), QStringLiteral("Vera"));
    QCOMPARE(Text("lblMoney"), QStringLiteral("$-5"));
    QCOMPARE(Text("lblOil"), QStringLiteral("15"));
    QCOMPARE(Text("lblTroops"), QStringLiteral("10"));
    QCOMPARE(Text("lblTanks"), QStringLiteral("2"));
    QCOMPARE(Text("lblFact"), QStringLiteral("1"));
    QCOMPARE(Text("lblDebt"), QStringLiteral("1"));
    QCOMPARE(Text("lblEco"), QStringLiteral("0"));
    QCOMPARE(Text("lblWar"), QStringLiteral("0"));
    // StatusOf parts the two lines with \r; the label holds \n instead.
    QCOMPARE(Text("lblNuc"), QStringLiteral("0\nDeveloping nuke..."));
    QCOMPARE(Text("lblAM"), QStringLiteral("2 / 1"));
    // 40 earned less 20 for ten troops and 1 for the factory leaves 19; the two tanks do not
    // change the figure.
    QCOMPARE(Text("lblUpkeep"), QStringLiteral("+ $19"));
    QCOMPARE(win_->findChild<SvgPicture*>("img1")->source(), QStringLiteral(":/player1.svg"));
    testing::SaveShot(win_.get(), QStringLiteral("shot-status"));
  }

  void closesByEnterEscapeAndClose_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Enter") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Close") << 2;
  }
  void closesByEnterEscapeAndClose() {
    QFETCH(int, how);
    // A copy, not a reference, so the comparison below would notice a change made by closing.
    const GameState before = ts_->state();
    if (how == 2) {
      QTest::mouseClick(win_->findChild<LabelButton*>("lblCont"), Qt::LeftButton);
    } else {
      QTest::keyClick(win_.get(), how == 0 ? Qt::Key_Return : Qt::Key_Escape);
    }
    QVERIFY(!win_->isVisible());
    QVERIFY(ts_->state() == before);
    // The recorder starts with no commands, so All can only come from a SetCommandsEnabled call.
    QCOMPARE(ts_->view.Commands(), CommandSet::All());
  }
};

QTEST_MAIN(StatusWindowTest)
#include "status_window_test.moc"
