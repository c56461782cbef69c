/*
 * Times writing and reading the saved form of one five-player game, as text in memory and through
 * a file in the temporary folder, so that comparing the figures shows what the file adds. The game
 * is built before the clock runs.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "saves/saved_game.h"

namespace {

using namespace tarnovia;

// The process id in the name keeps two runs at the same time off each other's file.
std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() /
         ("saves_bench_" + std::to_string(::getpid()) + ".tns");
}

void WriteInMemory(benchmark::State& bench) {
  const GameState game = benches::FullFiveGame();
  for (auto _ : bench) benchmark::DoNotOptimize(WriteSavedGame(game));
}
BENCHMARK(WriteInMemory);

void ReadInMemory(benchmark::State& bench) {
  const std::string text = WriteSavedGame(benches::FullFiveGame());
  for (auto _ : bench) benchmark::DoNotOptimize(ReadSavedGame(text));
}
BENCHMARK(ReadInMemory);

void WriteThroughFile(benchmark::State& bench) {
  const GameState game = benches::FullFiveGame();
  const std::filesystem::path file = BenchFile();
  for (auto _ : bench) {
    // The stream is closed at the end of each pass, so opening, truncating and closing are all
    // timed.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WriteSavedGame(game);
  }
  std::filesystem::remove(file);
}
BENCHMARK(WriteThroughFile);

void ReadThroughFile(benchmark::State& bench) {
  const std::filesystem::path file = BenchFile();
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // first read.
  std::ofstream(file, std::ios::binary) << WriteSavedGame(benches::FullFiveGame());
  for (auto _ : bench) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    benchmark::DoNotOptimize(ReadSavedGame(text.str()));
  }
  std::filesystem::remove(file);
}
BENCHMARK(ReadThroughFile);

}  // namespace
