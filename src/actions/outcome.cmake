list(APPEND TARNOVIA_RULES_SOURCES
  src/actions/outcome.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/actions/show_outcome.cpp
  src/actions/action_dialog.cpp src/actions/action_dialog.h
)
