list(APPEND TARNOVIA_RULES_SOURCES
  src/game/world.cpp
  src/game/numbers.cpp
  src/game/random.cpp
  src/game/files.cpp
  src/game/rule_checks.cpp
  src/game/texts.cpp
  src/game/common_texts.cpp
)
