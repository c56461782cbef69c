list(APPEND TARNOVIA_UI_SOURCES
  src/app/command_line.cpp
  src/app/language.cpp
)
set_source_files_properties(src/app/command_line.cpp PROPERTIES
  COMPILE_DEFINITIONS TARNOVIA_VERSION="${PROJECT_VERSION}")
