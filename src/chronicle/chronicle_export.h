#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chronicle/chronicle.h"

namespace tarnovia {

// One point of the charts: a player as the last turn of a round began (or as the game ended).
struct RoundFigures {
  int Round = 0;
  int Player = 0;
  PlayerSnapshot Figures;
};

std::vector<RoundFigures> FiguresByRound(const Chronicle& chronicle);

// The log's filter; nothing set lets everything through.
struct LogFilter {
  std::optional<int> Player;
  std::optional<ReportKind> Kind;

  bool Passes(const ChronicleEntry& entry) const;
};

// The log as the window shows it: grouped by round and player, oldest first.
std::string LogText(const Chronicle& chronicle, const std::vector<std::string>& names,
                    const LogFilter& filter = {});

// The charts' figures, one row per player per round under a header row.
std::string FiguresCsv(const Chronicle& chronicle, const std::vector<std::string>& names);

}  // namespace tarnovia
