#pragma once

#include <string_view>

#include "actions/outcome.h"
#include "game/game_state.h"
#include "screens/game_window.h"

class QLineEdit;

namespace tarnovia {

// The base of the dialogs that send units somewhere: the entry rows they share, kept as the
// dialog's boxes.
class ActionDialog : public GameWindow {
  Q_OBJECT
 public:
  using GameWindow::GameWindow;

 protected:
  // Attack and transport: from, to, troops and tanks (txtC1, txtC2, txtTroops, txtTanks).
  void AddOrderRows(const char* fromCaption, const char* toCaption, LabelButton* enterRuns);
  // Buy and sell: the territory, troops and tanks at their prices, and oil (txtC1, txtTroops,
  // txtTanks, txtOil), from `top` down.
  void AddTradeRows(const char* territoryCaption, int troopPrice, int tankPrice, int top,
                    LabelButton* enterRuns);

  // Runs a buy or sell rule on the four trade boxes; a made trade closes the dialog.
  using TradeRule = Outcome (*)(GameState&, std::string_view territory, std::string_view troops,
                                std::string_view tanks, std::string_view oil);
  void Trade(TradeRule rule);

  QLineEdit* territoryBox_ = nullptr;
  QLineEdit* targetBox_ = nullptr;
  QLineEdit* troopsBox_ = nullptr;
  QLineEdit* tanksBox_ = nullptr;
  QLineEdit* oilBox_ = nullptr;
};

}  // namespace tarnovia
