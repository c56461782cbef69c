/*
 * Checks the translations from three sides: how the windows look, how the game behaves and what
 * the catalogues hold. The largest test opens the windows in four languages and two game states,
 * measures their texts with the helpers above it and compares them with the English ones. Another
 * plays the same computer-driven game in English and German and requires equal saves but different
 * texts. A language is installed for the whole application, so it has to be in place before a
 * window is built, and cleanup removes it after each test.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <set>

#include "actions/attack_dialog.h"
#include "actions/buy.h"
#include "actions/buy_dialog.h"
#include "actions/sell_dialog.h"
#include "actions/transport_dialog.h"
#include "actions/upgrade_dialog.h"
#include "app/language.h"
#include "chronicle/chronicle_window.h"
#include "flow/new_game.h"
#include "flow/new_game_window.h"
#include "flow/select_window.h"
#include "flow/selection.h"
#include "flow/title_screen.h"
#include "flow/turn_cycle.h"
#include "game/texts.h"
#include "game/world.h"
#include "saves/load_dialog.h"
#include "saves/save_dialog.h"
#include "saves/save_texts.h"
#include "saves/saved_game.h"
#include "screens/access_keys.h"
#include "screens/game_window.h"
#include "screens/label_button.h"
#include "screens/main_map_window.h"
#include "screens/map_view.h"
#include "screens/picture_texts.h"
#include "screens/report_window.h"
#include "screens/status_window.h"
#include "support/game_fixture.h"
#include "support/test_session.h"

using namespace tarnovia;

namespace {

// English must stay first: its texts are collected as the reference for the languages after it.
const char* const Languages[] = {"en", "de", "fr", "es"};

// A game in its second round: two humans and a computer, with enough on the map that every
// dialog has something to offer.
void GameInPlay(GameState& s) {
  s.PlayerCount = 3;
  s.Players[0].Name = "Annegret";
  s.Players[1].Name = "Bartholomew";
  s.Players[2].Name = "CompPlayer3";
  s.Players[2].IsComputer = true;
  testing::Give(s, 4, 0, 10, 2, true);
  testing::Give(s, 15, 0, 7, 1);
  testing::Give(s, 17, 1, 10, 0, true, true);
  testing::Give(s, 40, 2, 10, 0, true);
  // This covers the whole player array, unused places included, so the windows show figures of
  // several digits whoever is to move.
  for (auto& p : s.Players) {
    p.FirstTurn = false;
    p.Money = 1234;
    p.Oil = 56;
  }
  s.Players[0].HasNuke = true;
  s.CurrentPlayer = 0;
  s.GameLoaded = true;
}

// The controls a player reads or uses: captions, labels with text, boxes, lists.
bool IsControl(const QWidget* w) {
  // A label without text, such as one that shows a picture, does not count. The static_cast is
  // sound because the qobject_cast before it has just confirmed the type.
  if (qobject_cast<const QLabel*>(w)) return !static_cast<const QLabel*>(w)->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w);
}

bool InScrollArea(const QWidget* w) {
  // Starts at the parent, so a scroll area does not count as lying inside itself.
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<const QScrollArea*>(p)) return true;
  }
  return false;
}

bool OnMap(const QWidget* w) {
  // The same walk for the map. What lies on it is placed by the map and is left out of both the
  // text and the layout checks.
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<const MapView*>(p)) return true;
  }
  return false;
}

// Where a control draws: the text itself for labels (their boxes may touch, as the game lays
// them out), the whole box for the rest.
QRect InkRect(QWidget* w) {
  // The result is in the coordinates of the parent, so siblings can be compared. A 40x14 text
  // centred in an 80x20 button at (100, 50) gives a rectangle of about that size at (120, 53).
  const QFontMetrics fm(w->font());
  if (auto* b = qobject_cast<LabelButton*>(w)) {
    // The plain caption is measured because the "&" that marks the access key is not drawn.
    return fm.boundingRect(b->rect(), Qt::AlignCenter, b->PlainCaption()).translated(b->pos());
  }
  // Alignment and word wrap go into the measurement, so the rectangle lies where the label draws
  // its text and not just somewhere in its box.
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    return fm.boundingRect(box, flags, l->text()).translated(l->pos());
  }
  return w->geometry();
}

// The texts a window shows, by control: its caption, labels, buttons and options.
QMap<QString, QString> ShownTexts(QWidget* window) {
  // Keys have to be the same in each language, or texts would be compared with the wrong partner.
  // Named controls use their object name. Unnamed ones are numbered in the order they are found,
  // which matches as long as the window builds the same controls.
  QMap<QString, QString> texts;
  texts.insert(QStringLiteral("caption"), window->windowTitle());
  int unnamed = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // isVisibleTo asks whether the control would show if the window did, so hidden pages and
    // options stay out.
    if (!w->isVisibleTo(window) || OnMap(w)) continue;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (!text.isEmpty()) {
      texts.insert(w->objectName().isEmpty() ? QString::number(unnamed++) : w->objectName(), text);
    }
    // List rows get keys of their own, since a list keeps its texts in items and not in child
    // widgets.
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        texts.insert(QStringLiteral("%1 row %2").arg(list->objectName()).arg(i),
                     list->item(i)->text());
      }
    }
  }
  return texts;
}

// Texts that read the same in English and the language at hand: numbers, the players' names
// and the words the languages share.
bool SameInEveryLanguage(const QString& text) {
  // A text has to match an entry exactly, "&" included, which is why some words stand here in
  // several forms.
  static const QStringList shared = {QStringLiteral("Annegret"),
                                     QStringLiteral("Bartholomew"),
                                     QStringLiteral("Tarnovia"),
                                     QStringLiteral("Name:"),
                                     QStringLiteral("&Status"),
                                     QStringLiteral("Status"),
                                     QStringLiteral("Transport"),
                                     QStringLiteral("&Transport"),
                                     QStringLiteral("T&ransport"),
                                     QStringLiteral("Tarnovia - Status"),
                                     QStringLiteral("Tarnovia - Transport"),
                                     QStringLiteral("Contact: play@tarnovia.tn"),
                                     QStringLiteral("&No"),
                                     QStringLiteral("OK")};
  if (shared.contains(text)) return true;
  // Text without a letter, such as "12 / 3", has nothing to translate; the same goes for amounts
  // that start with "$". An empty text passes too, because none_of is true for no characters.
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) ||
         text.startsWith(QLatin1Char('$'));
}

// Every text that does not fit its control, and every two controls of one window that overlap.
QStringList LayoutProblems(QWidget* window) {
  // Works in two passes: first each visible control is measured against its own box, then the
  // collected controls are compared in pairs. Problems are returned as text, so one run can report
  // many of them.
  QStringList problems;
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || OnMap(w) || !IsControl(w)) continue;
    const QString name = w->objectName().isEmpty() ? QStringLiteral("a label") : w->objectName();
    const QFontMetrics fm(w->font());
    // A default QSize is -1 by -1. Line edits and lists keep it, so they cannot fail the size
    // check and take part in the overlap check alone.
    QSize need;
    QSize room = w->contentsRect().size();
    QString text;
    if (auto* b = qobject_cast<LabelButton*>(w)) {
      text = b->PlainCaption();
      need = QSize(fm.horizontalAdvance(text), fm.height());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
      const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect box(QPoint(0, 0), room - QSize(2 * l->margin(), 2 * l->margin()));
      // With word wrap the text is broken at the width of the box, so a long text shows up as too
      // much height and a single long word as too much width.
      need = fm.boundingRect(box, flags, text).size();
      room = box.size();
      // A scrolled label may be as tall as it likes.
      if (InScrollArea(l)) need.setHeight(0);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      text = r->text();
      // The size hint of a radio button includes its round mark, so it is compared with the whole
      // widget.
      need = r->sizeHint();
      room = r->size();
    }
    if (need.width() > room.width() || need.height() > room.height()) {
      problems << QStringLiteral("%1 '%2' needs %3x%4 in %5x%6")
                      .arg(name, text)
                      .arg(need.width())
                      .arg(need.height())
                      .arg(room.width())
                      .arg(room.height());
    }
    controls << w;
  }
  // Each pair is taken once, with j starting after i.
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      // Positions count from the parent, so controls with different parents cannot be compared
      // directly.
      if (a->parentWidget() != b->parentWidget()) continue;
      // Texts need a pixel of black between them to read apart.
      if (InkRect(a).adjusted(-1, -1, 1, 1).intersects(InkRect(b))) {
        problems << QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName());
      }
    }
  }
  return problems;
}

// What a game leaves behind: its saved text after every report, and what the players read.
struct PlayedGame {
  std::vector<std::string> saves;
  std::vector<std::string> texts;
};

// Stands in for the windows and keeps the reports, announcements and titles in the order the rules
// send them, so two games can be compared text by text.
class KeepingView : public NullView {
 public:
  void ShowReport(const Report& report) override {
    texts.push_back(report.Title + report.Heading + report.Body);
  }
  void Announce(const std::string& text) override { texts.push_back(text); }
  void SetMainTitle(const std::string& title) override { texts.push_back(title); }
  std::vector<std::string> texts;
};

// A human who types a wrong territory, then a right one, buys a troop each turn and ends it,
// against three computers that buy, move, attack and bomb, from the names to the winner.
PlayedGame PlayWholeGame(std::uint64_t seed) {
  // The seed and the fixed inputs decide the whole game, so two calls with the same seed can
  // differ only through the installed language.
  GameState s;
  InitWorld(s);
  s.PlayerCount = 4;
  KeepingView view;
  // "comp", "Computer" and "COMP" make computer players, so player 1 is the one human.
  NamesResult names = AcceptNames(s, {"Ann", "comp", "Computer", "COMP"});
  // Refused names give an empty game, which the test notices by the number of saves.
  if (!names.Accepted) return {};
  ScriptedRandom random(seed);
  TerritorySelection selection(s, random);
  view.texts.push_back(selection.message());
  // "99" is no territory. The message it leaves is kept as well, so refusals are compared in both
  // languages.
  selection.Entr("99", view);
  view.texts.push_back(selection.message());
  selection.Entr("7", view);
  PlayedGame game;
  // The step limit ends a game that finds no winner, so a fault in the rules cannot hang the test.
  for (int step = 0; step < 5000 && !s.GameOver; ++step) {
    // Read before OnReportClosed, because that call moves the game on and may change whose turn it
    // is. The human buys and ends the turn in this pass only if it was already his when the report
    // closed.
    const bool humanPlays = !s.Current().IsComputer && !s.ComputerTurnOver;
    OnReportClosed(s, random, view);
    if (humanPlays) {
      // A purchase that goes through and one that is refused, with what they say.
      for (const char* where : {"7", "x"}) {
        const Outcome bought = Buy(s, where, "1", "", "4");
        // Details may be absent, for instance when there is nothing to add to the text, so it is
        // checked before its body is used.
        view.texts.push_back(bought.Text + (bought.Details ? bought.Details->Body : ""));
      }
      EndTurn(s, random, view);
    }
    // The reader refuses a file in which a computer is to move, so saves are taken when a human
    // is. The test below can then load one from the middle of the game.
    if (!s.GameOver && !s.Current().IsComputer) game.saves.push_back(WriteSavedGame(s));
  }
  // The final state is kept too, so the two languages must also agree on how the game ends.
  game.saves.push_back(WriteSavedGame(s));
  game.texts = std::move(view.texts);
  return game;
}

struct WindowCase {
  const char* name;
  std::function<QWidget*(testing::TestSession&, MainMapWindow*)> open;
};

// Makes the opener for windows that are built from a session and a parent. The openers for the
// other windows are written out in the table.
template <typename Dialog>
std::function<QWidget*(testing::TestSession&, MainMapWindow*)> Dialog_() {
  return [](testing::TestSession& t, MainMapWindow* map) -> QWidget* {
    return new Dialog(t.session, map);
  };
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test function, even a failed one, so a language cannot carry
  // over into the next test.
  void cleanup() { RemoveLanguage(); }

  void everyTextFitsItsControlInEveryLanguage() {
    const WindowCase windows[] = {
        {"buy", Dialog_<BuyDialog>()},
        {"sell", Dialog_<SellDialog>()},
        {"transport", Dialog_<TransportDialog>()},
        {"attack", Dialog_<AttackDialog>()},
        {"upgrade", Dialog_<UpgradeDialog>()},
        {"status", Dialog_<StatusWindow>()},
        {"save", Dialog_<SaveDialog>()},
        {"chronicle",
         [](testing::TestSession& t, MainMapWindow* map) -> QWidget* {
           return OpenChronicle(t.session, map);
         }},
        {"load",
         [](testing::TestSession& t, MainMapWindow*) -> QWidget* {
           return new LoadDialog(t.session, nullptr);
         }},
        // Choosing who starts changes the player to move.
        {"select", Dialog_<SelectWindow>()},
        // These two start a game afresh.
        {"title",
         [](testing::TestSession& t, MainMapWindow*) -> QWidget* {
           auto* title = new TitleScreen(t.session);
           // Moves the typed text on by hand instead of waiting for a timer, so that there is text
           // on the screen to measure.
           for (int i = 0; i < 200; ++i) title->TypeNext();
           return title;
         }},
        {"new_game",
         [](testing::TestSession& t, MainMapWindow*) -> QWidget* {
           return new NewGameWindow(t.session);
         }},
        {"new_game_names",
         [](testing::TestSession& t, MainMapWindow*) -> QWidget* {
           auto* w = new NewGameWindow(t.session);
           // Five players give the page with the names its fullest layout; pressing lblCont turns
           // to that page.
           w->findChild<QRadioButton*>(QStringLiteral("opt5"))->setChecked(true);
           GameWindow::Press(w->findChild<LabelButton*>(QStringLiteral("lblCont")));
           return w;
         }},
    };
    // Problems from all rounds and languages are gathered and checked once at the end, so a single
    // run shows the full list.
    QStringList all;
    QMap<QString, QMap<QString, QString>> englishTexts;
    // The second round shows the other texts of the same windows: attacks and moves left, no
    // bomb, upgrades at the top, a debt.
    for (bool second : {false, true}) {
      for (const char* language : Languages) {
        // Installed before the session and its windows exist, so they are built with the
        // translated texts.
        InstallLanguage(QLocale(QString::fromLatin1(language)));
        testing::TestSession t;
        GameInPlay(t.state());
        if (second) {
          Player& p = t.state().Players[0];
          p.AttacksLeft = 2;
          p.MovesLeft = 1;
          p.HasNuke = false;
          p.EconomyLevel = p.WarfareLevel = p.NuclearLevel = 3;
          // The lowest 16-bit amount is also the longest to print: a sign and five digits.
          p.Money = -32768;
          p.DebtTurns = 2;
        }
        MainMapWindow* map = t.session.OpenMainMap();
        QStringList problems = LayoutProblems(map);
        // Nothing left in English.
        auto StaysEnglish = [&](const char* name, QWidget* window) {
          // Keeps the texts of the English window, or compares those of another language with
          // them. In the second round English comes first again and replaces the reference, so
          // each round is compared with its own state.
          const QMap<QString, QString> texts = ShownTexts(window);
          QMap<QString, QString>& english = englishTexts[QString::fromLatin1(name)];
          // Compares pointers, not letters. That works because `language` is taken from the
          // Languages array itself.
          if (language == Languages[0]) english = texts;
          for (auto it = texts.begin(); it != texts.end() && language != Languages[0]; ++it) {
            // A control that English does not show gives an empty reference, which no real text
            // equals, so it is not reported.
            if (english.value(it.key()) == it.value() && !SameInEveryLanguage(it.value())) {
              problems << QStringLiteral("%1: %2 stays English: '%3'")
                              .arg(QString::fromLatin1(name), it.key(), it.value());
            }
          }
        };
        StaysEnglish("map", map);
        testing::SaveShot(map, QStringLiteral("map_%1%2").arg(language, second ? "_2" : ""));
        // The upkeep report of the player to move.
        SettleUpkeep(t.state(), *t.random, *map, false);
        // The report is opened as a child of the map, so it can be found there.
        auto* report = map->findChild<ReportWindow*>();
        QVERIFY(report && report->isVisible());
        for (const QString& p : LayoutProblems(report)) problems << QStringLiteral("report: ") + p;
        StaysEnglish("report", report);
        testing::SaveShot(report, QStringLiteral("report_%1%2").arg(language, second ? "_2" : ""));
        for (const WindowCase& c : windows) {
          QWidget* window = c.open(t, map);
          // ShowCentred belongs to GameWindow; a window of another class is simply shown.
          if (auto* game = qobject_cast<GameWindow*>(window)) {
            game->ShowCentred();
          } else {
            window->show();
          }
          for (const QString& p : LayoutProblems(window)) {
            problems << QStringLiteral("%1: %2").arg(QString::fromLatin1(c.name), p);
          }
          StaysEnglish(c.name, window);
          testing::SaveShot(window,
                            QStringLiteral("%1_%2%3").arg(c.name, language, second ? "_2" : ""));
          // Gone before the next one opens, so windows do not pile up on the map and change what
          // is found there.
          delete window;
        }
        // Comes after the windows, because it changes what the map shows.
        map->ShowGameOver();
        testing::SaveShot(map, QStringLiteral("gameover_%1%2").arg(language, second ? "_2" : ""));
        t.state().GameOver = true;
        delete map;
        for (const QString& p : problems)
          all << QString::fromLatin1(language) + QStringLiteral(": ") + p;
      }
    }
    QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
  }

  // Translating a caption also changes its access key, so two commands could end up on one letter.
  // The test gathers the letters of the bar and presses each one, expecting the matching command.
  void mainMapLettersAreUniqueAndOpenTheirCommand() {
    for (const char* language : Languages) {
      InstallLanguage(QLocale(QString::fromLatin1(language)));
      testing::TestSession t;
      GameInPlay(t.state());
      // EndTurn is given no window below, so this starting value cannot be mistaken for a command
      // that was opened.
      Command opened = Command::EndTurn;
      int opens = 0;
      for (int c = 0; c < CommandCount; ++c) {
        if (Command(c) == Command::EndTurn) continue;
        // `c` is captured by value because the function is called after the loop has moved on. The
        // two counters are captured by reference so that the test sees them change.
        t.session.SetCommandWindow(Command(c), [&, c](GameSession&, QWidget*) -> QWidget* {
          opened = Command(c);
          ++opens;
          return nullptr;  // nothing to show: the bar comes straight back
        });
      }
      MainMapWindow* map = t.session.OpenMainMap();
      // The chronicle's letter is in the set from the start, so a command that uses the same one
      // fails the insert below.
      std::set<QChar> letters{AccessKey(ChronicleCaption())};
      QVERIFY(!AccessKey(ChronicleCaption()).isNull());
      for (int c = 0; c < CommandCount; ++c) {
        const QString caption = map->CommandLabel(Command(c))->text();
        const QChar key = AccessKey(caption);
        QVERIFY2(key.isLetter(), qPrintable(QString::fromLatin1(language) + caption));
        // Screen readers hear the translated command.
        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(map->CommandLabel(Command(c)));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), map->CommandLabel(Command(c))->PlainCaption());
        // insert reports false when the letter is already taken.
        QVERIFY2(letters.insert(key).second,
                 qPrintable(QStringLiteral("%1: '%2' shares its letter").arg(language, caption)));
        if (Command(c) == Command::EndTurn) continue;
        const int before = opens;
        // The key code is 0 and only the text is set, so the map has to go by the typed letter,
        // which matters for letters without a key of their own. Upper case must work as well.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key).toUpper());
        QApplication::sendEvent(map, &press);
        QCOMPARE(opens, before + 1);
        QCOMPARE(opened, Command(c));
      }
      // The chronicle's letter opens the chronicle.
      QKeyEvent chronicle(QEvent::KeyPress, 0, Qt::NoModifier,
                          QString(AccessKey(ChronicleCaption())));
      QApplication::sendEvent(map, &chronicle);
      QVERIFY2(map->findChild<ChronicleWindow*>(), language);
      t.state().GameOver = true;
      delete map;
    }
  }

  // Translated words must not leak into the rules or the file. Playing the same seeds in both
  // languages would show it as a difference in the saved bytes.
  void aGameInGermanKeepsTheStateAndSavedBytesOfEnglish() {
    for (std::uint64_t seed : {3u, 11u}) {
      RemoveLanguage();
      const PlayedGame english = PlayWholeGame(seed);
      QVERIFY(InstallLanguage(QLocale(QStringLiteral("de"))));
      const PlayedGame german = PlayWholeGame(seed);
      // More than two saves show that a game really ran; two empty games would compare as equal.
      QVERIFY(english.saves.size() > 2);
      QCOMPARE(german.saves, english.saves);
      // The same game, told in the other language.
      QCOMPARE(german.texts.size(), english.texts.size());
      QVERIFY(german.texts != english.texts);
      // Looks for one German sentence of a report, so the difference found above is known to come
      // from a translation.
      QVERIFY(std::any_of(german.texts.begin(), german.texts.end(), [](const std::string& t) {
        return t.find("Der Computer hat Folgendes getan:") != std::string::npos;
      }));
      // A game saved in German reads back and writes the same bytes in English.
      RemoveLanguage();
      // Size divided by two picks a save from the middle: index 4 of 9.
      SavedGameRead read = ReadSavedGame(german.saves[german.saves.size() / 2]);
      QVERIFY(read.Game.has_value());
      QCOMPARE(WriteSavedGame(*read.Game), german.saves[german.saves.size() / 2]);
    }
  }

  // The file on disk keeps one fixed name in every language, and the list shows a translated one.
  // Choosing the translated row must still find the file.
  void theAutosaveLoadsUnderItsTranslatedName() {
    InstallLanguage(QLocale(QStringLiteral("de")));
    testing::TestSession t;
    GameInPlay(t.state());
    QFile file(QDir(t.saves.path())
                   .filePath(QString::fromUtf8(AutosaveFileName.data(),
                                               qsizetype(AutosaveFileName.size()))));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteSavedGame(t.state())));
    // Closed here so that the bytes are on disk before the dialog reads the folder.
    file.close();
    // Clears the running game, so the name "Annegret" found at the end can only have come from the
    // file.
    t.state() = GameState();
    InitWorld(t.state());

    auto* load = new LoadDialog(t.session, nullptr);
    // Loading closes the dialog, and this lets it free itself then.
    load->setAttribute(Qt::WA_DeleteOnClose);
    auto* list = load->findChild<QListWidget*>(QStringLiteral("flb1"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("automatisch - letzte Runde.tns"));
    list->item(0)->setSelected(true);
    GameWindow::Press(load->findChild<LabelButton*>(QStringLiteral("lblGo0")));
    QVERIFY2(t.messages.told.empty(), t.messages.LastTold().c_str());
    QCOMPARE(t.state().Players[0].Name, std::string("Annegret"));
    // A successful load opens the main map, which this test then has to delete itself.
    QVERIFY(t.session.mainMap());
    t.state().GameOver = true;
    delete t.session.mainMap();
  }

  // The words in the SVG pictures are translated in their text. The angle brackets in the expected
  // strings make a whole text element match: ">NORD<" is not found in ">NORD-<".
  void picturesSpeakThePlayersLanguage() {
    auto file = [](const char* resource) {
      QFile f(QString::fromLatin1(resource));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // English leaves the pictures as they are drawn.
    QCOMPARE(LocalisedPicture(QStringLiteral(":/map.svg")), file(":/map.svg"));
    const struct {
      const char* language;
      const char* resource;
      QStringList shown;  // in the order the picture draws them
    } cases[] = {
        {"de", ":/gameover.svg", {">SPIELENDE<", ">DER KRIEG IST ENTSCHIEDEN<"}},
        {"de", ":/map.svg", {">NORD-<", ">ATLANTIK<", ">KARTE VON<"}},
        // A label of two lines may swap them.
        {"fr", ":/map.svg", {">ATLANTIQUE<", ">NORD<", ">OCÉAN<", ">INDIEN<"}},
        {"es", ":/map.svg", {">OCÉANO  ANTÁRTICO<"}},
    };
    for (const auto& c : cases) {
      InstallLanguage(QLocale(QString::fromLatin1(c.language)));
      const QString svg = QString::fromUtf8(LocalisedPicture(QString::fromLatin1(c.resource)));
      // The search goes on from the last match, so the words must come in the listed order as well
      // as be present.
      qsizetype at = 0;
      for (const QString& words : c.shown) {
        at = svg.indexOf(words, at);
        QVERIFY2(at >= 0,
                 qPrintable(QStringLiteral("%1 %2: %3").arg(c.language, c.resource, words)));
      }
      for (const char* english : {">ATLANTIC<", ">GAME OVER<", ">THE WORLD AT WAR<"}) {
        QVERIFY2(!svg.contains(QLatin1String(english)), english);
      }
    }
  }

  // The button puts its translated word into the name box, and the name is what makes a computer
  // player. A word that IsComputerName did not know would create a human instead.
  void theComputerButtonsWordMakesAComputerInEveryLanguage() {
    for (const char* language : Languages) {
      InstallLanguage(QLocale(QString::fromLatin1(language)));
      const std::string word =
          QCoreApplication::translate("tarnovia::NewGameWindow", "Computer").toStdString();
      QVERIFY2(IsComputerName(word), language);
      QVERIFY(IsComputerName("COMP"));  // the English words work in every language
      QVERIFY(!IsComputerName("Ann"));
    }
  }

  // The catalogue lists the names apart from the world table; a renamed or added territory
  // must reach every catalogue.
  void everyTerritoryHasItsNameInEveryCatalogue() {
    GameState world;
    InitWorld(world);
    for (const char* language : {"de", "fr", "es"}) {
      // Asked directly, without being installed: a QTranslator gives an empty text for a missing
      // entry, while QCoreApplication::translate would fall back to the English source and hide
      // the gap.
      QTranslator catalogue;
      QVERIFY(catalogue.load(QStringLiteral(":/i18n/tarnovia_%1.qm").arg(language)));
      // English is not in the list of languages, since its names are the source texts themselves.
      for (const Territory& t : world.Territories) {
        QVERIFY2(!catalogue.translate("tarnovia::Territories", t.Name.c_str()).isEmpty(),
                 qPrintable(QStringLiteral("%1 has no %2 name").arg(t.Name.c_str(), language)));
      }
    }
  }

  // The cases run in one go without a cleanup between them, so "en" right after Spanish also shows
  // that a language without a catalogue removes the one before it.
  void theLanguageFollowsTheAskedOneAndFallsBackToEnglish() {
    const struct {
      const char* asked;
      bool loaded;
      const char* buy;
    } cases[] = {
        {"de", true, "&Kaufen"},
        {"fr_CA", true, "&Acheter"},  // a country without a catalogue of its own
        {"es-ES", true, "&Comprar"},
        {"en", false, "&Buy"},
        {"xx", false, "&Buy"},  // not a language at all
        {"ja", false, "&Buy"},  // a language without a catalogue
    };
    for (const auto& c : cases) {
      // InstallLanguage returns whether a catalogue was loaded, so plain English counts as false.
      QCOMPARE(InstallLanguage(ChosenLocale(QString::fromLatin1(c.asked))), c.loaded);
      QCOMPARE(QCoreApplication::translate("tarnovia::MainMapWindow", "&Buy"),
               QString::fromUtf8(c.buy));
      // The rules speak the same language as the windows.
      QCOMPARE(QString::fromStdString(Tr("tarnovia::Players", "Player %1")).startsWith("Player"),
               !c.loaded || QString::fromLatin1(c.asked) == "en");
    }
  }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
