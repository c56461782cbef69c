/*
 * Records one game as a list of reports and a snapshot of the players at each change of turn.
 * BeginTurn moves the round and turn on, and the reports recorded after it are stamped with them.
 * The entries' texts lie end to end in one string, so an entry can be read only through the
 * chronicle that holds it. A stored story is rebuilt with AddEntry and Restore instead of being
 * played through BeginTurn.
 */
#include "chronicle/chronicle.h"

#include <algorithm>
#include <string_view>

#include "game/texts.h"

namespace tarnovia {
namespace {

// Where a player sits in the order of play, counted from the one who started the game.
int SeatOf(const GameState& state, int player) {
  const int count = state.PlayerCount > 0 ? state.PlayerCount : 1;
  // The remainder of a negative number is negative, hence the second one: with four players and
  // player 2 starting, player 1 gives -1, then 3, the last seat.
  return ((player - state.StartingPlayer) % count + count) % count;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Leaves Territories, Troops and Tanks alone: both callers count those from the map.
void CopyHoldings(const Player& p, PlayerSnapshot& s) {
  s.Money = p.Money;
  s.Oil = p.Oil;
  s.Factories = p.Factories;
  s.EconomyLevel = p.EconomyLevel;
  s.WarfareLevel = p.WarfareLevel;
  s.NuclearLevel = p.NuclearLevel;
  s.HasNuke = p.HasNuke;
  s.DebtTurns = p.DebtTurns;
  s.Out = p.Eliminated;
}

}  // namespace

// The player must be a valid index into Players; it is not checked here.
PlayerSnapshot SnapshotOf(const GameState& state, int player) {
  PlayerSnapshot s;
  for (const Territory& t : state.Territories) {
    if (t.Owner != player) continue;
    ++s.Territories;
    s.Troops += t.Troops;
    s.Tanks += t.Tanks;
  }
  CopyHoldings(state.Players[static_cast<std::size_t>(player)], s);
  return s;
}

ReportKind KindOf(const Report& report, const GameState& state) {
  const std::string& t = report.Title;
  // The titles as the player's language writes them (English unless another is chosen).
  if (t == Tr("tarnovia::Upkeep", "Tarnovia - Upkeep")) return ReportKind::Upkeep;
  if (t == Tr("tarnovia::Buy", "Tarnovia - Buy") || t == Tr("tarnovia::Sell", "Tarnovia - Sell") ||
      t == Tr("tarnovia::UpgradeDialog", "Tarnovia - Upgrade"))
    return ReportKind::Trade;
  if (t == Tr("tarnovia::TransportDialog", "Tarnovia - Transport")) return ReportKind::Move;
  if (t == Tr("tarnovia::Attack", "Tarnovia - Battle Results") ||
      t == Tr("tarnovia::Strike", "Tarnovia - Nuclear Strike Results"))
    return ReportKind::Battle;
  // This prefix does not go through Tr, so a title in other words is left to the picture test
  // below.
  if (StartsWith(t, "Computer player ")) return ReportKind::Computer;
  // A title in another language: only the turn's own reports carry the player's picture.
  if (report.Picture && *report.Picture >= 0 && *report.Picture < state.PlayerCount) {
    // The picture's number serves as the player's index, which is why its range is tested first.
    return state.Players[static_cast<std::size_t>(*report.Picture)].IsComputer
               ? ReportKind::Computer
               : ReportKind::Upkeep;
  }
  return ReportKind::Other;
}

// Also sets turn_ back to 0, which makes the next BeginTurn open round 1.
void Chronicle::Clear() {
  *this = Chronicle();
}

void Chronicle::BeginTurn(const GameState& state) {
  const int player = state.CurrentPlayer;
  if (turn_ == 0) {
    round_ = 1;
    // Room for a game of usual length, so that recording seldom has to move the story.
    snapshots_.reserve(256);
    entries_.reserve(512);
    texts_.reserve(std::size_t{128} * 1024);
  } else if (SeatOf(state, player) <= SeatOf(state, lastPlayer_)) {
    // A seat no later than the last one means play has come round. With four players and player 2
    // starting, going from player 1 (seat 3) to player 3 (seat 1) counts a round, even though the
    // starter was skipped.
    ++round_;
  }
  ++turn_;
  lastPlayer_ = player;
  ended_ = false;
  Snapshot(state);
}

void Chronicle::EndGame(const GameState& state) {
  // A second call adds nothing until BeginTurn has cleared the flag, and a game that never began
  // gets no snapshot.
  if (ended_ || turn_ == 0) return;
  ended_ = true;
  Snapshot(state);
}

void Chronicle::RecordReport(const GameState& state, const Report& report) {
  // A report that comes before any turn opens the first one, so that its entry does not carry turn
  // 0.
  if (turn_ == 0) BeginTurn(state);
  AddEntry(ChronicleEntry{.Round = round_,
                          .Turn = turn_,
                          .Player = state.CurrentPlayer,
                          .Kind = KindOf(report, state),
                          .Picture = report.Picture ? *report.Picture : -1},
           report.Title, report.Heading, report.Body);
}

void Chronicle::StartAfterLoad(const GameState& state) {
  // Rounds and turns count from 1 again, whatever point the loaded game had reached. The note has
  // no texts of its own.
  Clear();
  BeginTurn(state);
  AddEntry(ChronicleEntry{.Round = round_,
                          .Turn = turn_,
                          .Player = state.CurrentPlayer,
                          .Kind = ReportKind::Other,
                          .Note = true},
           {}, {}, {});
}

void Chronicle::AddEntry(ChronicleEntry entry, std::string_view title, std::string_view heading,
                         std::string_view body) {
  // The offset is taken before the texts are appended. With 100 characters stored, a title of 5
  // and a heading of 7, the title starts at 100, the heading at 105 and the body at 112.
  entry.Text = static_cast<std::uint32_t>(texts_.size());
  entry.TitleSize = static_cast<std::uint32_t>(title.size());
  entry.HeadingSize = static_cast<std::uint32_t>(heading.size());
  entry.BodySize = static_cast<std::uint32_t>(body.size());
  texts_.append(title).append(heading).append(body);
  entries_.push_back(entry);
}

// The view points into texts_, so it must not be kept across a later AddEntry or Clear; ShownOf
// makes copies instead.
std::string_view Chronicle::TitleOf(const ChronicleEntry& e) const {
  return std::string_view(texts_).substr(e.Text, e.TitleSize);
}

std::string_view Chronicle::HeadingOf(const ChronicleEntry& e) const {
  return std::string_view(texts_).substr(e.Text + e.TitleSize, e.HeadingSize);
}

std::string_view Chronicle::BodyOf(const ChronicleEntry& e) const {
  return std::string_view(texts_).substr(e.Text + e.TitleSize + e.HeadingSize, e.BodySize);
}

Report Chronicle::ShownOf(const ChronicleEntry& e) const {
  Report r{std::string(TitleOf(e)), std::string(HeadingOf(e)), std::string(BodyOf(e)),
           std::nullopt};
  if (e.Picture >= 0) r.Picture = e.Picture;
  return r;
}

// Replaces the snapshots and the position as given and leaves the entries alone, so those have to
// be added separately.
void Chronicle::Restore(std::vector<TurnSnapshot> snapshots, int round, int turn, int lastPlayer,
                        bool ended) {
  snapshots_ = std::move(snapshots);
  round_ = round;
  turn_ = turn;
  lastPlayer_ = lastPlayer;
  ended_ = ended;
}

void Chronicle::Snapshot(const GameState& state) {
  TurnSnapshot& snap = snapshots_.emplace_back();
  snap.Round = round_;
  snap.Turn = turn_;
  snap.Player = state.CurrentPlayer;
  // Keeps the count within the fixed array, on which the loops below and TurnSnapshot::All rely.
  snap.Count = std::clamp<int>(state.PlayerCount, 0, MaxPlayers);
  // One pass over the map for everybody's forces.
  for (const Territory& t : state.Territories) {
    // Land without an owner among the counted players belongs to nobody's total.
    if (t.Owner < 0 || t.Owner >= snap.Count) continue;
    PlayerSnapshot& s = snap.Players[static_cast<std::size_t>(t.Owner)];
    ++s.Territories;
    s.Troops += t.Troops;
    s.Tanks += t.Tanks;
  }
  for (std::size_t p = 0; p < static_cast<std::size_t>(snap.Count); ++p) {
    CopyHoldings(state.Players[p], snap.Players[p]);
  }
}

}  // namespace tarnovia
