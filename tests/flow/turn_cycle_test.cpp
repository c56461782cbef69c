/*
 * Checks the round of turns: SettleUpkeep charges and pays the current player and files a report,
 * EndTurn passes the turn to the next living player, and OnReportClosed decides what follows a
 * closed report. All of them work on one GameState and tell a RecordingView what to show, so the
 * tests read results from both. Random draws come from a script, which fixes the outcome of
 * nuclear research. Most tests set money, debts or eliminations by hand to reach a rare situation
 * in one or two calls.
 */
#include "flow/turn_cycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"
#include "support/recording_view.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;
using testing::RecordingView;

// A human with one territory of wealth 6 (Greenland, index 4) and a factory.
GameState PlainStart() {
  GameState s = NewGame(2);
  // After the state come the territory index, the player index, troops, tanks and whether there is
  // a factory.
  Give(s, 4, 0, 10, 0, true);
  Give(s, 26, 1, 10, 0, true);
  s.Players[0].Money = 100;
  return s;
}

TEST(Upkeep, PlainStartPaysTwentyOneAndCollectsThirtyNine) {
  GameState s = PlainStart();
  RecordingView view;
  ScriptedRandom random{0};
  SettleUpkeep(s, random, view);
  // 100 - 21 + 39 = 118. The upkeep is 2 for each of the 10 troops and 1 for the factory.
  EXPECT_EQ(s.Players[0].Money, 118);
  const Report& r = view.LastReport();
  EXPECT_EQ(r.Title, "Tarnovia - Upkeep");
  EXPECT_EQ(r.Heading, "Upkeep status for Player 1, P1.");
  // The last figure in the text is the turn's balance, 39 - 21 = 18, while the player holds 118.
  EXPECT_EQ(r.Body,
            "Upkeep for Troops and Factories: $21\rUpkeep for Tanks: 0 barrels\r\r"
            "Money collected from territories: $39\rRemaining money after expenses: $18\r\r");
  EXPECT_EQ(r.Picture, 0);
  EXPECT_EQ(view.refreshes, 1);
}

TEST(Upkeep, EconomyLevelTakesTheIntegerPartOfTheProduct) {
  struct Case {
    std::vector<int> territories;
    int level;
    int income;
  };
  // The fraction is cut once, after the incomes are added. Cutting per territory would give 46 +
  // 51 = 97 for the pair at level 2, not 98. With no troops or factories there is no upkeep, so
  // the final money is the income alone.
  const Case cases[] = {
      {{4}, 1, 42},     // 39 * 1.1 = 42.9
      {{4, 5}, 2, 98},  // (39 + 43) * 1.2 = 98.4
      {{5}, 3, 55},     // 43 * 1.3 = 55.9
      {{4}, 0, 39},     //
  };
  for (const Case& c : cases) {
    GameState s = NewGame(2);
    for (int t : c.territories) Give(s, t, 0, 0);
    s.Players[0].EconomyLevel = static_cast<i16>(c.level);
    RecordingView view;
    ScriptedRandom random{0};
    SettleUpkeep(s, random, view);
    EXPECT_EQ(s.Players[0].Money, c.income) << c.level;
  }
}

TEST(Upkeep, TanksBurnOilAndAMissingBarrelCostsADollar) {
  struct Case {
    int tanks;
    int oil;
    int expectOil;
    int expectMoney;
  };
  // Alaska is an oil field: +15 barrels. 0 troops, no factory; income 39.
  const Case cases[] = {
      {20, 10, 5, 1000 + 39},      // 10 - 20 + 15
      {30, 10, 0, 1000 + 39 - 5},  // 10 - 30 + 15 = -5 barrels: paid in money
  };
  // The field's 15 barrels count before any shortage is charged. With 20 tanks, 10 - 20 alone
  // would be 10 barrels short, yet no money is taken because the field brings the stock back to 5.
  for (const Case& c : cases) {
    GameState s = NewGame(2);
    Give(s, 0, 0, 0, c.tanks);
    s.Players[0].Oil = static_cast<i16>(c.oil);
    s.Players[0].Money = 1000;
    RecordingView view;
    ScriptedRandom random{0};
    SettleUpkeep(s, random, view);
    EXPECT_EQ(s.Players[0].Oil, c.expectOil) << c.tanks;
    EXPECT_EQ(s.Players[0].Money, c.expectMoney) << c.tanks;
    EXPECT_NE(
        view.LastReport().Body.find("Upkeep for Tanks: " + std::to_string(c.tanks) + " barrels"),
        std::string::npos);
  }
}

TEST(Upkeep, ThirdDebtCollapsesEvenWithTurnsOutOfDebtBetween) {
  GameState s = NewGame(3);
  Give(s, 4, 0, 100, 0, true);  // 201 upkeep against 39 income
  Give(s, 26, 1, 5);
  Give(s, 40, 2, 5);
  RecordingView view;
  ScriptedRandom random;
  const int moneyBefore[] = {0, 1000, 0, 1000, 0};
  const int debtsAfter[] = {1, 1, 2, 2, 3};
  for (int turn = 0; turn < 5; ++turn) {
    // Money is overwritten before each upkeep to choose its outcome: 0 + 39 - 201 = -162 is a
    // debt, 1000 + 39 - 201 = 838 is not. Debts therefore fall on upkeeps 1, 3 and 5, and the
    // solvent turns between them must not reset the count.
    s.Players[0].Money = static_cast<i16>(moneyBefore[turn]);
    SettleUpkeep(s, random, view);
    EXPECT_EQ(s.Players[0].DebtTurns, debtsAfter[turn]) << "upkeep " << turn + 1;
    EXPECT_EQ(s.Players[0].Eliminated, turn == 4);
  }
  EXPECT_EQ(s.EliminatedCount, 1);
  const Territory& t = s.Territories[4];
  EXPECT_FALSE(t.Occupied || t.HasFactory || t.HasDefense);
  EXPECT_EQ(t.Owner, NoOwner);
  EXPECT_EQ(t.Troops, 0);
  EXPECT_FALSE(s.Players[0].Owns[4]);
  EXPECT_EQ(s.Players[0].Troops, 100);  // totals are left as they were
  EXPECT_EQ(s.Players[0].Factories, 1);
  const std::string& body = view.LastReport().Body;
  EXPECT_NE(body.find("Your economy is in debt- economic unrest spreads through your land.\r"
                      "Your territories collapse due to prolonged periods of lack of funds."),
            std::string::npos);
  EXPECT_FALSE(s.GameOver);  // two players are left
}

TEST(Upkeep, CollapseThatLeavesOnePlayerWinsTheGameAtOnce) {
  GameState s = NewGame(2);
  Give(s, 4, 0, 100);
  Give(s, 26, 1, 5);
  // Two earlier debts are planted, so this single upkeep, 200 for troops against 39 of income,
  // brings the third and the collapse.
  s.Players[0].DebtTurns = 2;
  s.Players[1].Name = "Ann";
  RecordingView view;
  ScriptedRandom random;
  SettleUpkeep(s, random, view);
  EXPECT_TRUE(s.GameOver);
  EXPECT_TRUE(view.gameOverShown);
  EXPECT_EQ(view.LastTitle(), "Tarnovia - Ann wins");
  ASSERT_EQ(view.announcements.size(), 1u);
  EXPECT_EQ(view.announcements[0], "Player 2, Ann, you win the game!");
  EXPECT_TRUE(view.Commands().Empty());
}

TEST(Upkeep, MoneySaturatesInsteadOfWrapping) {
  GameState s = NewGame(2);
  for (int t : {5, 6, 7, 34, 35, 36}) Give(s, t, 0, 0);
  // Only 67 more fits in an i16, and the six territories bring in more than that. A wrapped sum
  // would be negative and look like a debt.
  s.Players[0].Money = 32700;
  RecordingView view;
  ScriptedRandom random;
  SettleUpkeep(s, random, view);
  EXPECT_EQ(s.Players[0].Money, 32767);
}

TEST(Upkeep, NuclearResearchOddsByLevel) {
  struct Case {
    int level;
    int odds;
  };
  // The odds are all primes, so odds + 2 leaves a remainder of 2 under no other divisor above 2.
  // For level 0, 15 gives 2 with 13 but 1 with 14, so wrong odds for a level make the test fail.
  for (Case c : {Case{0, 13}, Case{1, 7}, Case{2, 5}, Case{3, 3}}) {
    GameState s = PlainStart();
    s.Players[0].NuclearLevel = static_cast<i16>(c.level);
    RecordingView view;
    // A draw of 2 finds the bomb; the script is taken modulo the odds, so odds + 2 is also 2.
    ScriptedRandom random{c.odds + 2};
    SettleUpkeep(s, random, view);
    EXPECT_TRUE(s.Players[0].HasNuke) << c.level;
    EXPECT_NE(view.LastReport().Body.find(
                  "Your nuclear development team has researched a nuclear bomb.\r\r"),
              std::string::npos);
    // One past: odds + 3 is 3, no bomb.
    GameState t = PlainStart();
    t.Players[0].NuclearLevel = static_cast<i16>(c.level);
    // At level 3 the draw is 6 modulo 3, which is 0 rather than 3; that is no bomb either.
    ScriptedRandom miss{c.odds + 3};
    SettleUpkeep(t, miss, view);
    EXPECT_FALSE(t.Players[0].HasNuke) << c.level;
  }
  // A waiting bomb is not announced again, though the draw is made.
  GameState s = PlainStart();
  s.Players[0].HasNuke = true;
  RecordingView view;
  ScriptedRandom random{2};
  SettleUpkeep(s, random, view);
  // Nothing left in the script shows that the draw was taken even though its result could not
  // matter.
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(view.LastReport().Body.find("nuclear bomb"), std::string::npos);
}

TEST(TurnCycle, EndTurnSkipsEliminatedPlayersAndRefillsCounters) {
  GameState s = NewGame(3);
  Give(s, 4, 0, 10);
  Give(s, 26, 2, 10);
  s.Players[1].Eliminated = true;
  s.EliminatedCount = 1;
  // Emptied so that the 2 expected below must come from the refill at the start of this player's
  // turn.
  s.Players[2].AttacksLeft = 0;
  RecordingView view;
  ScriptedRandom random;
  EndTurn(s, random, view);
  EXPECT_EQ(s.CurrentPlayer, 2);
  // The first turn ends for the player who gave up the turn, not for the one who receives it.
  EXPECT_FALSE(s.Players[0].FirstTurn);
  EXPECT_TRUE(s.Players[2].FirstTurn);
  EXPECT_EQ(s.Players[2].AttacksLeft, 2);
  EXPECT_EQ(s.Players[2].MovesLeft, 2);
  EXPECT_EQ(view.LastTitle(), "Tarnovia - P3's turn");
  EXPECT_EQ(view.LastReport().Title, "Tarnovia - Upkeep");
  EndTurn(s, random, view);
  EXPECT_EQ(s.CurrentPlayer, 0);
}

TEST(TurnCycle, LastPlayerLeftWinsAtTheChangeOfTurn) {
  GameState s = NewGame(3);
  Give(s, 4, 0, 10);
  s.Players[1].Eliminated = true;
  s.Players[2].Eliminated = true;
  // The count is kept apart from the Eliminated flags, so a test that sets the flags by hand has
  // to set it to match.
  s.EliminatedCount = 2;
  s.CurrentPlayer = 0;
  RecordingView view;
  ScriptedRandom random;
  EndTurn(s, random, view);
  EXPECT_TRUE(s.GameOver);
  EXPECT_TRUE(view.gameOverShown);
  EXPECT_EQ(view.announcements.back(), "Player 1, P1, you win the game!");
  EXPECT_EQ(view.LastTitle(), "Tarnovia - P1 wins");
  // The winner is declared instead of starting a turn, so no upkeep is charged or reported.
  EXPECT_TRUE(view.reports.empty());
  EXPECT_TRUE(view.Commands().Empty());
}

TEST(TurnCycle, AdvancingEndsEvenWithNobodyLeft) {
  GameState s = NewGame(3);
  for (auto& p : s.Players) p.Eliminated = true;
  // With everyone out, the search goes round once and gives back the player it started from
  // instead of looping forever.
  EXPECT_EQ(NextLivingPlayer(s, 1), 1);
  s.Players[0].Eliminated = false;
  // The only living player is his own successor, which is the case EndTurn meets when one player
  // is left.
  EXPECT_EQ(NextLivingPlayer(s, 0), 0);
  EXPECT_EQ(NextLivingPlayer(s, 2), 0);
}

TEST(TurnCycle, ReportClosingGivesTheBarOrPlaysOn) {
  GameState s = NewGame(3);
  Give(s, 4, 0, 10);
  Give(s, 26, 1, 10);
  Give(s, 40, 2, 10);
  s.Players[1].IsComputer = true;
  s.Players[2].IsComputer = true;
  RecordingView view;
  ScriptedRandom random;

  // Human's upkeep report in the first turn: the bar without Attack.
  EXPECT_EQ(OnReportClosed(s, random, view), ReportClose::Close);
  EXPECT_EQ(view.Commands(), CommandSet::All().Without(Command::Attack));

  // End Turn: the first computer plays; Continue plays the second; Continue gives the human's
  // upkeep; Continue gives the bar.
  EndTurn(s, random, view);
  EXPECT_EQ(s.CurrentPlayer, 1);
  // The computer has already played its whole turn inside EndTurn. While this flag is set, closing
  // the report passes the turn on; once it is cleared for the human, closing the report brings up
  // the command bar.
  EXPECT_TRUE(s.ComputerTurnOver);
  EXPECT_EQ(OnReportClosed(s, random, view), ReportClose::StayOpen);
  EXPECT_EQ(s.CurrentPlayer, 2);
  EXPECT_EQ(OnReportClosed(s, random, view), ReportClose::StayOpen);
  EXPECT_EQ(s.CurrentPlayer, 0);
  EXPECT_EQ(view.LastReport().Title, "Tarnovia - Upkeep");
  EXPECT_FALSE(s.ComputerTurnOver);
  EXPECT_EQ(OnReportClosed(s, random, view), ReportClose::Close);
  EXPECT_EQ(view.Commands(), CommandSet::All());  // the first turn is over
}

TEST(TurnCycle, CommandBarRules) {
  GameState s = NewGame(2);
  s.Players[0].FirstTurn = false;
  EXPECT_EQ(TurnCommands(s), CommandSet::All());
  s.Players[0].Eliminated = true;
  // An eliminated player keeps End Turn, so the game can still move on to somebody else.
  EXPECT_EQ(TurnCommands(s), CommandSet::Only(Command::EndTurn));
  EXPECT_EQ(CommandsAfterDialog(s, false), CommandSet::Only(Command::EndTurn));
  // Both players of this two-player game now count as out, and then not even End Turn is offered.
  s.EliminatedCount = 2;  // a sale put the last players out
  EXPECT_TRUE(CommandsAfterDialog(s, true).Empty());
  s.Players[0].Eliminated = false;
  s.EliminatedCount = 0;
  s.Players[0].FirstTurn = true;
  EXPECT_EQ(CommandsAfterDialog(s, false), CommandSet::All().Without(Command::Attack));
}

}  // namespace
}  // namespace tarnovia
