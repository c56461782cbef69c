list(APPEND TARNOVIA_RULES_SOURCES
  src/screens/status.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/screens/status_window.cpp src/screens/status_window.h
)
