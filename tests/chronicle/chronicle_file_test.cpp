// The chronicle's file beside a saved game: written and read back whole, and anything else
// refused so that the load goes on without it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chronicle/chronicle_file.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

// Three turns, by players 0, 2 and 0 again, with two reports each. That gives 3 snapshots and 6
// entries over two rounds, the figures that the damaged files below alter.
Chronicle Sample(GameState& s) {
  s = testing::NewGame(3);
  testing::Give(s, 4, 0, 7, 2, true);
  testing::Give(s, 9, 2, 1);
  s.Players[1].Eliminated = true;
  s.Players[2].HasNuke = true;
  // A debt, so that the minus sign has to survive the file.
  s.Players[2].Money = -40;
  Chronicle c;
  for (int p : {0, 2, 0}) {
    s.CurrentPlayer = static_cast<i16>(p);
    c.BeginTurn(s);
    // Texts with the characters the file escapes, and one report without a picture.
    c.RecordReport(s, Report{"Tarnovia - Battle Results", "A\\B \\n", "one\rtwo\nthree\r", p});
    c.RecordReport(s, Report{"Tarnovia - Buy", "", "", std::nullopt});
  }
  return c;
}

TEST(ChronicleFile, WhatIsWrittenIsReadBackEqual) {
  GameState s;
  const Chronicle c = Sample(s);
  // 42 stands in for the saved game's fingerprint. Reading must be given the same number and the
  // same count of players.
  const std::string text = WriteChronicle(c, 42);
  const auto back = ReadChronicle(text, 42, 3);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, c);
  // Writing what was read gives the same text again, so repeated saves do not alter the story.
  EXPECT_EQ(WriteChronicle(*back, 42), text);
  // A game that has just ended keeps its last snapshot and its end.
  Chronicle ended = c;
  ended.EndGame(s);
  EXPECT_EQ(ReadChronicle(WriteChronicle(ended, 42), 42, 3), ended);
}

TEST(ChronicleFile, TheFingerprintFollowsEveryByteOfTheSavedGame) {
  const std::string game = "PlayerCount\r\n 3 \r\n";
  std::string changed = game;
  // Index 13 is the blank after the first line break, so the two texts have equal length and
  // differ in a single byte.
  changed[13] = '4';
  EXPECT_NE(SavedGameFingerprint(game), SavedGameFingerprint(changed));
  EXPECT_NE(SavedGameFingerprint(game), SavedGameFingerprint(game + " "));
  // A separate copy of the text must give the same number: only the bytes count.
  EXPECT_EQ(SavedGameFingerprint(game), SavedGameFingerprint(std::string(game)));
}

TEST(ChronicleFile, DamagedOrForeignFilesAreRefused) {
  GameState s;
  const std::string good = WriteChronicle(Sample(s), 42);
  // Changes the first match only, and reports a missing one, since otherwise the row would be
  // testing the undamaged file.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    // These defaults fit the good file, so rows that leave them out can be refused only for their
    // text.
    std::uint64_t fingerprint = 42;
    int players = 3;
  };
  // Each row departs from the good file in one respect. In the C line the last two numbers are the
  // counts, 3 snapshots and 6 entries, and the first two are the round and the turn reached. S
  // lines begin with round, turn and player, and so do E lines, whose fourth number is the kind
  // and whose last is the picture.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"another saved game", good, 43},
      {"another number of players", good, 42, 4},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"cut before the end line", good.substr(0, good.size() - 4)},
      {"last line without its newline", good.substr(0, good.size() - 1)},
      {"something after the end", good + "x\n"},
      {"another format", replaced("chronicle 1", "chronicle 2")},
      {"a count too large", replaced("\nC 2 3 0 0 3 6\n", "\nC 2 3 0 0 99999 6\n")},
      {"a count too small", replaced("\nC 2 3 0 0 3 6\n", "\nC 2 3 0 0 2 6\n")},
      {"a position that is not the last turn", replaced("\nC 2 3 0 0 3 6\n", "\nC 1 2 0 0 3 6\n")},
      {"a player out of the game", replaced("\nS 1 1 0 3\n", "\nS 1 1 7 3\n")},
      {"turns going back", replaced("\nS 1 2 2 3\n", "\nS 1 9 2 3\n")},
      {"a territory count past the map", replaced("\nP 1 7 2", "\nP 43 7 2")},
      {"a value past 16 bits", replaced("\nP 1 7 2", "\nP 1 70000 2")},
      {"a flag that is not 0 or 1", replaced(" 0 1\nP", " 0 2\nP")},
      {"an unknown kind", replaced("\nE 1 1 0 3 0 0\n", "\nE 1 1 0 9 0 0\n")},
      {"a picture of no player", replaced("\nE 1 1 0 3 0 0\n", "\nE 1 1 0 3 0 5\n")},
      {"a number with junk", replaced("\nE 1 1 0 3 0 0\n", "\nE 1 1 0 3x 0 0\n")},
      {"a missing number", replaced("\nE 1 1 0 3 0 0\n", "\nE 1 1 0 3 0\n")},
      {"an unknown escape", replaced("A\\\\B", "A\\qB")},
      {"an escape at the line's end", replaced("A\\\\B \\\\n\n", "A\\\\B \\\\n\\\n")},
      {"oversized", good + std::string(MaxChronicleBytes, 'x')},
      {"whole but oversized",
       [&] {
         // Well formed and with the right fingerprint, so the size limit alone can refuse it: the
         // report's body already has MaxChronicleBytes characters before anything else is written.
         Chronicle big = Sample(s);
         big.RecordReport(
             s, Report{"Tarnovia - Sell", "", std::string(MaxChronicleBytes, 'y'), std::nullopt});
         return WriteChronicle(big, 42);
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadChronicle(c.text, c.fingerprint, c.players).has_value()) << c.what;
  }
}

TEST(ChronicleFile, ALoadWithoutItsStoryStartsAtTheLoadedTurn) {
  GameState s;
  Chronicle c = Sample(s);
  s.CurrentPlayer = 2;
  // Drops the three recorded turns and leaves one note and one snapshot of the state as loaded,
  // which counts as turn 1 of round 1.
  c.StartAfterLoad(s);
  ASSERT_EQ(c.entries().size(), 1u);
  EXPECT_TRUE(c.entries()[0].Note);
  EXPECT_EQ(c.entries()[0].Player, 2);
  ASSERT_EQ(c.snapshots().size(), 1u);
  EXPECT_EQ(c.snapshots()[0].Round, 1);
  EXPECT_EQ(c.snapshots()[0].Players[2].Money, -40);
  // The next turn goes on from there.
  s.CurrentPlayer = 0;
  // Going from player 2 to player 0 passes the starting seat, so both the turn and the round move
  // on to 2.
  c.BeginTurn(s);
  EXPECT_EQ(c.Turn(), 2);
  EXPECT_EQ(c.Round(), 2);
}

}  // namespace
}  // namespace tarnovia
