/*
 * Runs the load dialog against real files, from the title screen's load command to the main map
 * that takes over. Each test builds a fixture that writes saved games, opens the title screen and
 * lets it open the dialog, then works the dialog through its labels, list and close box. The
 * results are read from the session's state, the recorded messages, the folder and the windows
 * still alive. Files must be in place before the dialog opens, because it reads the list then;
 * tests that change the folder's contents later close and reopen it.
 */
#include "saves/load_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include "flow/title_screen.h"
#include "saves/saved_game.h"
#include "screens/main_map_window.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

// Bob, the second of three players, saved in the middle of his first turn.
GameState SavedMidTurn() {
  // The tests compare the loaded state with this one as a whole, so the debt of 15, the single
  // move left and the computer player all have to survive writing and reading.
  GameState s = testing::NewGame(3);
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  s.Players[2].Name = "CompPlayer3";
  s.Players[2].IsComputer = true;
  testing::Give(s, 5, 0, 10, 2, true);
  testing::Give(s, 8, 1, 7, 1, true, true);
  testing::Give(s, 9, 1, 3);
  testing::Give(s, 30, 2, 12);
  s.Players[1].Money = -15;
  s.Players[1].MovesLeft = 1;
  s.Players[1].AttacksLeft = 2;
  s.CurrentPlayer = 1;
  return s;
}

// Hidden windows are passed over: a dialog that was just closed can still exist under the same
// name until its deletion is processed, and a test that reopens the dialog wants the new one.
QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  }
  return nullptr;
}

}  // namespace

class LoadDialogTest : public QObject {
  Q_OBJECT

 private:
  // The title screen's "Load Game" with saved games in a temporary folder.
  struct Fixture {
    testing::TestSession test;
    // These pointers turn null when their window is destroyed, which is how the tests tell a
    // window that is merely hidden from one that has been freed.
    QPointer<TitleScreen> title;
    QPointer<LoadDialog> dialog;

    explicit Fixture(const QStringList& files = {}) {
      for (const QString& file : files) Put(file, WriteSavedGame(SavedMidTurn()));
      // The hook has to be set before LoadGame below, which opens the dialog through it. It
      // captures this, so a fixture must stay where it was built.
      test.session.OpenLoadDialog = [this](QWidget* t) { OpenLoadDialog(test.session, t); };
      title = new TitleScreen(test.session);
      title->setAttribute(Qt::WA_DeleteOnClose);
      title->ShowCentred();
      title->LoadGame();
      dialog = qobject_cast<LoadDialog*>(TopLevel("frmLoad"));
    }
    // The windows go first, since the session they were built on is a member and is destroyed
    // after this body. Deleting null does nothing, so a test may end with the dialog already freed
    // or without a map.
    ~Fixture() {
      delete dialog;
      delete title;
      delete test.session.mainMap();
    }
    void Put(const QString& file, const std::string& text) {
      QFile f(QDir(test.saves.path()).filePath(file));
      // A failed check leaves this helper only; the failure is recorded, but the calling test
      // carries on.
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(text.data(), static_cast<qint64>(text.size()));
    }
    bool Exists(const char* file) { return QFile::exists(QDir(test.saves.path()).filePath(file)); }
    QListWidget* List() { return dialog->fileList(); }
    QStringList Listed() {
      QStringList names;
      for (int i = 0; i < List()->count(); ++i) names << List()->item(i)->text();
      return names;
    }
    void Select(const char* file) {
      const auto items = List()->findItems(QLatin1String(file), Qt::MatchExactly);
      QCOMPARE(items.size(), 1);
      List()->setCurrentItem(items.front());
    }
    void Click(int action) {
      QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("lblGo%1").arg(action)),
                        Qt::LeftButton);
    }
    // Closed windows delete themselves at the next turn of the event loop.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  };

 private slots:
  void listsTheSavedGamesOfTheFolder() {
    // The names are given out of order to show that the list is sorted. The text file lacks the
    // .tns ending and the last name starts with a dot, so two of the four remain.
    Fixture f({"war.tns", "alpha.tns", "notes.txt", ".hidden.tns"});
    QDir(f.test.saves.path()).mkdir(QStringLiteral("folder.tns"));
    f.dialog->CallLoad(LoadDialog::DeleteAction);  // nothing selected: nothing happens...
    QVERIFY(f.test.messages.asked.empty());
    QVERIFY(f.dialog);
    QVERIFY(f.title && !f.title->isVisible());
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Tarnovia - Load Game"));
    QCOMPARE(f.Listed(), (QStringList{"alpha.tns", "war.tns"}));
    QCOMPARE(f.dialog->findChild<QWidget*>("lblGo0")->property("text").toString(),
             QStringLiteral("Load Game"));
    f.Select("war.tns");
    testing::SaveShot(f.dialog, QStringLiteral("load_dialog"));
  }

  void theAutosaveIsListedAndLoadsLikeAnyGame() {
    Fixture f({"autosave - last turn.tns", "war.tns", "alpha.tns"});
    QCOMPARE(f.Listed(), (QStringList{"alpha.tns", "autosave - last turn.tns", "war.tns"}));
    f.Select("autosave - last turn.tns");
    testing::SaveShot(f.dialog, QStringLiteral("load_dialog_autosave"));
    f.Click(LoadDialog::LoadAction);
    f.Settle();
    // Loading gives back what was written except for GameLoaded, which it sets itself.
    GameState expected = SavedMidTurn();
    expected.GameLoaded = true;
    QVERIFY(f.test.state() == expected);
    QCOMPARE(f.test.session.mainMap()->windowTitle(), QStringLiteral("Tarnovia - Bob's turn"));
    f.test.state().GameOver = true;
  }

  void leftoversOfAKilledSaveAreCleared() {
    const QString leftover = QStringLiteral("war.tns.ZIZwnu");
    // Each name misses the leftover's pattern, or its age, in one way: five characters after the
    // last dot instead of six, a hyphen among the six, a base name not ending in .tns, a recent
    // change, and no suffix at all.
    const QStringList kept = {"war.tns.ZIZwn", "war.tns.ZIZ-nu", "notes.txt.ZIZwnu",
                              "war.tns.fresh1", "war.tns"};
    // Lends its temporary folder to the fixture below and is declared first, so the folder
    // outlives the dialog that reads it.
    testing::TestSession setUp;
    const QDir folder(setUp.saves.path());
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& name : kept + QStringList{leftover}) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(WriteSavedGame(SavedMidTurn()).c_str());
      // Buffered data written after the time is set would make the file look new again, so it goes
      // to disk first.
      file.flush();
      // One still being written: touched a moment ago.
      if (name != "war.tns.fresh1")
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // A link named like one is not the writer's and stays.
    QVERIFY(QFile::link(folder.filePath("war.tns"), folder.filePath("link.tns.ZIZwnu")));

    Fixture f;
    // The fixture's first dialog has already read its own empty folder. The switch takes effect
    // when the dialog is opened again, and that opening both clears the leftover and fills the
    // list.
    f.test.session.SetSavesFolder(folder.path());
    f.dialog->close();
    f.Settle();
    f.title->LoadGame();
    f.dialog = qobject_cast<LoadDialog*>(TopLevel("frmLoad"));
    QVERIFY(f.dialog);
    QCOMPARE(f.Listed(), QStringList{"war.tns"});
    QStringList left = folder.entryList(QDir::Files | QDir::System);
    left.sort();
    QStringList expected = kept + QStringList{"link.tns.ZIZwnu"};
    expected.sort();
    QCOMPARE(left, expected);
  }

  void anEmptyFolderGivesAnEmptyListThatDoesNothing() {
    Fixture f;
    QCOMPARE(f.List()->count(), 0);
    f.Click(LoadDialog::LoadAction);
    f.Click(LoadDialog::DeleteAction);
    QTest::keyClick(f.List(), Qt::Key_Return);
    // Escape must not close the dialog either; it is still expected to be visible afterwards.
    QTest::keyClick(f.List(), Qt::Key_Escape);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(f.test.messages.told.empty() && f.test.messages.asked.empty());
    QVERIFY(!f.test.session.mainMap());
  }

  void loadingResumesTheGameOnTheMainMap() {
    Fixture f({"midturn.tns"});
    f.Select("midturn.tns");
    f.Click(LoadDialog::LoadAction);
    // This frees any window whose deletion is already pending. That both pointers are still set
    // further down shows that the deletion waits for the map.
    f.Settle();

    GameState expected = SavedMidTurn();
    expected.GameLoaded = true;
    QVERIFY(f.test.state() == expected);
    QVERIFY(f.test.messages.told.empty());
    MainMapWindow* map = f.test.session.mainMap();
    QVERIFY(map && map->isVisible());
    QCOMPARE(map->windowTitle(), QStringLiteral("Tarnovia - Bob's turn"));
    // Bob has not ended a turn yet, so he may not attack.
    QVERIFY(map->CommandLabel(Command::Buy)->isEnabled());
    QVERIFY(!map->CommandLabel(Command::Attack)->isEnabled());
    // The title screen and the dialog are gone from the screen at once, and freed once the map
    // has been painted, so that the player does not wait for it.
    QVERIFY(f.title && !f.title->isVisible());
    QVERIFY(f.dialog && !f.dialog->isVisible());
    // Keeps the event loop running until both are gone, and fails if that takes too long.
    QTRY_VERIFY(!f.title && !f.dialog);
  }

  void aDoubleClickLoads() {
    Fixture f({"war.tns"});
    const QRect item = f.List()->visualItemRect(f.List()->item(0));
    // The item's rectangle is in viewport coordinates, so the mouse events go to the viewport and
    // not to the list itself.
    QTest::mouseClick(f.List()->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(f.List()->viewport(), Qt::LeftButton, {}, item.center());
    // The load comes with the release that ends the double click.
    QVERIFY(!f.test.state().GameLoaded);
    QTest::mouseRelease(f.List()->viewport(), Qt::LeftButton, {}, item.center());
    f.Settle();
    QVERIFY(f.test.state().GameLoaded);
    QVERIFY(f.test.session.mainMap());
    QTRY_VERIFY(!f.dialog);
  }

  void aDamagedGameIsRefusedAndTheDialogStays() {
    Fixture f;
    // Cutting the text after 1000 characters leaves a valid beginning, so reading fails at the
    // missing end and the message gives that as the reason.
    f.Put("broken.tns", WriteSavedGame(SavedMidTurn()).substr(0, 1000));
    f.dialog->CallLoad(LoadDialog::CancelAction + 1);  // no such action
    f.dialog->close();
    f.title->LoadGame();  // the list is read when the dialog opens
    f.dialog = qobject_cast<LoadDialog*>(TopLevel("frmLoad"));
    // A full copy, to show that a refused load changes nothing in the running game, not even the
    // part that could be read.
    const GameState before = f.test.state();
    f.Select("broken.tns");
    f.Click(LoadDialog::LoadAction);
    QCOMPARE(f.test.messages.told.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f.test.messages.LastTold())
                .startsWith(QStringLiteral("The saved game broken.tns is damaged and was not "
                                           "loaded.\rThe file ends too early")));
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(!f.title->isVisible());
    QVERIFY(!f.test.session.mainMap());
  }

  void aGameRemovedMeanwhileIsIgnored() {
    Fixture f({"gone.tns"});
    f.Select("gone.tns");
    // The dialog has already listed the file, so its row is still there to be loaded when the file
    // no longer is.
    QFile::remove(QDir(f.test.saves.path()).filePath("gone.tns"));
    const GameState before = f.test.state();
    f.Click(LoadDialog::LoadAction);
    QVERIFY(f.test.messages.told.empty());
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
  }

  void deletingAsksAndRemovesOnlyThatGame() {
    Fixture f({"alpha.tns", "beta.tns"});
    f.Select("alpha.tns");
    f.test.messages.answers = {false};
    f.Click(LoadDialog::DeleteAction);
    QCOMPARE(f.test.messages.LastAsked(),
             std::string("Are you sure you want to delete the game alpha.tns?"));
    QCOMPARE(f.test.messages.asked.back().title, std::string("Confirm Delete"));
    QVERIFY(f.Exists("alpha.tns"));
    QCOMPARE(f.Listed(), (QStringList{"alpha.tns", "beta.tns"}));

    // The game is not selected again: after a refusal the selection has to be kept for the second
    // click to ask about the same file.
    f.test.messages.answers = {true};
    f.Click(LoadDialog::DeleteAction);
    QVERIFY(!f.Exists("alpha.tns"));
    QVERIFY(f.Exists("beta.tns"));
    QCOMPARE(f.Listed(), QStringList{"beta.tns"});
    QVERIFY(f.test.messages.told.empty());
    QVERIFY(f.dialog->isVisible());
  }

  void cancelGoesBackToTheTitleScreen_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("the window's close box") << true;
  }
  void cancelGoesBackToTheTitleScreen() {
    QFETCH(bool, closeBox);
    Fixture f({"war.tns"});
    const int typed = f.title->TypedCount();
    f.Select("war.tns");
    const GameState before = f.test.state();
    if (closeBox) {
      f.dialog->close();
    } else {
      f.Click(LoadDialog::CancelAction);
    }
    f.Settle();
    QVERIFY(!f.dialog);
    // The pointer still being set proves that this is the window the fixture made, hidden
    // meanwhile and shown again.
    QVERIFY(f.title && f.title->isVisible());
    QCOMPARE(f.title->TypedCount(), typed);  // the same title screen, not a new one
    QVERIFY(f.test.state() == before);
    QVERIFY(f.Exists("war.tns"));
  }
};

}  // namespace tarnovia

// Private slots run as tests, except those ending in _data, which supply the rows for the slot
// they are named after.
QTEST_MAIN(tarnovia::LoadDialogTest)
#include "load_dialog_test.moc"
