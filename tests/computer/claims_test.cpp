/*
 * Runs the phase in which a computer player takes free neighbouring territories and checks which
 * ones it takes, in what order and with what forces. The first two draws set the direction of the
 * scan over territories and over neighbour slots, and each claim then takes one more draw for a
 * defense. The number passed in caps the claims, and the tests set the count of owned territories
 * by hand to match the board.
 */
#include <gtest/gtest.h>

#include <vector>

#include "computer/turn_phases.h"
#include "computer_fixture.h"

namespace tarnovia {
namespace {

using computer::TurnContext;
using testing::ComputerGame;
using testing::Give;
using testing::Script;

// Used here as the defense draw that builds nothing.
constexpr int Top = -1;

// Lists the newly occupied territories in ascending order, whatever order they were claimed in.
// Expected lists must therefore be sorted: slots taken from the last claim 37 before 36, yet the
// result reads 36, 37.
std::vector<int> Claimed(const GameState& before, const GameState& after) {
  std::vector<int> claimed;
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!before.Territories[t].Occupied && after.Territories[t].Occupied) claimed.push_back(t);
  }
  return claimed;
}

TEST(ComputerClaims, ScanDirectionsAreDrawn) {
  // Vancouver (1) has free neighbours 0, 2, 5, 6; China (35) has 30, 31, 32, 33, 36, 37.
  struct Case {
    int territoryDraw, slotDraw;
    std::vector<int> claimed;
    const char* why;
  };
  // The draws 4 and 5 sit on either side of the boundary: up to 4 the scan ascends, from 5 it
  // starts at the end. Each case has more free neighbours than the two claims allowed, so the
  // result shows the direction.
  const Case cases[] = {
      {0, 0, {0, 2}, "ascending both: the second claim resumes at Vancouver, not at Alaska"},
      {4, 5, {5, 6}, "ascending territories, slots from the last"},
      {5, 4, {30, 31}, "territories from the last: China first"},
      {9, 9, {36, 37}, "descending both"},
  };
  for (const Case& c : cases) {
    GameState s = ComputerGame(2);
    Give(s, 1, 0, 7);
    Give(s, 35, 0, 7);
    const GameState before = s;
    ScriptedRandom random = Script({c.territoryDraw, c.slotDraw, Top, Top});
    TurnContext turn(s, random);
    turn.Owned = 2;
    computer::ClaimFreeTerritories(turn, 2);
    EXPECT_EQ(Claimed(before, s), c.claimed) << c.why;
    EXPECT_EQ(turn.Owned, 4) << c.why;
  }
}

TEST(ComputerClaims, ClaimGetsTwoFreeTroopsAndMayGetDefense) {
  GameState s = ComputerGame(2);
  Give(s, 1, 0, 7);
  const Player before = s.Players[0];
  // Ascending both ways, then a defense for the first claim, Alaska, and none for the second,
  // Montreal.
  ScriptedRandom random = Script({0, 0, 2, Top});
  TurnContext turn(s, random);
  turn.Owned = 1;
  computer::ClaimFreeTerritories(turn, 2);
  // The lines follow the order of the claims, and each ends in a carriage return.
  EXPECT_EQ(turn.Body,
            "Moved forces into Alaskan Territory.\rMoved forces into Montreal Territory.\r");
  for (int t : {0, 2}) {
    const Territory& claimed = s.Territories[t];
    EXPECT_EQ(claimed.Owner, 0);
    EXPECT_TRUE(s.Players[0].Owns[t]);
    EXPECT_EQ(claimed.Troops, 2);
    EXPECT_EQ(claimed.Tanks, 0);
  }
  EXPECT_TRUE(s.Territories[0].HasDefense) << "a draw of 2 in 6 builds a defense";
  EXPECT_FALSE(s.Territories[2].HasDefense);
  EXPECT_EQ(s.Players[0].Troops, before.Troops) << "free troops are not in the total";
}

TEST(ComputerClaims, ScanEndsAtTheLastTerritory) {
  // Japan (34) has one neighbour, Manchuria (33), which has free neighbours of its own.
  struct Case {
    int territoryDraw;
    std::vector<int> claimed;
    const char* why;
  };
  const Case cases[] = {
      {0, {33}, "ascending: Manchuria lies behind the scan, nothing more to claim"},
      {9, {28, 33}, "descending: the new Manchuria is reached and claims in its turn"},
  };
  for (const Case& c : cases) {
    GameState s = ComputerGame(2);
    Give(s, 34, 0, 7);
    const GameState before = s;
    // Covers two claims. The ascending case makes only one, so its last draw stays unused.
    ScriptedRandom random = Script({c.territoryDraw, 0, Top, Top});
    TurnContext turn(s, random);
    turn.Owned = 1;
    computer::ClaimFreeTerritories(turn, 2);
    EXPECT_EQ(Claimed(before, s), c.claimed) << c.why;
  }
}

TEST(ComputerClaims, NoFreeNeighbourNoClaim) {
  GameState s = ComputerGame(2);
  Give(s, 34, 0, 7);
  // Japan's only neighbour now belongs to the other player, so nothing is left to claim.
  Give(s, 33, 1, 1);
  const GameState before = s;
  // Only the two direction draws are scripted, as without a claim there is no defense to draw for.
  ScriptedRandom random = Script({0, 0});
  TurnContext turn(s, random);
  turn.Owned = 1;
  computer::ClaimFreeTerritories(turn, 2);
  EXPECT_EQ(s, before);
  EXPECT_TRUE(turn.Body.empty());
}

}  // namespace
}  // namespace tarnovia
