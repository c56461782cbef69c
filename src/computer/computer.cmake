list(APPEND TARNOVIA_RULES_SOURCES
  src/computer/computer_turn.cpp
  src/computer/turn_phases.h
  src/computer/turn_start.cpp
  src/computer/claims.cpp
  src/computer/reinforcement.cpp
  src/computer/nuclear_strike.cpp
  src/computer/attacks.cpp
)
