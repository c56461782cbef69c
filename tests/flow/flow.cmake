list(APPEND TARNOVIA_RULES_TESTS
  flow/turn_cycle_test.cpp
  flow/selection_test.cpp
  flow/new_game_test.cpp
)
tarnovia_ui_test(flow_windows_test flow/flow_windows_test.cpp)
