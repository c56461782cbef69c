#include "actions/attack_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "actions/attack.h"
#include "actions/strike.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

AttackDialog::AttackDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmAttack"), tr("Tarnovia - Attack"),
                 QSize(280, 384), WindowOptions{.escapeCloses = true, .handsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  const QFont heading = look::ArialFont(12, true);

  AddLabel("lbl1", tr("Normal Attack:"), QRect(16, 10, 248, 26), look::Green, heading);
  lblAttack_ = AddButton("lblAttack", tr("Attack"), QRect(90, 174, 100, 26), [this] { Attck(); });
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", QT_TRANSLATE_NOOP("tarnovia::AttackDialog", "Attacking territory #:"), "txtC1",
           2},
          {"Label1", QT_TRANSLATE_NOOP("tarnovia::AttackDialog", "Defending territory #:"), "txtC2",
           2},
          {"lbl4", QT_TRANSLATE_NOOP("tarnovia::AttackDialog", "Number of Troops:"), "txtTroops",
           3},
          {"lbl5", QT_TRANSLATE_NOOP("tarnovia::AttackDialog", "Number of Tanks:"), "txtTanks", 3},
      },
      44, 166, 186, lblAttack_);
  txtC1_ = boxes[0];
  txtC2_ = boxes[1];
  txtTroops_ = boxes[2];
  txtTanks_ = boxes[3];
  const AttackStatus attacks = AttacksLeftStatus(session.state);
  AddLabel("lblA", look::ToQt(attacks.Text), QRect(16, 206, 248, 22), look::Teal, caption,
           Qt::AlignCenter);
  lblAttack_->setEnabled(attacks.CanAttack);

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setGeometry(16, 238, 248, 2);
  line->setStyleSheet(QStringLiteral("background: rgb(0, 128, 128);"));

  AddLabel("lbl2", tr("Nuclear Attack:"), QRect(16, 250, 248, 26), look::Green, heading);
  lblStrike_ =
      AddButton("lblStrike", tr("Launch Nuke"), QRect(65, 318, 150, 26), [this] { Strike(); });
  AddLabel("Label2", tr("Territory # to nuke:"), QRect(16, 284, 166, 22), Qt::white, caption);
  txtN_ = AddEntry("txtN", QRect(186, 284, 44, 22), 2, lblStrike_);
  const NukeStatus bomb = BombStatus(session.state);
  AddLabel("lblN", look::ToQt(bomb.Text), QRect(16, 352, 248, 22), look::Teal, caption,
           Qt::AlignCenter);
  lblStrike_->setEnabled(bomb.CanStrike);

  setTabOrder(txtTanks_, txtN_);
  txtC1_->setFocus();
}

void AttackDialog::Attck() {
  GameSession& s = session();
  const AttackResult result = tarnovia::Attck(
      s.state, s.random(), s.view(), look::FromQt(txtC1_->text()), look::FromQt(txtC2_->text()),
      look::FromQt(txtTroops_->text()), look::FromQt(txtTanks_->text()));
  switch (result.Outcome) {
    case AttackResult::Kind::Beep:
      s.messages().Beep();
      return;
    case AttackResult::Kind::Refused:
      s.messages().Tell(result.Refusal);
      return;
    case AttackResult::Kind::Fought:
      CloseQuietly();
      return;
  }
}

void AttackDialog::Strike() {
  GameSession& s = session();
  const StrikeResult result = tarnovia::Strike(s.state, s.view(), look::FromQt(txtN_->text()));
  switch (result.Outcome) {
    case StrikeResult::Kind::Beep:
      s.messages().Beep();
      return;
    case StrikeResult::Kind::Refused:
      s.messages().Tell(result.Refusal);
      return;
    case StrikeResult::Kind::Struck:
      CloseQuietly();
      return;
  }
}

}  // namespace tarnovia
