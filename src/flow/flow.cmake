list(APPEND TARNOVIA_RULES_SOURCES
  src/flow/turn_cycle.cpp
  src/flow/selection.cpp
  src/flow/new_game.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/flow/title_screen.cpp
  src/flow/new_game_window.cpp
  src/flow/select_window.cpp
)
