list(APPEND TARNOVIA_RULES_SOURCES
  src/actions/buy.cpp
  src/actions/sell.cpp
  src/actions/upgrade.cpp
)
