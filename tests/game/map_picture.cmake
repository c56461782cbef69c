# The map picture read against the world table: plain GoogleTest, Qt only to read the SVG.
add_executable(map_picture_test game/map_picture_test.cpp)
target_link_libraries(map_picture_test PRIVATE tarnovia_rules Qt6::Core GTest::gtest GTest::gtest_main)
target_compile_definitions(map_picture_test PRIVATE
  TARNOVIA_MAP_SVG="${PROJECT_SOURCE_DIR}/assets/map.svg")
set_target_properties(map_picture_test PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
gtest_discover_tests(map_picture_test DISCOVERY_TIMEOUT 60)
