list(APPEND TARNOVIA_RULES_SOURCES
  src/computer/computer_turn.cpp
)
