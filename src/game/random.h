#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace tarnovia {

// The shared source of the game's draws.
class Random {
 public:
  virtual ~Random() = default;
  // A uniform whole number 0..k-1 (0 when k < 1).
  virtual int Int(int k) = 0;
  // The points where the game takes fresh chance from the clock.
  virtual void Reseed() = 0;
};

// Draws for play: a good generator that fresh entropy is mixed into at each reseed, so a
// redraw loop never sees the same numbers again. The generator is a small one (xoshiro256**) so
// that a reseed costs nanoseconds, not the microseconds of restarting a Mersenne Twister.
class SystemRandom final : public Random {
 public:
  SystemRandom();
  int Int(int k) override;
  void Reseed() override;

 private:
  std::array<std::uint64_t, 4> state_{};
  std::uint64_t counter_ = 0;
};

// Draws for tests: the given values in order (each taken modulo k), then a fixed
// deterministic generator once the script is used up.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : script_(values) {}
  explicit ScriptedRandom(std::uint64_t seed) : fallback_(seed) {}

  void Push(int value) { script_.push_back(value); }
  template <typename... T>
  void Push(int first, T... rest) {
    Push(first);
    (Push(rest), ...);
  }
  int Int(int k) override;
  void Reseed() override { ++reseeds_; }

  std::size_t Left() const { return script_.size(); }
  int Reseeds() const { return reseeds_; }
  int Draws() const { return draws_; }

 private:
  std::deque<int> script_;
  std::mt19937_64 fallback_{12345};
  int reseeds_ = 0;
  int draws_ = 0;
};

}  // namespace tarnovia
