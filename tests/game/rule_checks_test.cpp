/*
 * Checks the rules on territories that moves, attacks and eliminations rest on. Each test starts
 * from a new game, hands out land with Give and then calls one rule on that state. Territories and
 * players are counted from zero here, so index 5 is what a player types as 6. Releasing land and
 * eliminating a player change the state, so those tests also look at the owner's records and the
 * counters.
 */
#include "game/rule_checks.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

TEST(RuleChecks, LegalMovesAndAttacks) {
  GameState s = NewGame(2);
  Give(s, 5, 0, 10);  // Western USA: player 1
  Give(s, 6, 0, 5);   // Midwest USA: player 1
  Give(s, 8, 1, 5);   // Mexico: player 2
  Give(s, 20, 1, 5);  // Polish Territory: player 2, far away
  // Own and enemy are judged from the current player's side, so this makes 8 and 20 enemy land.
  s.CurrentPlayer = 0;
  struct Case {
    bool attack;
    int from, to;
    bool legal;
    const char* why;
  };
  const Case cases[] = {
      {false, 5, 1, true, "move into an empty neighbour"},
      {false, 5, 6, true, "move into an own neighbour"},
      {false, 5, 8, false, "move into an enemy neighbour"},
      {false, 5, 5, false, "move to itself"},
      {true, 5, 5, false, "attack on itself"},
      {true, 5, 8, true, "attack on an enemy neighbour"},
      {true, 5, 1, false, "attack on an empty neighbour"},
      {true, 5, 6, false, "attack on an own neighbour"},
      {true, 5, 20, false, "attack on an enemy far away"},
      {false, 8, 9, false, "move from an enemy territory"},
      {false, -1, 5, false, "number 0"},
      {false, 5, 42, false, "number 43"},
      {true, 42, 5, false, "source past the map"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegalMove(s, c.attack, c.from, c.to), c.legal) << c.why;
  }
}

TEST(RuleChecks, OnlyTheSourceNeighbourListCounts) {
  GameState s = NewGame(2);
  Give(s, 16, 0, 5);                             // Spain lists Western Africa
  s.Territories[22].Neighbors.fill(NoNeighbor);  // even if Western Africa did not list Spain back
  EXPECT_TRUE(IsLegalMove(s, false, 16, 22));
  // Now only the destination lists the source. A check that looked in the destination's list would
  // wrongly allow this move.
  s.Territories[16].Neighbors.fill(NoNeighbor);
  s.Territories[22].Neighbors[0] = 16;
  EXPECT_FALSE(IsLegalMove(s, false, 16, 22));
}

TEST(RuleChecks, ReleasingLosesFactoryAndDefense) {
  GameState s = NewGame(2);
  Give(s, 3, 0, 0, 0, true, true);
  // This one has neither factory nor defense, so releasing it must not lower the factory count,
  // which would end at -1 instead of 0.
  Give(s, 4, 0, 0, 0, false, false);
  ReleaseTerritory(s, 3);
  ReleaseTerritory(s, 4);
  EXPECT_EQ(s.Players[0].Factories, 0);
  for (int t : {3, 4}) {
    EXPECT_FALSE(s.Territories[t].Occupied);
    EXPECT_EQ(s.Territories[t].Owner, NoOwner);
    EXPECT_FALSE(s.Territories[t].HasDefense || s.Territories[t].HasFactory);
    EXPECT_FALSE(s.Players[0].Owns[t]);
  }
}

TEST(RuleChecks, EliminatedOnlyWithoutTerritories) {
  GameState s = NewGame(3);
  Give(s, 3, 1, 1);
  EXPECT_FALSE(CheckEliminated(s, 1));
  EXPECT_EQ(s.EliminatedCount, 0);
  // Player 2 was given no land. The call itself sets the flag and raises the count, which the
  // refusal for player 1 left at 0.
  EXPECT_TRUE(CheckEliminated(s, 2));
  EXPECT_TRUE(s.Players[2].Eliminated);
  EXPECT_EQ(s.EliminatedCount, 1);
}

}  // namespace
}  // namespace tarnovia
