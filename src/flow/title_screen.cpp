/*
 * Shows the opening window, types out three credit lines and leads on to a new game, a saved game
 * or the exit. Constructing it also resets the world in the session's state, so it must not be
 * built while a game is to be kept. Two timers start the music once, while a third calls TypeNext
 * for each letter. As the window has no frame, the mouse handlers let the user drag it by its
 * background.
 */
#include "flow/title_screen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "flow/new_game_window.h"
#include "game/sound_cues.h"
#include "game/world.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/sound_player.h"
#include "screens/svg_picture.h"

namespace tarnovia {
namespace {

const char* const Lines[] = {
    QT_TRANSLATE_NOOP("tarnovia::TitleScreen", "Tarnovia - World 2003"),
    QT_TRANSLATE_NOOP("tarnovia::TitleScreen", "Compiled 8/17/03 v2.03 "),
    QT_TRANSLATE_NOOP("tarnovia::TitleScreen", "Contact: play@tarnovia.tn"),
};

// Lines are numbered from 1, so Line(1) reads Lines[0]; the argument must be 1 to 3. The
// translation is looked up at each call, since the table holds only the source texts.
QString Line(int line) {
  return QCoreApplication::translate("tarnovia::TitleScreen", Lines[line - 1]);
}

}  // namespace

std::string TitleScreen::CreditLine(int line) {
  return Line(line).toStdString();
}

TitleScreen::TitleScreen(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frm1"), QString(), QSize(400, 223),
                 WindowOptions{.Frameless = true, .Hover = ButtonGroup::Rule::Exclusive}) {
  session.State.GameOver = false;
  session.State.ComputerTurnOver = false;
  InitWorld(session.State);
  // Qt names a window with no title after the program, and a taskbar would show that name.
  create();
  // windowHandle() is null until create() has made the native window, so this has to follow it.
  windowHandle()->setTitle(QStringLiteral(" "));

  // The logo takes longer to draw than the rest of the window takes to build: it comes drawn at
  // build time, or is drawn meanwhile on a worker thread.
  const QRect logo(96, 16, 208, 100);
  SvgPicture::Prepare(QStringLiteral(":/logo.svg"), logo.size(), devicePixelRatioF());
  imgEarth_ = new SvgPicture(this, QStringLiteral(":/logo.svg"));
  imgEarth_->setObjectName(QStringLiteral("imgEarth"));
  imgEarth_->setGeometry(logo);
  // Presses on the logo fall through to the window, which drags.
  imgEarth_->setAttribute(Qt::WA_TransparentForMouseEvents);

  const QFont credit = look::ArialFont(8.25);
  lbl1_ = AddLabel("lbl1", QString(), QRect(16, 128, 185, 25), look::Green, credit);
  lbl2_ = AddLabel("lbl2", QString(), QRect(16, 152, 185, 25), look::Green, credit);
  lbl3_ = AddLabel("lbl3", QString(), QRect(16, 176, 185, 25), look::Green, credit);

  AddButton("lblPlay", tr("Play Game"), QRect(248, 128, 85, 19), [this] { PlayGame(); });
  AddButton("lblLoad", tr("Load Game"), QRect(246, 152, 89, 19), [this] { LoadGame(); });
  AddButton("lblExit", tr("Exit"), QRect(275, 176, 31, 19), [this] { ExitGame(); });

  tmr1_ = new QTimer(this);
  tmr2_ = new QTimer(this);
  tmr3_ = new QTimer(this);
  tmr1_->setObjectName(QStringLiteral("tmr1"));
  tmr2_->setObjectName(QStringLiteral("tmr2"));
  tmr3_->setObjectName(QStringLiteral("tmr3"));
  tmr1_->setInterval(100);
  tmr2_->setInterval(100);
  tmr3_->setInterval(40);
  // tmr1 and tmr2 form a chain that runs once: 100 ms, then another 100 ms, then the music. Each
  // stops itself when it fires; otherwise the clip would be started again every 100 ms.
  connect(tmr1_, &QTimer::timeout, this, [this] {
    tmr2_->start();
    tmr1_->stop();
  });
  connect(tmr2_, &QTimer::timeout, this, [this] {
    this->session().sound().Play(ClipTitleMusic);
    tmr2_->stop();
  });
  connect(tmr3_, &QTimer::timeout, this, &TitleScreen::TypeNext);
  tmr1_->start();
  tmr3_->start();
  tmr2_->stop();
}

void TitleScreen::TypeNext() {
  auto append = [](QLabel* label, const QString& line, int& pos) {
    if (pos < line.size()) label->setText(label->text() + line.at(pos));
    ++pos;
  };
  // Each line takes one tick a letter (21, 23 and 25 in English).
  const QString line1 = Line(1);
  const QString line2 = Line(2);
  const QString line3 = Line(3);
  const int end1 = static_cast<int>(line1.size());
  const int end2 = end1 + static_cast<int>(line2.size());
  const int end3 = end2 + static_cast<int>(line3.size());
  if (typedCount_ < end1) {
    append(lbl1_, line1, line1Pos_);
  } else if (typedCount_ < end2) {
    append(lbl2_, line2, line2Pos_);
  } else if (typedCount_ < end3) {
    append(lbl3_, line3, line3Pos_);
  } else {
    tmr3_->stop();
    return;
  }
  ++typedCount_;
}

void TitleScreen::PlayGame() {
  session().sound().Play(ClipBeep);
  // The new window has no parent to delete it, so it deletes itself on closing. It is shown before
  // this one closes because Qt by default ends the program when the last visible window is closed.
  auto* window = new NewGameWindow(session());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->ShowCentred();
  CloseQuietly();
}

void TitleScreen::LoadGame() {
  session().sound().Play(ClipBeep);
  if (!session().OpenLoadDialog) return;
  session().OpenLoadDialog(this);
  // Hidden and not closed, because the load dialog has been handed a pointer to this window.
  hide();
}

void TitleScreen::ExitGame() {
  session().sound().Play(ClipBeep);
  CloseQuietly();
}

void TitleScreen::StartDrag(QMouseEvent* event) {
  // Moved by its background like by a title bar; by hand where the window system can't.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  // Keeps the grabbed point under the pointer: a press at (510, 320) on a window at (500, 300)
  // stores (10, 20), and moving the pointer to (560, 340) puts the window at (550, 320).
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TitleScreen::mousePressEvent(QMouseEvent* event) {
  StartDrag(event);
  GameWindow::mousePressEvent(event);
}

void TitleScreen::mouseMoveEvent(QMouseEvent* event) {
  // The button is checked as well as the flag, so a drag started with another button doesn't move
  // the window.
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - dragOffset_);
  }
  GameWindow::mouseMoveEvent(event);
}

void TitleScreen::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  GameWindow::mouseReleaseEvent(event);
}

}  // namespace tarnovia
