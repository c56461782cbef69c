list(APPEND TARNOVIA_UI_SOURCES
  src/screens/command_windows.cpp
)
