/*
 * Builds the transport window and passes its four entries to Transport, which applies the rules.
 * The status line and the button follow the moves left, read once at opening and again after each
 * move.
 */
#include "actions/transport_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/show_outcome.h"
#include "actions/transport.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {

TransportDialog::TransportDialog(GameSession& session, QWidget* parent)
    : ActionDialog(session, parent, QStringLiteral("frmTransport"), tr("Tarnovia - Transport"),
                   QSize(280, 250),
                   WindowOptions{.EscapeCloses = true, .HandsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  AddLabel("lbl1", tr("Move Tanks/Troops:"), QRect(16, 10, 248, 26), look::Green,
           look::ArialFont(12, true));
  // The button is made before the rows because AddOrderRows takes it as an argument.
  moveButton_ = AddButton("lblGo", tr("Move"), QRect(90, 174, 100, 26), [this] { Tran(); });
  AddOrderRows(QT_TRANSLATE_NOOP("tarnovia::TransportDialog", "Original territory #:"),
               QT_TRANSLATE_NOOP("tarnovia::TransportDialog", "Resulting territory #:"),
               moveButton_);

  const CommandStatus status = MovesLeftStatus(session.State);
  movesLine_ = AddLabel("lblA", look::ToQt(status.Text), QRect(16, 208, 248, 34), look::Teal,
                        caption, Qt::AlignCenter);
  movesLine_->setWordWrap(true);
  moveButton_->setEnabled(status.Usable);
  territoryBox_->setFocus();
}

void TransportDialog::Tran() {
  GameSession& s = session();
  const Outcome result =
      Transport(s.State, look::FromQt(territoryBox_->text()), look::FromQt(targetBox_->text()),
                look::FromQt(troopsBox_->text()), look::FromQt(tanksBox_->text()));
  // When ShowOutcome returns false, the typed entries and the status line stay as they were.
  if (!ShowOutcome(s, result)) return;
  movesLine_->setText(look::ToQt(result.Text));
  // Only the counts are cleared; the territory numbers remain for another move along the same
  // route.
  troopsBox_->clear();
  tanksBox_->clear();
  // The moves are read again from the state, since the move has just used one up.
  moveButton_->setEnabled(MovesLeftStatus(s.State).Usable);
}

}  // namespace tarnovia
