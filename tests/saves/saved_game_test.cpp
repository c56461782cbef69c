/*
 * Checks the text format of saved games from both sides. One test spells out a small file byte by
 * byte; others send states through WriteSavedGame and ReadSavedGame and compare them, and the rest
 * edit the written lines to see which variants load and which are refused, with what words. The
 * edits find their place through the line-number helpers, which hold for the two-player file of
 * SmallGame. LoadSavedGame is checked for its promise to replace the running game completely or
 * leave it as it was.
 */
#include "saves/saved_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world.h"
#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

// Two players: a human in debt with upgrades, and a computer.
GameState SmallGame() {
  // Most values of the first player differ from those of the second, so fields written in the
  // wrong order show up in the byte comparison. The debt of -7 covers the sign.
  GameState s = NewGame(2);
  Player& ann = s.Players[0];
  ann.Name = "Ann";
  Give(s, 5, 0, 10, 2, true, true);
  ann.Money = -7;
  ann.Oil = 25;
  ann.MovesLeft = 2;
  ann.AttacksLeft = 1;
  ann.DebtTurns = 1;
  ann.EconomyLevel = 1;
  ann.WarfareLevel = 2;
  ann.NuclearLevel = 3;
  ann.HasNuke = true;
  ann.FirstTurn = false;
  Player& comp = s.Players[1];
  comp.Name = "CompPlayer2";
  comp.IsComputer = true;
  Give(s, 41, 1, 3, 0, true);
  return s;
}

// The ownership list of one player, one line per territory. With `owned` 5 the sixth line is True
// and the other 41 are False.
std::string OwnsLines(int owned) {
  std::string out;
  for (int t = 0; t < TerritoryCount; ++t) out += t == owned ? "True\r\n" : "False\r\n";
  return out;
}

// An unowned territory: three flags, the third being the occupied mark, then owner, tanks and
// troops. Owner 9 stands for nobody. A number has a blank after it and, unless negative, one
// before it: " 9 " but "-7 ".
const char* const FreeTerritory = "False\r\nFalse\r\nFalse\r\n 9 \r\n 0 \r\n 0 \r\n";

// Splits at CR LF and skips both characters. Text after the last line end is dropped, so
// "a\r\nb\r\n" gives two lines and no empty third one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Undoes Lines: a text that ends in CR LF comes back unchanged.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

TEST(SavedGame, SmallGameIsWrittenByteForByte) {
  // The file starts with the number of players. Each player then takes 16 values and 42 ownership
  // lines, in the order of the players.
  std::string expected = " 2 \r\n";
  expected += " 1 \r\nFalse\r\n 1 \r\n 1 \r\n 1 \r\nFalse\r\n-7 \r\n 2 \r\nAnn\r\n 3 \r\nTrue\r\n";
  expected += " 25 \r\n 2 \r\n 10 \r\n 2 \r\nFalse\r\n" + OwnsLines(5);
  expected += " 0 \r\nFalse\r\n 0 \r\n 0 \r\n 1 \r\nTrue\r\n 0 \r\n 0 \r\nCompPlayer2\r\n 0 \r\n";
  expected += "False\r\n 0 \r\n 0 \r\n 3 \r\n 0 \r\nTrue\r\n" + OwnsLines(41);
  // After the players come the territories, six lines each. Their troops and tanks repeat what the
  // players' totals say for this small game.
  for (int t = 0; t < TerritoryCount; ++t) {
    if (t == 5) {
      expected += "True\r\nTrue\r\nTrue\r\n 0 \r\n 2 \r\n 10 \r\n";
    } else if (t == 41) {
      expected += "False\r\nTrue\r\nTrue\r\n 1 \r\n 0 \r\n 3 \r\n";
    } else {
      expected += FreeTerritory;
    }
  }
  // The last two lines are the player to move, counted from 0, and the number of players out of
  // the game.
  expected += " 0 \r\n 0 \r\n";
  EXPECT_EQ(WriteSavedGame(SmallGame()), expected);
}

// One line for the count, 58 per player, 6 for each of 42 territories and 2 at the end: 1 + 2 * 58
// + 252 + 2 = 371, and with five players 545.
TEST(SavedGame, FileLengthFollowsThePlayerCount) {
  for (int players = 2; players <= 5; ++players) {
    const std::string text = WriteSavedGame(NewGame(players));
    EXPECT_EQ(static_cast<int>(Lines(text).size()), SavedGameLines(players));
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
  EXPECT_EQ(SavedGameLines(2), 371);
  EXPECT_EQ(SavedGameLines(5), 545);
}

// Five players with every stored field away from its default, at the ends of the 16-bit range.
GameState BusyGame() {
  GameState s = NewGame(5);
  // Names that a looser text format would spoil: leading blanks, a comma, quotation marks and a
  // letter of two bytes.
  const char* names[] = {"  Lead, Blank", "Bob", "CompPlayer3", "\"Quoted\"", "Zo\xc3\xab"};
  for (int i = 0; i < 5; ++i) {
    Player& p = s.Players[static_cast<std::size_t>(i)];
    p.Name = names[i];
    p.IsComputer = i == 2;
    // The first player gets the lowest 16-bit number; the others get 32766 down to 32763, so a
    // mix-up between players shows.
    p.Money = static_cast<i16>(i == 0 ? -32768 : 32767 - i);
    p.Oil = static_cast<i16>(100 * i);
    p.MovesLeft = static_cast<i16>(i % 3);
    p.AttacksLeft = static_cast<i16>(2 - i % 3);
    p.DebtTurns = static_cast<i16>(i % 3);
    p.EconomyLevel = static_cast<i16>(i % 4);
    p.WarfareLevel = static_cast<i16>((i + 1) % 4);
    p.NuclearLevel = static_cast<i16>((i + 2) % 4);
    p.HasNuke = i % 2 == 1;
    p.FirstTurn = i == 4;
  }
  for (int t = 0; t < 40; ++t) {
    if (t % 5 == 3) continue;  // player 4 is out and owns nothing
    // Territories 0 to 39 go round the players in turn, with a different number of troops on each.
    // The last two stay free.
    Give(s, t, t % 5, 30000 + t, t, t % 2 == 0, t % 3 == 0);
  }
  s.Players[2].Troops = -120;  // a computer's totals drift from its territories
  // The mark, the count and the lack of territories have to agree, or the reader refuses the file.
  // The player to move must likewise be a human still in the game, which index 4 is.
  s.Players[3].Eliminated = true;
  s.EliminatedCount = 1;
  s.CurrentPlayer = 4;
  return s;
}

// Comparing the states shows that no stored field is lost; writing the read game again shows that
// the text is reproduced exactly.
TEST(SavedGame, SavingAndLoadingKeepsEveryStoredField) {
  const GameState saved = BusyGame();
  const std::string text = WriteSavedGame(saved);
  SavedGameRead read = ReadSavedGame(text);
  ASSERT_TRUE(read.Game) << read.Problem;
  EXPECT_EQ(*read.Game, saved);
  EXPECT_EQ(WriteSavedGame(*read.Game), text);
}

TEST(SavedGame, LoadingResumesTheSavedTurnInTheRunningGame) {
  GameState running;
  InitWorld(running);
  const GameState saved = SmallGame();
  EXPECT_EQ(LoadSavedGame(running, "small.tns", WriteSavedGame(saved)), std::nullopt);
  EXPECT_TRUE(running.GameLoaded);
  // Loading sets this flag in the running game, while `saved` has it off, so it is cleared before
  // the comparison.
  running.GameLoaded = false;
  EXPECT_EQ(running, saved);
}

// The changed names, the oil mark, the fifth player, StartingPlayer and GameOver have no place in
// a two-player file. The game read back must therefore equal an untouched SmallGame.
TEST(SavedGame, FixedWorldAndUnusedPlayersNeverComeFromTheFile) {
  GameState s = SmallGame();
  s.Territories[3].Name = "Atlantis";
  s.Territories[3].HasOil = true;
  s.Players[4].Name = "Ghost";
  s.Players[4].Money = 500;
  s.StartingPlayer = 1;
  s.GameOver = true;
  SavedGameRead read = ReadSavedGame(WriteSavedGame(s));
  ASSERT_TRUE(read.Game) << read.Problem;
  EXPECT_EQ(*read.Game, SmallGame());
}

// The format counts lines, so a line end inside a name would push the later values one line down.
// The CR and the LF each become a blank, which gives two blanks between A and B.
TEST(SavedGame, LineEndsInANameCannotShiftTheFile) {
  GameState s = SmallGame();
  s.Players[0].Name = "A\r\nB";
  SavedGameRead read = ReadSavedGame(WriteSavedGame(s));
  ASSERT_TRUE(read.Game) << read.Problem;
  EXPECT_EQ(read.Game->Players[0].Name, "A  B");
}

// Replaces each match and goes on after the inserted text, so a replacement that contains `from`
// is not replaced again. `from` must not be empty, or the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(SavedGame, FilesWrittenByHandInTheReadableFormLoad) {
  const std::string written = WriteSavedGame(SmallGame());
  struct Case {
    std::string text;
    const char* form;
  };
  // The reader is looser than the writer. The third case puts two blank lines before the number
  // and ends it with a comma, so "  25,barrels" still reads as 25; flags may be -1 and 0 or lower
  // case.
  const std::vector<Case> cases = {
      {Replace(written, "\r\n", "\n"), "line feeds only"},
      {Replace(Replace(written, " \r\n", "\r\n"), "\r\n ", "\r\n"), "numbers without blanks"},
      {Replace(written, " 25 \r\n", "\r\n\r\n  25,barrels\r\n"), "blank lines before a number"},
      {Replace(Replace(written, "True", "-1"), "False", "0"), "flags as numbers"},
      {Replace(written, "True", "true"), "flags in lower case"},
      {written.substr(0, written.size() - 2), "no line end after the last value"},
      {written + "\r\n\r\n", "blank lines at the end"},
  };
  for (const Case& c : cases) {
    SavedGameRead read = ReadSavedGame(c.text);
    ASSERT_TRUE(read.Game) << c.form << ": " << read.Problem;
    EXPECT_EQ(*read.Game, SmallGame()) << c.form;
  }
}

// Line numbers in the small game's file.
int PlayerLine(int player, int field) {
  return 2 + 58 * player + field;
}
int OwnsLine(int player, int territory) {
  // The ownership list follows the 16 values: for player 1 and territory 5 that is 60 + 16 + 5 =
  // 81.
  return PlayerLine(player, 16 + territory);
}
int TerritoryLine(int territory, int field) {
  return 118 + 6 * territory + field;
}
// Offsets of fields within a player's block, and below within a territory's six lines, counted
// from 0.
constexpr int Money = 6, Eliminated = 1, Economy = 3;
constexpr int Occupied = 2, Owner = 3, Tanks = 4, Troops = 5;
constexpr int CurrentPlayerLine = 370, EliminatedCountLine = 371;

TEST(SavedGame, DamagedFilesAreRefusedAndLeaveTheGameAsItWas) {
  const std::vector<std::string> good = Lines(WriteSavedGame(SmallGame()));
  struct Case {
    std::vector<std::pair<int, std::string>> lines;  // line number, new text
    int keepLines;                                   // the file is cut after so many lines
    const char* problem;
  };
  const std::vector<Case> cases = {
      {{}, 0, "The file ends too early, at line 1."},
      {{}, 200, "The file ends too early, at line 201."},
      {{}, 370, "The file ends too early, at line 371."},
      {{{1, " 1 "}}, 371, "The number of players must be 2 to 5."},
      {{{1, " 6 "}}, 371, "The number of players must be 2 to 5."},
      {{{1, "two"}}, 371, "Line 1: a whole number was expected."},
      {{{PlayerLine(0, Money), "12x"}}, 371, "Line 8: a whole number was expected."},
      {{{PlayerLine(0, Money), " 40000 "}}, 371, "Line 8: the number is out of range."},
      {{{PlayerLine(0, Money), "-32769 "}}, 371, "Line 8: the number is out of range."},
      {{{PlayerLine(0, Eliminated), "Maybe"}}, 371, "Line 3: True or False was expected."},
      {{{PlayerLine(0, Economy), " 4 "}}, 371, "Player 1 has an upgrade level outside 0 to 3."},
      {{{TerritoryLine(5, Owner), " 3 "}},
       371,
       "Territory 6 belongs to a player who is not in the game."},
      {{{TerritoryLine(5, Owner), " 9 "}},
       371,
       "Territory 6: its owner and its occupied mark disagree."},
      {{{TerritoryLine(0, Occupied), "True"}},
       371,
       "Territory 1: its owner and its occupied mark disagree."},
      {{{TerritoryLine(0, Troops), " 5 "}},
       371,
       "Territory 1 has no owner but holds units or buildings."},
      {{{TerritoryLine(5, Tanks), "-1 "}},
       371,
       "Territory 6 has a negative number of troops or tanks."},
      {{{OwnsLine(1, 5), "True"}},
       371,
       "Territory 6: its owner and the players' lists of territories disagree."},
      {{{OwnsLine(0, 5), "False"}},
       371,
       "Territory 6: its owner and the players' lists of territories disagree."},
      {{{CurrentPlayerLine, " 2 "}},
       371,
       "The player to move is not a human player still in the game."},
      {{{CurrentPlayerLine, "-1 "}},
       371,
       "The player to move is not a human player still in the game."},
      // the player to move is the computer
      {{{CurrentPlayerLine, " 1 "}},
       371,
       "The player to move is not a human player still in the game."},
      {{{EliminatedCountLine, " 1 "}}, 371, "The count of players out of the game is wrong."},
      {{{PlayerLine(1, Eliminated), "True"}, {EliminatedCountLine, " 1 "}},
       371,
       "Player 2 is out of the game but still owns territory."},
      {{{EliminatedCountLine, " 0 \r\n 0 "}}, 371, "Line 372: there is more after the last value."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    for (const auto& [number, text] : c.lines) lines[static_cast<std::size_t>(number - 1)] = text;
    lines.resize(static_cast<std::size_t>(c.keepLines));
    // The running game has three players and its own amount of money, so even a partly applied
    // file would make it differ from `before`.
    GameState running = NewGame(3);
    running.Players[0].Money = 123;
    const GameState before = running;
    const auto refusal = LoadSavedGame(running, "war.tns", Join(lines));
    EXPECT_EQ(refusal,
              std::string("The saved game war.tns is damaged and was not loaded.\r") + c.problem);
    EXPECT_EQ(running, before) << c.problem;
  }
}

TEST(SavedGame, AProblemPointsAtItsLine) {
  std::vector<std::string> lines = Lines(WriteSavedGame(SmallGame()));
  lines[PlayerLine(0, Money) - 1] = "lots";
  lines.resize(100);
  // the first problem is the one told
  EXPECT_EQ(ReadSavedGame(Join(lines)).Problem, "Line 8: a whole number was expected.");
  // blank lines before a number count in the line numbers
  lines = Lines(WriteSavedGame(SmallGame()));
  lines.insert(lines.begin() + 1, {"", ""});
  lines[PlayerLine(0, Money) + 1] = "lots";
  EXPECT_EQ(ReadSavedGame(Join(lines)).Problem, "Line 10: a whole number was expected.");
}

TEST(SavedGame, AFileFarTooLargeIsNotRead) {
  // The padding alone is as long as the limit, so together with the game in front the text exceeds
  // it whatever the limit's value.
  const std::string huge = WriteSavedGame(SmallGame()) + std::string(MaxSavedGameBytes, ' ');
  EXPECT_FALSE(ReadSavedGame(huge).Game);
}

}  // namespace
}  // namespace tarnovia
