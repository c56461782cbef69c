/*
 * Sets up small boards, scripts the outcome of each exchange and runs the computer player's attack
 * phase on them. The tests then read the territories, the player's totals and the report text
 * gathered in the turn context. Together they fix when an attack is worthwhile, what a battle
 * leaves behind and where the search for the next one starts. The number passed to the attack
 * phase caps the attacks, and the script has to cover the exchanges that are fought.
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
using testing::Lines;
using testing::Script;

constexpr int Top = -1;  // an exchange lost by the attacker
constexpr int Hit = 0;   // an exchange lost by the defender

std::vector<int> Many(int value, int count) {
  return std::vector<int>(static_cast<std::size_t>(count), value);
}

// The rule the cases pin down: attacking troops plus twice the tanks, less 2, must be greater than
// the defending troops plus three times the tanks, plus 2. In the second case both sides come to
// 10, so there is no attack. At least four troops are needed besides.
TEST(ComputerAttack, AttacksOnlyAClearlyWeakerNeighbour) {
  // Japan (34) against Manchuria (33).
  struct Case {
    int troops, tanks, enemyTroops, enemyTanks;
    bool attacks;
    const char* why;
  };
  const Case cases[] = {
      {10, 1, 5, 0, true, "strength 12 less 2 beats 5 plus 2"},
      {10, 1, 2, 2, false, "12 - 2 > 8 + 2 fails: tanks count three times in defence"},
      {10, 1, 4, 1, true, "12 - 2 > 7 + 2"},
      {3, 10, 1, 0, false, "exactly 3 troops never attack, however many tanks"},
      {4, 10, 1, 0, true, "4 troops and tanks may"},
  };
  for (const Case& c : cases) {
    GameState s = ComputerGame(2);
    Give(s, 34, 0, c.troops, c.tanks);
    Give(s, 33, 1, c.enemyTroops, c.enemyTanks);
    // Gives the defender a second territory, so losing Manchuria does not leave that player
    // without land.
    Give(s, 0, 1, 1);
    // More hits than any case needs; the strongest defence here, four troops and a tank, takes
    // seven.
    ScriptedRandom random = Script(Many(Hit, 20));
    TurnContext turn(s, random);
    computer::Attack(turn, 1);
    EXPECT_EQ(s.Territories[33].Owner == 0, c.attacks) << c.why;
    EXPECT_EQ(!turn.Body.empty(), c.attacks) << c.why;
  }
}

TEST(ComputerAttack, SourceKeepsTwoTroopsAndNoTanksWhateverTheOutcome) {
  struct Case {
    std::vector<int> exchanges;
    bool won;
    int totalTroops, totalTanks;
    std::string result;
    const char* why;
  };
  // The first script is exactly 10 + 3 * 3 = 19 lost exchanges, the second one hit for each of
  // five defending troops.
  const Case cases[] = {
      {Many(Top, 19), false, 0, 0,
       "Attack on Manchurian Territory, CompPlayer2, was held off.|"
       "CompPlayer1 lost 10/3 troops/tanks, and defender lost 0/0 troops/tanks.",
       "held off: ten troops and three tanks (three hits each) lost"},
      {Many(Hit, 5), true, 10, 3,
       "Attack on Manchurian Territory, CompPlayer2, was successful.|"
       "CompPlayer1 lost 0/0 troops/tanks, and defender lost 5/0 troops/tanks.",
       "successful: the whole force moves on"},
  };
  for (const Case& c : cases) {
    GameState s = ComputerGame(2);
    Give(s, 34, 0, 10, 3);
    Give(s, 33, 1, 5);
    Give(s, 0, 1, 1);
    ScriptedRandom random = Script(c.exchanges);
    TurnContext turn(s, random);
    computer::Attack(turn, 2);
    EXPECT_EQ(s.Territories[34].Troops, 2) << c.why;
    EXPECT_EQ(s.Territories[34].Tanks, 0) << c.why;
    EXPECT_EQ(s.Territories[33].Owner == 0, c.won) << c.why;
    if (c.won) {
      EXPECT_EQ(s.Territories[33].Troops, 10) << c.why;
      EXPECT_EQ(s.Territories[33].Tanks, 3) << c.why;
      // Owned counts up from zero in this test, so it is 1 after the conquest although the player
      // then holds two territories.
      EXPECT_EQ(turn.Owned, 1) << c.why;
    }
    // All ten troops fight and two more stay in the source, so after a win twelve stand on the map
    // against a total of ten.
    EXPECT_EQ(s.Players[0].Troops, c.totalTroops) << "the two troops left are not in the total";
    EXPECT_EQ(s.Players[0].Tanks, c.totalTanks) << c.why;
    const auto lines = Lines(turn.Body);
    ASSERT_EQ(lines.size(), 3u) << c.why;
    EXPECT_EQ(lines[0], "") << c.why;
    EXPECT_EQ(lines[1] + "|" + lines[2], c.result) << c.why;
    // The limit allowed a second attack, but a source left with two troops is below the four
    // required.
    EXPECT_EQ(random.Left(), 0u) << "one battle only, the source is spent: " << c.why;
  }
}

TEST(ComputerAttack, EachAttackLooksAgainFromTheFirstTerritory) {
  // Western USA (5) can take Vancouver (1); the conquered Vancouver can then take Montreal (2),
  // which comes before Western Russia (30) against Ukraine (29).
  GameState s = ComputerGame(2);
  Give(s, 5, 0, 20);
  Give(s, 30, 0, 20);
  Give(s, 1, 1, 1);
  Give(s, 2, 1, 1);
  Give(s, 8, 1, 1);
  Give(s, 29, 1, 1);
  // Two single-troop defenders need one hit each. Vancouver falls first and receives the 20
  // troops; the search then restarts, meets Vancouver before territory 30 and sends them on to
  // Montreal. That uses up the limit of two.
  ScriptedRandom random = Script({Hit, Hit});
  TurnContext turn(s, random);
  computer::Attack(turn, 2);
  const std::vector<std::string> expected{
      "",
      "Attack on Vancouver Territory, CompPlayer2, was successful.",
      "CompPlayer1 lost 0/0 troops/tanks, and defender lost 1/0 troops/tanks.",
      "",
      "Attack on Montreal Territory, CompPlayer2, was successful.",
      "CompPlayer1 lost 0/0 troops/tanks, and defender lost 1/0 troops/tanks.",
  };
  EXPECT_EQ(Lines(turn.Body), expected);
  EXPECT_EQ(s.Territories[8].Owner, 1) << "Mexico, in a later slot of Western USA, is spared";
  EXPECT_EQ(s.Territories[29].Owner, 1);
  EXPECT_EQ(s.Territories[2].Troops, 20);
  EXPECT_EQ(turn.Owned, 2);
}

TEST(ComputerAttack, NoWorthyTargetEndsTheAttacks) {
  GameState s = ComputerGame(2);
  Give(s, 34, 0, 10);
  // A tie on purpose: 10 - 2 is not greater than 6 + 2.
  Give(s, 33, 1, 6);
  const GameState before = s;
  ScriptedRandom random;
  TurnContext turn(s, random);
  EXPECT_EQ(computer::Attack(turn, 2), computer::AttackPhaseEnd::TurnGoesOn);
  EXPECT_EQ(s, before);
  // Targets are weighed without drawing, so a phase with no battle leaves the random sequence
  // where it was.
  EXPECT_EQ(random.Draws(), 0);
}

}  // namespace
}  // namespace tarnovia
