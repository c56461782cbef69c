list(APPEND TARNOVIA_RULES_TESTS
  computer/turn_start_test.cpp
  computer/claims_test.cpp
  computer/reinforcement_test.cpp
  computer/nuclear_strike_test.cpp
  computer/attacks_test.cpp
  computer/computer_turn_test.cpp
  computer/long_game_test.cpp
)
