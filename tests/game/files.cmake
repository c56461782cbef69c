list(APPEND TARNOVIA_RULES_TESTS
  game/files_test.cpp
)
