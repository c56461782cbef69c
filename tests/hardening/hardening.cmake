list(APPEND TARNOVIA_RULES_TESTS
  hardening/long_games_test.cpp
)
