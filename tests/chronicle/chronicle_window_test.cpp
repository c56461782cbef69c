/*
 * Drives the chronicle window the way a player would and checks what it shows, exports, charts,
 * loads and saves. Many tests first push scripted reports through the session's view, so the
 * chronicle under test is built from the same calls the game makes. The window belongs to the main
 * map, so deleting the map ends it too, and the game is marked over before that. Widgets are
 * looked up by object name, which ties the tests to those names. Loading and saving are tested
 * through a pair of files, where the chronicle carries a fingerprint of the saved game's bytes.
 */
#include "chronicle/chronicle_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include "chronicle/chart_panel.h"
#include "chronicle/chronicle_beside.h"
#include "chronicle/chronicle_file.h"
#include "chronicle/chronicle_texts.h"
#include "flow/selection.h"
#include "flow/turn_cycle.h"
#include "saves/game_file.h"
#include "saves/load_dialog.h"
#include "saves/saved_game.h"
#include "screens/game_window.h"
#include "screens/main_map_window.h"
#include "screens/svg_picture.h"
#include "support/game_fixture.h"
#include "support/map_fixture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

// Ann against two computers, CompPlayer2 with two tanks.
void ThreePlayers(GameState& s) {
  testing::AnnAgainstTwoComputers(s);
  testing::Give(s, 26, 1, 10, 2, true);
}

// Two rounds of reports, told through the session's view as the rules tell them.
void TwoRoundsOfReports(testing::TestSession& t) {
  GameView& view = t.session.view();
  // The turn number modulo three picks the player, so Ann has turns 0 and 3, CompPlayer2 has 1 and
  // 4, and CompPlayer3 has 2 and 5. The turn number also ends each report's text, which lets a
  // test tell from "Move 5" or "Money 3" whose report it sees and from which round.
  for (int turn = 0; turn < 6; ++turn) {
    t.state().CurrentPlayer = static_cast<i16>(turn % 3);
    // Ann's money changes on each turn, not only on hers: it is 130 at her second upkeep and 150
    // by the end of round two. The export test relies on the 150.
    t.state().Players[0].Money = static_cast<i16>(100 + 10 * turn);
    const std::string name = t.state().Current().Name;
    view.SetMainTitle("Tarnovia - " + name + "'s turn");
    view.ShowReport(turn % 3 == 0
                        ? Report{"Tarnovia - Upkeep", "Upkeep status for " + name + ".",
                                 "Money " + std::to_string(turn), 0}
                        : Report{"Computer player " + name + "'s status",
                                 "The computer did the following:", "Move " + std::to_string(turn),
                                 turn % 3});
  }
  // The loop ends on the third player, so the turn is handed back to Ann.
  t.state().CurrentPlayer = 0;
}

// Notes which commands are enabled, in command order, so that the bar before and after an action
// can be compared as two plain vectors.
std::vector<bool> Bar(MainMapWindow* map) {
  std::vector<bool> bar;
  for (int c = 0; c < CommandCount; ++c) bar.push_back(map->CommandLabel(Command(c))->isEnabled());
  return bar;
}

// Finds the window by object name among the map's children. The result is null when none is open,
// which is how the tests see that it has closed.
ChronicleWindow* OpenChronicleWindow(MainMapWindow* map) {
  return map->findChild<ChronicleWindow*>(QStringLiteral("frmChronicle"));
}

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ann and two computers on the main map after two rounds, the chronicle open over it.
struct StoryOnTheMap {
  // Declared before the pointers and destroyed after the destructor's body has run, so the session
  // is still alive while the map is being deleted.
  testing::TestSession test;
  MainMapWindow* map = nullptr;
  // Not deleted on its own: the map is its parent and takes it along.
  ChronicleWindow* window = nullptr;

  StoryOnTheMap() {
    ThreePlayers(test.state());
    map = test.session.OpenMainMap();
    TwoRoundsOfReports(test);
    window = OpenChronicle(test.session, map);
  }
  ~StoryOnTheMap() {
    test.state().GameOver = true;  // closes without the question
    delete map;
  }
};

// A failed QVERIFY here records the failure but returns only from this helper, so the calling test
// still runs on.
void PutFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills the
// table of rows for the slot with the same name, which then runs once per row and reads its
// columns with QFETCH.
class ChronicleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensFromTheMapWithoutTouchingTheBar_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("when");
    // Three ways of opening times three moments, plus the picture at game over, make ten rows.
    for (const char* how : {"h", "H", "cartouche", "game over picture"}) {
      for (const char* when : {"first turn", "dialog open", "game over"}) {
        // The game-over picture is only there at game over.
        if (QByteArray(how) == "game over picture" && QByteArray(when) != "game over") continue;
        QTest::addRow("%s, %s", how, when) << how << when;
      }
    }
  }
  void opensFromTheMapWithoutTouchingTheBar() {
    QFETCH(QString, how);
    QFETCH(QString, when);
    testing::TestSession t;
    ThreePlayers(t.state());
    t.state().Players[0].FirstTurn = when == QLatin1String("first turn");
    t.session.SetCommandWindow(Command::Buy, [](GameSession& s, QWidget* parent) -> QWidget* {
      return new testing::FakeDialog(s, parent);
    });
    MainMapWindow* map = t.session.OpenMainMap();
    TwoRoundsOfReports(t);
    if (when == QLatin1String("dialog open")) map->RunCommand(Command::Buy);
    if (when == QLatin1String("game over")) {
      // Both computers are marked out and counted before the winner is declared, so the state
      // agrees with Ann, player 0, being the last one left.
      t.state().Players[1].Eliminated = t.state().Players[2].Eliminated = true;
      t.state().EliminatedCount = 2;
      DeclareWinner(t.state(), t.session.view(), 0);
    }
    // Taken after the row's situation is set up and before the chronicle opens, so a later
    // difference can come only from opening or closing it.
    const std::vector<bool> before = Bar(map);
    const GameState game = t.state();
    // A QPointer turns null by itself if the dialog is destroyed, so the later comparison never
    // uses a dangling pointer.
    QPointer<QWidget> dialog = map->openDialog();

    // The one-letter rows are the key presses. Both send the same key and differ in the Shift
    // modifier and the text, so the shortcut has to work in either case.
    if (how.size() == 1) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_H,
                      how == QLatin1String("H") ? Qt::ShiftModifier : Qt::NoModifier, how);
      QApplication::sendEvent(map, &press);
    } else if (how == QLatin1String("cartouche")) {
      auto* cartouche = map->findChild<QAbstractButton*>(QStringLiteral("lblChronicle"));
      QVERIFY(cartouche && cartouche->isVisible());
      QCOMPARE(cartouche->toolTip(),
               QStringLiteral("The chronicle of this game: its log and charts (H)"));
      // A real click there reaches it, and at game over the picture over it opens the same.
      QWidget* hit = map->childAt(cartouche->geometry().center());
      // The simulated click further down is delivered straight to the cartouche, whatever lies
      // over it. Only this lookup of the topmost child at its centre shows what a real click would
      // hit.
      QCOMPARE(hit, when == QLatin1String("game over")
                        ? static_cast<QWidget*>(map->findChild<SvgPicture*>("imgGameOver"))
                        : static_cast<QWidget*>(cartouche));
      // Rectangles that do not overlap intersect in a null QRect, so this keeps the cartouche
      // clear of the Buy label.
      QCOMPARE(cartouche->geometry().intersected(map->CommandLabel(Command::Buy)->geometry()),
               QRect());
      QCOMPARE(cartouche->accessibleName(), QStringLiteral("Chronicle"));
      // Its hover edge, in a picture when pictures are asked for.
      cartouche->setAttribute(Qt::WA_UnderMouse, true);
      testing::SaveShot(map, QStringLiteral("map_cartouche_hovered"));
      cartouche->setAttribute(Qt::WA_UnderMouse, false);
      QTest::mouseClick(cartouche, Qt::LeftButton);
    } else {
      auto* over = map->findChild<SvgPicture*>(QStringLiteral("imgGameOver"));
      QVERIFY(over->isVisible());
      QTest::mouseClick(over, Qt::LeftButton);
    }

    ChronicleWindow* w = OpenChronicleWindow(map);
    QVERIFY(w && w->isVisible());
    testing::SaveShot(map,
                      QStringLiteral("map_") + QString(QTest::currentDataTag()).replace(' ', '_'));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarnovia - Chronicle"));
    QCOMPARE(w->parentWidget(), map);
    QVERIFY(w->LogShown().contains(QStringLiteral("Move 5")));
    // Opening the chronicle must neither enable nor disable a command, and a dialog that was open
    // has to remain the map's open dialog.
    QCOMPARE(Bar(map), before);
    QCOMPARE(map->openDialog(), dialog.data());
    QTest::keyClick(w, Qt::Key_Escape);
    // The window may go only once events have been processed, so this polls instead of checking
    // once.
    QTRY_VERIFY(!OpenChronicleWindow(map));
    QCOMPARE(Bar(map), before);
    // Compares the whole game state: reading the chronicle must not change the game.
    QVERIFY(t.state() == game);
    t.state().GameOver = true;
    delete map;
  }

  void theLogIsFilteredByPlayerAndKindAndScrolledToTheEnd() {
    StoryOnTheMap story;
    testing::TestSession& t = story.test;
    ChronicleWindow* w = story.window;
    const std::vector<std::string> names = {"Ann", "CompPlayer2", "CompPlayer3"};
    QCOMPARE(w->LogShown(), QString::fromStdString(LogText(t.session.chronicle(), names)));
    auto* log = w->findChild<QPlainTextEdit*>(QStringLiteral("txtLog"));
    // The newest report is at the bottom, so the log has to open scrolled fully down.
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());

    auto* player = w->findChild<QComboBox*>(QStringLiteral("cboPlayer"));
    auto* kind = w->findChild<QComboBox*>(QStringLiteral("cboKind"));
    // One entry for everybody and one for each of the three players, so a player's index here is
    // one more than in the game state.
    QCOMPARE(player->count(), 4);
    for (QWidget* control :
         {static_cast<QWidget*>(player), static_cast<QWidget*>(kind), static_cast<QWidget*>(log)}) {
      // Each control needs a name that assistive technology can read out; an empty one fails.
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
      QVERIFY(a && !a->text(QAccessible::Name).isEmpty());
    }
    // Entry 0 shows every kind and entry 1 the upkeep reports, as the steps below use them.
    QCOMPARE(kind->count(), 6);
    player->setCurrentIndex(3);  // CompPlayer3
    // Turn 5 was CompPlayer3's and turn 4 CompPlayer2's, while the upkeep reports were Ann's, so
    // only the first of these texts may remain.
    QVERIFY(w->LogShown().contains(QStringLiteral("Move 5")));
    QVERIFY(!w->LogShown().contains(QStringLiteral("Move 4")));
    QVERIFY(!w->LogShown().contains(QStringLiteral("Upkeep status")));
    player->setCurrentIndex(0);
    kind->setCurrentIndex(1);  // upkeep
    QVERIFY(w->LogShown().contains(QStringLiteral("Money 3")));
    QVERIFY(!w->LogShown().contains(QStringLiteral("Computer player")));

    // A report told while the window is open joins it.
    kind->setCurrentIndex(0);
    // Both filters are back at their first entry by now, so neither can hide the new report. The
    // check polls because the window may refresh only after events run.
    t.session.view().ShowReport(Report{
        "Tarnovia - Buy", "Details on current transaction:", "A late purchase", std::nullopt});
    QTRY_VERIFY(w->LogShown().endsWith(QStringLiteral("A late purchase\n")));
  }

  void exportsHoldWhatTheWindowShows() {
    StoryOnTheMap story;
    testing::TestSession& t = story.test;
    ChronicleWindow* w = story.window;
    QString target;
    QStringList asked;
    // Replaces the file dialog. It captures the target by reference, so each step below sets the
    // answer by assigning to it, and it records the suggested names. An empty target plays the
    // part of a cancelled dialog.
    w->askFileName = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
      asked << suggested;
      return target;
    };
    // Entry 1 is Ann, so the log is filtered before the export and the file has to match the
    // filtered text, not the whole story.
    w->findChild<QComboBox*>(QStringLiteral("cboPlayer"))->setCurrentIndex(1);

    target = QDir(t.saves.path()).filePath(QStringLiteral("log.txt"));
    w->ExportLog();
    QCOMPARE(QString::fromUtf8(ReadAll(target)), w->LogShown());
    QVERIFY(!w->LogShown().contains(QStringLiteral("CompPlayer2,")));

    target = QDir(t.saves.path()).filePath(QStringLiteral("figures.csv"));
    w->ExportFigures();
    // The text ends in a newline, so splitting leaves an empty last element: one header, six
    // figures and that one make eight.
    const QList<QByteArray> rows = ReadAll(target).split('\n');
    QVERIFY(rows[0].startsWith("round,player,name,territories,troops,tanks,forces,money"));
    QCOMPARE(rows.size(), 1 + 2 * 3 + 1);  // two rounds of three, and the last newline
    // Rows 1 to 3 are round one, so row 4 is Ann in round two. The money is 150, the last value
    // set in that round, not the 130 of her upkeep. The other players' rows are there although the
    // window is filtered to Ann, so the filter does not reach the figures.
    QCOMPARE(rows[4], QByteArray("2,1,Ann,1,10,0,10,150,0,1,0,0,0,0,0,0"));
    QCOMPARE(asked, (QStringList{"chronicle.txt", "chronicle.csv"}));

    // Cancelling writes nothing; a folder that is not there says so.
    target.clear();
    w->ExportLog();
    QVERIFY(t.messages.told.empty());
    // The export does not create the missing folder; it fails and tells the player exactly once.
    target = QDir(t.saves.path()).filePath(QStringLiteral("missing/log.txt"));
    w->ExportLog();
    QCOMPARE(t.messages.told.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(t.messages.LastTold())
                .startsWith(QStringLiteral("The file could not be written")));
  }

  void chartsDrawALinePerPlayerForEachFigure() {
    StoryOnTheMap story;
    ChronicleWindow* w = story.window;
    for (auto figure : {ChronicleWindow::Figure::Money, ChronicleWindow::Figure::Forces,
                        ChronicleWindow::Figure::Territories}) {
      w->ShowCharts(figure);
      QVERIFY(w->ChartsShown());
      QVERIFY(w->chart());
      QCOMPARE(w->chart()->LineCount(), 3);
      // The figure's enum value doubles as its index in the combo box, so the two orders have to
      // stay the same.
      QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cboFigure"))->currentIndex(),
               static_cast<int>(figure));
    }
    // A screen reader hears where the lines of the territories end.
    QCOMPARE(w->chart()->accessibleName(), QStringLiteral("Territories held"));
    QCOMPARE(
        w->chart()->accessibleDescription(),
        QStringLiteral("Ann 1 in round 2, CompPlayer2 1 in round 2, CompPlayer3 1 in round 2"));
    testing::SaveShot(w, QStringLiteral("chronicle_charts"));
    w->ShowLog();
    QVERIFY(!w->ChartsShown());
    testing::SaveShot(w, QStringLiteral("chronicle_log"));
  }

  void aRealFivePlayerGameIsCharted() {
    testing::TestSession t;
    t.RecordView();
    GameState& s = t.state();
    s.PlayerCount = 5;
    const char* const names[] = {"Ann", "Boris", "Chandra", "Dmitri", "Eve"};
    for (int p = 0; p < 5; ++p) {
      s.Players[p].Name = names[p];
      s.Players[p].IsComputer = p > 0;
    }
    // A fixed seed gives the same game on each run. The session takes ownership, and the raw
    // pointer kept here is valid only as long as the session holds on to this object.
    auto* random = new ScriptedRandom(std::uint64_t{5});
    t.session.SetRandom(std::unique_ptr<Random>(random));
    TerritorySelection selection(s, *random);
    QVERIFY(selection.Entr("6", t.session.view()).Finished);
    // Plays by closing one report after another. The limit of 5000 steps turns a game that never
    // finishes into a failed check below instead of an endless loop.
    for (int step = 0; step < 5000 && !s.GameOver; ++step) {
      // Has to be read before the report is closed, since closing it may pass the turn on. The
      // human gives no orders and simply ends the turn.
      const bool human = !s.Current().IsComputer && !s.ComputerTurnOver;
      OnReportClosed(s, *random, t.session.view());
      if (human && !s.GameOver) EndTurn(s, *random, t.session.view());
    }
    QVERIFY(s.GameOver);
    const int rounds = t.session.chronicle().Round();
    QVERIFY(rounds > 3);

    // Has no parent and is declared after the session, so it is destroyed first, while the session
    // it shows still exists.
    ChronicleWindow w(t.session, nullptr);
    w.ShowCharts(ChronicleWindow::Figure::Territories);
    w.show();
    QVERIFY(w.chart());
    QCOMPARE(w.chart()->LineCount(), 5);
    // Every player has a row in every round, so a player who is knocked out does not shorten the
    // table.
    QCOMPARE(FiguresByRound(t.session.chronicle()).size(), static_cast<std::size_t>(5 * rounds));
    testing::SaveShot(&w, QStringLiteral("chronicle_five_players"));
    w.ShowCharts(ChronicleWindow::Figure::Forces);
    testing::SaveShot(&w, QStringLiteral("chronicle_five_players_forces"));
    w.ShowLog();
    testing::SaveShot(&w, QStringLiteral("chronicle_five_players_log"));
  }

  // Except for the binary junk, the first column holds a keyword that the test turns into file
  // contents. An empty value means that no file is written, which differs from the "empty" row,
  // where a file of zero bytes is.
  void aLoadReadsItsStoryOrStartsItAtTheLoadedTurn_data() {
    QTest::addColumn<QByteArray>("chronicle");
    QTest::addColumn<bool>("kept");
    // The story of the saved game is put in place by the test itself ("good").
    QTest::newRow("its own") << QByteArray("good") << true;
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("empty") << false;
    QTest::newRow("truncated") << QByteArray("truncated") << false;
    QTest::newRow("another game's") << QByteArray("mismatched") << false;
    QTest::newRow("oversized") << QByteArray("oversized") << false;
    // The explicit length is needed because the first byte is zero and would otherwise end the
    // string at once.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\r\n\x01", 5) << false;
  }
  void aLoadReadsItsStoryOrStartsItAtTheLoadedTurn() {
    QFETCH(QByteArray, chronicle);
    QFETCH(bool, kept);
    testing::TestSession t;
    GameState saved = testing::NewGame(3);
    ThreePlayers(saved);
    saved.GameLoaded = false;
    const std::string text = WriteSavedGame(saved);
    const QString tns = QDir(t.saves.path()).filePath(QStringLiteral("story.tns"));
    PutFile(tns, QByteArray::fromStdString(text));
    // The story that went with it: two rounds.
    testing::TestSession before;
    // The story is told in a second session, so the one that loads the game has none of it
    // beforehand.
    ThreePlayers(before.state());
    TwoRoundsOfReports(before);
    const Chronicle story = before.session.chronicle();
    QByteArray bytes = chronicle;
    // The fingerprint is computed from the saved game's exact text, which ties this story to that
    // file.
    const std::string good = WriteChronicle(story, SavedGameFingerprint(text));
    if (chronicle == "good") bytes = QByteArray::fromStdString(good);
    if (chronicle == "empty") bytes = "";
    if (chronicle == "truncated")
      bytes = QByteArray::fromStdString(good.substr(0, good.size() - 9));
    // A complete, well-formed story whose fingerprint belongs to a text one character longer, so
    // only the fingerprint can give it away.
    if (chronicle == "mismatched")
      bytes = QByteArray::fromStdString(WriteChronicle(story, SavedGameFingerprint(text + "x")));
    // Starts with a valid story and adds as many newlines as the limit has bytes, so the total is
    // sure to exceed it.
    if (chronicle == "oversized")
      bytes = QByteArray::fromStdString(good) + QByteArray(MaxChronicleBytes, '\n');
    if (!chronicle.isEmpty()) PutFile(ChroniclePathBeside(tns), bytes);

    auto* dialog = new LoadDialog(t.session, nullptr);
    QCOMPARE(dialog->fileList()->count(), 1);  // the chronicle is never listed
    dialog->fileList()->item(0)->setSelected(true);
    dialog->CallLoad(LoadDialog::LoadAction);
    MainMapWindow* map = t.session.mainMap();
    QVERIFY(map && map->isVisible());
    QCOMPARE(t.state().Players[0].Name, std::string("Ann"));
    // Holds for every row: an unusable chronicle neither stops the load nor brings up a message.
    // Only the note in the log tells of it.
    QVERIFY(t.messages.told.empty());
    const Chronicle& now = t.session.chronicle();
    ChronicleWindow* w = OpenChronicle(t.session, map);
    const QString note = QString::fromStdString(StoryNotAvailableText());
    if (kept) {
      // Full equality, so the load itself must not add an entry to a story that was kept.
      QVERIFY(now == story);
      QVERIFY(!w->LogShown().contains(note));
    } else {
      // A story that starts afresh holds a single entry and a single snapshot, taken at Ann's
      // loaded turn.
      QCOMPARE(now.entries().size(), std::size_t{1});
      QCOMPARE(now.snapshots().size(), std::size_t{1});
      QVERIFY(w->LogShown().contains(note));
      QVERIFY(w->LogShown().startsWith(QStringLiteral("Round 1\n  Player 1, Ann\n")));
    }
    t.state().GameOver = true;
    delete map;
  }

  void savingWritesTheStoryBesideAndDeletingTakesItAway() {
    testing::TestSession t;
    ThreePlayers(t.state());
    TwoRoundsOfReports(t);
    // The dialog's save and the autosave write it beside the game, tied to the game's bytes.
    const QString tns = QDir(t.saves.path()).filePath(QStringLiteral("pair.tns"));
    // An empty result means success; a value is the complaint to show.
    QVERIFY(!SaveGameFile(t.session, QStringLiteral("pair.tns")));
    const std::string text = ReadAll(tns).toStdString();
    QCOMPARE(text, WriteSavedGame(t.state()));
    // Reads the file back under the fingerprint of the bytes actually on disk, so a chronicle tied
    // to anything else would be refused.
    QCOMPARE(ReadChronicle(ReadAll(ChroniclePathBeside(tns)).toStdString(),
                           SavedGameFingerprint(text), 3),
             std::optional<Chronicle>(t.session.chronicle()));

    // A story that cannot be written makes the save say so.
    QVERIFY(QDir().mkpath(QDir(t.saves.path()).filePath(QStringLiteral("blocked.chronicle"))));
    QVERIFY(SaveGameFile(t.session, QStringLiteral("blocked.tns")).has_value());

    auto* dialog = new LoadDialog(t.session, nullptr);
    // Picked by exact name, since the save attempted above may have left another game in the list.
    dialog->fileList()->findItems(QStringLiteral("pair.tns"), Qt::MatchExactly)[0]->setSelected(
        true);
    // The scripted yes for the question asked before deleting.
    t.messages.answers = {true};
    dialog->CallLoad(LoadDialog::DeleteAction);
    QVERIFY(!QFile::exists(tns));
    QVERIFY(!QFile::exists(ChroniclePathBeside(tns)));
    delete dialog;
  }
};

}  // namespace tarnovia

// The class is declared in a source file, so the moc output has to be included here for its slots
// to be known.
QTEST_MAIN(tarnovia::ChronicleWindowTest)
#include "chronicle_window_test.moc"
