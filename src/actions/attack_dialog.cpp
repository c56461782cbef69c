/*
 * Builds a window with two separate commands, an attack by ground forces and a bomb strike, and
 * passes the typed texts on to their rules unparsed. The status lines and the enabled state of
 * both buttons are read from the game state once, in the constructor. Each slot runs its rule,
 * lets ShowOutcome present the result and closes the window only if the action was made, so a
 * refused entry can be corrected in place.
 */
#include "actions/attack_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "actions/attack.h"
#include "actions/show_outcome.h"
#include "actions/strike.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {

AttackDialog::AttackDialog(GameSession& session, QWidget* parent)
    : ActionDialog(session, parent, QStringLiteral("frmAttack"), tr("Tarnovia - Attack"),
                   QSize(280, 384),
                   WindowOptions{.EscapeCloses = true, .HandsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  const QFont heading = look::ArialFont(12, true);

  AddLabel("lbl1", tr("Normal Attack:"), QRect(16, 10, 248, 26), look::Green, heading);
  // Made before the entry rows, because AddOrderRows takes the button as an argument.
  attackButton_ =
      AddButton("lblAttack", tr("Attack"), QRect(90, 174, 100, 26), [this] { Attck(); });
  AddOrderRows(QT_TRANSLATE_NOOP("tarnovia::AttackDialog", "Attacking territory #:"),
               QT_TRANSLATE_NOOP("tarnovia::AttackDialog", "Defending territory #:"),
               attackButton_);
  const CommandStatus attacks = AttacksLeftStatus(session.State);
  AddLabel("lblA", look::ToQt(attacks.Text), QRect(16, 206, 248, 22), look::Teal, caption,
           Qt::AlignCenter);
  attackButton_->setEnabled(attacks.Usable);

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setGeometry(16, 238, 248, 2);
  line->setStyleSheet(look::BackgroundStyle(look::Teal));

  AddLabel("lbl2", tr("Nuclear Attack:"), QRect(16, 250, 248, 26), look::Green, heading);
  strikeButton_ =
      AddButton("lblStrike", tr("Launch Nuke"), QRect(65, 318, 150, 26), [this] { Strike(); });
  AddLabel("Label2", tr("Territory # to nuke:"), QRect(16, 284, 166, 22), look::White, caption);
  nukeBox_ = AddEntry("txtN", QRect(186, 284, 44, 22), 2, strikeButton_);
  const CommandStatus bomb = BombStatus(session.State);
  AddLabel("lblN", look::ToQt(bomb.Text), QRect(16, 352, 248, 22), look::Teal, caption,
           Qt::AlignCenter);
  strikeButton_->setEnabled(bomb.Usable);

  // Carries the Tab key from the upper half into the lower. Both boxes must exist by now, so this
  // has to follow AddOrderRows and AddEntry.
  setTabOrder(tanksBox_, nukeBox_);
  territoryBox_->setFocus();
}

void AttackDialog::Attck() {
  GameSession& s = session();
  const AttackOutcome result = AttackTerritory(
      s.State, s.random(), look::FromQt(territoryBox_->text()), look::FromQt(targetBox_->text()),
      look::FromQt(troopsBox_->text()), look::FromQt(tanksBox_->text()));
  if (ShowOutcome(s, result)) CloseQuietly();
}

void AttackDialog::Strike() {
  GameSession& s = session();
  // The namespace is spelled out because a plain Strike would find this slot, which takes no
  // arguments, instead of the rule.
  if (ShowOutcome(s, tarnovia::Strike(s.State, look::FromQt(nukeBox_->text())))) CloseQuietly();
}

}  // namespace tarnovia
