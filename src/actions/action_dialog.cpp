#include "actions/action_dialog.h"

#include <string>

#include <QLineEdit>

#include "actions/show_outcome.h"
#include "actions/trade.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {

void ActionDialog::AddOrderRows(const char* fromCaption, const char* toCaption,
                                LabelButton* enterRuns) {
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", fromCaption, "txtC1", 2},
          {"Label1", toCaption, "txtC2", 2},
          {"lbl4", "Number of Troops:", "txtTroops", 3},
          {"lbl5", "Number of Tanks:", "txtTanks", 3},
      },
      44, 166, 186, enterRuns);
  txtC1_ = boxes[0];
  txtC2_ = boxes[1];
  txtTroops_ = boxes[2];
  txtTanks_ = boxes[3];
}

void ActionDialog::AddTradeRows(const char* territoryCaption, int troopPrice, int tankPrice,
                                int top, LabelButton* enterRuns) {
  const std::string troops = CountCaption("Troops", troopPrice);
  const std::string tanks = CountCaption("Tanks", tankPrice);
  const std::string oil = OilCaption();
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", territoryCaption, "txtC1", 2},
          {"lbl4", troops.c_str(), "txtTroops", 3},
          {"lbl5", tanks.c_str(), "txtTanks", 3},
          {"lbl6", oil.c_str(), "txtOil", 3},
      },
      top, 176, 200, enterRuns);
  txtC1_ = boxes[0];
  txtTroops_ = boxes[1];
  txtTanks_ = boxes[2];
  txtOil_ = boxes[3];
}

void ActionDialog::Trade(TradeRule rule) {
  GameSession& s = session();
  const Outcome made = rule(s.state, look::FromQt(txtC1_->text()), look::FromQt(txtTroops_->text()),
                            look::FromQt(txtTanks_->text()), look::FromQt(txtOil_->text()));
  if (ShowOutcome(s, made)) CloseQuietly();
}

}  // namespace tarnovia
