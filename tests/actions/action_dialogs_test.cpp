/*
 * Drives the five action dialogs with simulated key presses and mouse clicks, and checks what they
 * leave in the game state, the recorded messages and the recording view. The case tables name a
 * dialog by its position in Dialogs; each _data slot turns table rows into QtTest rows that carry
 * an index, and the test slot looks the case up again. A new Fixture per row sets up the board,
 * starts recording and only then opens the dialog, so no row sees what another one did.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/attack_dialog.h"
#include "actions/buy_dialog.h"
#include "actions/dialog_boards.h"
#include "actions/sell_dialog.h"
#include "actions/transport_dialog.h"
#include "actions/upgrade_dialog.h"
#include "screens/label_button.h"
#include "support/test_session.h"

// What every action dialog has in common, one table row per dialog: how it opens, that Enter in
// its boxes makes the action, that a refusal keeps the dialog as typed, and that Escape closes it
// without a change.

namespace tarnovia {
namespace {

// A box's typed text, or a label's caption.
struct Typed {
  const char* box;
  const char* text;
};

// Gives every dialog constructor the same plain function signature, so the table can hold it as a
// pointer. The window has no parent, so the caller must delete it; Fixture does so through its
// unique_ptr.
template <typename Window>
GameWindow* Open(GameSession& session) {
  return new Window(session, nullptr);
}

struct Dialog {
  const char* window;
  const char* title;
  // A plain function pointer. AttackBoard can also take a bomb flag, so its row wraps it in a
  // captureless lambda to fit.
  void (*board)(GameState&);
  GameWindow* (*open)(GameSession&);
  std::vector<const char*> boxes;
  // Captions that carry the game's prices and names.
  std::vector<Typed> captions;
};

const Dialog Dialogs[] = {
    {"frmBuy",
     "Tarnovia - Buy",
     testing::BuyBoard,
     Open<BuyDialog>,
     {"txtC1", "txtTroops", "txtTanks", "txtOil"},
     {{"lbl3", "Territory # with Factory:"},
      {"lbl4", "Number of Troops($10):"},
      {"lbl5", "Number of Tanks($40):"},
      {"lbl6", "Barrels of Oil($1/3):"}}},
    {"frmSell",
     "Tarnovia - Sell",
     testing::SellBoard,
     Open<SellDialog>,
     {"txtC1", "txtTroops", "txtTanks", "txtOil"},
     {{"lbl3", "Territory #:"},
      {"lbl4", "Number of Troops($7):"},
      {"lbl5", "Number of Tanks($30):"},
      {"lbl6", "Barrels of Oil($1/3):"}}},
    {"frmTransport",
     "Tarnovia - Transport",
     testing::TransportBoard,
     Open<TransportDialog>,
     {"txtC1", "txtC2", "txtTroops", "txtTanks"},
     {{"lbl3", "Original territory #:"},
      {"Label1", "Resulting territory #:"},
      {"lbl4", "Number of Troops:"},
      {"lbl5", "Number of Tanks:"}}},
    {"frmAttack",
     "Tarnovia - Attack",
     [](GameState& s) { testing::AttackBoard(s); },
     Open<AttackDialog>,
     {"txtC1", "txtC2", "txtTroops", "txtTanks", "txtN"},
     {{"lbl3", "Attacking territory #:"},
      {"Label1", "Defending territory #:"},
      {"lbl4", "Number of Troops:"},
      {"lbl5", "Number of Tanks:"}}},
    {"frmUpgrade",
     "Tarnovia - Upgrade",
     testing::UpgradeBoard,
     Open<UpgradeDialog>,
     {"txtC1", "txtC2"},
     {{"lblP1", "$180"}, {"lblP2", "$100"}}},
};
// Positions in Dialogs, in the same order as its rows. The case tables store these values, so
// adding or moving a row there means changing this list too.
enum { Buy, Sell, Transport, Attack, Upgrade };

// A dialog opened over its board, showing into a recording view.
struct Fixture {
  // Declared before the dialog, so it is destroyed after it: the dialog works on this session
  // until it is gone.
  testing::TestSession test;
  testing::RecordingView& view = test.view;
  std::unique_ptr<GameWindow> dialog;

  explicit Fixture(const Dialog& d, bool firstTurn = false) {
    d.board(test.state());
    if (firstTurn) test.state().Players[0].FirstTurn = true;
    test.RecordView();
    dialog.reset(d.open(test.session));
    dialog->ShowCentred();
  }
  // Gives null when no line edit has that name; Press relies on this to tell a box from a
  // label-button.
  QLineEdit* Box(const char* name) { return dialog->findChild<QLineEdit*>(name); }
  QString Text(const char* label) { return dialog->findChild<QLabel*>(label)->text(); }
  // Keys are added to whatever a box already holds, so the text matches the table only because the
  // boxes open empty.
  void Type(const std::vector<Typed>& entries) {
    for (const Typed& e : entries) QTest::keyClicks(Box(e.box), e.text);
  }
  // Enter in a box, or a click on a label-button.
  void Press(const char* name) {
    if (QLineEdit* box = Box(name)) {
      QTest::keyClick(box, Qt::Key_Return);
    } else {
      QTest::mouseClick(dialog->findChild<LabelButton*>(name), Qt::LeftButton);
    }
  }
};

struct Made {
  int dialog;
  std::vector<Typed> typed;
  // Each box named here becomes a test row of its own with a new board, so the Buy case is played
  // four times.
  std::vector<const char*> enterIn;
  // Also sets how often the command bar is expected to change: not at all when the dialog stays,
  // once when it closes.
  bool staysOpen;
  // Empty when the action must not show a report.
  std::optional<std::string> reportTitle;
  std::vector<std::string> sounds;
  void (*checks)(Fixture&);
  // Queues the random draws of a battle before anything is typed; null where a case queues none.
  void (*draws)(testing::TestSession&) = nullptr;
};

const Made MadeCases[] = {
    {Buy,
     {{"txtC1", "7"}, {"txtTroops", "5"}, {"txtOil", "10"}},
     {"txtC1", "txtTroops", "txtTanks", "txtOil"},
     false,
     "Tarnovia - Buy",
     {},
     [](Fixture& f) {
       // Five troops at $10 make $50. Ten barrels at three for $1 come to $3 in whole dollars,
       // which pays for nine, so nine are bought. The $53 leaves 447 of the 500 the player had.
       QCOMPARE(f.view.LastReport().Body,
                std::string("You bought 5 Troops for $50 in Midwest USA.\r"
                            "You bought 9 oil barrels for $3.\r\r        Total spent: $53"));
       QCOMPARE(f.test.state().Players[0].Money, i16{447});
       QCOMPARE(f.view.Commands(), CommandSet::All());
     }},
    {Sell,
     {{"txtC1", "12"}, {"txtTroops", "4"}, {"txtOil", "8"}},
     {"txtTanks"},
     false,
     "Tarnovia - Sell",
     {},
     [](Fixture& f) {
       QCOMPARE(f.test.state().Players[0].Money, i16{130});
       QCOMPARE(f.test.state().Players[0].Oil, i16{2});
       QCOMPARE(f.view.Commands(), CommandSet::All());
     }},
    {Transport,
     {{"txtC1", "6"}, {"txtC2", "2"}, {"txtTroops", "4"}, {"txtTanks", "1"}},
     {"txtC1", "txtC2", "txtTroops", "txtTanks"},
     true,
     std::nullopt,
     {},
     [](Fixture& f) {
       const GameState& s = f.test.state();
       // Entries count territories from 1 and the array from 0, so "2" in txtC2 is Territories[1].
       QCOMPARE(s.Territories[1].Owner, i16{0});
       QCOMPARE(s.Territories[1].Troops, i16{4});
       QCOMPARE(s.Territories[1].Tanks, i16{1});
       QCOMPARE(s.Players[0].MovesLeft, i16{1});
       QCOMPARE(f.Text("lblA"), QStringLiteral("Move to Vancouver Territory was successful."));
       // The territory numbers stay for the next move, the counts are emptied.
       QCOMPARE(f.Box("txtC1")->text(), QStringLiteral("6"));
       QCOMPARE(f.Box("txtC2")->text(), QStringLiteral("2"));
       QVERIFY(f.Box("txtTroops")->text().isEmpty());
       QVERIFY(f.Box("txtTanks")->text().isEmpty());
     }},
    {Attack,
     {{"txtC1", "6"}, {"txtC2", "9"}, {"txtTroops", "5"}, {"txtTanks", "1"}},
     {"txtC1", "txtC2", "txtTroops", "txtTanks"},
     false,
     "Tarnovia - Battle Results",
     {"GUN"},
     [](Fixture& f) {
       const GameState& s = f.test.state();
       QCOMPARE(s.Territories[8].Owner, i16{0});
       // Both queued draws are 0 and hit the defender, so the five troops and one tank sent all
       // arrive.
       QCOMPARE(s.Territories[8].Troops, i16{5});
       QCOMPARE(s.Territories[8].Tanks, i16{1});
       QCOMPARE(s.Players[0].AttacksLeft, i16{1});
       QCOMPARE(f.view.LastReport().Heading,
                std::string("The battle was successful... you now have control of Mexico."));
     },
     [](testing::TestSession& t) { t.random->Push(0, 0); }},  // two hits on Mexico's troops
    {Attack,
     {{"txtN", "35"}},
     {"txtN"},
     false,
     "Tarnovia - Nuclear Strike Results",
     {"EXPLODE"},
     [](Fixture& f) {
       const GameState& s = f.test.state();
       QCOMPARE(s.Territories[34].Troops, i16{4});
       QCOMPARE(s.Territories[34].Tanks, i16{3});
       QVERIFY(!s.Players[0].HasNuke);
       // The battle case leaves 1 attack on the same board, so 2 here shows that a strike uses up
       // the bomb but not an attack.
       QCOMPARE(s.Players[0].AttacksLeft, i16{2});
     }},
    {Upgrade,
     {{"txtC1", "6"}, {"txtC2", "7"}},
     {"txtC1"},
     true,
     std::nullopt,
     {},
     [](Fixture& f) {
       QVERIFY(f.test.state().Territories[5].HasFactory);
       // Enter in txtC1 buys only the factory: $500 less $180 is $320. The territory typed in
       // txtC2 is not charged for, yet both boxes are emptied afterwards.
       QCOMPARE(f.Text("lblTop"),
                QStringLiteral("Factory built in Western USA.\nYou have $320 to spend."));
       QVERIFY(f.Box("txtC1")->text().isEmpty());
       QVERIFY(f.Box("txtC2")->text().isEmpty());
     }},
};

struct Refused {
  int dialog;
  std::vector<Typed> typed;
  // A box name gets Enter; lblAttack is no line edit, so its row goes through the click instead,
  // and both ways must refuse alike.
  const char* pressed;
  std::string message;
  // A line of the dialog that must still say what it said.
  std::optional<Typed> unchanged;
};

const Refused RefusedCases[] = {
    {Buy,
     {{"txtC1", "7"}, {"txtTroops", "abc"}},
     "txtOil",
     "The data you entered will not make a transaction.",
     std::nullopt},
    {Sell,
     {{"txtC1", "12"}, {"txtTroops", "11"}},
     "txtC1",
     "You cannot sell more Troops than you have in a territory.",
     std::nullopt},
    {Transport,
     {{"txtC1", "6"}, {"txtC2", "9"}, {"txtTroops", "4"}},
     "txtTroops",
     "You entered invalid transport data...\rCheck the validity of your move and try again.",
     Typed{"lblA", "You have 2 moves left this turn."}},
    {Attack,
     {{"txtC1", "6"}, {"txtC2", "9"}, {"txtTroops", "11"}},
     "lblAttack",
     "You are attacking with more troops than you have.",
     std::nullopt},
    {Attack, {{"txtN", "6"}}, "txtN", "You may not nuke your own territory.", std::nullopt},
    {Upgrade,
     {{"txtC2", "9"}},
     "txtC2",
     "The territory must be owned by you\rand not already have defense.",
     Typed{"lblTop", "You have $500 to spend."}},
};

struct Escaped {
  int dialog;
  std::vector<Typed> typed;
  const char* escapeIn;
  bool firstTurn;  // the bar comes back without Attack
};

// Only the Buy row sets the first turn, so it is the one that checks the bar without Attack.
const Escaped EscapedCases[] = {
    {Buy, {{"txtTroops", "5"}}, "txtTroops", true},
    {Sell, {{"txtTroops", "5"}}, "txtTroops", false},
    {Transport, {{"txtC1", "6"}, {"txtC2", "2"}, {"txtTroops", "4"}}, "txtTanks", false},
    {Attack, {{"txtC1", "6"}, {"txtC2", "9"}, {"txtTroops", "5"}}, "txtC2", false},
    {Upgrade, {}, "txtC1", false},
};

}  // namespace

// QtTest pairs a test with its rows by name alone, so renaming a slot means renaming its _data
// partner as well.
class ActionDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsNameAndEmptyBoxes_data() {
    // An index, because a column type must be known to Qt's meta-object system and the table
    // structs are not registered with it.
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(Dialogs)); ++i) {
      QTest::newRow(Dialogs[i].window) << i;
    }
  }
  void opensWithItsNameAndEmptyBoxes() {
    QFETCH(int, row);
    const Dialog& d = Dialogs[row];
    Fixture f(d);
    QCOMPARE(f.dialog->objectName(), QString::fromLatin1(d.window));
    QCOMPARE(f.dialog->windowTitle(), QString::fromLatin1(d.title));
    for (const char* box : d.boxes) QVERIFY2(f.Box(box)->text().isEmpty(), box);
    for (const Typed& c : d.captions) QCOMPARE(f.Text(c.box), QString::fromLatin1(c.text));
    QVERIFY(f.dialog->isVisible());
  }

  void enterInABoxMakesTheAction_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box");
    for (int i = 0; i < static_cast<int>(std::size(MadeCases)); ++i) {
      for (const char* box : MadeCases[i].enterIn) {
        QTest::addRow("%s %s", Dialogs[MadeCases[i].dialog].window, box) << i << QString(box);
      }
    }
  }
  void enterInABoxMakesTheAction() {
    QFETCH(int, row);
    QFETCH(QString, box);
    const Made& c = MadeCases[row];
    Fixture f(Dialogs[c.dialog]);
    if (c.draws) c.draws(f.test);
    f.Type(c.typed);
    QTest::keyClick(f.Box(box.toLatin1().constData()), Qt::Key_Return);
    QVERIFY(f.test.messages.told.empty());
    QCOMPARE(f.dialog->isVisible(), c.staysOpen);
    QCOMPARE(f.view.refreshes, 1);
    QCOMPARE(f.view.reports.size(), std::size_t{c.reportTitle ? 1u : 0u});
    if (c.reportTitle) QCOMPARE(f.view.LastReport().Title, *c.reportTitle);
    QCOMPARE(f.view.sounds, c.sounds);
    // A dialog that closes hands the bar back, once.
    QCOMPARE(f.view.commandChanges, c.staysOpen ? 0 : 1);
    // A QCOMPARE that fails inside the lambda returns from the lambda only, so these checks come
    // last, where nothing after them relies on their result.
    c.checks(f);
  }

  void aRefusalKeepsTheDialogAsTyped_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(RefusedCases)); ++i) {
      QTest::addRow("%s %s", Dialogs[RefusedCases[i].dialog].window, RefusedCases[i].pressed) << i;
    }
  }
  void aRefusalKeepsTheDialogAsTyped() {
    QFETCH(int, row);
    const Refused& c = RefusedCases[row];
    Fixture f(Dialogs[c.dialog]);
    // A copy taken before typing, so a change made by typing would show up as well as one made by
    // the refused action.
    const GameState before = f.test.state();
    f.Type(c.typed);
    f.Press(c.pressed);
    QCOMPARE(f.test.messages.told.size(), std::size_t{1});
    QCOMPARE(f.test.messages.LastTold(), c.message);
    QVERIFY(f.test.state() == before);
    QVERIFY(f.dialog->isVisible());
    for (const Typed& e : c.typed) QCOMPARE(f.Box(e.box)->text(), QString::fromLatin1(e.text));
    if (c.unchanged) QCOMPARE(f.Text(c.unchanged->box), QString::fromLatin1(c.unchanged->text));
    QVERIFY(f.view.reports.empty());
    QCOMPARE(f.view.refreshes, 0);
    QVERIFY(f.view.sounds.empty());
    // The dialog is still open, so the bar has not been handed back.
    QCOMPARE(f.view.commandChanges, 0);
  }

  void escapeClosesWithoutAChange_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(EscapedCases)); ++i) {
      QTest::newRow(Dialogs[EscapedCases[i].dialog].window) << i;
    }
  }
  void escapeClosesWithoutAChange() {
    QFETCH(int, row);
    const Escaped& c = EscapedCases[row];
    Fixture f(Dialogs[c.dialog], c.firstTurn);
    const GameState before = f.test.state();
    f.Type(c.typed);
    QTest::keyClick(f.Box(c.escapeIn), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.test.state() == before);
    QVERIFY(f.view.reports.empty());
    QCOMPARE(f.view.commandChanges, 1);
    QCOMPARE(f.view.Commands(),
             c.firstTurn ? CommandSet::All().Without(Command::Attack) : CommandSet::All());
  }
};

}  // namespace tarnovia

// Supplies main(). The Q_OBJECT class is defined in a .cpp file, so its moc output has to be
// included here as well.
QTEST_MAIN(tarnovia::ActionDialogsTest)
#include "action_dialogs_test.moc"
