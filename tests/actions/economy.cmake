list(APPEND TARNOVIA_RULES_TESTS
  actions/buy_test.cpp
  actions/sell_test.cpp
  actions/upgrade_test.cpp
  screens/status_test.cpp
)
