#include "game/random.h"

#include <gtest/gtest.h>

#include <set>

namespace tarnovia {
namespace {

TEST(Random, DrawsStayInRangeAndReseedingNeverRepeatsForever) {
  SystemRandom r;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    r.Reseed();  // the game reseeds before every draw in some loops
    int v = r.Int(42);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 42);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 20u);
  EXPECT_EQ(r.Int(1), 0);
  EXPECT_EQ(r.Int(0), 0);
}

TEST(Random, ScriptedDrawsComeInOrderThenFallBack) {
  ScriptedRandom r{3, 7, 12};
  EXPECT_EQ(r.Int(10), 3);
  EXPECT_EQ(r.Int(10), 7);
  EXPECT_EQ(r.Int(5), 2);  // taken modulo the range
  int v = r.Int(6);
  EXPECT_GE(v, 0);
  EXPECT_LT(v, 6);
  r.Reseed();
  EXPECT_EQ(r.Reseeds(), 1);
  EXPECT_EQ(r.Draws(), 4);
}

}  // namespace
}  // namespace tarnovia
