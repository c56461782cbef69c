list(APPEND TARNOVIA_RULES_SOURCES
  src/actions/battle.cpp
  src/actions/transport.cpp
  src/actions/attack.cpp
  src/actions/strike.cpp
)
