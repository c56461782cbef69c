list(APPEND TARNOVIA_RULES_SOURCES
  src/chronicle/chronicle.cpp
  src/chronicle/chronicle_view.cpp
  src/chronicle/chronicle_file.cpp
  src/chronicle/chronicle_export.cpp
  src/chronicle/chronicle_texts.cpp
)
list(APPEND TARNOVIA_UI_SOURCES
  src/chronicle/chronicle_beside.cpp
  src/chronicle/chronicle_window.cpp
  src/chronicle/chronicle_access.cpp
  src/chronicle/chart_panel.cpp
)
