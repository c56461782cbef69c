/*
 * Plays the picking of first territories through TerritorySelection, mostly with scripted draws so
 * that the outcome can be worked out by hand. Building the selection draws the starting player;
 * each Entr call then handles one typed entry for the current player and leaves a message for the
 * next. Entries count territories from 1 while the Territories array counts from 0, so "5" is
 * index 4. The call that completes the picking also runs the starting player's upkeep, which is
 * why money and the view are checked straight after it.
 */
#include "flow/selection.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/recording_view.h"

namespace tarnovia {
namespace {

using testing::NewGame;
using testing::RecordingView;

TEST(Selection, StartingPlayerIsNeverAComputer) {
  GameState s = NewGame(3);
  s.Players[0].IsComputer = true;
  s.Players[2].IsComputer = true;
  ScriptedRandom random{0, 2, 1};  // computers 0 and 2 are drawn and redrawn
  TerritorySelection sel(s, random);
  EXPECT_EQ(s.StartingPlayer, 1);
  EXPECT_EQ(s.CurrentPlayer, 1);
  // Nobody has entered anything yet, but the count already equals the number of computers in the
  // game.
  EXPECT_EQ(sel.SelectedCount(), 2);
  EXPECT_EQ(sel.message(), "Player 2, P2, has been chosen to select first.");
}

TEST(Selection, BadEntriesAreRefusedAndChangeNothing) {
  GameState s = NewGame(2);
  ScriptedRandom random{0};
  TerritorySelection sel(s, random);
  RecordingView view;
  // The whole state is compared, so a refused entry that moved the turn on or touched any compared
  // field would show up. "0" and "43" lie just outside the range 1 to 42.
  const GameState before = s;
  for (const char* entry : {"0", "43", "-1", "", "ab", "4x", " "}) {
    auto pick = sel.Entr(entry, view);
    EXPECT_FALSE(pick.Accepted) << entry;
    EXPECT_EQ(sel.message(), "Invalid territory selection.\rPlayer 1, P1, select again.") << entry;
    EXPECT_EQ(s, before) << entry;
  }
  // An ASSERT, because the second "5" only tests an occupied territory if this pick went through.
  ASSERT_TRUE(sel.Entr("5", view).Accepted);
  EXPECT_EQ(sel.message(), "Player 1 selected Greenland\rPlayer 2, P2, select a territory.");
  const GameState afterPick = s;
  EXPECT_FALSE(sel.Entr("5", view).Accepted);
  EXPECT_EQ(sel.message(), "Territory already occupied.\rPlayer 2, P2, select again.");
  EXPECT_EQ(s, afterPick);
}

TEST(Selection, OneHumanAndFourComputersStartWithTheHumansUpkeep) {
  GameState s = NewGame(5);
  for (int p = 1; p < 5; ++p) s.Players[p].IsComputer = true;
  // The human is drawn first; then each computer's draws: an occupied or bordering territory
  // is drawn again.
  ScriptedRandom random{0,  4,  3, 26,  // computer 1: taken, next to it, then South Africa
                        26, 40,         // computer 2
                        38, 20,         // computer 3
                        10};            // computer 4
  TerritorySelection sel(s, random);
  RecordingView view;
  auto pick = sel.Entr("5", view);  // Greenland
  EXPECT_TRUE(pick.Accepted);
  EXPECT_TRUE(pick.Finished);
  EXPECT_TRUE(sel.Done());
  // Greenland (4) is the human's; computer 1 drew 4 (taken) then 3 (borders 4) then 26.
  EXPECT_EQ(s.Territories[26].Owner, 1);
  EXPECT_EQ(s.Territories[40].Owner, 2);
  EXPECT_EQ(s.Territories[20].Owner, 3);  // 38 borders 40
  EXPECT_EQ(s.Territories[10].Owner, 4);
  for (int p = 1; p < 5; ++p) {
    EXPECT_EQ(s.Players[p].Money, 9000);
    EXPECT_EQ(s.Players[p].Oil, 9000);
    EXPECT_EQ(s.Players[p].Factories, 1);
  }
  EXPECT_EQ(s.CurrentPlayer, 0);
  EXPECT_EQ(s.Players[0].AttacksLeft, 2);
  EXPECT_EQ(s.Players[0].MovesLeft, 2);
  EXPECT_EQ(view.LastTitle(), "Tarnovia - P1's turn");
  EXPECT_EQ(view.LastReport().Title, "Tarnovia - Upkeep");
  // 100 at the start, less 21 for 10 troops and a factory, plus 39 from Greenland, gives 118.
  EXPECT_EQ(s.Players[0].Money, 100 - 21 + 39);
}

TEST(Selection, PlayBeginsWithTheStartingPlayerNotTheLastToPick) {
  GameState s = NewGame(3);
  ScriptedRandom random{1};
  TerritorySelection sel(s, random);
  RecordingView view;
  EXPECT_TRUE(sel.Entr("1", view).Accepted);   // player 2
  EXPECT_TRUE(sel.Entr("20", view).Accepted);  // player 3
  // The turn wraps from player 3 to player 1, who picks last although listed first.
  EXPECT_EQ(s.CurrentPlayer, 0);
  auto pick = sel.Entr("42", view);  // player 1
  EXPECT_TRUE(pick.Finished);
  EXPECT_EQ(s.CurrentPlayer, 1);
  EXPECT_EQ(s.Players[0].Money, 100);  // only the starting player's upkeep has run
  EXPECT_EQ(s.Territories[41].Owner, 0);
  EXPECT_TRUE(s.Territories[41].HasFactory);
  EXPECT_EQ(s.Territories[41].Troops, 10);
}

TEST(Selection, ComputersNeverStartNextToAnotherPlayer) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    GameState s = NewGame(5);
    for (int p = 1; p < 5; ++p) s.Players[p].IsComputer = true;
    ScriptedRandom random(seed);
    random.Push(0);
    TerritorySelection sel(s, random);
    RecordingView view;
    // Seeds 1 to 40 give entries 2 to 41, so the human's place varies too. One entry must finish
    // the picking, as there is only one human.
    ASSERT_TRUE(sel.Entr(std::to_string(1 + static_cast<int>(seed % 42)), view).Finished);
    for (int t = 0; t < TerritoryCount; ++t) {
      const Territory& terr = s.Territories[t];
      // Only computers' territories are examined, but their neighbours may belong to anyone, so a
      // computer placed beside the human is caught as well.
      if (!terr.Occupied || !s.Players[terr.Owner].IsComputer) continue;
      for (i16 n : terr.Neighbors) {
        if (n != NoNeighbor) {
          EXPECT_FALSE(s.Territories[n].Occupied) << "seed " << seed;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarnovia
