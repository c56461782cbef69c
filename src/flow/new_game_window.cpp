/*
 * Sets up a new game in one window with two stages, tracked by setupStage_. Stage 0 offers two to
 * five players and stores the count in the game state; stage 1 shows that many name rows and
 * passes their text to AcceptNames, which depends on the stored count. A refusal puts its message
 * in the heading and keeps the names open for another try. Acceptance opens the main map and
 * closes this window.
 */
#include "flow/new_game_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <vector>

#include "flow/new_game.h"
#include "game/numbers.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/main_map_window.h"
#include "screens/messages.h"
#include "screens/svg_picture.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tarnovia {
namespace {

// Draws the picture at 21 and 42 pixels, so that the icon stays sharp on a screen with doubled
// pixel density.
QIcon ComputerIcon() {
  QIcon icon;
  for (int scale : {1, 2}) {
    QPixmap pm(21 * scale, 21 * scale);
    pm.fill(look::Transparent);
    QPainter p(&pm);
    SvgPicture::Renderer(QStringLiteral(":/computer.svg"))->render(&p);
    // Painting has to end before the pixmap is changed and copied into the icon. The ratio set
    // next makes the 42-pixel drawing count as 21 units wide.
    p.end();
    pm.setDevicePixelRatio(scale);
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace

NewGameWindow::NewGameWindow(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frm2"), tr("Tarnovia - New Game"),
                 QSize(366, 229), WindowOptions{.Hover = ButtonGroup::Rule::Exclusive}) {
  lbl1_ = AddLabel("lbl1", QCoreApplication::translate("tarnovia::NewGame", PromptPlayerCount),
                   QRect(8, 8, 345, 25), look::Green, look::SerifFont(12, true), Qt::AlignCenter);

  const int optY[4] = {56, 91, 125, 160};
  for (int i = 0; i < 4; ++i) {
    auto* opt = new QRadioButton(tr("%1 Players").arg(i + 2), this);
    opt->setObjectName(QStringLiteral("opt%1").arg(i + 2));
    opt->setGeometry(136, optY[i], 129, 25);
    opt->setFont(look::ArialFont(12, true));
    AddHoverControl(opt);
    opt_[static_cast<std::size_t>(i)] = opt;
  }
  opt_[0]->setChecked(true);

  const QIcon computer = ComputerIcon();
  // All five rows are built hidden in the space the radio buttons occupy, from y = 40 for row 0 to
  // y = 168 for row 4. Cont later shows as many as there are players.
  for (int i = 0; i < 5; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    const int y = 40 + 32 * i;
    lblP_[idx] =
        AddLabel(qPrintable(QStringLiteral("lblP%1").arg(i)), tr("Player %1's name:").arg(i + 1),
                 QRect(24, y, 139, 19), look::Teal, look::ArialFont(9.75, true));
    txtN_[idx] =
        AddEntry(qPrintable(QStringLiteral("txtN%1").arg(i)), QRect(176, y, 129, 19), 12, nullptr);
    connect(txtN_[idx], &QLineEdit::returnPressed, this, &NewGameWindow::Cont);
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("cmp%1").arg(i));
    button->setGeometry(320, y - 3, 25, 25);
    button->setIcon(computer);
    button->setIconSize(QSize(21, 21));
    button->setAutoRaise(true);
    // Without focus of its own, the button leaves the keyboard where it was when clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tr("Computer player"));
    button->setAccessibleName(tr("Computer player %1").arg(i + 1));
    button->setStyleSheet(look::ComputerButtonStyle());
    connect(button, &QToolButton::clicked, this, [this, i] { ToggleComputer(i); });
    cmp_[idx] = button;
    lblP_[idx]->hide();
    txtN_[idx]->hide();
    button->hide();
  }

  lblCont_ = AddButton("lblCont", tr("Continue >"), QRect(264, 200, 87, 19), [this] { Cont(); });
  lblCont_->setFont(look::ArialFont(11, true));
  lblCont_->FitCaption();
  opt_[0]->setFocus();
}

void NewGameWindow::Cont() {
  GameState& s = session().State;
  if (setupStage_ == 0) {
    int count = 2;
    for (int i = 0; i < 4; ++i) {
      if (opt_[static_cast<std::size_t>(i)]->isChecked()) {
        // Button i stands for i + 2 players, so opt_[2] gives 4.
        count = i + 2;
        break;
      }
    }
    s.PlayerCount = static_cast<i16>(count);
    for (QRadioButton* opt : opt_) opt->hide();
    for (int i = 0; i < count; ++i) {
      const auto idx = static_cast<std::size_t>(i);
      lblP_[idx]->show();
      txtN_[idx]->show();
      cmp_[idx]->show();
    }
    txtN_[0]->setFocus();
    lbl1_->setText(QCoreApplication::translate("tarnovia::NewGame", PromptNames));
    setupStage_ = 1;
    return;
  }
  if (setupStage_ != 1) return;
  // Stage 2 makes any further call return at the check above. A refusal sets the stage back to 1;
  // acceptance leaves it at 2, so the same window can't start the game twice.
  setupStage_ = 2;
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(s.PlayerCount));
  for (int i = 0; i < s.PlayerCount; ++i) {
    names.push_back(look::FromQt(txtN_[static_cast<std::size_t>(i)]->text()));
  }
  NamesResult result = AcceptNames(s, names);
  // Three empty boxes give three beeps. When every player is a computer, EmptyRows is 0 and the
  // refusal shows only as text.
  for (int i = 0; i < result.EmptyRows; ++i) session().messages().Beep();
  if (!result.Accepted) {
    lbl1_->setText(look::ToQt(result.Message));
    setupStage_ = 1;
    return;
  }
  // From here on CanClose agrees without asking, so closing this window no longer offers to end
  // the program.
  gameStarting_ = true;
  session().OpenMainMap()->FreeOncePainted(this);
  CloseQuietly();
}

void NewGameWindow::ToggleComputer(int row) {
  QLineEdit* box = txtN_[static_cast<std::size_t>(row)];
  // The read-only flag is the row's only record of the button. A typed "comp" leaves the box
  // editable, so the first press replaces it with the full word, and the next press empties the
  // box; an earlier name doesn't come back.
  if (!box->isReadOnly()) {
    //: Typed into the name box by the computer button; the game knows it as a computer's name.
    box->setText(tr("Computer"));
    box->setReadOnly(true);
  } else {
    box->clear();
    box->setReadOnly(false);
  }
}

bool NewGameWindow::CanClose() {
  if (gameStarting_) return true;
  const bool quit = session().messages().Ask(
      look::FromQt(tr("Closing this window will terminate your new game.")) + LineBreak +
          look::FromQt(tr("Press 'Yes' to exit or 'No' to return.")),
      Messages::Icon::None);
  if (quit && session().EndProgram) session().EndProgram();
  return quit;
}

// Only stage 0 takes Enter here. In stage 1 the name boxes call Cont through returnPressed, and
// handling the key here too could run it twice for one press.
void NewGameWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && setupStage_ == 0) {
    Cont();
    return;
  }
  GameWindow::keyPressEvent(event);
}

}  // namespace tarnovia
