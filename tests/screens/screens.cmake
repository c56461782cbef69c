tarnovia_ui_test(main_map_test screens/main_map_test.cpp)
