#include "game/random.h"

#include <chrono>

namespace tarnovia {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

// xoshiro256** over a generator's state, as a standard random bit generator.
struct Xoshiro {
  using result_type = std::uint64_t;
  std::array<std::uint64_t, 4>& s;

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

// Folds a value into every word of the state: the draws go on from a new point that depends on
// both the old state and the value.
void Fold(std::array<std::uint64_t, 4>& state, std::uint64_t value) {
  for (std::uint64_t& word : state) word ^= SplitMix(value);
  if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;  // the one dead state
}

}  // namespace

SystemRandom::SystemRandom() {
  // The device is slow to open, so it is read once, here.
  std::random_device device;
  for (int i = 0; i < 4; ++i) {
    Fold(state_, (static_cast<std::uint64_t>(device()) << 32) | device());
  }
  Reseed();
}

int SystemRandom::Int(int k) {
  if (k <= 1) return 0;
  std::uniform_int_distribution<int> dist(0, k - 1);
  Xoshiro engine{state_};
  return dist(engine);
}

void SystemRandom::Reseed() {
  // The clock and a count of reseeds: even two reseeds within one tick of the clock lead on to
  // different draws.
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  ++counter_;
  Fold(state_, now ^ Rotl(counter_, 40));
  Xoshiro{state_}();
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
