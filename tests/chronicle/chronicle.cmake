list(APPEND TARNOVIA_RULES_TESTS
  chronicle/chronicle_test.cpp
  chronicle/chronicle_file_test.cpp
)
tarnovia_ui_test(chronicle_window_test chronicle/chronicle_window_test.cpp)
