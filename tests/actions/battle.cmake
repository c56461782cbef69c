list(APPEND TARNOVIA_RULES_TESTS
  actions/battle_test.cpp
)
