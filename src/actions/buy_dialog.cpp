#include "actions/buy_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/buy.h"
#include "actions/show_outcome.h"
#include "actions/trade.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

BuyDialog::BuyDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmBuy"), QStringLiteral("Tarnovia - Buy"),
                 QSize(280, 214), WindowOptions{.escapeCloses = true, .handsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  lblA_ = AddLabel("lblA", look::ToQt(MoneyToSpend(session.state)), QRect(16, 12, 248, 22),
                   look::Teal, caption);
  LabelButton* go =
      AddButton("lblGo", QStringLiteral("Buy"), QRect(90, 176, 100, 26), [this] { Buy(); });
  const std::string troops = CountCaption("Troops", TroopPrice);
  const std::string tanks = CountCaption("Tanks", TankPrice);
  const std::string oil = OilCaption();
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", "Territory # with Factory:", "txtC1", 2},
          {"lbl4", troops.c_str(), "txtTroops", 3},
          {"lbl5", tanks.c_str(), "txtTanks", 3},
          {"lbl6", oil.c_str(), "txtOil", 3},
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
  const Outcome r =
      tarnovia::Buy(s.state, look::FromQt(txtC1_->text()), look::FromQt(txtTroops_->text()),
                    look::FromQt(txtTanks_->text()), look::FromQt(txtOil_->text()));
  if (ShowOutcome(s, r)) CloseQuietly();
}

}  // namespace tarnovia
