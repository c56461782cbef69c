#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/game_view.h"

namespace tarnovia {

// What a report was about, for the log's filter.
enum class ReportKind : std::uint8_t { Upkeep, Trade, Move, Battle, Computer, Other };
inline constexpr int ReportKindCount = 6;

// One player at the start of a turn. Forces are counted from the map: a computer's own totals
// are not kept up to date.
struct PlayerSnapshot {
  int Territories = 0;
  int Troops = 0;
  int Tanks = 0;
  int Money = 0;
  int Oil = 0;
  int Factories = 0;
  int EconomyLevel = 0;
  int WarfareLevel = 0;
  int NuclearLevel = 0;
  bool HasNuke = false;
  int DebtTurns = 0;
  bool Out = false;

  int Forces() const { return Troops + Tanks; }
  bool operator==(const PlayerSnapshot&) const = default;
};

// Every player as a turn began.
struct TurnSnapshot {
  int Round = 0;
  int Turn = 0;
  int Player = 0;  // whose turn began
  std::vector<PlayerSnapshot> Players;

  bool operator==(const TurnSnapshot&) const = default;
};

// One line of the story: a report as shown, or a note of the chronicle itself.
struct ChronicleEntry {
  int Round = 0;
  int Turn = 0;
  int Player = 0;  // whose turn it was
  ReportKind Kind = ReportKind::Other;
  bool Note = false;  // the chronicle's own line, not a report
  Report Shown;

  bool operator==(const ChronicleEntry&) const = default;
};

PlayerSnapshot SnapshotOf(const GameState& state, int player);
ReportKind KindOf(const Report& report);

// The story of one game: the reports in the order shown and a snapshot at each change of turn.
class Chronicle {
 public:
  // Forgets everything, for a new game.
  void Clear();
  // A turn of the current player begins: counts rounds and takes the snapshot.
  void BeginTurn(const GameState& state);
  // The game has ended: one last snapshot, so the charts reach the end.
  void EndGame(const GameState& state);
  void RecordReport(const GameState& state, const Report& report);
  // The story so far is lost (a game loaded without its chronicle): it starts again here.
  void StartAfterLoad(const GameState& state);

  bool Started() const { return turn_ > 0; }
  int LastPlayer() const { return lastPlayer_; }
  bool Ended() const { return ended_; }
  int Round() const { return round_; }
  int Turn() const { return turn_; }

  const std::vector<ChronicleEntry>& Entries() const { return entries_; }
  const std::vector<TurnSnapshot>& Snapshots() const { return snapshots_; }

  // For the file reader: the whole story at once.
  void Restore(std::vector<ChronicleEntry> entries, std::vector<TurnSnapshot> snapshots, int round,
               int turn, int lastPlayer, bool ended);

  bool operator==(const Chronicle&) const = default;

 private:
  void Snapshot(const GameState& state);

  std::vector<ChronicleEntry> entries_;
  std::vector<TurnSnapshot> snapshots_;
  int round_ = 0;
  int turn_ = 0;
  int lastPlayer_ = -1;
  bool ended_ = false;
};

}  // namespace tarnovia
