#include "actions/transport.h"

#include <optional>

#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

std::string InvalidTransport() {
  return Tr("tarnovia::Transport", "You entered invalid transport data...") + LineBreak +
         Tr("tarnovia::Transport", "Check the validity of your move and try again.");
}

TransportResult Refuse(std::string text) {
  return {TransportResult::Kind::Refused, std::move(text)};
}

// A typed territory number as an index, the nearest whole number to number - 1.

}  // namespace

MoveStatus MovesLeftStatus(const GameState& state) {
  switch (state.Current().MovesLeft) {
    case 2:
      return {Tr("tarnovia::Transport", "You have 2 moves left this turn."), true};
    case 1:
      return {Tr("tarnovia::Transport", "You have 1 move left this turn."), true};
    default:
      return {Tr("tarnovia::Transport", "You have 0 moves left this turn."), false};
  }
}

TransportResult Tran(GameState& state, GameView& view, std::string_view from, std::string_view to,
                     std::string_view troopsText, std::string_view tanksText) {
  if (!MovesLeftStatus(state).CanMove) return {TransportResult::Kind::Beep, {}};
  if (from.empty())
    return Refuse(Tr("tarnovia::Transport",
                     "Enter a number 1-42 for the territory with the starting units."));
  if (to.empty())
    return Refuse(Tr("tarnovia::Transport", "Enter a number 1-42 for the destination territory."));

  const std::optional<double> troopsEntry = EntryOrZero(troopsText);
  const std::optional<double> tanksEntry = EntryOrZero(tanksText);
  if (!troopsEntry || !tanksEntry) return Refuse(InvalidTransport());
  // Tanks go to the nearest whole number at once; troops keep their fraction for the next check.
  const std::optional<int> tanks = RoundToInt(*tanksEntry);
  if (!tanks || !Fits16(*tanks)) return Refuse(InvalidTransport());
  if (*troopsEntry == 0.0 && *tanks == 0)
    return Refuse(Tr("tarnovia::Transport", "Enter a number for either troops or tanks."));

  const std::optional<int> source = TerritoryEntryIndex(from);
  const std::optional<int> destination = TerritoryEntryIndex(to);
  if (!source || !destination || !IsLegalMove(state, false, *source, *destination)) {
    return Refuse(InvalidTransport());
  }
  const std::optional<int> troops = FloorToInt(*troopsEntry);
  if (!troops) return Refuse(InvalidTransport());

  Territory& src = state.Territories[static_cast<std::size_t>(*source)];
  Territory& dst = state.Territories[static_cast<std::size_t>(*destination)];
  if (*troops > src.Troops)
    return Refuse(Tr("tarnovia::Transport", "You cannot move more troops than you have."));
  if (*tanks > src.Tanks)
    return Refuse(Tr("tarnovia::Transport", "You cannot move more tanks than you have."));
  if (*troops < 0) return Refuse(Tr("tarnovia::Transport", "You cannot move negative troops."));
  if (*tanks < 0) return Refuse(Tr("tarnovia::Transport", "You cannot move negative tanks."));
  const std::optional<i16> dstTroops = Store16(dst.Troops + *troops);
  const std::optional<i16> dstTanks = Store16(dst.Tanks + *tanks);
  if (!dstTroops || !dstTanks) return Refuse(InvalidTransport());

  src.Troops = static_cast<i16>(src.Troops - *troops);
  src.Tanks = static_cast<i16>(src.Tanks - *tanks);
  dst.Troops = *dstTroops;
  dst.Tanks = *dstTanks;
  TakeOwnership(state, *destination, state.CurrentPlayer);
  --state.Current().MovesLeft;
  if (src.Troops == 0 && src.Tanks == 0) ReleaseTerritory(state, *source);
  view.RefreshMap();
  return {TransportResult::Kind::Moved,
          Fill(Tr("tarnovia::Transport", "Move to %1 was successful."), TerritoryName(dst))};
}

}  // namespace tarnovia
