/*
 * Drives the save dialog through its widgets with simulated typing and clicks, then checks three
 * things: the files in the session's saves folder, the messages told or asked, and whether the
 * dialog is still open. Fixture prepares the game, starts recording the view and opens the dialog,
 * so a test begins with an empty name box. Answers to the overwrite question are queued before the
 * name is entered, because the dialog asks while the Return key is being handled. Expected file
 * contents come from WriteSavedGame on the live state, so the byte format itself is not checked
 * here. The failure tests share one rule: the old file stays as it was and the dialog stays open.
 */
#include "saves/save_dialog.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <csignal>

#include "saves/save_texts.h"
#include "saves/saved_game.h"
#include "screens/main_map_window.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

using Icon = Messages::Icon;

// A turn already under way: debt, one move used up and two attacks still open. The negative money
// and the partly used turn make the file differ from that of a fresh game.
void SetUpGame(GameState& s) {
  s.PlayerCount = 2;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  testing::Give(s, 5, 0, 10, 2, true);
  testing::Give(s, 8, 1, 5);
  s.Players[0].Money = -40;
  s.Players[0].MovesLeft = 1;
  s.Players[0].AttacksLeft = 2;
  s.Players[0].FirstTurn = false;
}

// The bytes a save of this state must hold. It reads the state at the moment of the call, so a
// test that changes the game afterwards has to keep its own copy of the old file.
QByteArray Bytes(const GameState& s) {
  return QByteArray::fromStdString(WriteSavedGame(s));
}

}  // namespace

class SaveDialogTest : public QObject {
  Q_OBJECT

 private:
  // One open dialog over its own session. Members are built in the order they stand, so `view` can
  // refer into `test`.
  struct Fixture {
    testing::TestSession test;
    testing::RecordingView& view = test.view;
    // A QPointer turns null when the dialog destroys itself, so the deletes in Open and in the
    // destructor cannot hit an object that is already gone.
    QPointer<SaveDialog> dialog;

    Fixture() {
      SetUpGame(test.state());
      test.RecordView();
      Open();
    }
    // The body of a destructor runs before the members are destroyed, so the dialog goes while the
    // session it refers to still exists.
    ~Fixture() { delete dialog; }
    // Replaces the dialog by a new one. A second save needs this because a successful save closes
    // the dialog; deleting a null pointer does nothing, which covers the first call.
    void Open() {
      delete dialog;
      dialog = new SaveDialog(test.session, nullptr);
      dialog->ShowCentred();
    }
    QLineEdit* Box() { return dialog->findChild<QLineEdit*>("txtSave"); }
    // Clears the box first, since a refused name stays in it. The name then goes in key by key, so
    // the box's own length limit applies as it would for a player.
    void SaveAs(const char* name) {
      Box()->clear();
      QTest::keyClicks(Box(), name);
      QTest::keyClick(Box(), Qt::Key_Return);
    }
    QString Path(const char* file) { return QDir(test.saves.path()).filePath(file); }
    // A file that cannot be opened gives an empty array, which differs from the bytes of a written
    // game, so a missing save fails the comparisons with Bytes.
    QByteArray Read(const char* file) {
      QFile f(Path(file));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a leftover whose name begins with a dot would show. QDir
    // sorts by name, which is why the expected lists put .chronicle before .tns.
    QStringList Files() { return QDir(test.saves.path()).entryList(QDir::Files | QDir::Hidden); }
  };

 private slots:
  void savesUnderTheTrimmedLowerCaseName() {
    Fixture f;
    QCOMPARE(f.dialog->objectName(), QStringLiteral("frmSave"));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Tarnovia - Save Game"));
    QVERIFY(f.Box()->text().isEmpty());
    QTest::keyClicks(f.Box(), " Europe ");
    // The picture has to be taken before Return, which closes the dialog.
    testing::SaveShot(f.dialog, QStringLiteral("save_dialog"));
    QTest::keyClick(f.Box(), Qt::Key_Return);
    // The save puts a .chronicle file beside the .tns file. Comparing the whole listing also shows
    // that no temporary file is left.
    QCOMPARE(f.Files(),
             (QStringList{QStringLiteral("europe.chronicle"), QStringLiteral("europe.tns")}));
    QCOMPARE(f.Read("europe.tns"), Bytes(f.test.state()));
    QCOMPARE(f.test.messages.told.size(), std::size_t{1});
    QCOMPARE(f.test.messages.LastTold(), std::string("Game 'europe.tns' properly saved."));
    QVERIFY(f.test.messages.told.back().icon == Icon::Information);
    QVERIFY(f.test.messages.asked.empty());
    // Saved and closed: play goes on with the command bar back.
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.view.Commands().Has(Command::Save));
    QVERIFY(f.view.Commands().Has(Command::Attack));
  }

  // Thirteen letters are typed and twelve stay: the final "m" is dropped by the box. Clicking
  // lblGo must then save just as Return does.
  void aFullBoxIsAName() {
    Fixture f;
    QTest::keyClicks(f.Box(), "abcdefghijklm");
    QCOMPARE(f.Box()->text(), QStringLiteral("abcdefghijkl"));
    QTest::mouseClick(f.dialog->findChild<QWidget*>("lblGo"), Qt::LeftButton);
    QCOMPARE(f.Files(), (QStringList{QStringLiteral("abcdefghijkl.chronicle"),
                                     QStringLiteral("abcdefghijkl.tns")}));
  }

  // Each row gives a name and the message it must bring. The names with a slash fit in the twelve
  // characters of the box ("sub/../../w" has eleven), so they reach the name check uncut.
  void refusedNamesWriteNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString empty =
        QStringLiteral("Enter an identifiable game name to open at a later time.");
    const QString bad = QStringLiteral(
        "A game name cannot hold \\ / : * ? \" < > | or control characters.\r"
        "Choose a different name and try again.");
    QTest::newRow("empty") << "" << empty;
    QTest::newRow("only blanks") << "   " << empty;
    QTest::newRow("up a folder") << "sub/../../w" << bad;
    QTest::newRow("into a folder") << "sub/war" << bad;
    QTest::newRow("pattern") << "*" << bad;
    QTest::newRow("hidden file")
        << ".war"
        << QStringLiteral(
               "A game name cannot begin with a dot.\rChoose a different name and try again.");
  }
  void refusedNamesWriteNothing() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture f;
    // With a real folder "sub", the paths "sub/war" and "sub/../../w" would resolve on disk.
    // Without it a save could fail merely because the folder is missing, and the test would not
    // show that the name was refused.
    QDir(f.test.saves.path()).mkdir(QStringLiteral("sub"));
    f.SaveAs(name.toUtf8().constData());
    QCOMPARE(QString::fromStdString(f.test.messages.LastTold()), message);
    QVERIFY(f.test.messages.told.back().icon == Icon::Exclamation);
    QVERIFY(f.Files().isEmpty());
    // Files() leaves out folders, so this second listing takes them in: nothing but the "sub" made
    // above may be there.
    QVERIFY(QDir(f.test.saves.path())
                .entryList({QStringLiteral("*")},
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
            QStringList{QStringLiteral("sub")});
    QVERIFY(QDir(f.Path("sub")).isEmpty());
    QVERIFY(f.dialog->isVisible());
    // The refused name stays as typed, outer blanks included, so the player can correct it.
    QCOMPARE(f.Box()->text(), name);
  }

  void theSameNameAsksBeforeOverwriting() {
    Fixture f;
    f.SaveAs("Alpha");
    const QByteArray first = f.Read("alpha.tns");
    // The money goes from -40 to 77, so the old and the new file differ and the comparisons below
    // can tell which one is on disk.
    f.test.state().Players[0].Money = 77;
    f.Open();

    // Capitals and outer blanks reach the same file; "No" keeps it.
    f.test.messages.answers = {false};
    f.SaveAs(" ALPHA");
    // One question in total: the first save, to a name not yet in use, asked nothing.
    QCOMPARE(f.test.messages.asked.size(), std::size_t{1});
    QCOMPARE(f.test.messages.LastAsked(),
             std::string("Saved game already exists...\rWould you like to overwrite this file?"));
    QVERIFY(f.test.messages.asked.back().icon == Icon::None);
    QCOMPARE(f.test.messages.LastTold(),
             std::string("Game not saved...\rChoose a different name and try again."));
    QVERIFY(f.test.messages.told.back().icon == Icon::Information);
    QCOMPARE(f.Read("alpha.tns"), first);
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.Box()->text(), QStringLiteral(" ALPHA"));

    // "Yes" replaces it with the game as it is now.
    f.test.messages.answers = {true};
    // The name is still in the box after the "No", so Return alone tries again.
    QTest::keyClick(f.Box(), Qt::Key_Return);
    QCOMPARE(f.Read("alpha.tns"), Bytes(f.test.state()));
    QCOMPARE(f.test.messages.LastTold(), std::string("Game 'alpha.tns' properly saved."));
    QCOMPARE(f.Files(),
             (QStringList{QStringLiteral("alpha.chronicle"), QStringLiteral("alpha.tns")}));
    QVERIFY(!f.dialog->isVisible());
  }

  // A write that fails half way must not cost the player the earlier game. The save is made to
  // fail by a limit on file size, which needs no full disk.
  void aFullDiskKeepsTheOldGameAndTheDialog() {
    Fixture f;
    f.SaveAs("keep");
    const QByteArray old = f.Read("keep.tns");
    f.test.state().Players[0].Money = 500;
    f.Open();

    // No file may grow past 1 KB: the new game does not fit.
    std::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which ends the process unless it is ignored; ignored,
    // the write fails with an error instead. The two-player file is too long for 1024 bytes: its
    // 40 free territories alone take 36 bytes each, 1440 in all.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The soft limit alone is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    f.test.messages.answers = {true};
    f.SaveAs("keep");
    // The limit is lifted before the checks, because a failing QVERIFY or QCOMPARE returns at once
    // and would leave it in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(QString::fromStdString(f.test.messages.LastTold())
                .startsWith(QStringLiteral("Game 'keep.tns' could not be saved.\r")));
    QVERIFY(f.test.messages.told.back().icon == Icon::Exclamation);
    QCOMPARE(f.Read("keep.tns"), old);
    QCOMPARE(f.Files(),
             (QStringList{QStringLiteral("keep.chronicle"), QStringLiteral("keep.tns")}));
    QVERIFY(f.dialog->isVisible());
  }

  // The folder loses its write permission, which bars creating, renaming or removing entries in
  // it, while keep.tns keeps its own permissions. A save that wrote straight into the old file
  // would go through and fail the checks.
  void aReadOnlyFolderKeepsTheOldGameAndTheDialog() {
    Fixture f;
    f.SaveAs("keep");
    const QByteArray old = f.Read("keep.tns");
    f.test.state().Players[0].Money = 500;
    f.Open();
    QFile::setPermissions(f.test.saves.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Root may write whatever the permission bits say. The save is then not tried, and the test is
    // skipped below.
    const bool stillWritable =
        access(QFile::encodeName(f.test.saves.path()).constData(), W_OK) == 0;
    if (!stillWritable) {
      f.test.messages.answers = {true};
      f.SaveAs("keep");
    }
    // Permissions come back before the skip and the checks, as both can leave the function and the
    // temporary folder must stay removable.
    QFile::setPermissions(f.test.saves.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (stillWritable) QSKIP("permissions do not bind this user (root)");
    QVERIFY(QString::fromStdString(f.test.messages.LastTold())
                .startsWith(QStringLiteral("Game 'keep.tns' could not be saved.")));
    QCOMPARE(f.Read("keep.tns"), old);
    QVERIFY(f.dialog->isVisible());
  }

  // Goes the whole way from the map: the V key opens the dialog, which takes the command bar away,
  // and a successful save gives it back.
  void savingFromTheMainMapGivesTheCommandBarBack() {
    testing::TestSession test;
    SetUpGame(test.state());
    test.state().GameLoaded = true;
    test.session.SetCommandWindow(Command::Save, [](GameSession& s, QWidget* parent) -> QWidget* {
      return new SaveDialog(s, parent);
    });
    MainMapWindow* map = test.session.OpenMainMap();
    QTest::keyClick(map, Qt::Key_V);
    // Watches the dialog without owning it; the check for null below relies on that.
    QPointer<QWidget> dialog = map->openDialog();
    QVERIFY(dialog && dialog->objectName() == QStringLiteral("frmSave"));
    QVERIFY(!map->CommandLabel(Command::Save)->isEnabled());
    auto* box = dialog->findChild<QLineEdit*>("txtSave");
    QTest::keyClicks(box, "Midturn");
    QTest::keyClick(box, Qt::Key_Return);
    // The dialog is destroyed in a later pass of the event loop, so the check keeps the loop
    // running until the pointer turns null.
    QTRY_VERIFY(!dialog);
    QVERIFY(map->CommandLabel(Command::Save)->isEnabled());
    QVERIFY(map->CommandLabel(Command::Attack)->isEnabled());

    QFile file(QDir(test.saves.path()).filePath("midturn.tns"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SavedGameRead read = ReadSavedGame(file.readAll().toStdString());
    QVERIFY(read.Game);
    GameState saved = *read.Game;
    // The file does not store GameLoaded, so a read game has it false. It is set here to match the
    // running game before the two are compared.
    saved.GameLoaded = true;
    QVERIFY(saved == test.state());
    delete map;
  }

  // Saving over a symbolic link must put a real file in the link's place. Writing through the link
  // would change a file outside the saves folder, or create one there.
  void aLinkIsReplacedAndWhatItLedToStays() {
    Fixture f;
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath("notes.txt");
    {
      // The inner scope closes the file, so its text is on disk before the link is used.
      QFile file(outside);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("not a game\n");
    }
    QVERIFY(QFile::link(outside, f.Path("away.tns")));
    // The target "none" does not exist. A plain existence test follows links and would report this
    // name as free.
    QVERIFY(QFile::link(QDir(elsewhere.path()).filePath("none"), f.Path("nowhere.tns")));

    // A link counts as an old game, even one leading nowhere.
    for (const char* name : {"away", "nowhere"}) {
      f.Open();
      f.test.messages.answers = {true};
      f.SaveAs(name);
      QCOMPARE(f.test.messages.LastAsked(), OverwriteQuestion());
      const QString path = f.Path((std::string(name) + ".tns").c_str());
      QVERIFY(!QFileInfo(path).isSymLink());
      QCOMPARE(f.Read((std::string(name) + ".tns").c_str()), Bytes(f.test.state()));
    }
    QCOMPARE(f.test.messages.asked.size(), std::size_t{2});
    QCOMPARE(f.Files(),
             (QStringList{"away.chronicle", "away.tns", "nowhere.chronicle", "nowhere.tns"}));
    // Still notes.txt alone: saving over the second link did not create "none" in the other
    // folder.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"notes.txt"});
    QFile file(outside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a game\n"));
  }

  // A pipe matters because opening one can block until the other end is opened, which would hang
  // the dialog.
  void aNameHeldByWhatIsNotAFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("folder") << "folder";
  }
  void aNameHeldByWhatIsNotAFileIsRefused() {
    QFETCH(QString, kind);
    Fixture f;
    const QByteArray path = QFile::encodeName(f.Path("z.tns"));
    if (kind == "pipe") {
      QCOMPARE(mkfifo(path.constData(), 0600), 0);
    } else {
      QVERIFY(QDir(f.test.saves.path()).mkdir("z.tns"));
    }
    // A "Yes" is ready although no question may come. If the dialog did ask, it would go on to
    // overwrite, and the checks below would show it.
    f.test.messages.answers = {true};
    f.SaveAs("z");
    QVERIFY(f.test.messages.asked.empty());
    QCOMPARE(f.test.messages.LastTold(),
             std::string("Game 'z.tns' could not be saved.\r"
                         "Something that is not a saved game already has this name."));
    QVERIFY(f.test.messages.told.back().icon == Icon::Exclamation);
    QVERIFY(f.dialog->isVisible());
    // lstat looks at the entry itself, so this shows that the pipe or folder is still there and
    // still of the same kind.
    struct stat info {};
    QCOMPARE(lstat(path.constData(), &info), 0);
    QVERIFY(kind == "pipe" ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode));
  }

  void escapeClosesWithoutSaving() {
    Fixture f;
    QTest::keyClicks(f.Box(), "war");
    QTest::keyClick(f.Box(), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.Files().isEmpty());
    QVERIFY(f.test.messages.told.empty());
    QVERIFY(f.view.Commands().Has(Command::Save));
  }
};

}  // namespace tarnovia

// QTEST_MAIN creates the QApplication that widgets need and runs the private slots as tests. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tarnovia::SaveDialogTest)
#include "save_dialog_test.moc"
