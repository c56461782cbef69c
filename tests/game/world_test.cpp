/*
 * Checks the starting map that InitWorld builds and, at the end, which paths count as existing
 * files. The map tests compare neighbour lists, wealth, oil, names and positions with fixed
 * values, so a change to the map data must be matched here. Another test runs InitWorld over a
 * used state to show that old data is cleared.
 */
#include "game/world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/files.h"

namespace tarnovia {
namespace {

GameState World() {
  GameState s;
  InitWorld(s);
  return s;
}

TEST(World, NeighbourListsKeepTheirOrderAndEmptySlots) {
  GameState s = World();
  struct Row {
    int index;
    std::array<i16, 6> neighbors;
  };
  // Whole arrays are compared, so the order of neighbours and the 99s in unused slots count too,
  // not just which territories touch.
  const Row rows[] = {
      {26, {25, 99, 99, 99, 99, 99}},  // South Africa: one neighbour
      {16, {22, 17, 23, 99, 99, 99}},  // Spain: not sorted
      {28, {18, 29, 30, 32, 33, 0}},   // Northern Russia wraps to Alaska in its last slot
      {0, {1, 28, 99, 99, 99, 99}},    // Alaska lists Northern Russia second
      {35, {30, 31, 32, 33, 36, 37}},  // China uses all six
  };
  for (const Row& row : rows) {
    EXPECT_EQ(s.Territories[row.index].Neighbors, row.neighbors) << s.Territories[row.index].Name;
  }
}

TEST(World, BordersAreSymmetricAndNumber73) {
  GameState s = World();
  for (int a = 0; a < TerritoryCount; ++a) {
    for (i16 b : s.Territories[a].Neighbors) {
      if (b == NoNeighbor) continue;
      // This must stop the test, because b is used as an index on the next line.
      ASSERT_TRUE(b >= 0 && b < TerritoryCount);
      const auto& back = s.Territories[b].Neighbors;
      EXPECT_NE(std::find(back.begin(), back.end(), a), back.end())
          << s.Territories[a].Name << " -> " << s.Territories[b].Name;
    }
  }
  // A border missing from both lists would still pass the symmetry loop; the total catches it.
  EXPECT_EQ(CountBorders(s), 73);
}

TEST(World, WealthOilAndNamesAsOnTheMap) {
  GameState s = World();
  const std::vector<int> rich = {5, 6, 7, 19, 34, 35, 36};
  const std::vector<int> oil = {0, 6, 27, 28, 31, 32};
  for (int i = 0; i < TerritoryCount; ++i) {
    const Territory& t = s.Territories[i];
    bool isRich = std::find(rich.begin(), rich.end(), i) != rich.end();
    bool isOil = std::find(oil.begin(), oil.end(), i) != oil.end();
    // Wealth has just two values on this map: 7 for the listed territories and 6 for the others.
    EXPECT_EQ(t.Wealth, isRich ? 7 : 6) << t.Name;
    EXPECT_EQ(t.HasOil, isOil) << t.Name;
  }
  EXPECT_EQ(s.Territories[0].Name, "Alaskan Territory");
  EXPECT_EQ(s.Territories[41].Name, "Eastern Australia");
  EXPECT_EQ(s.Territories[27].Name, "Suadi Arabian Territory");
  EXPECT_EQ(s.Territories[41].MapX, 640);
  EXPECT_EQ(s.Territories[41].MapY, 294);
}

TEST(World, StartsEmptyWithFreshPlayers) {
  GameState s;
  // The state is dirtied first, so the test fails if InitWorld relies on the defaults of a new
  // GameState instead of resetting players and territories itself.
  s.Players[2].Eliminated = true;
  s.Players[2].WarfareLevel = 3;
  s.Territories[4].Occupied = true;
  s.Territories[4].Owner = 2;
  InitWorld(s);
  for (const Territory& t : s.Territories) {
    EXPECT_FALSE(t.Occupied);
    EXPECT_EQ(t.Owner, NoOwner);
    EXPECT_EQ(t.Troops + t.Tanks, 0);
    EXPECT_FALSE(t.HasFactory || t.HasDefense);
  }
  for (const Player& p : s.Players) {
    EXPECT_TRUE(p.FirstTurn);
    EXPECT_FALSE(p.Eliminated || p.HasNuke || p.IsComputer);
    EXPECT_EQ(p.WarfareLevel, 0);
    EXPECT_EQ(std::count(p.Owns.begin(), p.Owns.end(), true), 0);
  }
}

TEST(Files, FileExistsOnlyForOrdinaryVisibleFiles) {
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("/"));
  EXPECT_FALSE(FileExists("/no/such/file.tns"));
  // The explicit length of 8 keeps the NUL and the text after it; without it the string would end
  // at "bad".
  EXPECT_FALSE(FileExists(std::string("bad\0name", 8)));
  // Either file will do, as a system may lack one of them.
  EXPECT_TRUE(FileExists("/etc/hostname") || FileExists("/etc/passwd"));
}

}  // namespace
}  // namespace tarnovia
