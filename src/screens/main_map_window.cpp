/*
 * Runs the main window: it shows the map and the command bar, turns clicks and letter keys into
 * commands, and carries out what the rules ask of the screen. Clicks and keys meet in RunCommand,
 * which either ends the turn or locks the bar and opens the window made by the session's factory
 * for that command. Open starts each game, at once for a loaded one, or through a short timer that
 * opens territory selection for a new one. Windows handed to FreeOncePainted are kept until the
 * map has been painted.
 */
#include "screens/main_map_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <iterator>
#include <utility>

#include "chronicle/chronicle_window.h"
#include "flow/select_window.h"
#include "flow/turn_cycle.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "screens/access_keys.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/map_view.h"
#include "screens/messages.h"
#include "screens/report_window.h"
#include "screens/sound_player.h"
#include "screens/svg_picture.h"

namespace tarnovia {
namespace {

// One label of the command bar. The caption is kept untranslated and goes through tr() when the
// label is made, so the command's key follows the translation.
struct CommandLook {
  Command command;
  const char* name;
  const char* caption;  // its underlined letter is the command's key
  int x, y;
};

// The context string has to match the class whose tr() looks the captions up. Labels are stored by
// command value, so the order of rows does not decide where they land in labels_.
const CommandLook Commands[] = {
    {Command::Buy, "lblBuy", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "&Buy"), 112, 436},
    {Command::Sell, "lblSell", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "&Sell"), 112, 464},
    {Command::Transport, "lblTransport", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "T&ransport"),
     244, 436},
    {Command::Attack, "lblAttack", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "&Attack"), 244,
     464},
    {Command::Upgrade, "lblUpgrade", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "&Upgrade"), 392,
     436},
    {Command::Status, "lblStatus", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "S&tatus"), 392,
     464},
    {Command::EndTurn, "lblEndTurn", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "&End Turn"), 532,
     436},
    {Command::Save, "lblSave", QT_TRANSLATE_NOOP("tarnovia::MainMapWindow", "Sa&ve"), 532, 464},
};
// This counts rows only. A command listed twice would leave another one's slot in labels_ null,
// and PrepareScreen and RunCommand use the slots unchecked.
static_assert(std::size(Commands) == CommandCount, "every command has its label on the bar");

}  // namespace

MainMapWindow::MainMapWindow(GameSession& session)
    : GameWindow(session, nullptr, QStringLiteral("frm3"), QStringLiteral("Tarnovia"),
                 QSize(750, 525)),
      autosave_(session, this) {
  setAttribute(Qt::WA_QuitOnClose, true);
  setWindowFlag(Qt::Window, true);
  map_ = new MapView(session.State, this);
  map_->move(0, 0);
  // The map fills the whole window, behind the bar too, so a pointer that leaves a label lands on
  // the map and the colours go back to normal.
  connect(map_, &MapView::PointerMoved, this, [this] { buttons().ResetAll(); });

  for (const CommandLook& c : Commands) {
    const Command command = c.command;
    labels_[static_cast<std::size_t>(command)] = AddButton(
        c.name, tr(c.caption), QRect(c.x, c.y, 90, 19), [this, command] { RunCommand(command); });
  }

  imgGameOver_ = new SvgPicture(this, QStringLiteral(":/gameover.svg"));
  imgGameOver_->setObjectName(QStringLiteral("imgGameOver"));
  imgGameOver_->setGeometry(29, 32, 692, 381);
  imgGameOver_->hide();

  report_ = new ReportWindow(session, this);
  AddChronicleAccess(session, this, imgGameOver_);

  tmrFirst_ = new QTimer(this);
  tmrFirst_->setObjectName(QStringLiteral("tmrFirst"));
  tmrFirst_->setSingleShot(true);
  tmrFirst_->setInterval(20);
  connect(tmrFirst_, &QTimer::timeout, this, &MainMapWindow::OpenSelection);
}

MainMapWindow::~MainMapWindow() {
  // The session may show another view by now, so the window withdraws only itself.
  if (&session().innerView() == this) session().SetView(nullptr);
  // Windows still waiting for a paint have lost their delete-on-close flag, so they have to be
  // freed here.
  FreeClosedWindows();
}

void MainMapWindow::Open() {
  GameState& s = session().State;
  autosave_.NewGame();
  if (s.GameLoaded) {
    SetMainTitle(TurnTitle(s.Current().Name));
    RefreshMap();
    SetCommandsEnabled(TurnCommands(s));
    autosave_.Write();
  } else {
    // A new game has no turn to play yet, so the bar stays locked until SetCommandsEnabled is
    // called again.
    SetCommandsEnabled(CommandSet::None());
    tmrFirst_->start();
  }
  imgGameOver_->hide();
  ShowCentred();
}

void MainMapWindow::OpenSelection() {
  // This may be called directly as well as by the timer. Stopping the timer and checking
  // selection_ keep a second window from opening; selection_ turns null once the first is deleted.
  tmrFirst_->stop();
  if (selection_) return;
  auto* select = new SelectWindow(session(), this);
  select->setAttribute(Qt::WA_DeleteOnClose);
  selection_ = select;
  select->ShowCentred();
}

void MainMapWindow::PrepareScreen() {
  // Once shown, the screen memory is the window system's to paint.
  if (isVisible()) return;
  QBackingStore* store = backingStore();
  if (!store) return;
  const QRect all(QPoint(0, 0), size());
  store->resize(all.size());
  // The store's paint device may be used only between beginPaint and endPaint, and the painter has
  // to be gone before endPaint, hence the inner block.
  store->beginPaint(all);
  if (QPaintDevice* device = store->paintDevice()) {
    QPainter p(device);
    p.fillRect(all, look::Background);
    for (LabelButton* label : labels_) label->render(&p, label->pos());
    map_->DrawTextsAhead(p);
  }
  store->endPaint();
}

void MainMapWindow::FreeOncePainted(QWidget* window) {
  // Call this before the window closes: clearing the flag makes closing only hide it, and the list
  // takes over the deletion. A window without the flag is left to its owner.
  if (!window || !window->testAttribute(Qt::WA_DeleteOnClose)) return;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  toFree_.append(window);
}

void MainMapWindow::FreeClosedWindows() {
  // The list is emptied first. Several paints may each queue a call before the first one runs, and
  // the later calls then find nothing to do.
  for (const QPointer<QWidget>& window : std::exchange(toFree_, {})) {
    if (window) window->deleteLater();
  }
}

void MainMapWindow::paintEvent(QPaintEvent* event) {
  GameWindow::paintEvent(event);
  // Once this paint has reached the screen.
  if (!toFree_.isEmpty()) {
    QMetaObject::invokeMethod(this, &MainMapWindow::FreeClosedWindows, Qt::QueuedConnection);
  }
}

void MainMapWindow::RunCommand(Command command) {
  LabelButton* label = CommandLabel(command);
  // A key press gets here without the label's own check, so a disabled command has to be refused
  // here as well.
  if (!label->isEnabled()) return;
  if (command == Command::EndTurn) {
    GameSession& s = session();
    EndTurn(s.State, s.random(), s.view());
    return;
  }
  const auto& factory = session().CommandWindow(command);
  if (!factory) return;
  // Locked before the factory runs, so that no second command can start meanwhile. A factory that
  // returns no window leads to the commands being handed back.
  SetCommandsEnabled(CommandSet::None());
  QWidget* window = factory(session(), this);
  if (!window) {
    session().HandBackCommands();
    return;
  }
  window->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = window;
  // End Turn has already returned, so of the commands that get here only Upgrade and Save leave
  // the report's picture alone.
  if (command == Command::Buy || command == Command::Sell || command == Command::Transport ||
      command == Command::Attack || command == Command::Status) {
    report_->HidePicture();
  }
  if (auto* game = qobject_cast<GameWindow*>(window)) {
    game->ShowCentred();
  } else {
    window->show();
  }
}

void MainMapWindow::SetCommandsEnabled(CommandSet commands) {
  // The set is the full state, not a change to it: a command missing from it is switched off, and
  // None() locks the whole bar.
  for (const CommandLook& c : Commands) {
    labels_[static_cast<std::size_t>(c.command)]->setEnabled(commands.Has(c.command));
  }
}

void MainMapWindow::SetMainTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
}

void MainMapWindow::ShowGameOver() {
  imgGameOver_->show();
  imgGameOver_->raise();
}

void MainMapWindow::RefreshMap() {
  map_->RefreshMap();
}

void MainMapWindow::ShowReport(const tarnovia::Report& report) {
  report_->ShowReport(report);
}

void MainMapWindow::CloseReport() {
  report_->CloseWithoutHinge();
}

void MainMapWindow::Announce(const std::string& text) {
  session().messages().Tell(text, Messages::Icon::Exclamation);
}

void MainMapWindow::PlaySound(const std::string& clip) {
  session().sound().Play(clip);
}

void MainMapWindow::HumanTurnReady() {
  autosave_.Write();
}

bool MainMapWindow::CanClose() {
  // With the game over there is no play to lose, so the window closes without asking.
  if (session().State.GameOver) return true;
  return session().messages().Ask(look::FromQt(tr("Closing this game window will end the game.")) +
                                      LineBreak +
                                      look::FromQt(tr("Are you sure you want to continue?")),
                                  Messages::Icon::Question);
}

void MainMapWindow::Closed() {
  // Closing the map ends the program, unsaved play included.
  if (session().EndProgram) session().EndProgram();
}

void MainMapWindow::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text().toLower();
  // Tested before the captions, so the chronicle's key wins over a command with the same letter.
  if (IsChronicleKey(text)) {
    OpenChronicle(session(), this);
    return;
  }
  // Keys such as the arrows give no text and fall through to the base class.
  if (text.size() == 1) {
    for (const CommandLook& c : Commands) {
      const LabelButton* label = labels_[static_cast<std::size_t>(c.command)];
      // The letter is read from the translated label, in English r for "T&ransport". If two labels
      // share a letter, the earlier row of Commands wins.
      if (text.at(0) == AccessKey(label->text())) {
        RunCommand(c.command);
        return;
      }
    }
  }
  GameWindow::keyPressEvent(event);
}

}  // namespace tarnovia
