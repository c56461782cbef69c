list(APPEND TARNOVIA_RULES_SOURCES
  src/screens/status.cpp
)
