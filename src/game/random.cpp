#include "game/random.h"

#include <chrono>

namespace tarnovia {

SystemRandom::SystemRandom() { Reseed(); }

int SystemRandom::Int(int k) {
  if (k <= 1) return 0;
  std::uniform_int_distribution<int> dist(0, k - 1);
  return dist(engine_);
}

void SystemRandom::Reseed() {
  // Mix the clock and the device into the running generator instead of restarting it.
  std::random_device device;
  auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<std::uint32_t>(engine_()), static_cast<std::uint32_t>(now),
                    static_cast<std::uint32_t>(now >> 32), device(),
                    static_cast<std::uint32_t>(++counter_)};
  engine_.seed(seq);
}

int ScriptedRandom::Int(int k) {
  ++draws_;
  if (k <= 1) {
    if (!script_.empty()) script_.pop_front();
    return 0;
  }
  if (!script_.empty()) {
    int v = script_.front();
    script_.pop_front();
    v %= k;
    return v < 0 ? v + k : v;
  }
  std::uniform_int_distribution<int> dist(0, k - 1);
  return dist(fallback_);
}

}  // namespace tarnovia
