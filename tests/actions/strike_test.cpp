/*
 * Tests the nuclear strike from the typed target to the screen. Most tests go through a helper
 * that applies the rule and then plays its outcome onto a recording view, so state, sounds and
 * reports can be checked together; the loss table calls the bomb's effect directly. A strike on a
 * valid target uses up the bomb even when it destroys nothing, while a refusal or a beep leaves
 * the state as it was.
 */
#include "actions/strike.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/recording_view.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;
using testing::RecordingView;
using Kind = Outcome::Kind;

// The strike as its dialog makes it: the rule, then its outcome played out on the map.
StrikeOutcome Strike(GameState& s, RecordingView& view, const char* entry) {
  // The qualified name with two arguments reaches the rule under test, not this helper of the same
  // name.
  StrikeOutcome r = tarnovia::Strike(s, entry);
  ShowOnView(view, r);
  return r;
}

// Player 1 has a bomb and holds Western USA (number 6); player 2 holds Japan (35), far away.
GameState Board(int japanTroops = 7, int japanTanks = 9) {
  // Player 2 also gets Mexico, so the owner's totals, 11 troops and 10 tanks by default, differ
  // from Japan's own 7 and 9. A loss taken from only one of the two would be noticed.
  GameState s = NewGame(2);
  Give(s, 5, 0, 10);
  Give(s, 34, 1, japanTroops, japanTanks);
  Give(s, 8, 1, 4, 1);
  s.Players[0].HasNuke = true;
  s.Players[0].AttacksLeft = 2;
  return s;
}

TEST(Strike, BadTargetsAreRefusedAndKeepTheBomb) {
  struct Case {
    const char* entry;
    const char* message;
  };
  // Only a truly empty box gets the request for a number; a single space already counts as a bad
  // entry. Number 2 is held by nobody, and 6 is the player's own Western USA.
  const Case cases[] = {
      {"", "Enter a number 1-42 for the country to nuke."},
      {"0", "The country number must be 1-42."},
      {"43", "The country number must be 1-42."},
      {"-1", "The country number must be 1-42."},
      {".5", "The country number must be 1-42."},
      {"ab", "The country number must be 1-42."},
      {" ", "The country number must be 1-42."},
      {"+", "The country number must be 1-42."},
      {"2", "You may not nuke an unoccupied territory."},
      {"6", "You may not nuke your own territory."},
  };
  for (const Case& c : cases) {
    GameState s = Board();
    const GameState before = s;
    RecordingView view;
    const StrikeOutcome r = Strike(s, view, c.entry);
    EXPECT_EQ(r.Result, Kind::Refused) << "'" << c.entry << "'";
    EXPECT_EQ(r.Text, c.message) << "'" << c.entry << "'";
    EXPECT_TRUE(s == before) << "'" << c.entry << "'";
    // Sound and report belong to a strike that took place, so a refusal must leave the view
    // silent.
    EXPECT_TRUE(view.sounds.empty());
    EXPECT_TRUE(view.reports.empty());
  }
}

TEST(Strike, HalfTheTroopsAndAQuarterOfTheTanks) {
  GameState s = Board(7, 9);
  // The expected state is a copy with only the permitted changes written in, so comparing the
  // whole state also catches a change anywhere else.
  GameState expected = s;
  RecordingView view;
  const StrikeOutcome r = Strike(s, view, "35");
  ASSERT_EQ(r.Result, Kind::Done);
  // 7 / 2 gives 3 and 9 / 4 gives 2, both rounded down, which leaves 4 troops and 7 tanks.
  EXPECT_EQ(r.Lost, (Forces{3, 2}));
  expected.Territories[34].Troops = 4;
  expected.Territories[34].Tanks = 7;
  // The owner's totals fall by the same losses: troops from 11 to 8, tanks from 10 to 8.
  expected.Players[1].Troops = static_cast<i16>(expected.Players[1].Troops - 3);
  expected.Players[1].Tanks = static_cast<i16>(expected.Players[1].Tanks - 2);
  expected.Players[0].HasNuke = false;
  EXPECT_TRUE(s == expected);  // no attack spent, no territory taken

  const Report report{
      "Tarnovia - Nuclear Strike Results", "Your nuclear attack upon Japan was successful.",
      "Casualties for Player 2, P2:\r        Troops: 3\r        Tanks: 2\r\r", std::nullopt};
  EXPECT_EQ(r.Details, report);
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.LastReport(), report);
  EXPECT_EQ(view.sounds, std::vector<std::string>{"EXPLODE"});
  EXPECT_EQ(view.refreshes, 1);
  EXPECT_EQ(BombStatus(s), (CommandStatus{"You do not have a nuclear bomb.", false}));
}

TEST(Strike, LossesAreRoundedDownFromHalfAndAQuarter) {
  struct Case {
    int troops, tanks;
    Forces lost;
  };
  // Odd counts show the rounding: 21 troops lose 10, and 10 tanks lose 2. Below 2 troops or 4
  // tanks nothing is lost.
  const Case cases[] = {
      {7, 9, {3, 2}},    {8, 7, {4, 1}},  // 7 / 4 is below 2; three tenths would round to 2
      {21, 10, {10, 2}}, {0, 4, {0, 1}},  // tanks alone still hold the territory
      {1, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    GameState s = Board(c.troops, c.tanks);
    // The totals are noted before the bomb falls, since they include Mexico and cannot be worked
    // out from the row alone.
    const int ownerTroops = s.Players[1].Troops;
    const int ownerTanks = s.Players[1].Tanks;
    // This takes the index 34, not the typed number 35, and skips the checks on the entry.
    const Forces lost = DropBomb(s, 34);
    SCOPED_TRACE(std::to_string(c.troops) + " troops, " + std::to_string(c.tanks) + " tanks");
    EXPECT_EQ(lost, c.lost);
    EXPECT_EQ(s.Territories[34].Troops, c.troops - c.lost.Troops);
    EXPECT_EQ(s.Territories[34].Tanks, c.tanks - c.lost.Tanks);
    EXPECT_EQ(s.Players[1].Troops, ownerTroops - c.lost.Troops);
    EXPECT_EQ(s.Players[1].Tanks, ownerTanks - c.lost.Tanks);
  }
}

TEST(Strike, TooSmallATargetLosesNothingButTheBombIsGone) {
  // Both 1 / 2 and 3 / 4 round down to 0, yet the strike counts as done and is reported with
  // zeros.
  GameState s = Board(1, 3);
  RecordingView view;
  const StrikeOutcome r = Strike(s, view, "35");
  ASSERT_EQ(r.Result, Kind::Done);
  EXPECT_EQ(r.Lost, (Forces{0, 0}));
  EXPECT_EQ(r.Details->Body,
            "Casualties for Player 2, P2:\r        Troops: 0\r        Tanks: 0\r\r");
  EXPECT_EQ(s.Territories[34].Troops, 1);
  EXPECT_EQ(s.Territories[34].Owner, 1);
  EXPECT_FALSE(s.Players[0].HasNuke);
}

TEST(Strike, WithoutABombOnlyBeeps) {
  GameState s = Board();
  s.Players[0].HasNuke = false;
  const GameState before = s;
  RecordingView view;
  // Japan is a valid target, so the missing bomb is the only reason left for the beep.
  EXPECT_EQ(Strike(s, view, "35").Result, Kind::Beep);
  EXPECT_TRUE(s == before);
  EXPECT_TRUE(view.sounds.empty());
  // The bomb is given back to check the other status, in which the command is enabled.
  s.Players[0].HasNuke = true;
  EXPECT_EQ(BombStatus(s), (CommandStatus{"You have a nuclear bomb to use.", true}));
}

}  // namespace
}  // namespace tarnovia
