// The autosave at the start of a human turn, file included: it must never hold up play.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench_support.h"
#include "saves/autosave.h"
#include "screens/game_session.h"

namespace tarnovia {
namespace {

// A session saving into a folder of its own.
struct Saving {
  QTemporaryDir folder;
  GameSession session;
  Autosave autosave{session};

  Saving() {
    session.SetSavesFolder(folder.path());
    session.State = benches::FullFiveGame();  // a human to play
  }
};

// What play waits for: the game taken and handed to the disk. The disk work of one save is done
// before the next is timed.
void AutosaveFiveGame(benchmark::State& bench) {
  Saving s;
  for (auto _ : bench) {
    if (!s.autosave.Write()) bench.SkipWithError("the autosave did not start");
    bench.PauseTiming();
    s.autosave.Finish();
    bench.ResumeTiming();
  }
}
BENCHMARK(AutosaveFiveGame)->Unit(benchmark::kMicrosecond);

// The whole save until it is on the disk, flushed there by the crash-safe replace.
void AutosaveFiveGameToDisk(benchmark::State& bench) {
  Saving s;
  for (auto _ : bench) {
    s.autosave.Write();
    s.autosave.Finish();
  }
}
BENCHMARK(AutosaveFiveGameToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnovia
