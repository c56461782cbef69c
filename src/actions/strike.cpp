#include "actions/strike.h"

#include <cmath>
#include <optional>

#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/sound_cues.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

const char* const OutOfRange =
    QT_TRANSLATE_NOOP("tarnovia::Strike", "The country number must be 1-42.");

StrikeResult Refuse(std::string text) {
  StrikeResult r;
  r.Outcome = StrikeResult::Kind::Refused;
  r.Refusal = std::move(text);
  return r;
}

// The target's index, or the message that refuses the entry.
std::optional<std::string> TargetIndex(std::string_view text, int& index) {
  if (text.empty()) return Tr("tarnovia::Strike", "Enter a number 1-42 for the country to nuke.");
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number > 42 || *number < 1) return Tr("tarnovia::Strike", OutOfRange);
  const std::optional<int> whole = RoundToInt(*number - 1.0);
  if (!whole) return Tr("tarnovia::Strike", OutOfRange);
  index = *whole;
  return std::nullopt;
}

Report StrikeReport(const GameState& state, const Territory& target, Forces lost) {
  const Player& owner = state.Players[static_cast<std::size_t>(target.Owner)];
  Report report;
  report.Title = Tr("tarnovia::Strike", "Tarnovia - Nuclear Strike Results");
  report.Heading = Fill(Tr("tarnovia::Strike", "Your nuclear attack upon %1 was successful."),
                        TerritoryName(target));
  report.Body = Fill(Tr("tarnovia::Strike", "Casualties for %1, %2:"), PlayerLabel(target.Owner),
                     owner.Name) +
                LineBreak + LossLines(lost.Troops, lost.Tanks) + LineBreak + LineBreak;
  return report;
}

}  // namespace

NukeStatus BombStatus(const GameState& state) {
  if (state.Current().HasNuke)
    return {Tr("tarnovia::Strike", "You have a nuclear bomb to use."), true};
  return {Tr("tarnovia::Strike", "You do not have a nuclear bomb."), false};
}

StrikeResult Strike(GameState& state, GameView& view, std::string_view territory) {
  StrikeResult result;
  if (!BombStatus(state).CanStrike) {
    result.Outcome = StrikeResult::Kind::Beep;
    return result;
  }
  int index = 0;
  if (std::optional<std::string> refusal = TargetIndex(territory, index)) {
    return Refuse(std::move(*refusal));
  }
  Territory& target = state.Territories[static_cast<std::size_t>(index)];
  if (!target.Occupied)
    return Refuse(Tr("tarnovia::Strike", "You may not nuke an unoccupied territory."));
  if (state.Current().Owns[static_cast<std::size_t>(index)]) {
    return Refuse(Tr("tarnovia::Strike", "You may not nuke your own territory."));
  }

  // Half the troops and a quarter of the tanks, rounded down.
  result.Lost.Troops = static_cast<i16>(std::floor(target.Troops * 0.5));
  result.Lost.Tanks = static_cast<i16>(std::floor(target.Tanks * 0.25));
  target.Troops = static_cast<i16>(target.Troops - result.Lost.Troops);
  target.Tanks = static_cast<i16>(target.Tanks - result.Lost.Tanks);
  Player& owner = state.Players[static_cast<std::size_t>(target.Owner)];
  owner.Troops = Saturate16(owner.Troops - result.Lost.Troops);
  owner.Tanks = Saturate16(owner.Tanks - result.Lost.Tanks);
  state.Current().HasNuke = false;

  result.Outcome = StrikeResult::Kind::Struck;
  result.StrikeReport = StrikeReport(state, target, result.Lost);
  view.PlaySound(ClipExplode);
  view.RefreshMap();
  view.ShowReport(result.StrikeReport);
  return result;
}

}  // namespace tarnovia
