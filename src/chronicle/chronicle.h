#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  int Count = 0;   // players in the game
  std::array<PlayerSnapshot, MaxPlayers> Players{};

  std::span<const PlayerSnapshot> All() const {
    return {Players.data(), static_cast<std::size_t>(Count)};
  }
  bool operator==(const TurnSnapshot&) const = default;
};

// One line of the story: a report as shown, or a note of the chronicle itself. Its texts are
// kept by the chronicle (see Chronicle::ShownOf).
struct ChronicleEntry {
  int Round = 0;
  int Turn = 0;
  int Player = 0;  // whose turn it was
  ReportKind Kind = ReportKind::Other;
  bool Note = false;  // the chronicle's own line, not a report
  int Picture = -1;
  std::uint32_t Text = 0;  // where its title, heading and body start in the chronicle's texts
  std::uint32_t TitleSize = 0;
  std::uint32_t HeadingSize = 0;
  std::uint32_t BodySize = 0;

  bool operator==(const ChronicleEntry&) const = default;
};

PlayerSnapshot SnapshotOf(const GameState& state, int player);
// What a report is about, by its title; a title the game does not know (another language) still
// tells a turn's upkeep and a computer's turn by the player's picture.
ReportKind KindOf(const Report& report, const GameState& state);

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

  const std::vector<ChronicleEntry>& entries() const { return entries_; }
  const std::vector<TurnSnapshot>& snapshots() const { return snapshots_; }

  std::string_view TitleOf(const ChronicleEntry& e) const;
  std::string_view HeadingOf(const ChronicleEntry& e) const;
  std::string_view BodyOf(const ChronicleEntry& e) const;
  // The report as it was shown.
  Report ShownOf(const ChronicleEntry& e) const;

  // For the file reader: the entries one by one (their texts are copied in), then the
  // snapshots and the position.
  void AddEntry(ChronicleEntry entry, std::string_view title, std::string_view heading,
                std::string_view body);
  void Restore(std::vector<TurnSnapshot> snapshots, int round, int turn, int lastPlayer,
               bool ended);

  bool operator==(const Chronicle&) const = default;

 private:
  void Snapshot(const GameState& state);

  std::vector<ChronicleEntry> entries_;
  // Every entry's texts one after the other: a report costs no allocation of its own.
  std::string texts_;
  std::vector<TurnSnapshot> snapshots_;
  int round_ = 0;
  int turn_ = 0;
  int lastPlayer_ = -1;
  bool ended_ = false;
};

}  // namespace tarnovia
