/*
 * Lays out the purchase window from the row and button helpers of ActionDialog and hands the
 * buying rule to its Trade method. The money line is worded once, while the window is built.
 */
#include "actions/buy_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "actions/buy.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {

BuyDialog::BuyDialog(GameSession& session, QWidget* parent)
    : ActionDialog(session, parent, QStringLiteral("frmBuy"), tr("Tarnovia - Buy"), QSize(280, 214),
                   WindowOptions{.EscapeCloses = true, .HandsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  AddLabel("lblA", look::ToQt(MoneyToSpend(session.State)), QRect(16, 12, 248, 22), look::Teal,
           caption);
  LabelButton* go = AddButton("lblGo", tr("Buy"), QRect(90, 176, 100, 26), [this] { Buy(); });
  AddTradeRows(QT_TRANSLATE_NOOP("tarnovia::BuyDialog", "Territory # with Factory:"), TroopPrice,
               TankPrice, 46, go);
  territoryBox_->setFocus();
}

void BuyDialog::Buy() {
  // Qualified, because a plain Buy would name this slot and not the rule.
  Trade(tarnovia::Buy);
}

}  // namespace tarnovia
