#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "saves/saved_game.h"
#include "support/game_fixture.h"

namespace {

using namespace tarnovia;

// Five players with every territory taken.
GameState FullGame() {
  GameState s = testing::NewGame(5);
  for (int t = 0; t < TerritoryCount; ++t) {
    testing::Give(s, t, t % 5, 100 + t, t % 7, t % 3 == 0, t % 4 == 0);
  }
  for (int i = 0; i < 5; ++i) {
    Player& p = s.Players[static_cast<std::size_t>(i)];
    p.Money = static_cast<i16>(1000 - 600 * i);
    p.Oil = static_cast<i16>(50 * i);
    p.IsComputer = i > 2;
  }
  return s;
}

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() /
         ("saves_bench_" + std::to_string(::getpid()) + ".tns");
}

void WriteInMemory(benchmark::State& bench) {
  const GameState game = FullGame();
  for (auto _ : bench) benchmark::DoNotOptimize(WriteSavedGame(game));
}
BENCHMARK(WriteInMemory);

void ReadInMemory(benchmark::State& bench) {
  const std::string text = WriteSavedGame(FullGame());
  for (auto _ : bench) benchmark::DoNotOptimize(ReadSavedGame(text));
}
BENCHMARK(ReadInMemory);

void WriteThroughFile(benchmark::State& bench) {
  const GameState game = FullGame();
  const std::filesystem::path file = BenchFile();
  for (auto _ : bench) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WriteSavedGame(game);
  }
  std::filesystem::remove(file);
}
BENCHMARK(WriteThroughFile);

void ReadThroughFile(benchmark::State& bench) {
  const std::filesystem::path file = BenchFile();
  std::ofstream(file, std::ios::binary) << WriteSavedGame(FullGame());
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
