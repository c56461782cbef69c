#include "chronicle/chronicle.h"

#include <string_view>

namespace tarnovia {
namespace {

// Where a player sits in the order of play, counted from the one who started the game.
int SeatOf(const GameState& state, int player) {
  const int count = state.PlayerCount > 0 ? state.PlayerCount : 1;
  return ((player - state.StartingPlayer) % count + count) % count;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

PlayerSnapshot SnapshotOf(const GameState& state, int player) {
  const Player& p = state.Players[static_cast<std::size_t>(player)];
  PlayerSnapshot s;
  for (int i = 0; i < TerritoryCount; ++i) {
    const Territory& t = state.Territories[static_cast<std::size_t>(i)];
    if (t.Owner != player) continue;
    ++s.Territories;
    s.Troops += t.Troops;
    s.Tanks += t.Tanks;
  }
  s.Money = p.Money;
  s.Oil = p.Oil;
  s.Factories = p.Factories;
  s.EconomyLevel = p.EconomyLevel;
  s.WarfareLevel = p.WarfareLevel;
  s.NuclearLevel = p.NuclearLevel;
  s.HasNuke = p.HasNuke;
  s.DebtTurns = p.DebtTurns;
  s.Out = p.Eliminated;
  return s;
}

ReportKind KindOf(const Report& report) {
  const std::string& t = report.Title;
  if (t == "Tarnovia - Upkeep") return ReportKind::Upkeep;
  if (t == "Tarnovia - Buy" || t == "Tarnovia - Sell") return ReportKind::Trade;
  if (t == "Tarnovia - Battle Results" || t == "Tarnovia - Nuclear Strike Results")
    return ReportKind::Battle;
  if (t == "Tarnovia - Transport") return ReportKind::Move;
  if (StartsWith(t, "Computer player ")) return ReportKind::Computer;
  return ReportKind::Other;
}

void Chronicle::Clear() {
  *this = Chronicle();
}

void Chronicle::BeginTurn(const GameState& state) {
  const int player = state.CurrentPlayer;
  if (turn_ == 0) {
    round_ = 1;
  } else if (SeatOf(state, player) <= SeatOf(state, lastPlayer_)) {
    ++round_;
  }
  ++turn_;
  lastPlayer_ = player;
  ended_ = false;
  Snapshot(state);
}

void Chronicle::EndGame(const GameState& state) {
  if (ended_ || turn_ == 0) return;
  ended_ = true;
  Snapshot(state);
}

void Chronicle::RecordReport(const GameState& state, const Report& report) {
  if (turn_ == 0) BeginTurn(state);
  entries_.push_back(ChronicleEntry{.Round = round_,
                                    .Turn = turn_,
                                    .Player = state.CurrentPlayer,
                                    .Kind = KindOf(report),
                                    .Note = false,
                                    .Shown = report});
}

void Chronicle::StartAfterLoad(const GameState& state) {
  Clear();
  BeginTurn(state);
  Report note;
  entries_.push_back(ChronicleEntry{.Round = round_,
                                    .Turn = turn_,
                                    .Player = state.CurrentPlayer,
                                    .Kind = ReportKind::Other,
                                    .Note = true,
                                    .Shown = note});
}

void Chronicle::Restore(std::vector<ChronicleEntry> entries, std::vector<TurnSnapshot> snapshots,
                        int round, int turn, int lastPlayer, bool ended) {
  entries_ = std::move(entries);
  snapshots_ = std::move(snapshots);
  round_ = round;
  turn_ = turn;
  lastPlayer_ = lastPlayer;
  ended_ = ended;
}

void Chronicle::Snapshot(const GameState& state) {
  TurnSnapshot snap{.Round = round_, .Turn = turn_, .Player = state.CurrentPlayer, .Players = {}};
  for (int p = 0; p < state.PlayerCount; ++p) snap.Players.push_back(SnapshotOf(state, p));
  snapshots_.push_back(std::move(snap));
}

}  // namespace tarnovia
