/*
 * Lays out the sale window from the row and button helpers of ActionDialog and hands the selling
 * rule to its Trade method.
 */
#include "actions/sell_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "actions/sell.h"
#include "actions/trade.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {

SellDialog::SellDialog(GameSession& session, QWidget* parent)
    : ActionDialog(
          session, parent, QStringLiteral("frmSell"), tr("Tarnovia - Sell"), QSize(280, 232),
          WindowOptions{.EscapeCloses = true, .HandsBackCommands = true, .SellRule = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  // The greeting is marked for translation in the context "tarnovia::Sell", so it is looked up
  // there; tr() would search the dialog's own context and miss it.
  QLabel* lblA =
      AddLabel("lblA", QCoreApplication::translate("tarnovia::Sell", SellGreeting),
               QRect(16, 10, 248, 38), look::Teal, caption, Qt::AlignLeft | Qt::AlignTop);
  lblA->setWordWrap(true);
  LabelButton* go = AddButton("lblGo", tr("Sell"), QRect(90, 194, 100, 26), [this] { Entr(); });
  AddTradeRows(QT_TRANSLATE_NOOP("tarnovia::SellDialog", "Territory #:"), TroopSalePrice,
               TankSalePrice, 64, go);
  territoryBox_->setFocus();
}

void SellDialog::Entr() {
  // Qualified to name the rule itself, which shares its parameter list with the buying rule.
  Trade(tarnovia::Sell);
}

}  // namespace tarnovia
