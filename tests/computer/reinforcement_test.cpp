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

constexpr int Top = -1;

std::vector<int> Many(int value, int count, std::vector<int> head = {}) {
  head.insert(head.end(), static_cast<std::size_t>(count), value);
  return head;
}

void Reinforce(GameState& s, Random& random) {
  TurnContext turn(s, random);
  computer::Survey(turn);
  computer::Reinforce(turn);
}

TEST(ComputerGrowth, WithoutBordersEveryTerritoryGainsTheSame) {
  // Five territories of Asia and Australia, nobody else on the map: Int(Int(5 * 1.2) / 5) + 1 = 2.
  GameState s = ComputerGame(2);
  const int owned[] = {37, 38, 39, 40, 41};
  const int troops[] = {3, 10, 0, 32766, 7};
  for (int i = 0; i < 5; ++i) Give(s, owned[i], 0, troops[i], 0, i == 0);
  s.Territories[40].Tanks = 32767;
  const Player totals = s.Players[0];
  // No tank bonus; a tank for the draw of 4 in 7 (Indonesia and Western Australia).
  ScriptedRandom random = Script({Top, 0, 4, Top, 4, Top});
  Reinforce(s, random);
  EXPECT_EQ(s.Territories[37].Troops, 5);
  EXPECT_EQ(s.Territories[38].Troops, 12);
  EXPECT_EQ(s.Territories[39].Troops, 2);
  EXPECT_EQ(s.Territories[40].Troops, 32767) << "growth stops at the 16-bit limit";
  EXPECT_EQ(s.Territories[41].Troops, 9);
  EXPECT_EQ(s.Territories[37].Tanks, 0);
  EXPECT_EQ(s.Territories[38].Tanks, 1);
  EXPECT_EQ(s.Territories[40].Tanks, 32767);
  EXPECT_EQ(s.Players[0].Troops, totals.Troops) << "growth is not counted in the totals";
  EXPECT_EQ(s.Players[0].Tanks, totals.Tanks);
}

// Seven territories, three border pairs: India borders the Middle East and China, Southern Asia
// borders China. Int(Int(7 * 1.2) / 3) = 2 per pair.
GameState SevenTerritoriesThreeBorders() {
  GameState s = ComputerGame(2);
  for (int t : {34, 36, 37, 38, 39, 40, 41}) Give(s, t, 0, 10, 0, t == 34);
  Give(s, 31, 1, 5);
  Give(s, 35, 1, 5);
  return s;
}

TEST(ComputerGrowth, WithBordersGrowthGoesWhereTheEnemiesAre) {
  struct Case {
    int bonusDraw;
    int indiaTanks, southernAsiaTanks;
    const char* why;
  };
  const Case cases[] = {
      {Top, 0, 0, "no tank bonus"},
      {11, 2, 1, "a draw below 12 in 73: a tank per border pair too"},
  };
  for (const Case& c : cases) {
    GameState s = SevenTerritoriesThreeBorders();
    // Quiet neighbours draw the highest values: nothing extra for territories of 10 troops.
    ScriptedRandom random = Script(Many(Top, 60, {c.bonusDraw}));
    Reinforce(s, random);
    EXPECT_EQ(s.Territories[36].Troops, 14) << c.why;
    EXPECT_EQ(s.Territories[37].Troops, 12) << c.why;
    for (int t : {34, 38, 39, 40, 41}) EXPECT_EQ(s.Territories[t].Troops, 10) << c.why;
    EXPECT_EQ(s.Territories[36].Tanks, c.indiaTanks) << c.why;
    EXPECT_EQ(s.Territories[37].Tanks, c.southernAsiaTanks) << c.why;
    EXPECT_EQ(s.Territories[35].Troops, 5) << "enemies do not grow";
  }
}

TEST(ComputerGrowth, QuietNeighbourCertainlyAddsATroopToAWeakTerritory) {
  // Manchuria (33, 10 troops) borders an enemy in Eastern Russia; Japan (34, 2 troops) only
  // borders Manchuria.
  GameState s = ComputerGame(2);
  Give(s, 33, 0, 10, 0, true);
  Give(s, 34, 0, 2);
  Give(s, 32, 1, 5);
  // Bonus; Manchuria's three quiet slots; Japan's troop draw (highest) and tank draw (0 of 3).
  ScriptedRandom random = Script({Top, Top, Top, Top, Top, Top, Top, Top, 0});
  Reinforce(s, random);
  EXPECT_EQ(s.Territories[33].Troops, 12) << "two owned, one border pair: 2 per pair";
  EXPECT_EQ(s.Territories[34].Troops, 3);
  EXPECT_EQ(s.Territories[34].Tanks, 1);
  EXPECT_EQ(random.Left(), 0u);
}

}  // namespace
}  // namespace tarnovia
