/*
 * Tests the battle below the level of typed entries, with forces passed in as numbers. Each
 * exchange takes one draw: 0 to 5 hits the defender, anything higher the attacker. Troops fall one
 * per hit and before the tanks, and a tank takes three hits; the fight ends when a side has
 * nothing left. SpyRandom scripts the draws and records the range asked for, so the tests can
 * check both the odds and the number of exchanges.
 */
#include "actions/battle.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

// Scripted draws that also remember the range each draw was asked for.
class SpyRandom final : public Random {
 public:
  explicit SpyRandom(std::vector<int> script) : script_(std::move(script)) {}
  int Int(int k) override {
    ranges.push_back(k);
    // After the script runs out each draw is 0, a hit on the defender, so a battle still comes to
    // an end.
    int v = next_ < script_.size() ? script_[next_++] : 0;
    // Keeps the result below k, but a scripted value that is too high wraps: 13 in a range of 12
    // becomes 1, a hit on the other side.
    return v % k;
  }
  void Reseed() override { ++reseeds; }
  std::vector<int> ranges;
  int reseeds = 0;

 private:
  std::vector<int> script_;
  std::size_t next_ = 0;
};

// Player 1 attacks Mexico (index 8) from Western USA (index 5); player 2 holds Mexico.
GameState Battlefield(int defTroops, int defTanks, bool factory = false, bool defense = false) {
  GameState s = NewGame(2);
  Give(s, 5, 0, 0);
  Give(s, 8, 1, defTroops, defTanks, factory, defense);
  Give(s, 20, 1, 4);  // so player 2 survives losing Mexico
  // The attacking force is passed to FightBattle and stands nowhere on the map, so the totals are
  // set by hand, high enough to cover the losses of the largest force used, 35 troops.
  s.Players[0].Troops = 50;
  s.Players[0].Tanks = 50;
  return s;
}

TEST(Battle, EdgeFromWarfareLevelsAndDefense) {
  struct Case {
    int attackerLevel, defenderLevel;
    bool defense;
    int edge;
  };
  // The edge is the defender's level less the attacker's, plus 2 for a defense. The last row gives
  // 1 - 2 + 2 = 1, so the draw has 13 possible values instead of 12.
  const Case cases[] = {
      {0, 0, false, 0}, {0, 0, true, 2}, {3, 0, false, -3}, {0, 3, true, 5}, {2, 1, true, 1},
  };
  for (const Case& c : cases) {
    GameState s = Battlefield(1, 0, false, c.defense);
    s.Players[0].WarfareLevel = static_cast<i16>(c.attackerLevel);
    s.Players[1].WarfareLevel = static_cast<i16>(c.defenderLevel);
    EXPECT_EQ(BattleEdge(s, 0, 8), c.edge);
    SpyRandom draws({0});
    FightBattle(s, draws, 0, 8, {1, 0});
    ASSERT_EQ(draws.ranges.size(), 1u);
    EXPECT_EQ(draws.ranges[0], 12 + c.edge)
        << "levels " << c.attackerLevel << "/" << c.defenderLevel << " defense " << c.defense;
  }
}

TEST(Battle, DrawAboveFiveHitsTheAttacker) {
  // The first draw decides one exchange; the later ones all hit the defender.
  struct Case {
    int attackerLevel;
    bool defense;
    int draw;
    bool attackerHit;
  };
  // The dividing line stays at 5 whatever the edge; only the range moves. The attacker is hit by 6
  // of 12 values with no edge, 8 of 14 behind a defense and 3 of 9 at edge -3.
  const Case cases[] = {
      {0, false, 5, false}, {0, false, 6, true}, {0, false, 11, true},
      {0, true, 5, false},  {0, true, 13, true},                       // a defense: draws 0..13
      {3, false, 5, false}, {3, false, 6, true}, {3, false, 8, true},  // edge -3: draws 0..8
  };
  for (const Case& c : cases) {
    GameState s = Battlefield(2, 0, false, c.defense);
    s.Players[0].WarfareLevel = static_cast<i16>(c.attackerLevel);
    SpyRandom draws({c.draw, 0, 0, 0});
    BattleResult r = FightBattle(s, draws, 0, 8, {2, 0});
    EXPECT_EQ(r.AttackerLost.Troops, c.attackerHit ? 1 : 0) << "draw " << c.draw;
  }
}

TEST(Battle, ScriptedBattles) {
  struct Case {
    const char* what;
    Forces force;
    int defTroops, defTanks;
    std::vector<int> draws;
    BattleResult expected;
  };
  // The three pairs that end each expected result are survivors, attacker's losses and defender's
  // losses. In the first row 0 and 5 hit the two defending troops, while 6 and 11 take two of the
  // three attackers, so one survives.
  const Case cases[] = {
      {"troops trade hits and the attacker wins",
       {3, 0},
       2,
       0,
       {0, 6, 11, 5},
       {1, true, false, {1, 0}, {2, 0}, {2, 0}}},
      {"the defence holds",
       {2, 1},
       3,
       0,
       {6, 0, 6, 6, 6, 6},
       {1, false, false, {0, 0}, {2, 1}, {1, 0}}},
      {"a tank-only attack loses one tank per three hits",
       {0, 2},
       1,
       0,
       {6, 6, 6, 6, 6, 0},
       {1, true, false, {0, 1}, {0, 1}, {1, 0}}},
      {"defending troops fall before the tank, which needs three hits",
       {5, 0},
       1,
       1,
       {0, 0, 0, 0},
       {1, true, false, {5, 0}, {0, 0}, {1, 1}}},
      {"tank hits on each side count apart",
       {0, 1},
       0,
       1,
       {6, 0, 6, 0, 0},
       {1, true, false, {0, 1}, {0, 0}, {0, 1}}},
      {"a target without units falls with no exchange",
       {4, 0},
       0,
       0,
       {},
       {1, true, false, {4, 0}, {0, 0}, {0, 0}}},
      {"no force at all loses at once, even against nothing",
       {0, 0},
       0,
       0,
       {},
       {1, false, false, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    GameState s = Battlefield(c.defTroops, c.defTanks);
    const GameState before = s;
    SpyRandom draws(c.draws);
    BattleResult r = FightBattle(s, draws, 0, 8, c.force);
    EXPECT_EQ(r, c.expected) << c.what;
    // Needed beside the result, since a battle that ran past its script would go on with zeros
    // unnoticed.
    EXPECT_EQ(draws.ranges.size(), c.draws.size()) << c.what;
    // Losses come off both players' totals.
    EXPECT_EQ(s.Players[0].Troops, before.Players[0].Troops - r.AttackerLost.Troops) << c.what;
    EXPECT_EQ(s.Players[0].Tanks, before.Players[0].Tanks - r.AttackerLost.Tanks) << c.what;
    EXPECT_EQ(s.Players[1].Troops, before.Players[1].Troops - r.DefenderLost.Troops) << c.what;
    EXPECT_EQ(s.Players[1].Tanks, before.Players[1].Tanks - r.DefenderLost.Tanks) << c.what;
    const Territory& mexico = s.Territories[8];
    if (r.Won) {
      EXPECT_EQ(mexico.Owner, 0) << c.what;
      EXPECT_EQ(mexico.Troops, r.Survivors.Troops) << c.what;
      EXPECT_EQ(mexico.Tanks, r.Survivors.Tanks) << c.what;
    } else {
      EXPECT_EQ(mexico.Owner, 1) << c.what;
    }
  }
}

TEST(Battle, ConquestDestroysFactoryAndDefense) {
  GameState s = Battlefield(1, 0, true, true);
  ASSERT_EQ(s.Players[1].Factories, 1);
  SpyRandom draws({0, 0, 0});
  BattleResult r = FightBattle(s, draws, 0, 8, {2, 0});
  ASSERT_TRUE(r.Won);
  const Territory& mexico = s.Territories[8];
  EXPECT_FALSE(mexico.HasFactory);
  EXPECT_FALSE(mexico.HasDefense);
  EXPECT_TRUE(mexico.Occupied);
  EXPECT_EQ(mexico.Owner, 0);
  // Owns is kept per player and has to change together with the territory's Owner.
  EXPECT_TRUE(s.Players[0].Owns[8]);
  EXPECT_FALSE(s.Players[1].Owns[8]);
  EXPECT_EQ(s.Players[1].Factories, 0);
  EXPECT_EQ(s.Players[0].Factories, 0);
  EXPECT_FALSE(r.DefenderEliminated);
  EXPECT_FALSE(s.Players[1].Eliminated);
}

TEST(Battle, TakingTheLastTerritoryPutsTheDefenderOut) {
  GameState s = NewGame(3);
  Give(s, 5, 0, 0);
  // Player 2 gets nothing else on this board, unlike on Battlefield, so losing Mexico is the end.
  Give(s, 8, 1, 1);
  SpyRandom draws({0});
  BattleResult r = FightBattle(s, draws, 0, 8, {1, 0});
  EXPECT_TRUE(r.Won);
  EXPECT_TRUE(r.DefenderEliminated);
  EXPECT_TRUE(s.Players[1].Eliminated);
  EXPECT_EQ(s.EliminatedCount, 1);
}

TEST(Battle, LongBattleGoldenValues) {
  // Warfare 2 against 1 behind a defense: edge 1, draws 0..12 running through a fixed cycle.
  GameState s = Battlefield(30, 6, false, true);
  s.Players[0].WarfareLevel = 2;
  s.Players[1].WarfareLevel = 1;
  std::vector<int> script;
  for (int i = 0; i < 200; ++i) script.push_back((i * 7 + 3) % 13);
  SpyRandom draws(script);
  BattleResult r = FightBattle(s, draws, 0, 8, {35, 5});
  EXPECT_EQ(r, (BattleResult{1, false, false, {0, 0}, {35, 5}, {30, 4}}));
  // Each 13 draws hold 7 hits on the attacker and 6 on the defender. The force of 35 troops and 5
  // tanks takes 35 + 15 = 50 hits: 49 fall in the first 91 draws and the last on draw 93. By then
  // the defender has taken 43, which is 30 troops and 13 tank hits, so 4 tanks are gone and 2
  // remain.
  EXPECT_EQ(draws.ranges.size(), 93u);
  EXPECT_EQ(s.Territories[8].Troops, 0);
  EXPECT_EQ(s.Territories[8].Tanks, 2);
}

}  // namespace
}  // namespace tarnovia
