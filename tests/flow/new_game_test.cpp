/*
 * Checks which typed names stand for a computer player, and when AcceptNames takes a whole list of
 * names. Its calls share one GameState, so the accepted list is applied to whatever the two
 * refusals left behind.
 */
#include "flow/new_game.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

TEST(NewGame, ComputerNamesInAnyLetterCase) {
  struct Case {
    const char* name;
    bool computer;
  };
  for (Case c :
       {Case{"comp", true}, Case{"COMPUTER", true}, Case{"Computer", true}, Case{"cOmP", true},
        Case{"computers", false}, Case{"comp ", false}, Case{"Ann", false}}) {
    EXPECT_EQ(IsComputerName(c.name), c.computer) << c.name;
  }
}

TEST(NewGame, NamesAreAcceptedOnlyWhenAllFilledAndOneIsHuman) {
  GameState s = testing::NewGame(3);
  NamesResult r = AcceptNames(s, {"", "Bob", ""});
  EXPECT_FALSE(r.Accepted);
  EXPECT_EQ(r.Message, "Enter a name for Player 3.");  // the last empty row
  EXPECT_EQ(r.EmptyRows, 2);

  r = AcceptNames(s, {"comp", "Computer", "COMP"});
  EXPECT_FALSE(r.Accepted);
  EXPECT_EQ(r.Message, "You must have at least one human player.");

  // Set by hand so that the check after acceptance proves the flag is cleared, not merely that it
  // started out false.
  s.GameLoaded = true;
  r = AcceptNames(s, {"comp", " Ann ", "computer"});
  EXPECT_TRUE(r.Accepted);
  EXPECT_FALSE(s.GameLoaded);
  // The number is the row counted from 1, not a count of computers: with a human in row 2, the
  // next computer is CompPlayer3.
  EXPECT_EQ(s.Players[0].Name, "CompPlayer1");
  EXPECT_TRUE(s.Players[0].IsComputer);
  EXPECT_EQ(s.Players[1].Name, " Ann ");  // as typed
  EXPECT_FALSE(s.Players[1].IsComputer);
  EXPECT_EQ(s.Players[2].Name, "CompPlayer3");
}

}  // namespace
}  // namespace tarnovia
