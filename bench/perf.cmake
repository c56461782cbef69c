tarnovia_bench(turn_bench turn_bench.cpp)
tarnovia_bench(battle_bench battle_bench.cpp)
tarnovia_bench(game_bench game_bench.cpp)
tarnovia_qt_bench(screens_bench screens_bench.cpp ${CMAKE_SOURCE_DIR}/tests/support/test_support.cpp)
