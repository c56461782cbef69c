#include "actions/transport_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/show_outcome.h"
#include "actions/transport.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {

TransportDialog::TransportDialog(GameSession& session, QWidget* parent)
    : ActionDialog(session, parent, QStringLiteral("frmTransport"),
                   QStringLiteral("Tarnovia - Transport"), QSize(280, 250),
                   WindowOptions{.escapeCloses = true, .handsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  AddLabel("lbl1", QStringLiteral("Move Tanks/Troops:"), QRect(16, 10, 248, 26), look::Green,
           look::ArialFont(12, true));
  lblGo_ = AddButton("lblGo", QStringLiteral("Move"), QRect(90, 174, 100, 26), [this] { Tran(); });
  AddOrderRows("Original territory #:", "Resulting territory #:", lblGo_);

  const CommandStatus status = MovesLeftStatus(session.state);
  lblA_ = AddLabel("lblA", look::ToQt(status.Text), QRect(16, 208, 248, 34), look::Teal, caption,
                   Qt::AlignCenter);
  lblA_->setWordWrap(true);
  lblGo_->setEnabled(status.Usable);
  txtC1_->setFocus();
}

void TransportDialog::Tran() {
  GameSession& s = session();
  const Outcome result =
      Transport(s.state, look::FromQt(txtC1_->text()), look::FromQt(txtC2_->text()),
                look::FromQt(txtTroops_->text()), look::FromQt(txtTanks_->text()));
  if (!ShowOutcome(s, result)) return;
  lblA_->setText(look::ToQt(result.Text));
  txtTroops_->clear();
  txtTanks_->clear();
  lblGo_->setEnabled(MovesLeftStatus(s.state).Usable);
}

}  // namespace tarnovia
