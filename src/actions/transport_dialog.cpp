#include "actions/transport_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/transport.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {
TransportDialog::TransportDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmTransport"), tr("Tarnovia - Transport"),
                 QSize(280, 250), WindowOptions{.escapeCloses = true, .handsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  AddLabel("lbl1", tr("Move Tanks/Troops:"), QRect(16, 10, 248, 26), look::Green,
           look::ArialFont(12, true));
  lblGo_ = AddButton("lblGo", tr("Move"), QRect(90, 174, 100, 26), [this] { Tran(); });
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", QT_TRANSLATE_NOOP("tarnovia::TransportDialog", "Original territory #:"), "txtC1",
           2},
          {"Label1", QT_TRANSLATE_NOOP("tarnovia::TransportDialog", "Resulting territory #:"),
           "txtC2", 2},
          {"lbl4", QT_TRANSLATE_NOOP("tarnovia::TransportDialog", "Number of Troops:"), "txtTroops",
           3},
          {"lbl5", QT_TRANSLATE_NOOP("tarnovia::TransportDialog", "Number of Tanks:"), "txtTanks",
           3},
      },
      44, 166, 186, lblGo_);
  txtC1_ = boxes[0];
  txtC2_ = boxes[1];
  txtTroops_ = boxes[2];
  txtTanks_ = boxes[3];

  const MoveStatus status = MovesLeftStatus(session.state);
  lblA_ = AddLabel("lblA", look::ToQt(status.Text), QRect(16, 208, 248, 34), look::Teal, caption,
                   Qt::AlignCenter);
  lblA_->setWordWrap(true);
  lblGo_->setEnabled(status.CanMove);
  txtC1_->setFocus();
}

void TransportDialog::Tran() {
  GameSession& s = session();
  const TransportResult result =
      tarnovia::Tran(s.state, s.view(), look::FromQt(txtC1_->text()), look::FromQt(txtC2_->text()),
                     look::FromQt(txtTroops_->text()), look::FromQt(txtTanks_->text()));
  switch (result.Outcome) {
    case TransportResult::Kind::Beep:
      s.messages().Beep();
      return;
    case TransportResult::Kind::Refused:
      s.messages().Tell(result.Text);
      return;
    case TransportResult::Kind::Moved:
      lblA_->setText(look::ToQt(result.Text));
      txtTroops_->clear();
      txtTanks_->clear();
      lblGo_->setEnabled(MovesLeftStatus(s.state).CanMove);
      return;
  }
}

}  // namespace tarnovia
