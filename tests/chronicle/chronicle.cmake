list(APPEND TARNOVIA_RULES_TESTS
  chronicle/chronicle_test.cpp
  chronicle/chronicle_file_test.cpp
)
