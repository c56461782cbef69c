#include "actions/buy_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/buy.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

BuyDialog::BuyDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmBuy"), tr("Tarnovia - Buy"), QSize(280, 214),
                 WindowOptions{.escapeCloses = true, .handsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  lblA_ = AddLabel("lblA", look::ToQt(MoneyToSpend(session.state)), QRect(16, 12, 248, 22),
                   look::Teal, caption);
  LabelButton* go = AddButton("lblGo", tr("Buy"), QRect(90, 176, 100, 26), [this] { Buy(); });
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", QT_TRANSLATE_NOOP("tarnovia::BuyDialog", "Territory # with Factory:"), "txtC1",
           2},
          {"lbl4", QT_TRANSLATE_NOOP("tarnovia::BuyDialog", "Number of Troops($10):"), "txtTroops",
           3},
          {"lbl5", QT_TRANSLATE_NOOP("tarnovia::BuyDialog", "Number of Tanks($40):"), "txtTanks",
           3},
          {"lbl6", QT_TRANSLATE_NOOP("tarnovia::BuyDialog", "Barrels of Oil($1/3):"), "txtOil", 3},
      },
      46, 176, 200, go);
  txtC1_ = boxes[0];
  txtTroops_ = boxes[1];
  txtTanks_ = boxes[2];
  txtOil_ = boxes[3];
  txtC1_->setFocus();
}

void BuyDialog::Buy() {
  GameSession& s = session();
  const BuyResult r =
      tarnovia::Buy(s.state, look::FromQt(txtC1_->text()), look::FromQt(txtTroops_->text()),
                    look::FromQt(txtTanks_->text()), look::FromQt(txtOil_->text()));
  if (r.Refusal) {
    s.messages().Tell(*r.Refusal);
    return;
  }
  s.view().RefreshMap();
  s.view().ShowReport(*r.Details);
  CloseQuietly();
}

}  // namespace tarnovia
