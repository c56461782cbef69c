tarnovia_bench(chronicle_bench chronicle_bench.cpp)
tarnovia_qt_bench(chronicle_window_bench chronicle_window_bench.cpp
                  ${CMAKE_SOURCE_DIR}/tests/support/test_support.cpp)
