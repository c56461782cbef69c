/*
 * Writes a chronicle as lines of text and reads it back, giving up on the whole text at the first
 * thing that does not fit. The lines are the magic, the fingerprint, a 'C' line with the position
 * and the counts, an 'S' line with its 'P' lines for each snapshot, an 'E' line with three escaped
 * texts for each entry, and "end". ReadChronicle takes them in exactly that order through one
 * LineReader, which moves on with each line it hands out. Writer and reader therefore have to
 * change together, field by field.
 */
#include "chronicle/chronicle_file.h"

#include <charconv>
#include <vector>

namespace tarnovia {
namespace {

constexpr std::string_view Magic = "Tarnovia chronicle 1";
// Far past any game that can be played, so a damaged count cannot ask for the impossible.
constexpr int MaxTurns = 10'000'000;
// Must match the values WriteChronicle puts on a 'P' line and the positions ReadPlayer picks them
// from.
constexpr int PlayerFields = 12;

// Keeps a text on one line of the file. The backslash is escaped too, or a text that really holds
// a backslash and an n would come back as a line break. Escaped undoes this.
void PutEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  out += '\n';
}

void PutNumbers(std::string& out, char tag, std::initializer_list<long long> numbers) {
  out += tag;
  for (long long n : numbers) {
    out += ' ';
    out += std::to_string(n);
  }
  out += '\n';
}

// Holds only a view, so the text it reads must outlive it and every line it hands out.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  std::optional<std::string_view> Line() {
    const std::size_t end = rest_.find('\n');
    // A last line without its newline counts as absent, so a file cut off in the middle of a line
    // is refused.
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }

  bool AtEnd() const { return rest_.empty(); }

  // A tag and exactly `count` whole numbers, each within the given bounds.
  bool Numbers(char tag, std::vector<long long>& out, std::size_t count) {
    auto line = Line();
    if (!line || line->empty() || (*line)[0] != tag) return false;
    std::string_view rest = line->substr(1);
    out.clear();
    while (!rest.empty()) {
      // One space goes before each number and nothing else is accepted: from_chars skips no
      // blanks, so a double or a trailing space fails, as does a number too big for long long.
      if (rest[0] != ' ') return false;
      rest.remove_prefix(1);
      long long value = 0;
      const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
      if (ec != std::errc() || ptr == rest.data()) return false;
      out.push_back(value);
      rest.remove_prefix(static_cast<std::size_t>(ptr - rest.data()));
    }
    return out.size() == count;
  }

  std::optional<std::string> Escaped() {
    auto line = Line();
    if (!line) return std::nullopt;
    std::string text;
    text.reserve(line->size());
    for (std::size_t i = 0; i < line->size(); ++i) {
      const char c = (*line)[i];
      if (c != '\\') {
        text += c;
        continue;
      }
      // A backslash as the last character has nothing to escape, so the text is refused.
      if (++i == line->size()) return std::nullopt;
      switch ((*line)[i]) {
        case '\\':
          text += '\\';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        default:
          return std::nullopt;
      }
    }
    return text;
  }

 private:
  std::string_view rest_;
};

bool InRange(long long v, long long low, long long high) {
  return v >= low && v <= high;
}

std::optional<PlayerSnapshot> ReadPlayer(LineReader& in) {
  std::vector<long long> n;
  if (!in.Numbers('P', n, PlayerFields)) return std::nullopt;
  for (std::size_t i = 0; i < n.size(); ++i) {
    // With every field held to 16 bits, the casts to int below cannot lose anything.
    if (!InRange(n[i], INT16_MIN, INT16_MAX)) return std::nullopt;
  }
  // Field 0 is the territory count; fields 9 and 11 are flags and must be exactly 0 or 1.
  if (!InRange(n[0], 0, TerritoryCount) || !InRange(n[9], 0, 1) || !InRange(n[11], 0, 1))
    return std::nullopt;
  auto at = [&](std::size_t i) { return static_cast<int>(n[i]); };
  return PlayerSnapshot{.Territories = at(0),
                        .Troops = at(1),
                        .Tanks = at(2),
                        .Money = at(3),
                        .Oil = at(4),
                        .Factories = at(5),
                        .EconomyLevel = at(6),
                        .WarfareLevel = at(7),
                        .NuclearLevel = at(8),
                        .HasNuke = n[9] == 1,
                        .DebtTurns = at(10),
                        .Out = n[11] == 1};
}

// Rounds and turns never go back, and the player is one of the game's.
bool Follows(long long round, long long turn, long long player, int players, int& lastTurn) {
  // A turn number is at least its round number. The same turn may come again, since one turn can
  // have several entries: after turn 7, another 7 passes and a 6 does not. lastTurn moves only
  // when all the tests pass.
  if (!InRange(round, 1, MaxTurns) || !InRange(turn, round, MaxTurns) ||
      !InRange(player, 0, players - 1) || turn < lastTurn) {
    return false;
  }
  lastTurn = static_cast<int>(turn);
  return true;
}

}  // namespace

std::uint64_t SavedGameFingerprint(std::string_view savedGame) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // The bytes are taken as unsigned, so the hash is the same whether or not char is signed on the
  // platform.
  for (unsigned char c : savedGame) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string WriteChronicle(const Chronicle& chronicle, std::uint64_t fingerprint) {
  std::string out;
  out += Magic;
  out += '\n';
  out += "fingerprint " + std::to_string(fingerprint) + '\n';
  // The counts come before the data because the reader uses them to know how many snapshots and
  // entries to expect.
  PutNumbers(out, 'C',
             {chronicle.Round(), chronicle.Turn(), chronicle.LastPlayer(),
              chronicle.Ended() ? 1 : 0, static_cast<long long>(chronicle.snapshots().size()),
              static_cast<long long>(chronicle.entries().size())});
  for (const TurnSnapshot& s : chronicle.snapshots()) {
    PutNumbers(out, 'S', {s.Round, s.Turn, s.Player, s.Count});
    for (const PlayerSnapshot& p : s.All()) {
      PutNumbers(out, 'P',
                 {p.Territories, p.Troops, p.Tanks, p.Money, p.Oil, p.Factories, p.EconomyLevel,
                  p.WarfareLevel, p.NuclearLevel, p.HasNuke ? 1 : 0, p.DebtTurns, p.Out ? 1 : 0});
    }
  }
  for (const ChronicleEntry& e : chronicle.entries()) {
    // The kind is stored as its number, so reordering ReportKind would change what existing files
    // say.
    PutNumbers(
        out, 'E',
        {e.Round, e.Turn, e.Player, static_cast<long long>(e.Kind), e.Note ? 1 : 0, e.Picture});
    PutEscaped(out, chronicle.TitleOf(e));
    PutEscaped(out, chronicle.HeadingOf(e));
    PutEscaped(out, chronicle.BodyOf(e));
  }
  out += "end\n";
  return out;
}

std::optional<Chronicle> ReadChronicle(std::string_view text, std::uint64_t fingerprint,
                                       int players) {
  if (text.size() > MaxChronicleBytes || players < 1 || players > MaxPlayers) return std::nullopt;
  LineReader in(text);
  // An absent line compares unequal to the text, so an empty file ends here too.
  if (in.Line() != Magic) return std::nullopt;
  if (in.Line() != "fingerprint " + std::to_string(fingerprint)) return std::nullopt;

  std::vector<long long> n;
  if (!in.Numbers('C', n, 6)) return std::nullopt;
  const long long round = n[0], turn = n[1], last = n[2], ended = n[3];
  const long long snapshotCount = n[4], entryCount = n[5];
  // Every snapshot and entry takes at least one line, so the counts are bounded by the size.
  const auto lines = static_cast<long long>(text.size() / 2);
  // At least one snapshot is required, because the position is checked against the last one
  // further down.
  if (!InRange(snapshotCount, 1, lines) || !InRange(entryCount, 0, lines) ||
      !InRange(ended, 0, 1)) {
    return std::nullopt;
  }
  int lastTurn = 0;

  std::vector<TurnSnapshot> snapshots;
  for (long long i = 0; i < snapshotCount; ++i) {
    if (!in.Numbers('S', n, 4)) return std::nullopt;
    // The stored player count must be the game's own, which also fixes how many 'P' lines follow.
    if (!Follows(n[0], n[1], n[2], players, lastTurn) || n[3] != players) return std::nullopt;
    TurnSnapshot& s = snapshots.emplace_back();
    s.Round = static_cast<int>(n[0]);
    s.Turn = static_cast<int>(n[1]);
    s.Player = static_cast<int>(n[2]);
    s.Count = players;
    for (std::size_t p = 0; p < static_cast<std::size_t>(players); ++p) {
      auto player = ReadPlayer(in);
      if (!player) return std::nullopt;
      s.Players[p] = *player;
    }
  }

  // Entries cover the same turns as the snapshots, so their order is checked from the beginning
  // again.
  lastTurn = 0;
  Chronicle chronicle;
  for (long long i = 0; i < entryCount; ++i) {
    if (!in.Numbers('E', n, 6)) return std::nullopt;
    if (!Follows(n[0], n[1], n[2], players, lastTurn) || !InRange(n[3], 0, ReportKindCount - 1) ||
        !InRange(n[4], 0, 1) || !InRange(n[5], -1, MaxPlayers - 1)) {
      return std::nullopt;
    }
    auto title = in.Escaped();
    auto heading = in.Escaped();
    auto body = in.Escaped();
    if (!title || !heading || !body) return std::nullopt;
    chronicle.AddEntry(ChronicleEntry{.Round = static_cast<int>(n[0]),
                                      .Turn = static_cast<int>(n[1]),
                                      .Player = static_cast<int>(n[2]),
                                      .Kind = static_cast<ReportKind>(n[3]),
                                      .Note = n[4] == 1,
                                      .Picture = static_cast<int>(n[5])},
                       *title, *heading, *body);
  }
  // Nothing may follow the closing line, so a file with lines cut off or added at the end is
  // refused.
  if (in.Line() != "end" || !in.AtEnd()) return std::nullopt;

  // The position goes on from the last snapshot, which is where the saved game's turn began.
  const TurnSnapshot& lastSnap = snapshots.back();
  const auto& entries = chronicle.entries();
  // Entry turns never go down, so testing the last entry is enough to know that none lies after
  // the current turn.
  if (round != lastSnap.Round || turn != lastSnap.Turn || !InRange(last, 0, players - 1) ||
      (!entries.empty() && entries.back().Turn > turn)) {
    return std::nullopt;
  }
  // lastSnap refers into the vector moved away here and must not be used after this call.
  chronicle.Restore(std::move(snapshots), static_cast<int>(round), static_cast<int>(turn),
                    static_cast<int>(last), ended == 1);
  return chronicle;
}

}  // namespace tarnovia
