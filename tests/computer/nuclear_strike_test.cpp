/*
 * Checks the computer's use of its bomb, which goes to the first enemy territory in index order
 * with at least 20 troops, however strong the later ones are. A strike takes half the troops and a
 * quarter of the tanks, both losses rounded down, uses up the bomb and adds a line to the turn's
 * report body. Without a target nothing changes.
 */
#include <gtest/gtest.h>

#include "computer/turn_phases.h"
#include "computer_fixture.h"

namespace tarnovia {
namespace {

using computer::TurnContext;
using testing::ComputerGame;
using testing::Give;

TEST(ComputerStrike, HitsTheFirstEnemyTerritoryOfTwentyTroops) {
  GameState s = ComputerGame(3);
  s.Players[0].HasNuke = true;
  Give(s, 2, 0, 90);     // own territories are never struck
  Give(s, 5, 1, 19, 8);  // too few troops
  Give(s, 8, 2, 21, 3);  // the first target
  // Far stronger, but its index is higher than that of Mexico, so it stays untouched.
  Give(s, 30, 1, 200, 40);
  ScriptedRandom random;
  TurnContext turn(s, random);
  computer::StrikeFirstTarget(turn);
  EXPECT_EQ(s.Territories[8].Troops, 11);
  // A quarter of 3 tanks rounds down to no loss, and the report says 0 tanks.
  EXPECT_EQ(s.Territories[8].Tanks, 3);
  EXPECT_EQ(s.Players[2].Troops, 11);
  EXPECT_EQ(s.Players[2].Tanks, 3);
  EXPECT_EQ(s.Territories[5].Troops, 19);
  EXPECT_EQ(s.Territories[30].Troops, 200);
  EXPECT_FALSE(s.Players[0].HasNuke);
  EXPECT_EQ(turn.Body,
            "Player 3, CompPlayer3's, Mexico was nuked and lost 10 troops and 0 tanks.\r");
}

TEST(ComputerStrike, TwentyTroopsAreEnoughForATarget) {
  for (const int troops : {19, 20}) {
    GameState s = ComputerGame(2);
    s.Players[0].HasNuke = true;
    Give(s, 5, 1, troops, 4);
    ScriptedRandom random;
    TurnContext turn(s, random);
    computer::StrikeFirstTarget(turn);
    const bool struck = troops >= 20;
    EXPECT_EQ(s.Players[0].HasNuke, !struck) << troops;
    EXPECT_EQ(s.Territories[5].Troops, struck ? 10 : troops) << troops;
    EXPECT_EQ(s.Territories[5].Tanks, struck ? 3 : 4) << troops;
  }
}

TEST(ComputerStrike, BombWaitsWithoutATarget) {
  GameState s = ComputerGame(2);
  s.Players[0].HasNuke = true;
  Give(s, 2, 0, 90);
  // The 30 tanks do not make up for the missing troop; only troops count for the threshold.
  Give(s, 5, 1, 19, 30);
  // Comparing the whole state shows that the bomb is kept and that no territory or total moved.
  const GameState before = s;
  ScriptedRandom random;
  TurnContext turn(s, random);
  computer::StrikeFirstTarget(turn);
  EXPECT_EQ(s, before);
  EXPECT_TRUE(turn.Body.empty());
}

TEST(ComputerStrike, QuarterOfTheTanksIsLost) {
  GameState s = ComputerGame(2);
  s.Players[0].HasNuke = true;
  // Half of 41 is 20.5, so 20 troops are lost and 21 stay; a quarter of 9 is 2.25, so 2 tanks are
  // lost and 7 stay.
  Give(s, 5, 1, 41, 9);
  ScriptedRandom random;
  TurnContext turn(s, random);
  computer::StrikeFirstTarget(turn);
  EXPECT_EQ(s.Territories[5].Troops, 21);
  EXPECT_EQ(s.Territories[5].Tanks, 7);
  EXPECT_EQ(turn.Body,
            "Player 2, CompPlayer2's, Western USA was nuked and lost 20 troops and 2 tanks.\r");
}

}  // namespace
}  // namespace tarnovia
