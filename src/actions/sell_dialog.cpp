#include "actions/sell_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/sell.h"
#include "actions/show_outcome.h"
#include "actions/trade.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

SellDialog::SellDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmSell"), QStringLiteral("Tarnovia - Sell"),
                 QSize(280, 232),
                 WindowOptions{.escapeCloses = true, .handsBackCommands = true, .sellRule = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  QLabel* lblA = AddLabel("lblA", QString::fromLatin1(SellGreeting), QRect(16, 10, 248, 38),
                          look::Teal, caption, Qt::AlignLeft | Qt::AlignTop);
  lblA->setWordWrap(true);
  LabelButton* go =
      AddButton("lblGo", QStringLiteral("Sell"), QRect(90, 194, 100, 26), [this] { Entr(); });
  const std::string troops = CountCaption("Troops", TroopSalePrice);
  const std::string tanks = CountCaption("Tanks", TankSalePrice);
  const std::string oil = OilCaption();
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", "Territory #:", "txtC1", 2},
          {"lbl4", troops.c_str(), "txtTroops", 3},
          {"lbl5", tanks.c_str(), "txtTanks", 3},
          {"lbl6", oil.c_str(), "txtOil", 3},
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
  const Outcome r =
      tarnovia::Sell(s.state, look::FromQt(txtC1_->text()), look::FromQt(txtTroops_->text()),
                     look::FromQt(txtTanks_->text()), look::FromQt(txtOil_->text()));
  if (ShowOutcome(s, r)) CloseQuietly();
}

}  // namespace tarnovia
