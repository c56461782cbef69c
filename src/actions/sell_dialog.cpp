#include "actions/sell_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "actions/sell.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

SellDialog::SellDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmSell"), tr("Tarnovia - Sell"), QSize(280, 232),
                 WindowOptions{.escapeCloses = true, .handsBackCommands = true, .sellRule = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  QLabel* lblA =
      AddLabel("lblA", QCoreApplication::translate("tarnovia::Sell", SellGreeting),
               QRect(16, 10, 248, 38), look::Teal, caption, Qt::AlignLeft | Qt::AlignTop);
  lblA->setWordWrap(true);
  LabelButton* go = AddButton("lblGo", tr("Sell"), QRect(90, 194, 100, 26), [this] { Entr(); });
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", QT_TRANSLATE_NOOP("tarnovia::SellDialog", "Territory #:"), "txtC1", 2},
          {"lbl4", QT_TRANSLATE_NOOP("tarnovia::SellDialog", "Number of Troops($7):"), "txtTroops",
           3},
          {"lbl5", QT_TRANSLATE_NOOP("tarnovia::SellDialog", "Number of Tanks($30):"), "txtTanks",
           3},
          {"lbl6", QT_TRANSLATE_NOOP("tarnovia::SellDialog", "Barrels of Oil($1/3):"), "txtOil", 3},
      },
      64, 176, 200, go);
  txtC1_ = boxes[0];
  txtTroops_ = boxes[1];
  txtTanks_ = boxes[2];
  txtOil_ = boxes[3];
  txtC1_->setFocus();
}

void SellDialog::Entr() {
  GameSession& s = session();
  const SaleResult r =
      tarnovia::Entr(s.state, look::FromQt(txtC1_->text()), look::FromQt(txtTroops_->text()),
                     look::FromQt(txtTanks_->text()), look::FromQt(txtOil_->text()));
  if (r.Refusal) {
    s.messages().Tell(*r.Refusal);
    return;
  }
  s.view().RefreshMap();
  if (r.Announcement) {
    s.view().Announce(*r.Announcement);
  } else {
    s.view().ShowReport(*r.Details);
  }
  CloseQuietly();
}

}  // namespace tarnovia
