list(APPEND TARNOVIA_RULES_TESTS
  actions/battle_test.cpp
  actions/transport_test.cpp
  actions/attack_test.cpp
  actions/strike_test.cpp
)
