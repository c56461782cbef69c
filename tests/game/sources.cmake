list(APPEND TARNOVIA_RULES_TESTS
  game/world_test.cpp
  game/numbers_test.cpp
  game/random_test.cpp
  game/rule_checks_test.cpp
  game/texts_test.cpp
)
