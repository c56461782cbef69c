list(APPEND TARNOVIA_RULES_SOURCES
  src/actions/battle.cpp
)
