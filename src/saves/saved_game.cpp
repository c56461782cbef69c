/*
 * Turns a game into lines of text and back, and refuses text that does not describe a consistent
 * game. One set of Visit templates fixes the order of values; a writer and a reader plug into it,
 * so saving and loading cannot drift apart. Reading fills a fresh world, stops taking values at
 * the first problem, then runs the three Find checks on the result. The caller's game is replaced
 * after all of that has passed, so a failed load leaves it untouched.
 */
#include "saves/saved_game.h"

#include <algorithm>

#include "game/numbers.h"
#include "game/texts.h"
#include "game/world.h"
#include "saves/save_texts.h"

namespace tarnovia {
namespace {

// The one sequence of values of a saved game, walked by the writer and by the reader alike.
template <class Io, class P>
void VisitPlayer(Io& io, P& p) {
  // The file holds no field names: a value's position is its whole meaning. Moving, adding or
  // dropping a line here changes the format for saving and loading at once, and older files stop
  // fitting. SavedGameLines must follow too: 16 fields and 42 ownership flags make its 58 lines
  // per player.
  io.Number(p.AttacksLeft);
  io.Flag(p.Eliminated);
  io.Number(p.DebtTurns);
  io.Number(p.EconomyLevel);
  io.Number(p.Factories);
  io.Flag(p.FirstTurn);
  io.Number(p.Money);
  io.Number(p.MovesLeft);
  io.Text(p.Name);
  io.Number(p.NuclearLevel);
  io.Flag(p.HasNuke);
  io.Number(p.Oil);
  io.Number(p.Tanks);
  io.Number(p.Troops);
  io.Number(p.WarfareLevel);
  io.Flag(p.IsComputer);
  for (auto& owns : p.Owns) io.Flag(owns);
}

// Six lines per territory: 42 territories give 252, and with the three single numbers in VisitGame
// that is the 255 of SavedGameLines.
template <class Io, class T>
void VisitTerritory(Io& io, T& t) {
  io.Flag(t.HasDefense);
  io.Flag(t.HasFactory);
  io.Flag(t.Occupied);
  io.Number(t.Owner);
  io.Number(t.Tanks);
  io.Number(t.Troops);
}

template <class Io, class S>
void VisitGame(Io& io, S& s) {
  // The count has to come first, because the reader learns from it how many player blocks follow.
  // PlayerBlocks then turns it into a loop bound that stays within the Players array, whatever the
  // number was.
  io.Number(s.PlayerCount);
  const int players = io.PlayerBlocks(s.PlayerCount);
  for (int i = 0; i < players; ++i) VisitPlayer(io, s.Players[static_cast<std::size_t>(i)]);
  for (auto& t : s.Territories) VisitTerritory(io, t);
  io.Number(s.CurrentPlayer);
  io.Number(s.EliminatedCount);
}

class TextWriter {
 public:
  void Number(i16 value) {
    // A number of zero or more gets a blank where the minus sign would stand, and a blank follows
    // the digits: 5 becomes " 5 " and -5 becomes "-5 ". The reader skips the leading blank and
    // stops at the trailing one.
    if (value >= 0) out_ += ' ';
    out_ += Num(value);
    out_ += " \r\n";
  }
  void Flag(bool value) {
    out_ += value ? "True" : "False";
    out_ += "\r\n";
  }
  // A line end inside a name would shift every later value, so it is written as a blank.
  void Text(const std::string& text) {
    for (char c : text) out_ += (c == '\r' || c == '\n') ? ' ' : c;
    out_ += "\r\n";
  }
  // Limits the loop alone; the count itself has already been written as it stands.
  int PlayerBlocks(i16 count) const { return std::clamp<int>(count, 0, MaxPlayers); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}
bool EndsNumber(char c) {
  return IsBlank(c) || IsLineEnd(c) || c == ',';
}

// NotNumber and TooBig are kept apart because the reader reports them with different messages.
enum class Parsed { Ok, NotNumber, TooBig };

// A whole number: an optional sign and digits, nothing else.
Parsed ParseWhole(std::string_view token, i16& value) {
  bool negative = false;
  if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  // Reached with nothing left for an empty token and for a lone sign.
  if (token.empty()) return Parsed::NotNumber;
  long long magnitude = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return Parsed::NotNumber;
    // Growth stops once the value passes 100000, far beyond 16 bits, so a long row of digits
    // cannot overflow: 99999999 stays at 999999 and is still reported as too big. The loop runs on
    // regardless, so a letter further along makes the token NotNumber.
    if (magnitude <= 100000) magnitude = magnitude * 10 + (c - '0');
  }
  const long long whole = negative ? -magnitude : magnitude;
  if (!Fits16(whole)) return Parsed::TooBig;
  // The target is written on success alone; after a failure it keeps its earlier value.
  value = static_cast<i16>(whole);
  return Parsed::Ok;
}

bool SameWord(std::string_view a, std::string_view b) {
  // The form of std::equal with both ends also compares lengths, so "Tru" does not match "True".
  // Lower-casing covers A to Z without regard to the locale.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// Reads values one by one. The first problem sticks; later reads then do nothing.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  // Blanks and line ends before a number are skipped; the number ends at a blank, a comma or
  // the line end, and the rest of its line is passed over.
  void Number(i16& field) {
    if (Failed()) return;
    SkipBlanksAndLineEnds();
    if (pos_ >= text_.size()) return Fail(EndedEarly());
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !EndsNumber(text_[pos_])) ++pos_;
    const std::string_view token = text_.substr(start, pos_ - start);
    // Remembered before TakeLine, which moves line_ on; a message made afterwards would name the
    // following line.
    const int line = line_;
    TakeLine();
    switch (ParseWhole(token, field)) {
      case Parsed::Ok:
        return;
      case Parsed::NotNumber:
        return Fail(OnLine(line, QT_TRANSLATE_NOOP("tarnovia::SavedGame",
                                                   "Line %1: a whole number was expected.")));
      case Parsed::TooBig:
        return Fail(OnLine(line, QT_TRANSLATE_NOOP("tarnovia::SavedGame",
                                                   "Line %1: the number is out of range.")));
    }
  }

  // "True" or "False"; a number in their place counts as true when it is not 0.
  void Flag(bool& field) {
    if (Failed()) return;
    // Unlike Number, this skips no empty lines: Number has already consumed its whole line, so the
    // flag must stand on the very next one. An empty line here is an error.
    if (pos_ >= text_.size()) return Fail(EndedEarly());
    const int line = line_;
    const std::string_view value = Trim(TakeLine());
    if (SameWord(value, "True")) {
      field = true;
    } else if (SameWord(value, "False")) {
      field = false;
    } else {
      // The number may be followed by a blank or comma and more text, as in Number: "-1, x" reads
      // as true, "0" as false. One outside 16 bits is refused with the same message as a word.
      i16 number = 0;
      const std::size_t end = std::find_if(value.begin(), value.end(), EndsNumber) - value.begin();
      if (ParseWhole(value.substr(0, end), number) != Parsed::Ok) {
        return Fail(OnLine(line, QT_TRANSLATE_NOOP("tarnovia::SavedGame",
                                                   "Line %1: True or False was expected.")));
      }
      field = number != 0;
    }
  }

  // The whole line, so a name with commas or leading blanks comes back as it was written.
  void Text(std::string& field) {
    if (Failed()) return;
    if (pos_ >= text_.size()) return Fail(EndedEarly());
    field = std::string(TakeLine());
  }

  int PlayerBlocks(i16 count) {
    if (Failed()) return 0;
    // Returning 0 after the failure keeps VisitGame away from the player slots; its remaining
    // reads then fall through because the problem is set.
    if (count < 2 || count > MaxPlayers) {
      Fail(Tr("tarnovia::SavedGame", "The number of players must be 2 to 5."));
      return 0;
    }
    return count;
  }

  // Only blank lines may follow the last value.
  void ExpectEnd() {
    if (Failed()) return;
    SkipBlanksAndLineEnds();
    if (pos_ < text_.size())
      Fail(OnLine(line_, QT_TRANSLATE_NOOP("tarnovia::SavedGame",
                                           "Line %1: there is more after the last value.")));
  }

  // The message doubles as the failure mark, so whatever is handed to Fail must not be empty.
  bool Failed() const { return !problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  void Fail(std::string why) {
    // Keeps the earliest problem, the one nearest to the real cause.
    if (problem_.empty()) problem_ = std::move(why);
  }
  std::string EndedEarly() const {
    return Fill(Tr("tarnovia::SavedGame", "The file ends too early, at line %1."), Num(line_));
  }
  static std::string OnLine(int line, const char* sentence) {
    return Fill(Tr("tarnovia::SavedGame", sentence), Num(line));
  }

  void SkipBlanksAndLineEnds() {
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) NextChar();
  }

  // One character forward, counting CR LF, a lone CR and a lone LF as one line end each.
  void NextChar() {
    const char c = text_[pos_++];
    // In CR LF the CR is not counted, since the LF after it will be. The caller must make sure a
    // character is left before calling.
    if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
  }

  // The rest of the current line, without its line end, which is passed over.
  std::string_view TakeLine() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    // The view points into the caller's text, so that text must outlive the reader; Text makes its
    // own copy for the name.
    const std::string_view line = text_.substr(start, pos_ - start);
    if (pos_ < text_.size() && text_[pos_] == '\r') NextChar();
    if (pos_ < text_.size() && text_[pos_] == '\n') NextChar();
    return line;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string problem_;
};

std::string TerritoryLabel(int t) {
  // Territories count from 0 in the code and from 1 in messages: index 0 is "Territory 1".
  return Fill(Tr("tarnovia::SavedGame", "Territory %1"), Num(t + 1));
}

std::optional<std::string> FindPlayerDamage(const GameState& s) {
  // PlayerCount is already known to be 2 to 5 here, because the reader refused anything else.
  // Slots beyond it are not examined.
  for (int i = 0; i < s.PlayerCount; ++i) {
    const Player& p = s.Players[static_cast<std::size_t>(i)];
    auto isLevel = [](i16 level) { return level >= 0 && level <= 3; };
    if (!isLevel(p.EconomyLevel) || !isLevel(p.WarfareLevel) || !isLevel(p.NuclearLevel)) {
      return Fill(Tr("tarnovia::SavedGame", "%1 has an upgrade level outside 0 to 3."),
                  PlayerLabel(i));
    }
    if (p.MovesLeft < 0 || p.AttacksLeft < 0 || p.DebtTurns < 0) {
      return Fill(Tr("tarnovia::SavedGame", "%1 has a negative count of moves, attacks or debts."),
                  PlayerLabel(i));
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindTerritoryDamage(const GameState& s) {
  for (int t = 0; t < TerritoryCount; ++t) {
    const Territory& land = s.Territories[static_cast<std::size_t>(t)];
    const bool owned = land.Owner >= 0 && land.Owner < s.PlayerCount;
    // Past this test, an unowned territory has exactly NoOwner; other values outside the player
    // range have been refused.
    if (!owned && land.Owner != NoOwner) {
      return Fill(Tr("tarnovia::SavedGame", "%1 belongs to a player who is not in the game."),
                  TerritoryLabel(t));
    }
    if (land.Occupied != owned) {
      return Fill(Tr("tarnovia::SavedGame", "%1: its owner and its occupied mark disagree."),
                  TerritoryLabel(t));
    }
    if (land.Troops < 0 || land.Tanks < 0) {
      return Fill(Tr("tarnovia::SavedGame", "%1 has a negative number of troops or tanks."),
                  TerritoryLabel(t));
    }
    if (!owned && (land.Troops != 0 || land.Tanks != 0 || land.HasFactory || land.HasDefense)) {
      return Fill(Tr("tarnovia::SavedGame", "%1 has no owner but holds units or buildings."),
                  TerritoryLabel(t));
    }
    // Ownership is stored twice, in the territory and in the players' lists, and both must agree.
    // With Owner 1 in a game of three, the flags for this territory have to read false, true,
    // false.
    for (int i = 0; i < s.PlayerCount; ++i) {
      if (s.Players[static_cast<std::size_t>(i)].Owns[static_cast<std::size_t>(t)] !=
          (land.Owner == i)) {
        return Fill(Tr("tarnovia::SavedGame",
                       "%1: its owner and the players' lists of territories disagree."),
                    TerritoryLabel(t));
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindStandingDamage(const GameState& s) {
  int eliminated = 0;
  for (int i = 0; i < s.PlayerCount; ++i) {
    const Player& p = s.Players[static_cast<std::size_t>(i)];
    if (!p.Eliminated) continue;
    ++eliminated;
    // The lists were matched against the territories by the check before this one, so this also
    // rules out a territory whose Owner is an eliminated player.
    if (std::find(p.Owns.begin(), p.Owns.end(), true) != p.Owns.end()) {
      return Fill(Tr("tarnovia::SavedGame", "%1 is out of the game but still owns territory."),
                  PlayerLabel(i));
    }
  }
  if (s.EliminatedCount != eliminated)
    return Tr("tarnovia::SavedGame", "The count of players out of the game is wrong.");
  // The range tests stand first so that Current() is not called with a player number outside the
  // game.
  if (s.CurrentPlayer < 0 || s.CurrentPlayer >= s.PlayerCount || s.Current().Eliminated ||
      s.Current().IsComputer) {
    return Tr("tarnovia::SavedGame", "The player to move is not a human player still in the game.");
  }
  return std::nullopt;
}

}  // namespace

std::string WriteSavedGame(const GameState& state) {
  TextWriter writer;
  VisitGame(writer, state);
  return writer.Take();
}

SavedGameRead ReadSavedGame(std::string_view text) {
  // Tested before any parsing; exactly 65536 bytes still pass.
  if (text.size() > MaxSavedGameBytes)
    return {std::nullopt, Tr("tarnovia::SavedGame", "The file is too large to be a saved game.")};
  GameState game;
  // Gives the world what the file does not carry, and must run before the values are read, or it
  // would overwrite them.
  InitWorld(game);
  TextReader reader(text);
  VisitGame(reader, game);
  reader.ExpectEnd();
  if (reader.Failed()) return {std::nullopt, reader.problem()};
  // The order matters: the standing check relies on ownership lists the territory check has
  // confirmed. The first problem found is the one reported.
  for (auto check : {FindPlayerDamage, FindTerritoryDamage, FindStandingDamage}) {
    if (auto problem = check(game)) return {std::nullopt, *problem};
  }
  return {std::move(game), {}};
}

std::optional<std::string> LoadSavedGame(GameState& state, std::string_view fileName,
                                         std::string_view text) {
  SavedGameRead read = ReadSavedGame(text);
  if (!read.Game) return DamagedGameMessage(fileName, read.Problem);
  state = std::move(*read.Game);
  // Set after the move, which replaces the whole state; the mark is not part of the file.
  state.GameLoaded = true;
  return std::nullopt;
}

}  // namespace tarnovia
