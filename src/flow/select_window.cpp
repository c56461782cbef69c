/*
 * Lets the human players pick their starting territories by number. The window holds no rules
 * itself: each entry goes to a TerritorySelection, whose message is then shown, and the window
 * closes once that object reports the game as started.
 */
#include "flow/select_window.h"

#include <QLabel>
#include <QLineEdit>

#include "game/numbers.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

SelectWindow::SelectWindow(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmSelect"), tr("Tarnovia - Territory Select"),
                 QSize(340, 124)) {
  // Has to come before the label, which shows the selection's first message. Constructing it also
  // draws the starting player and writes that to the game state.
  selection_ = std::make_unique<TerritorySelection>(session.State, session.random());
  lbl1_ = AddLabel("lbl1", look::ToQt(selection_->message()), QRect(16, 10, 308, 60), look::Green,
                   look::ArialFont(9.75, true), Qt::AlignLeft | Qt::AlignTop);
  lbl1_->setWordWrap(true);
  AddLabel("lbl2", tr("Territory number (1-42):"), QRect(16, 84, 190, 21), look::Teal,
           look::ArialFont(9.75, true));
  LabelButton* go = AddButton("lblGo", tr("Enter"), QRect(258, 84, 66, 21), [this] { Entr(); });
  txtNum_ = AddEntry("txtNum", QRect(206, 84, 40, 21), 2, go);
  txtNum_->setFocus();
}

SelectWindow::~SelectWindow() = default;

void SelectWindow::Entr() {
  GameSession& s = session();
  const TerritorySelection::Pick pick = selection_->Entr(look::FromQt(txtNum_->text()), s.view());
  lbl1_->setText(look::ToQt(selection_->message()));
  // The box is emptied after a refused number too, ready for the next try.
  txtNum_->clear();
  if (!pick.Accepted) {
    s.messages().Beep();
    return;
  }
  if (pick.Finished) CloseQuietly();
}

// Once the selection is done the window closes without a question; before that, closing it means
// ending the program.
bool SelectWindow::CanClose() {
  if (selection_->Done()) return true;
  const bool no = !session().messages().Ask(
      look::FromQt(tr("Closing this window will terminate your new game.")) + LineBreak +
          look::FromQt(tr("Press 'yes' to exit or 'no' to return.")),
      Messages::Icon::None);
  if (no) return false;
  if (session().EndProgram) session().EndProgram();
  return true;
}

}  // namespace tarnovia
