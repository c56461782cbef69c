/*
 * Plays twenty complete games of four computers against a human who does nothing but end the turn,
 * and checks the state between turns. Each pass of the loop closes the open report, which either
 * passes the turn on after a computer or lets the human play, and has to lead to exactly one new
 * report. ExpectInvariants compares the facts that the state stores twice, such as owners, totals
 * and the number of players out. The games run from seeds and not from scripts, so the checks hold
 * for whatever course a game takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_fixture.h"
#include "flow/selection.h"
#include "flow/turn_cycle.h"

namespace tarnovia {
namespace {

using testing::ComputerGame;

// What must hold between any two turns of any game.
void ExpectInvariants(const GameState& s, int step) {
  int eliminated = 0;
  for (int p = 0; p < s.PlayerCount; ++p) {
    const Player& player = s.Players[static_cast<std::size_t>(p)];
    int owned = 0, factories = 0, troops = 0, tanks = 0;
    for (int t = 0; t < TerritoryCount; ++t) {
      const Territory& terr = s.Territories[static_cast<std::size_t>(t)];
      // Goes by the player's own list and checks the owner against it. The loop over territories
      // below checks the opposite direction, so neither record can drift alone.
      if (!player.Owns[static_cast<std::size_t>(t)]) continue;
      ASSERT_EQ(terr.Owner, p) << "step " << step << ", territory " << t;
      ++owned;
      factories += terr.HasFactory ? 1 : 0;
      troops += terr.Troops;
      tanks += terr.Tanks;
    }
    if (player.Eliminated) ++eliminated;
    ASSERT_EQ(player.Eliminated, owned == 0) << "step " << step << ", player " << p;
    if (player.Eliminated) continue;
    ASSERT_EQ(player.Factories, factories) << "step " << step << ", player " << p;
    // A computer's totals are left out because its growth is added to territories only, so they
    // fall behind the sums.
    if (!player.IsComputer) {
      ASSERT_EQ(player.Troops, troops) << "step " << step << ": a human's totals are the sums";
      ASSERT_EQ(player.Tanks, tanks) << "step " << step;
    }
  }
  for (int t = 0; t < TerritoryCount; ++t) {
    const Territory& terr = s.Territories[static_cast<std::size_t>(t)];
    ASSERT_GE(terr.Troops, 0) << "step " << step << ", territory " << t;
    ASSERT_GE(terr.Tanks, 0) << "step " << step << ", territory " << t;
    if (terr.Occupied) {
      ASSERT_TRUE(terr.Owner >= 0 && terr.Owner < s.PlayerCount) << "step " << step;
      ASSERT_TRUE(
          s.Players[static_cast<std::size_t>(terr.Owner)].Owns[static_cast<std::size_t>(t)]);
    } else {
      ASSERT_EQ(terr.Owner, NoOwner) << "step " << step << ", territory " << t;
      // The sum is enough, since both numbers were just shown not to be negative.
      ASSERT_EQ(terr.Troops + terr.Tanks, 0) << "step " << step << ", territory " << t;
      ASSERT_FALSE(terr.HasFactory || terr.HasDefense) << "step " << step << ", territory " << t;
    }
  }
  ASSERT_EQ(s.EliminatedCount, eliminated) << "step " << step;
  // With five players the game is over exactly when four are out, neither earlier nor later.
  ASSERT_EQ(s.GameOver, eliminated == s.PlayerCount - 1) << "step " << step;
  ASSERT_FALSE(s.Current().Eliminated) << "step " << step;
}

// Counts what the screen was asked to show.
class CountingView : public NullView {
 public:
  void ShowReport(const Report& report) override {
    ++reports;
    lastTitle = report.Title;
  }
  void Announce(const std::string& text) override { announcements.push_back(text); }
  int reports = 0;
  std::string lastTitle;
  std::vector<std::string> announcements;
};

TEST(LongGame, FourComputersPlayAPassiveHumanToTheEnd) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameState s = ComputerGame(5, 1);
    // ComputerGame marks the first turn as done; a full game has to begin with it.
    for (Player& p : s.Players) p.FirstTurn = true;
    ScriptedRandom random(seed);
    CountingView view;
    TerritorySelection selection(s, random);
    // One entry finishes the selection, because the computers choose for themselves.
    ASSERT_TRUE(selection.Entr("1", view).Finished);
    ASSERT_NO_FATAL_FAILURE(ExpectInvariants(s, 0));

    int step = 1;
    // The limit turns a game that never ends into a failure instead of a test that hangs.
    for (; step <= 5000 && !s.GameOver; ++step) {
      // Continue on every report; the human ends each turn at once.
      const bool humanPlays = !s.Current().IsComputer && !s.ComputerTurnOver;
      // Both values are read before the report is closed, since closing it can change the current
      // player and open the next report.
      const int reportsBefore = view.reports;
      OnReportClosed(s, random, view);
      if (humanPlays) EndTurn(s, random, view);
      // An ASSERT inside the helper only leaves the helper, so this wrapper is what stops the test
      // at the first broken step.
      ASSERT_NO_FATAL_FAILURE(ExpectInvariants(s, step));
      ASSERT_EQ(view.reports, reportsBefore + 1) << "one report at a time, step " << step;
      const Player& now = s.Current();
      ASSERT_EQ(view.lastTitle, now.IsComputer ? "Computer player " + now.Name + "'s status"
                                               : std::string("Tarnovia - Upkeep"))
          << "step " << step;
      // A winning turn is exempt: it leaves ComputerTurnOver false, so that no further turn
      // begins.
      if (!s.GameOver) {
        ASSERT_EQ(s.ComputerTurnOver, now.IsComputer) << "step " << step;
      }
    }
    ASSERT_TRUE(s.GameOver) << "no winner after " << step << " reports";
    EXPECT_TRUE(s.Players[0].Eliminated);
    EXPECT_TRUE(s.Current().IsComputer);
    ASSERT_EQ(view.announcements.size(), 1u);
    EXPECT_EQ(view.announcements[0],
              PlayerLabel(s.CurrentPlayer) + ", " + s.Current().Name + ", wins the game!");
  }
}

}  // namespace
}  // namespace tarnovia
