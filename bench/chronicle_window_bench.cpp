#include <benchmark/benchmark.h>

#include "chronicle/chronicle_window.h"
#include "support/long_chronicle.h"
#include "support/test_session.h"

namespace tarnovia {
namespace {

// Opening the chronicle of a 300-round game of five: built, the log filled, shown and painted;
// then the charts drawn and painted. The charts module is loaded before the clock runs.
void OpenA300RoundChronicle(benchmark::State& bench, bool charts) {
  testing::TestSession test;
  test.session.chronicle() = testing::LongChronicle(test.state(), 300);
  {
    ChronicleWindow warm(test.session, nullptr);
    warm.ShowCharts(ChronicleWindow::Figure::Territories);
  }
  for (auto _ : bench) {
    ChronicleWindow window(test.session, nullptr);
    if (charts) window.ShowCharts(ChronicleWindow::Figure::Forces);
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
}

void OpenLog(benchmark::State& bench) {
  OpenA300RoundChronicle(bench, false);
}
void OpenCharts(benchmark::State& bench) {
  OpenA300RoundChronicle(bench, true);
}
BENCHMARK(OpenLog)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCharts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnovia
