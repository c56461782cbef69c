list(APPEND TARNOVIA_RULES_TESTS
  actions/battle_test.cpp
  actions/transport_test.cpp
  actions/attack_test.cpp
  actions/strike_test.cpp
  actions/outcome_test.cpp
)
tarnovia_ui_test(transport_dialog_test actions/transport_dialog_test.cpp)
tarnovia_ui_test(attack_dialog_test actions/attack_dialog_test.cpp)
