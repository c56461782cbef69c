list(APPEND TARNOVIA_RULES_TESTS
  actions/buy_test.cpp
  actions/sell_test.cpp
  actions/upgrade_test.cpp
  screens/status_test.cpp
)

tarnovia_ui_test(buy_dialog_test actions/buy_dialog_test.cpp)
tarnovia_ui_test(sell_dialog_test actions/sell_dialog_test.cpp)
tarnovia_ui_test(upgrade_dialog_test actions/upgrade_dialog_test.cpp)
tarnovia_ui_test(status_window_test screens/status_window_test.cpp)
