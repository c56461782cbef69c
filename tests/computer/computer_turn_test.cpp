/*
 * Runs a whole computer turn against a scripted list of draws and checks the report, the game
 * state and what the view was told. The draws are consumed strictly in order, first research, then
 * the plan, then claims, growth and battles, so each script has to match the exact sequence of the
 * turn it feeds. One extra or missing draw in the turn shifts the later ones and changes the
 * result. The cases cover an ordinary turn, a first turn, a conquest that ends a player, one that
 * ends the game, and armies at the 16-bit limit.
 */
#include "computer/computer_turn.h"

#include <gtest/gtest.h>

#include <vector>

#include "computer_fixture.h"
#include "support/recording_view.h"

namespace tarnovia {
namespace {

using testing::ComputerGame;
using testing::Give;
using testing::Lines;
using testing::RecordingView;
using testing::Script;

// For the chance draws scripted here the highest value means that the event does not happen, and
// in a battle it means that the attacker loses the exchange.
constexpr int Top = -1;
constexpr int Hit = 0;  // an exchange lost by the defender

// Draws of a turn that researches nothing and plans one claim and two attacks.
const std::vector<int> QuietStart{Top, Top, Top};

// The head is taken by value, so the shared QuietStart list stays unchanged for the other tests.
std::vector<int> Then(std::vector<int> head, const std::vector<int>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(ComputerTurn, ReportsWhatItDidAndPassesTheTurnOn) {
  GameState s = ComputerGame(2, 1);
  s.CurrentPlayer = 1;
  Give(s, 5, 1, 10, 0, true);  // Western USA: claims Vancouver
  Give(s, 8, 0, 50);           // Mexico: too strong to attack
  // The plan allows two attacks, yet the report below holds only the claim: the only enemy
  // territory has 50 troops against about 10.
  ScriptedRandom random = Script(Then(QuietStart, {0, 0, Top, Top}));
  RecordingView view;
  view.reportOpen = true;
  ComputerTurn(s, random, view);

  ASSERT_EQ(view.reports.size(), 1u);
  const Report expected{.Title = "Computer player CompPlayer2's status",
                        .Heading = "The computer did the following:",
                        .Body = "Moved forces into Vancouver Territory.\r",
                        .Picture = 1};
  EXPECT_EQ(view.LastReport(), expected);
  EXPECT_TRUE(view.reportOpen);
  EXPECT_EQ(view.titles, std::vector<std::string>{"Tarnovia - CompPlayer2's turn"});
  EXPECT_GE(view.refreshes, 1);
  EXPECT_EQ(random.Reseeds(), 1);
  // This flag tells the code that closes the report to pass the turn on. Until then CurrentPlayer
  // stays with the computer.
  EXPECT_TRUE(s.ComputerTurnOver);
  EXPECT_FALSE(s.Players[1].FirstTurn);
  EXPECT_FALSE(s.GameOver);
  EXPECT_TRUE(view.announcements.empty());
  EXPECT_EQ(s.Territories[8].Owner, 0);
}

TEST(ComputerTurn, FirstTurnClaimsTwiceAndNeverAttacks) {
  GameState s = ComputerGame(2, 1);
  s.CurrentPlayer = 1;
  // ComputerGame clears FirstTurn for all players, so a test of the first turn has to set it
  // again.
  s.Players[1].FirstTurn = true;
  s.Players[1].HasNuke = true;
  Give(s, 5, 1, 60, 5, true);  // Western USA
  Give(s, 8, 0, 30);           // Mexico: weak, but safe in the first turn, not from the bomb
  // No further research; claims scan upwards; no defenses.
  ScriptedRandom random = Script({Top, 0, 0, Top, Top});
  RecordingView view;
  ComputerTurn(s, random, view);
  const std::vector<std::string> expected{
      "Moved forces into Vancouver Territory.",
      "Moved forces into Midwest USA.",
      "Player 1, P1's, Mexico was nuked and lost 15 troops and 0 tanks.",
  };
  EXPECT_EQ(Lines(view.LastReport().Body), expected);
  EXPECT_EQ(s.Territories[8].Owner, 0);
  EXPECT_EQ(s.Territories[8].Troops, 15);
  // A lower bound, because growth may add troops to the territory before the turn ends.
  EXPECT_GE(s.Territories[5].Troops, 60) << "no force left Western USA";
  EXPECT_FALSE(s.Players[1].FirstTurn);
  EXPECT_TRUE(s.ComputerTurnOver);
}

TEST(ComputerTurn, ConquestThatPutsAPlayerOutGoesOnAttacking) {
  // CompPlayer2 in Japan takes Manchuria, CompPlayer3's only territory, then Eastern Russia.
  GameState s = ComputerGame(3, 1);
  s.CurrentPlayer = 1;
  Give(s, 34, 1, 20, 0, true);
  Give(s, 33, 2, 3);
  Give(s, 32, 0, 1);
  // This distant force keeps the human in the game when Eastern Russia falls. Without it the
  // second conquest would win the game and the last checks would fail.
  Give(s, 0, 0, 50);
  // No free neighbour to claim, no tank bonus; three exchanges for Manchuria, one for Russia.
  ScriptedRandom random = Script(Then(QuietStart, {0, 0, Top, Hit, Hit, Hit, Hit}));
  RecordingView view;
  ComputerTurn(s, random, view);
  const std::vector<std::string> expected{
      "",
      "Attack on Manchurian Territory, CompPlayer3, was successful.",
      "CompPlayer2 lost 0/0 troops/tanks, and defender lost 3/0 troops/tanks.",
      "Player 3 is now dead.",
      "",
      "Attack on Eastern Russia, P1, was successful.",
      "CompPlayer2 lost 0/0 troops/tanks, and defender lost 1/0 troops/tanks.",
  };
  EXPECT_EQ(Lines(view.LastReport().Body), expected);
  EXPECT_TRUE(s.Players[2].Eliminated);
  EXPECT_EQ(s.EliminatedCount, 1);
  EXPECT_EQ(s.Territories[32].Owner, 1);
  // Japan's 20 troops grow by Int(Int(1 * 1.2) / 1) = 1, for one territory with one border pair.
  // No exchange is lost, so all 21 march through Manchuria into Eastern Russia.
  EXPECT_EQ(s.Territories[32].Troops, 21);
  EXPECT_TRUE(s.ComputerTurnOver);
  EXPECT_FALSE(s.GameOver);
  EXPECT_TRUE(view.announcements.empty());
}

TEST(ComputerTurn, ConquestOfTheLastRivalWinsAtOnce) {
  GameState s = ComputerGame(3, 1);
  s.CurrentPlayer = 1;
  s.Players[2].Eliminated = true;
  s.EliminatedCount = 1;
  Give(s, 34, 1, 20, 0, true);  // Japan
  Give(s, 33, 0, 3);            // Manchuria: the human's last territory
  // One hit for each of the three defenders. The plan still has a second attack left, which must
  // not start once the game is won.
  ScriptedRandom random = Script(Then(QuietStart, {0, 0, Top, Hit, Hit, Hit}));
  RecordingView view;
  ComputerTurn(s, random, view);
  const std::vector<std::string> expected{
      "",
      "Attack on Manchurian Territory, P1, was successful.",
      "CompPlayer2 lost 0/0 troops/tanks, and defender lost 3/0 troops/tanks.",
      "Player 1 is now dead.",
  };
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(Lines(view.LastReport().Body), expected);
  // Three draws of QuietStart, three before the battle and three exchanges make nine.
  EXPECT_EQ(random.Draws(), 9) << "nothing is drawn after the winning battle";
  EXPECT_TRUE(s.GameOver);
  EXPECT_TRUE(view.gameOverShown);
  EXPECT_EQ(view.LastTitle(), "Tarnovia - CompPlayer2 wins");
  EXPECT_EQ(view.announcements, std::vector<std::string>{"Player 2, CompPlayer2, wins the game!"});
  EXPECT_FALSE(s.ComputerTurnOver) << "closing the report passes nothing on";
  EXPECT_EQ(s.EliminatedCount, 2);
}

TEST(ComputerTurn, ArmiesAtTheSixteenBitLimitNeverWrap) {
  GameState s = ComputerGame(2);
  s.Players[0].HasNuke = true;
  Give(s, 34, 0, 32767, 32767, true);  // Japan
  s.Players[0].Troops = -32768;        // a computer's totals only ever shrink
  s.Players[0].Tanks = -32768;
  // The bomb falls before the attack and halves this to 15000, which is why 15000 hits are enough
  // below.
  Give(s, 33, 1, 30000);  // Manchuria
  // One troop elsewhere keeps the defender alive, so the conquest does not end the game.
  Give(s, 0, 1, 1);
  // Tank bonus; then ten exchanges lost, the rest won.
  std::vector<int> draws = Then(QuietStart, {0, 0, 0});
  draws.insert(draws.end(), 10, Top);
  draws.insert(draws.end(), 15000, Hit);
  ScriptedRandom random = Script(draws);
  RecordingView view;
  ComputerTurn(s, random, view);
  const std::vector<std::string> expected{
      "Player 2, CompPlayer2's, Manchurian Territory was nuked and lost 15000 troops and 0 tanks.",
      "",
      "Attack on Manchurian Territory, CompPlayer2, was successful.",
      "CompPlayer1 lost 10/0 troops/tanks, and defender lost 15000/0 troops/tanks.",
  };
  EXPECT_EQ(Lines(view.LastReport().Body), expected);
  // 32767 less the ten lost exchanges. Growth had to stop at the limit first: a wrapped value
  // would be negative and no attack could follow.
  EXPECT_EQ(s.Territories[33].Troops, 32757);
  EXPECT_EQ(s.Territories[33].Tanks, 32767);
  // Ten troops were lost, but the total already stands at the lowest 16-bit value and has to stay
  // there instead of jumping to a large positive number.
  EXPECT_EQ(s.Players[0].Troops, -32768);
  // 30001 troops less 15000 to the bomb and 15000 in battle.
  EXPECT_EQ(s.Players[1].Troops, 1);
  // All 15016 draws are used: 3 + 3 + 10 + 15000.
  EXPECT_EQ(random.Left(), 0u);
}

}  // namespace
}  // namespace tarnovia
