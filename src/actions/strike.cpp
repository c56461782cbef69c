/*
 * Checks the typed target of a nuclear strike, applies the losses and builds the report. The bomb
 * itself is tested first, then the entry, then whether the territory is occupied by someone else.
 * Only after that does DropBomb reduce the units, and the player's bomb is used up with it, so a
 * refused strike keeps the bomb.
 */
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

StrikeOutcome Refuse(std::string text) {
  return Extend<StrikeOutcome>(Outcome::Refuse(std::move(text)));
}

// The target's index, or the message that refuses the entry.
Checked<int> TargetIndex(std::string_view text) {
  if (text.empty())
    return Checked<int>::Refuse(
        Tr("tarnovia::Strike", "Enter a number 1-42 for the country to nuke."));
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number > 42 || *number < 1)
    return Checked<int>::Refuse(Tr("tarnovia::Strike", OutOfRange));
  // The range was tested on the number as typed, so 1 to 42 becomes 0 to 41 and rounding cannot
  // leave that range: 42 gives index 41.
  const std::optional<int> whole = RoundToInt(*number - 1.0);
  if (!whole) return Checked<int>::Refuse(Tr("tarnovia::Strike", OutOfRange));
  return {*whole, std::nullopt};
}

// Runs after the bomb has fallen, so the losses are passed in; the owner can still be read from
// the target, since a strike does not change who holds it.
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

CommandStatus BombStatus(const GameState& state) {
  if (state.Current().HasNuke)
    return {Tr("tarnovia::Strike", "You have a nuclear bomb to use."), true};
  return {Tr("tarnovia::Strike", "You do not have a nuclear bomb."), false};
}

// Losses are rounded down: 5 troops lose 2 and 7 tanks lose 1, while a single troop or up to three
// tanks lose nothing. A strike therefore never empties a territory that had units. The territory
// must have an owner, because Owner is used as an index into Players.
Forces DropBomb(GameState& state, int territory) {
  Territory& target = state.Territories[static_cast<std::size_t>(territory)];
  const Forces lost{static_cast<i16>(std::floor(target.Troops * 0.5)),
                    static_cast<i16>(std::floor(target.Tanks * 0.25))};
  target.Troops = static_cast<i16>(target.Troops - lost.Troops);
  target.Tanks = static_cast<i16>(target.Tanks - lost.Tanks);
  Player& owner = state.Players[static_cast<std::size_t>(target.Owner)];
  owner.Troops = Saturate16(owner.Troops - lost.Troops);
  owner.Tanks = Saturate16(owner.Tanks - lost.Tanks);
  return lost;
}

StrikeOutcome Strike(GameState& state, std::string_view territory) {
  // Without a bomb the entry is not even read, so there is a beep and no message.
  if (!BombStatus(state).Usable) return Extend<StrikeOutcome>(Outcome::JustBeep());
  const Checked<int> picked = TargetIndex(territory);
  if (picked.Refusal) return Refuse(*picked.Refusal);
  const int index = picked.Value;
  const Territory& target = state.Territories[static_cast<std::size_t>(index)];
  // Has to come before DropBomb, which relies on the target having an owner.
  if (!target.Occupied)
    return Refuse(Tr("tarnovia::Strike", "You may not nuke an unoccupied territory."));
  if (state.Current().Owns[static_cast<std::size_t>(index)]) {
    return Refuse(Tr("tarnovia::Strike", "You may not nuke your own territory."));
  }

  StrikeOutcome result = Extend<StrikeOutcome>(Outcome::Made(true));
  result.Lost = DropBomb(state, index);
  state.Current().HasNuke = false;
  result.Sound = ClipExplode;
  result.Details = StrikeReport(state, target, result.Lost);
  return result;
}

}  // namespace tarnovia
