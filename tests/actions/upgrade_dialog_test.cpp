/*
 * Drives the upgrade dialog through its named child widgets and reads the result from both its
 * labels and the session's state. QtTest runs init and cleanup around each test slot, so every
 * test gets a new session with the upgrade board and a freshly opened dialog.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "actions/dialog_boards.h"
#include "actions/upgrade_dialog.h"
#include "support/test_session.h"

using namespace tarnovia;

class UpgradeDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TestSession> ts_;
  std::unique_ptr<UpgradeDialog> dlg_;

  // findChild matches the widget's object name and gives null when there is none, so these helpers
  // depend on the names set in the dialog.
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
    testing::UpgradeBoard(ts_->state());
    Open();
  }
  void cleanup() {
    // The dialog was built on the session, so it has to go first.
    dlg_.reset();
    ts_.reset();
  }

  void opensWithTheMoneyAndTheTracks() {
    QCOMPARE(Text("lblTop"), QStringLiteral("You have $500 to spend."));
    QCOMPARE(Text("lbl1"), QStringLiteral("Current Economy upgrade: 0\nNext upgrade cost: $150"));
    QCOMPARE(Text("lbl3"), QStringLiteral("Current Nuclear upgrade: 0\nNext upgrade cost: $100"));
    QCOMPARE(Text("lblP1"), QStringLiteral("$180"));
    QCOMPARE(Text("lblP2"), QStringLiteral("$100"));
  }

  void upgradesOneLevelAtATimeUntilMax() {
    ts_->state().Players[0].Money = 2000;
    // Opens a second dialog so that its texts and buttons start from the new amount.
    Open();
    for (int level = 1; level <= 3; ++level) {
      QVERIFY(Button("lblGo2")->isEnabled());
      QTest::mouseClick(Button("lblGo2"), Qt::LeftButton);
    }
    QCOMPARE(ts_->state().Players[0].WarfareLevel, i16{3});
    // Three Warfare levels cost 200 + 400 + 600 = 1200, which leaves 800 of the 2000. The top line
    // keeps only the latest upgrade's message.
    QCOMPARE(Text("lblTop"),
             QStringLiteral("Level 3 Warfare upgrade complete.\nYou have $800 to spend."));
    QCOMPARE(Text("lbl2"), QStringLiteral("Current Warfare upgrade: 3\nNext upgrade cost: $max"));
    QVERIFY(!Button("lblGo2")->isEnabled());
    QVERIFY(Button("lblGo1")->isEnabled());
    QVERIFY(ts_->view.reports.empty());
    testing::SaveShot(dlg_.get(), QStringLiteral("shot-upgrade"));
  }
};

QTEST_MAIN(UpgradeDialogTest)
#include "upgrade_dialog_test.moc"
