tarnovia_bench(saves_bench saves_bench.cpp)
