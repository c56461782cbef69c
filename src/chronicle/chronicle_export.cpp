/*
 * Turns a chronicle into text that can be saved: a readable log and a table of figures. LogText
 * goes through the entries once in stored order, skips those its filter refuses and writes a
 * heading when the round or the turn changes. FiguresCsv lets FiguresByRound thin the snapshots to
 * one per round and writes a row per player from them. Both take the players' names as a list
 * indexed by player number from 0.
 */
#include "chronicle/chronicle_export.h"

#include "chronicle/chronicle_texts.h"
#include "game/numbers.h"

namespace tarnovia {
namespace {

std::string NameOf(const std::vector<std::string>& names, int player) {
  // A negative number turns into a huge index here, so it gets the empty name just like one past
  // the end.
  const auto i = static_cast<std::size_t>(player);
  return i < names.size() ? names[i] : std::string();
}

// The rules break lines with character 13; a text file breaks them with a newline.
std::string Lines(std::string_view text, const std::string& indent) {
  // Starts with one empty line so that lines.back() is there for the first character.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == LineBreak || c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string out;
  for (const std::string& line : lines) out += line.empty() ? "\n" : indent + line + '\n';
  return out;
}

// A name with a comma or a quote stays one field.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    // Quotes inside a quoted field are doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::vector<RoundFigures> FiguresByRound(const Chronicle& chronicle) {
  std::vector<RoundFigures> rows;
  const auto& snaps = chronicle.snapshots();
  for (std::size_t i = 0; i < snaps.size(); ++i) {
    // Snapshots of one round must lie next to each other: rounds 1, 1, 2 keep the second and the
    // third.
    const bool lastOfRound = i + 1 == snaps.size() || snaps[i + 1].Round != snaps[i].Round;
    if (!lastOfRound) continue;
    for (std::size_t p = 0; p < static_cast<std::size_t>(snaps[i].Count); ++p) {
      rows.push_back(RoundFigures{
          .Round = snaps[i].Round, .Player = static_cast<int>(p), .Figures = snaps[i].Players[p]});
    }
  }
  return rows;
}

bool LogFilter::Passes(const ChronicleEntry& entry) const {
  // Notes pass under every filter, so the log still says that its beginning is absent.
  if (entry.Note) return true;
  if (Player && entry.Player != *Player) return false;
  if (Kind && entry.Kind != *Kind) return false;
  return true;
}

std::string LogText(const Chronicle& chronicle, const std::vector<std::string>& names,
                    const LogFilter& filter) {
  std::string out;
  int round = -1;
  int turn = -1;
  for (const ChronicleEntry& e : chronicle.entries()) {
    if (!filter.Passes(e)) continue;
    if (e.Round != round) {
      if (!out.empty()) out += '\n';
      out += RoundHeading(e.Round) + '\n';
      round = e.Round;
      // Forces the player's line to be written again under the new round's heading.
      turn = -1;
    }
    if (e.Turn != turn) {
      out += "  " + PlayerLabel(e.Player) + ", " + NameOf(names, e.Player) + '\n';
      turn = e.Turn;
    }
    if (e.Note) {
      out += "    " + StoryNotAvailableText() + '\n';
      continue;
    }
    out += "    [" + KindName(e.Kind) + "] ";
    out += chronicle.TitleOf(e);
    out += '\n';
    out += Lines(chronicle.HeadingOf(e), "    ");
    out += Lines(chronicle.BodyOf(e), "      ");
  }
  return out;
}

std::string FiguresCsv(const Chronicle& chronicle, const std::vector<std::string>& names) {
  std::string out =
      "round,player,name,territories,troops,tanks,forces,money,oil,factories,economy,warfare,"
      "nuclear,bomb,debt_turns,out\n";
  for (const RoundFigures& r : FiguresByRound(chronicle)) {
    const PlayerSnapshot& f = r.Figures;
    // Players count from 0 in the program and from 1 in the table.
    out += std::to_string(r.Round) + ',' + std::to_string(r.Player + 1) + ',' +
           CsvField(NameOf(names, r.Player));
    for (int v :
         {f.Territories, f.Troops, f.Tanks, f.Forces(), f.Money, f.Oil, f.Factories, f.EconomyLevel,
          f.WarfareLevel, f.NuclearLevel, f.HasNuke ? 1 : 0, f.DebtTurns, f.Out ? 1 : 0}) {
      out += ',' + std::to_string(v);
    }
    out += '\n';
  }
  return out;
}

}  // namespace tarnovia
