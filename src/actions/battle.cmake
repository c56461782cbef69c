list(APPEND TARNOVIA_RULES_SOURCES
  src/actions/battle.cpp
  src/actions/transport.cpp
  src/actions/attack.cpp
  src/actions/strike.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/actions/transport_dialog.cpp
  src/actions/transport_dialog.h
  src/actions/attack_dialog.cpp
  src/actions/attack_dialog.h
)
