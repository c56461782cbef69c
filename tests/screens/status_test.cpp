/*
 * Checks the texts StatusOf makes from a game state, with no window involved. The tests build a
 * state with NewGame and Give, set further player fields by hand and compare the returned strings.
 * One runs the income estimate through a table of cases, the other reads the status of a player
 * who is not the first.
 */
#include "screens/status.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

TEST(Status, EstimateOfTheGainPerTurn) {
  struct Case {
    int territories, troops, factories, economy;
    std::string shown;
    const char* why;
  };
  // The kept amounts fit $2 a troop and $1 a factory: 150 troops and 2 factories keep 302, so 280
  // - 302 shows as "- $22".
  const Case cases[] = {
      {1, 10, 1, 0, "+ $19", "40 earned, 21 kept"},
      {7, 150, 2, 0, "- $22", "280 earned, 302 kept"},
      {1, 20, 0, 0, "- $0", "breaking even shows the minus sign"},
      {1, 0, 0, 1, "+ $44", "a tenth more for economy level 1"},
      {2, 0, 0, 2, "+ $96", "80 and a fifth"},
      {3, 0, 0, 3, "+ $156", "120 and three tenths"},
  };
  for (const Case& c : cases) {
    GameState s = NewGame(2);
    const int worthSix[] = {0, 1, 2, 3, 4, 8, 9};
    // All the troops go on the first territory. The table has seven indices, so a case can ask for
    // seven territories at most.
    for (int i = 0; i < c.territories; ++i) Give(s, worthSix[i], 0, i == 0 ? c.troops : 0);
    s.Players[0].Factories = static_cast<i16>(c.factories);
    s.Players[0].EconomyLevel = static_cast<i16>(c.economy);
    EXPECT_EQ(StatusOf(s).Upkeep, c.shown) << c.why;
  }
}

TEST(Status, EveryValueOfTheCurrentPlayer) {
  GameState s = NewGame(3);
  s.CurrentPlayer = 1;
  // Give also raises the player's troop, tank and factory totals, which is why they are not set
  // below.
  Give(s, 5, 1, 12, 3, true);
  Player& p = s.Players[1];
  p.Money = -5;
  p.Oil = 30;
  p.DebtTurns = 2;
  p.EconomyLevel = 1;
  p.WarfareLevel = 2;
  p.AttacksLeft = 2;
  p.MovesLeft = 2;
  const StatusTexts t = StatusOf(s);
  EXPECT_EQ(t.Title, "Tarnovia - Player 2 status");
  EXPECT_EQ(t.Name, "P2");
  EXPECT_EQ(t.Money, "$-5");
  EXPECT_EQ(t.Oil, "30");
  EXPECT_EQ(t.Troops, "12");
  EXPECT_EQ(t.Tanks, "3");
  EXPECT_EQ(t.Factories, "1");
  EXPECT_EQ(t.Debt, "2");
  EXPECT_EQ(t.Economy, "1");
  EXPECT_EQ(t.Warfare, "2");
  EXPECT_EQ(t.Nuclear, "0\rDeveloping nuke...");
  EXPECT_EQ(t.AttacksMoves, "2 / 2");
  EXPECT_EQ(t.Player, 1);

  // p refers into s, so a second StatusOf call sees these changes, while t keeps the earlier
  // texts.
  p.NuclearLevel = 3;
  p.HasNuke = true;
  EXPECT_EQ(StatusOf(s).Nuclear, "3\rNuke awaiting use...");
}

}  // namespace
}  // namespace tarnovia
