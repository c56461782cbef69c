/*
 * Tests the opening phases of a computer's turn one at a time: the research draw, the plan of
 * claims and attacks, and the survey that counts territories and finds the strongest. Each phase
 * works on a TurnContext that refers to the game state, so its effects are read from both.
 */
#include <gtest/gtest.h>

#include "computer/turn_phases.h"
#include "computer_fixture.h"

namespace tarnovia {
namespace {

using computer::TurnContext;
using testing::ComputerGame;
using testing::Give;

TEST(ComputerPlan, DrawsClaimsAndAttacksByPlayerCount) {
  struct Case {
    int players;
    bool firstTurn;
    std::vector<int> draws;
    int expansions, attacks, drawsTaken;
    const char* why;
  };
  // The number of draws taken matters as much as the plan, because a draw skipped or added would
  // shift each later one in the turn. With two players a lucky first draw ends the drawing, so the
  // second is made only after a miss; in the other games past the first turn both are made.
  const Case cases[] = {
      {2, true, {1, 1}, 2, 0, 0, "first turn: two claims, no attack, no draw"},
      {2, false, {1}, 2, 2, 1, "two players, lucky third"},
      {2, false, {0, 1}, 1, 2, 2, "two players, the second draw does not count"},
      {3, false, {0, 1}, 2, 2, 2, "three players, lucky fifth"},
      {3, false, {1, 0}, 1, 2, 2, "three players, the first draw does not count"},
      {5, false, {1, 1}, 1, 2, 2, "bigger games always claim once, both draws made"},
  };
  for (const Case& c : cases) {
    GameState s = ComputerGame(c.players);
    s.Players[0].FirstTurn = c.firstTurn;
    ScriptedRandom random = testing::Script(c.draws);
    TurnContext turn(s, random);
    const computer::TurnPlan plan = computer::DrawPlan(turn);
    EXPECT_EQ(plan.Expansions, c.expansions) << c.why;
    EXPECT_EQ(plan.Attacks, c.attacks) << c.why;
    EXPECT_EQ(random.Draws(), c.drawsTaken) << c.why;
  }
}

TEST(ComputerPlan, BombResearchedOnOneDrawInFive) {
  for (int draw = 0; draw < 5; ++draw) {
    GameState s = ComputerGame(2);
    ScriptedRandom random = testing::Script({draw});
    TurnContext turn(s, random);
    computer::ResearchNuke(turn);
    // Only the value 2 out of 0 to 4 brings the bomb.
    EXPECT_EQ(s.Players[0].HasNuke, draw == 2) << draw;
  }
}

TEST(ComputerSurvey, PlayerWithoutFactoryGetsOneInStrongestTerritory) {
  GameState s = ComputerGame(2);
  // A tank weighs as much as three troops: 9 + 3 * 1 = 12, level with the 12 troops below.
  Give(s, 5, 0, 9, 1);   // strength 12
  Give(s, 20, 0, 12);    // strength 12, later index: wins the tie
  Give(s, 30, 0, 3, 2);  // strength 9
  ScriptedRandom random;
  TurnContext turn(s, random);
  computer::Survey(turn);
  EXPECT_EQ(turn.Owned, 3);
  EXPECT_EQ(turn.Strongest, 20);
  EXPECT_TRUE(s.Territories[20].HasFactory);
  EXPECT_FALSE(s.Territories[5].HasFactory);
  EXPECT_EQ(s.Players[0].Factories, 1);
}

TEST(ComputerSurvey, PlayerWithFactoryGetsNoOther) {
  GameState s = ComputerGame(2);
  Give(s, 5, 0, 2, 0, true);
  Give(s, 20, 0, 50);
  // The factory stays in the weaker territory: the survey still reports 20 as the strongest but
  // must not change the state.
  const GameState before = s;
  ScriptedRandom random;
  TurnContext turn(s, random);
  computer::Survey(turn);
  EXPECT_EQ(s, before);
  EXPECT_EQ(turn.Strongest, 20);
}

}  // namespace
}  // namespace tarnovia
