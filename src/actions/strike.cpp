#include "actions/strike.h"

#include <cmath>
#include <optional>

#include "game/numbers.h"
#include "game/sound_cues.h"

namespace tarnovia {
namespace {

const char* const OutOfRange = "The country number must be 1-42.";

StrikeResult Refuse(std::string text) {
  StrikeResult r;
  r.Outcome = StrikeResult::Kind::Refused;
  r.Refusal = std::move(text);
  return r;
}

// The target's index, or the message that refuses the entry.
std::optional<std::string> TargetIndex(std::string_view text, int& index) {
  if (text.empty()) return "Enter a number 1-42 for the country to nuke.";
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number > 42 || *number < 1) return OutOfRange;
  const std::optional<int> whole = RoundToInt(*number - 1.0);
  if (!whole) return OutOfRange;
  index = *whole;
  return std::nullopt;
}

Report StrikeReport(const GameState& state, const Territory& target, Forces lost) {
  const Player& owner = state.Players[static_cast<std::size_t>(target.Owner)];
  Report report;
  report.Title = "Tarnovia - Nuclear Strike Results";
  report.Heading = "Your nuclear attack upon " + target.Name + " was successful.";
  report.Body = "Casualties for " + PlayerLabel(target.Owner) + ", " + owner.Name + ":" +
                LineBreak + "        Troops: " + Num(lost.Troops) + LineBreak +
                "        Tanks: " + Num(lost.Tanks) + LineBreak + LineBreak;
  return report;
}

}  // namespace

NukeStatus BombStatus(const GameState& state) {
  if (state.Current().HasNuke) return {"You have a nuclear bomb to use.", true};
  return {"You do not have a nuclear bomb.", false};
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
  if (!target.Occupied) return Refuse("You may not nuke an unoccupied territory.");
  if (state.Current().Owns[static_cast<std::size_t>(index)]) {
    return Refuse("You may not nuke your own territory.");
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
