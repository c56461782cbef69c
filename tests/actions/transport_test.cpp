/*
 * Runs the transport rule from the typed text to the drawn map: Transport takes four strings and
 * changes the GameState, and ShowOnView then plays its Outcome on a view that counts map
 * refreshes. Each test starts from Board(). Refusals and plain moves are checked by comparing the
 * whole GameState, so a stray change in some other field also fails. The player types territory
 * numbers from 1 while the arrays count from 0, so territory 6 is Territories[5].
 */
#include "actions/transport.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/recording_view.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;
using testing::RecordingView;
using Kind = Outcome::Kind;

// The move as its dialog makes it: the rule, then its outcome played out on the map.
Outcome Tran(GameState& s, RecordingView& view, const char* from, const char* to,
             const char* troops, const char* tanks) {
  Outcome r = Transport(s, from, to, troops, tanks);
  ShowOnView(view, r);
  return r;
}

const std::string Invalid =
    "You entered invalid transport data...\rCheck the validity of your move and try again.";

// Player 1 holds Western USA (number 6) with a factory and a defense, and Midwest USA (7);
// player 2 holds Mexico (9). Vancouver Territory (2) is empty.
GameState Board() {
  GameState s = NewGame(2);
  // Give takes the territory and the player counted from 0, then troops, tanks, factory and
  // defense: this is territory 6 for player 1, with 10 troops and 4 tanks.
  Give(s, 5, 0, 10, 4, true, true);
  Give(s, 6, 0, 3);
  Give(s, 8, 1, 5);
  // Needed for the entry checks to be reached at all: a player with no moves left gets a beep
  // whatever was typed.
  s.Players[0].MovesLeft = 2;
  return s;
}

TEST(Transport, BadEntriesAreRefusedAndChangeNothing) {
  struct Case {
    const char *from, *to, *troops, *tanks;
    std::string message;
  };
  // The rows also fix which message wins when several would fit. An empty source comes before an
  // empty destination, missing counts come before a bad territory number, and the route comes
  // before the amounts: moving 1 troop from empty territory 2 asks for more than stands there, yet
  // the invalid text is expected.
  const Case cases[] = {
      {"", "2", "1", "", "Enter a number 1-42 for the territory with the starting units."},
      {"", "", "", "", "Enter a number 1-42 for the territory with the starting units."},
      {"6", "", "1", "", "Enter a number 1-42 for the destination territory."},
      {"6", "2", "", "", "Enter a number for either troops or tanks."},
      {"6", "2", "0", "0", "Enter a number for either troops or tanks."},
      {"6", "2", "", ".4", "Enter a number for either troops or tanks."},  // rounds to no tank
      {"ab", "2", "", "", "Enter a number for either troops or tanks."},   // counts come first
      {"6", "2", "abc", "", Invalid},
      {"6", "2", "", "1x", Invalid},
      {"6", "2", "+", "", Invalid},
      {"6", "2", "-", "", Invalid},
      {"6", "2", "1..", "", Invalid},
      {"ab", "2", "1", "", Invalid},
      {"6", "x", "1", "", Invalid},
      {"0", "2", "1", "", Invalid},
      {"6", "43", "1", "", Invalid},
      {"-1", "2", "1", "", Invalid},
      {"6", "6", "1", "", Invalid},   // to itself
      {"6", "9", "1", "", Invalid},   // held by player 2
      {"6", "21", "1", "", Invalid},  // not a neighbour
      {"9", "10", "1", "", Invalid},  // from player 2's territory
      {"2", "1", "1", "", Invalid},   // from an empty territory
      {"6", "2", "11", "", "You cannot move more troops than you have."},
      {"6", "2", "11", "9", "You cannot move more troops than you have."},  // troops tested first
      {"6", "2", "1", "5", "You cannot move more tanks than you have."},
      {"6", "2", "", "4.6", "You cannot move more tanks than you have."},  // rounds up to 5
      {"6", "2", "-2", "1", "You cannot move negative troops."},
      {"6", "2", "-.5", "", "You cannot move negative troops."},  // cut down to -1
      {"6", "2", "1", "-1", "You cannot move negative tanks."},
  };
  for (const Case& c : cases) {
    // A fresh board for each row keeps a move that was wrongly accepted from upsetting the rows
    // after it.
    GameState s = Board();
    const GameState before = s;
    RecordingView view;
    const Outcome r = Tran(s, view, c.from, c.to, c.troops, c.tanks);
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " troops '" + c.troops + "' tanks '" +
                 c.tanks + "'");
    EXPECT_EQ(r, Outcome::Refuse(c.message));
    EXPECT_TRUE(s == before);
    // A refusal must not redraw the map, since nothing on it has changed.
    EXPECT_EQ(view.refreshes, 0);
  }
}

TEST(Transport, DestinationThatWouldOverflowIsRefused) {
  GameState s = Board();
  // Unit counts are 16-bit, with 32767 as the largest value. Adding 3 to 32765 would give 32768
  // and is refused; adding 2 lands exactly on 32767 and goes through. Both moves can share one
  // state because the refusal leaves it untouched.
  s.Territories[6].Troops = 32765;
  const GameState before = s;
  RecordingView view;
  EXPECT_EQ(Tran(s, view, "6", "7", "3", "").Text, Invalid);
  EXPECT_TRUE(s == before);
  EXPECT_EQ(Tran(s, view, "6", "7", "2", "").Result, Kind::Done);
  EXPECT_EQ(s.Territories[6].Troops, 32767);
}

TEST(Transport, MovesCarryWholeUnits) {
  struct Case {
    const char *troops, *tanks;
    int troopsMoved, tanksMoved;
    const char* why;
  };
  // Troops and tanks follow different rounding rules. Troops lose their fraction, so 3.9 becomes
  // 3, while tanks go to the nearest whole number and a half goes to the even one: 2.5 gives 2 but
  // 3.5 gives 4.
  const Case cases[] = {
      {"3.9", "", 3, 0, "troops are cut to whole ones"},
      {"", "2.5", 0, 2, "half a tank rounds to the even neighbour"},
      {"", "3.5", 0, 4, "half a tank rounds to the even neighbour"},
      {" 4 ", "+1", 4, 1, "blanks and a plus sign are fine"},
      {".5", "", 0, 0, "half a troop moves nothing but is still a move"},
  };
  for (const Case& c : cases) {
    GameState s = Board();
    GameState expected = s;
    RecordingView view;
    const Outcome r = Tran(s, view, "6", "2", c.troops, c.tanks);
    Outcome made = Outcome::Made(true, "Move to Vancouver Territory was successful.");
    // The title takes part in the comparison with the returned outcome, so a move that leaves it
    // out fails here.
    made.LineTitle = "Tarnovia - Transport";
    EXPECT_EQ(r, made) << c.why;
    expected.Territories[5].Troops = static_cast<i16>(10 - c.troopsMoved);
    expected.Territories[5].Tanks = static_cast<i16>(4 - c.tanksMoved);
    Territory& vancouver = expected.Territories[1];
    vancouver.Troops = static_cast<i16>(c.troopsMoved);
    vancouver.Tanks = static_cast<i16>(c.tanksMoved);
    // The destination changes hands even in the last row, where .5 is cut to 0: Vancouver
    // Territory becomes player 1's with no troops and no tanks, and the move is still used up.
    vancouver.Owner = 0;
    vancouver.Occupied = true;
    expected.Players[0].Owns[1] = true;
    expected.Players[0].MovesLeft = 1;
    EXPECT_TRUE(s == expected) << c.why;  // the player's totals stay as they were
    EXPECT_EQ(view.refreshes, 1) << c.why;
  }
}

TEST(Transport, EmptiedSourceGoesBackToNobody) {
  GameState s = Board();
  RecordingView view;
  // Sends all 10 troops and all 4 tanks, so nothing stays behind to hold Western USA.
  ASSERT_EQ(Tran(s, view, "6", "7", "10", "4").Result, Kind::Done);
  const Territory& west = s.Territories[5];
  EXPECT_FALSE(west.Occupied);
  EXPECT_EQ(west.Owner, NoOwner);
  EXPECT_FALSE(west.HasFactory);
  EXPECT_FALSE(west.HasDefense);
  EXPECT_FALSE(s.Players[0].Owns[5]);
  // Board() gave the player one factory; it is lost with the emptied territory, and the player's
  // count has to follow.
  EXPECT_EQ(s.Players[0].Factories, 0);
  EXPECT_EQ(s.Territories[6].Troops, 13);
  EXPECT_EQ(s.Territories[6].Tanks, 4);
  // The totals cover all of the player's territories, so moving units between two of them leaves
  // 10 + 3 = 13 troops.
  EXPECT_EQ(s.Players[0].Troops, 13);
  EXPECT_EQ(s.Players[0].Tanks, 4);
}

TEST(Transport, TwoMovesATurn) {
  GameState s = Board();
  RecordingView view;
  EXPECT_EQ(MovesLeftStatus(s), (CommandStatus{"You have 2 moves left this turn.", true}));
  ASSERT_EQ(Tran(s, view, "6", "2", "1", "").Result, Kind::Done);
  EXPECT_EQ(MovesLeftStatus(s), (CommandStatus{"You have 1 move left this turn.", true}));
  ASSERT_EQ(Tran(s, view, "6", "2", "1", "").Result, Kind::Done);
  EXPECT_EQ(MovesLeftStatus(s), (CommandStatus{"You have 0 moves left this turn.", false}));

  const GameState before = s;
  // With no moves left the answer is a beep both for a good entry and for empty boxes, which shows
  // that the moves are tested before the text is.
  EXPECT_EQ(Tran(s, view, "6", "2", "1", "").Result, Kind::Beep);
  EXPECT_EQ(Tran(s, view, "", "", "", "").Result, Kind::Beep);
  EXPECT_TRUE(s == before);
  EXPECT_EQ(s.Territories[1].Troops, 2);

  // Counts outside 0 to 2 are shown as 0 and switch the command off, rather than being printed as
  // they stand.
  for (i16 odd : {i16{-1}, i16{3}}) {
    s.Players[0].MovesLeft = odd;
    EXPECT_EQ(MovesLeftStatus(s), (CommandStatus{"You have 0 moves left this turn.", false}));
  }
}

}  // namespace
}  // namespace tarnovia
