/*
 * Checks a typed move of units step by step and then carries it out on the game state. Every
 * refusal comes before the first write, so a refused move leaves territories and moves untouched.
 * The order of the checks also decides which message the player sees when several things are wrong
 * at once.
 */
#include "actions/transport.h"

#include <optional>

#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// One message serves unreadable numbers, illegal moves and counts that overflow.
std::string InvalidTransport() {
  return Tr("tarnovia::Transport", "You entered invalid transport data...") + LineBreak +
         Tr("tarnovia::Transport", "Check the validity of your move and try again.");
}

}  // namespace

CommandStatus MovesLeftStatus(const GameState& state) {
  static const LeftTexts Moves{
      "tarnovia::Transport",
      QT_TRANSLATE_NOOP("tarnovia::Transport", "You have 2 moves left this turn."),
      QT_TRANSLATE_NOOP("tarnovia::Transport", "You have 1 move left this turn."),
      QT_TRANSLATE_NOOP("tarnovia::Transport", "You have 0 moves left this turn.")};
  return LeftThisTurn(state.Current().MovesLeft, Moves);
}

Outcome Transport(GameState& state, std::string_view from, std::string_view to,
                  std::string_view troopsText, std::string_view tanksText) {
  if (!MovesLeftStatus(state).Usable) return Outcome::JustBeep();
  // An empty territory box gets its own hint, whereas an empty count box passes on and counts as
  // 0, so a player can move troops alone.
  if (from.empty())
    return Outcome::Refuse(Tr("tarnovia::Transport",
                              "Enter a number 1-42 for the territory with the starting units."));
  if (to.empty())
    return Outcome::Refuse(
        Tr("tarnovia::Transport", "Enter a number 1-42 for the destination territory."));

  const std::optional<double> troopsEntry = EntryOrZero(troopsText);
  const std::optional<double> tanksEntry = EntryOrZero(tanksText);
  if (!troopsEntry || !tanksEntry) return Outcome::Refuse(InvalidTransport());
  // Tanks go to the nearest whole number at once; troops keep their fraction for the next check.
  const std::optional<int> tanks = RoundToInt(*tanksEntry);
  // Limiting tanks to 16 bits here keeps the later sums with the territory counts well within an
  // int.
  if (!tanks || !Fits16(*tanks)) return Outcome::Refuse(InvalidTransport());
  // Troops are compared unrounded, so 0.5 troops is not taken for an empty entry here.
  if (*troopsEntry == 0.0 && *tanks == 0)
    return Outcome::Refuse(Tr("tarnovia::Transport", "Enter a number for either troops or tanks."));

  const std::optional<int> source = TerritoryEntryIndex(from);
  const std::optional<int> destination = TerritoryEntryIndex(to);
  // The tests for missing indexes come first, because IsLegalMove is given the dereferenced
  // values.
  if (!source || !destination || !IsLegalMove(state, false, *source, *destination)) {
    return Outcome::Refuse(InvalidTransport());
  }
  const std::optional<int> troops = FloorToInt(*troopsEntry);
  if (!troops) return Outcome::Refuse(InvalidTransport());

  Territory& src = state.Territories[static_cast<std::size_t>(*source)];
  Territory& dst = state.Territories[static_cast<std::size_t>(*destination)];
  // A negative count slips past the two upper limits and is caught by the two tests after them.
  // Together they leave both counts between 0 and what the source holds.
  if (*troops > src.Troops)
    return Outcome::Refuse(Tr("tarnovia::Transport", "You cannot move more troops than you have."));
  if (*tanks > src.Tanks)
    return Outcome::Refuse(Tr("tarnovia::Transport", "You cannot move more tanks than you have."));
  if (*troops < 0)
    return Outcome::Refuse(Tr("tarnovia::Transport", "You cannot move negative troops."));
  if (*tanks < 0)
    return Outcome::Refuse(Tr("tarnovia::Transport", "You cannot move negative tanks."));
  // The destination's new counts are worked out before anything is subtracted, so an overflow
  // cannot cost the source its units. With 32,000 troops there, 1,000 more would exceed the 16-bit
  // limit of 32,767.
  const std::optional<i16> dstTroops = Store16(dst.Troops + *troops);
  const std::optional<i16> dstTanks = Store16(dst.Tanks + *tanks);
  if (!dstTroops || !dstTanks) return Outcome::Refuse(InvalidTransport());

  // The casts lose nothing, since the subtracted counts are never above what the source holds. The
  // player's totals need no change here, because the units only change place.
  src.Troops = static_cast<i16>(src.Troops - *troops);
  src.Tanks = static_cast<i16>(src.Tanks - *tanks);
  dst.Troops = *dstTroops;
  dst.Tanks = *dstTanks;
  TakeOwnership(state, *destination, state.CurrentPlayer);
  --state.Current().MovesLeft;
  // This must follow the subtraction, as it looks at what remains. A source with no troops but one
  // tank left stays with the player.
  if (src.Troops == 0 && src.Tanks == 0) ReleaseTerritory(state, *source);
  Outcome made = Outcome::Made(
      true, Fill(Tr("tarnovia::Transport", "Move to %1 was successful."), TerritoryName(dst)));
  made.LineTitle = Tr("tarnovia::TransportDialog", "Tarnovia - Transport");
  return made;
}

}  // namespace tarnovia
