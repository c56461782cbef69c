#include "saves/autosave.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <csignal>
#include <functional>

#include "flow/turn_cycle.h"
#include "saves/save_dialog.h"
#include "saves/save_texts.h"
#include "saves/saved_game.h"
#include "screens/main_map_window.h"
#include "screens/report_window.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

const QString AutosaveName =
    QString::fromLatin1(AutosaveFileName.data(), static_cast<qsizetype>(AutosaveFileName.size()));

// Ann and Bob play with a computer between them; Ann's turn was loaded.
void HumansAroundAComputer(GameState& s) {
  s.PlayerCount = 3;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "CompPlayer2";
  s.Players[1].IsComputer = true;
  s.Players[2].Name = "Bob";
  testing::Give(s, 4, 0, 10, 0, true);
  testing::Give(s, 26, 1, 10, 0, true);
  testing::Give(s, 40, 2, 10, 0, true);
  s.Players[1].Money = 9000;
  s.Players[1].Oil = 9000;
  s.Players[0].FirstTurn = false;
  s.CurrentPlayer = 0;
  s.GameLoaded = true;
}

QByteArray Bytes(const GameState& s) {
  return QByteArray::fromStdString(WriteSavedGame(s));
}

GameState Saved(const QByteArray& bytes) {
  return *ReadSavedGame(bytes.toStdString()).Game;
}

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No file may grow past 1 KB while it lives: a saved game does not fit, as on a full disk.
class SmallFiles {
 public:
  SmallFiles() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallFiles() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

// Lets the map's autosaves reach the disk.
void Settle(MainMapWindow* map) {
  map->findChild<Autosave*>()->Finish();
}

bool IsRoot() {
  return geteuid() == 0;
}

}  // namespace

class AutosaveTest : public QObject {
  Q_OBJECT

 private slots:
  void savedAtEveryHumanTurnStartAndAfterALoad() {
    testing::TestSession t;
    GameState& s = t.state();
    HumansAroundAComputer(s);
    const QString autosave = QDir(t.saves.path()).filePath(AutosaveName);
    MainMapWindow* map = t.session.OpenMainMap();
    ReportWindow* report = map->report();

    // Loaded: the game is kept as it came in.
    const QByteArray atLoad = Bytes(s);
    Settle(map);
    QCOMPARE(Read(autosave), atLoad);

    // Ann's moves are not saved by themselves, nor is the computer's turn.
    s.Players[0].Money = 321;
    QTest::mouseClick(map->CommandLabel(Command::EndTurn), Qt::LeftButton);
    QCOMPARE(s.CurrentPlayer, 1);
    QVERIFY(report->isVisible());
    Settle(map);
    QCOMPARE(Read(autosave), atLoad);

    // Bob's upkeep is shown: his turn is saved as he is about to play it.
    QTest::mouseClick(report->continueButton(), Qt::LeftButton);
    QCOMPARE(s.CurrentPlayer, 2);
    QCOMPARE(report->windowTitle(), QStringLiteral("Tarnovia - Upkeep"));
    const QByteArray bobsTurn = Bytes(s);
    // Taken as it stood: what happens while the disk works is not in it.
    s.Players[2].Money = 1;
    Settle(map);
    QCOMPARE(Read(autosave), bobsTurn);
    s.Players[2].Money = Saved(bobsTurn).Players[2].Money;
    QCOMPARE(s.Players[2].MovesLeft, 2);

    // The same moment saved by hand gives the same bytes.
    QTest::keyClick(report, Qt::Key_Return);
    t.session.SetCommandWindow(Command::Save, [](GameSession& g, QWidget* parent) -> QWidget* {
      return new SaveDialog(g, parent);
    });
    QTest::keyClick(map, Qt::Key_V);
    QPointer<QWidget> dialog = map->openDialog();
    QVERIFY(dialog);
    auto* box = dialog->findChild<QLineEdit*>("txtSave");
    QTest::keyClicks(box, "bob");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Read(QDir(t.saves.path()).filePath("bob.tns")), Read(autosave));

    // Bob to Ann: the next human straight away.
    QTest::mouseClick(map->CommandLabel(Command::EndTurn), Qt::LeftButton);
    QCOMPARE(s.CurrentPlayer, 0);
    Settle(map);
    QCOMPARE(Read(autosave), Bytes(s));
    QVERIFY(t.messages.told.size() == 1);  // only "properly saved"
    s.GameOver = true;
    delete map;
  }

  void aGameThatEndsKeepsItsLastHumanTurn() {
    testing::TestSession t;
    GameState& s = t.state();
    HumansAroundAComputer(s);
    // Two humans; Ann's debt collapses her at her next upkeep and the other one wins.
    s.PlayerCount = 2;
    s.Territories[40] = s.Territories[0];
    s.Players[2] = Player{};
    s.Players[1].IsComputer = false;
    s.Players[0].DebtTurns = 2;
    s.Players[0].Troops = 500;
    s.CurrentPlayer = 1;
    const QString autosave = QDir(t.saves.path()).filePath(AutosaveName);
    MainMapWindow* map = t.session.OpenMainMap();
    Settle(map);
    const QByteArray lastTurn = Read(autosave);
    QCOMPARE(lastTurn, Bytes(s));

    EndTurn(s, t.session.random(), *map);
    QVERIFY(s.GameOver);
    Settle(map);
    QCOMPARE(Read(autosave), lastTurn);
    delete map;
  }

  void theNameCannotBeTyped() {
    testing::TestSession t;
    HumansAroundAComputer(t.state());
    auto* dialog = new SaveDialog(t.session, nullptr);
    auto* box = dialog->findChild<QLineEdit*>("txtSave");
    QTest::keyClicks(box, AutosaveName);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QDir(t.saves.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("autosave - l.chronicle"),
                          QStringLiteral("autosave - l.tns")}));
    delete dialog;
  }

  // Each way of failing is told once; a second failure in the same game says nothing, and a
  // success in between makes the next failure tell again.
  void aFailedAutosaveTellsOnceUntilOneWorks_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("full disk") << "full";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("folder gone") << "gone";
  }
  void aFailedAutosaveTellsOnceUntilOneWorks() {
    QFETCH(QString, how);
    if (how == "read-only" && IsRoot()) QSKIP("permissions do not bind this user (root)");
    testing::TestSession t;
    HumansAroundAComputer(t.state());
    const QString folder = t.saves.path();
    const QString autosave = QDir(folder).filePath(AutosaveName);
    Autosave keeper(t.session);
    const auto written = [&] {
      const bool started = keeper.Write();
      keeper.Finish();
      return started;
    };
    QVERIFY(written());
    const QByteArray good = Read(autosave);
    t.state().Players[0].Money = 555;

    // Each failing write is done before the way of failing is undone.
    const std::function<void()> failing = [&] {
      if (how == "full") {
        SmallFiles small;
        written();
      } else if (how == "read-only") {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        written();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      } else {
        t.session.SetSavesFolder(QDir(folder).filePath("gone"));
        written();
        t.session.SetSavesFolder(folder);
      }
    };

    failing();
    QCOMPARE(t.messages.told.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(t.messages.LastTold())
                .startsWith(QStringLiteral("The game could not be saved automatically.\r")));
    QVERIFY(t.messages.LastTold().size() > 44);  // with the reason
    QVERIFY(t.messages.told.back().icon == Messages::Icon::Exclamation);
    QCOMPARE(t.messages.told.back().title, std::string("Tarnovia"));
    QCOMPARE(Read(autosave), good);
    QCOMPARE(t.state().Players[0].Money, 555);

    failing();
    QCOMPARE(t.messages.told.size(), std::size_t{1});

    QVERIFY(written());
    QCOMPARE(Read(autosave), Bytes(t.state()));
    QCOMPARE(t.messages.told.size(), std::size_t{1});
    failing();
    QCOMPARE(t.messages.told.size(), std::size_t{2});

    // A new game tells again too.
    keeper.NewGame();
    failing();
    QCOMPARE(t.messages.told.size(), std::size_t{3});
  }

  void playGoesOnWhenTheFolderIsGone() {
    testing::TestSession t;
    HumansAroundAComputer(t.state());
    t.session.SetSavesFolder(QDir(t.saves.path()).filePath("gone"));
    MainMapWindow* map = t.session.OpenMainMap();
    Settle(map);
    QCOMPARE(t.messages.told.size(), std::size_t{1});
    QVERIFY(map->isVisible());
    QVERIFY(map->CommandLabel(Command::Buy)->isEnabled());
    QVERIFY(map->CommandLabel(Command::EndTurn)->isEnabled());
    // The computer's turn and Bob's upkeep come and go without another box.
    QTest::mouseClick(map->CommandLabel(Command::EndTurn), Qt::LeftButton);
    QTest::mouseClick(map->report()->continueButton(), Qt::LeftButton);
    QCOMPARE(t.state().CurrentPlayer, 2);
    Settle(map);
    QCOMPARE(t.messages.told.size(), std::size_t{1});
    t.state().GameOver = true;
    delete map;
  }
};

}  // namespace tarnovia

QTEST_MAIN(tarnovia::AutosaveTest)
#include "autosave_test.moc"
