/*
 * Builds the entry rows shared by the dialogs that move or trade units, and runs a trade from
 * them. A dialog calls one of the row builders first; that fills the box pointers which the later
 * steps read.
 */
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
  // Shared by the attack and transport windows: looked up here, not under either of them.
  const QByteArray troops = tr("Number of Troops:").toUtf8();
  // The rows hold bare pointers into these byte arrays, so both need names that outlive the
  // AddEntryRows call.
  const QByteArray tanks = tr("Number of Tanks:").toUtf8();
  const std::vector<QLineEdit*> boxes = AddEntryRows(
      {
          {"lbl3", fromCaption, "txtC1", 2},
          {"Label1", toCaption, "txtC2", 2},
          {"lbl4", troops.constData(), "txtTroops", 3},
          {"lbl5", tanks.constData(), "txtTanks", 3},
      },
      44, 166, 186, enterRuns);
  // The boxes come back in the order of the rows above, so a row added or moved there must be
  // matched here. oilBox_ stays null.
  territoryBox_ = boxes[0];
  targetBox_ = boxes[1];
  troopsBox_ = boxes[2];
  tanksBox_ = boxes[3];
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
  // Same order as the rows; there is no target row, so targetBox_ stays null.
  territoryBox_ = boxes[0];
  troopsBox_ = boxes[1];
  tanksBox_ = boxes[2];
  oilBox_ = boxes[3];
}

// Needs AddTradeRows to have run, as all four boxes are used without a null check.
void ActionDialog::Trade(TradeRule rule) {
  GameSession& s = session();
  const Outcome made =
      rule(s.State, look::FromQt(territoryBox_->text()), look::FromQt(troopsBox_->text()),
           look::FromQt(tanksBox_->text()), look::FromQt(oilBox_->text()));
  // When ShowOutcome returns false the dialog stays open with its entries.
  if (ShowOutcome(s, made)) CloseQuietly();
}

}  // namespace tarnovia
