/*
 * Spends a computer player's bomb, if one is held, on a single enemy territory, takes the losses
 * from DropBomb and adds them to the turn's report.
 */
#include <optional>

#include "actions/strike.h"
#include "computer/turn_phases.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia::computer {
namespace {

constexpr int StrikeThreshold = 20;

// The lowest index wins, not the largest army: with 25 troops on territory 3 and 90 on territory
// 7, it returns 3.
std::optional<int> FirstTarget(TurnContext& turn) {
  for (int t = 0; t < TerritoryCount; ++t) {
    if (turn.IsEnemy(t) && turn.At(t).Troops >= StrikeThreshold) return t;
  }
  return std::nullopt;
}

}  // namespace

// Without a target the bomb waits for a later turn.
void StrikeFirstTarget(TurnContext& turn) {
  if (!turn.Me().HasNuke) return;
  const std::optional<int> target = FirstTarget(turn);
  if (!target) return;
  const Territory& terr = turn.At(*target);
  // Copied before the strike, so the report names whoever held the territory when the bomb fell.
  const int owner = terr.Owner;
  const Forces lost = DropBomb(turn.State, *target);
  turn.Me().HasNuke = false;
  turn.Body +=
      Fill(Tr("tarnovia::Computer", "%1, %2's, %3 was nuked and lost %4 troops and %5 tanks."),
           PlayerLabel(owner), turn.State.Players[static_cast<std::size_t>(owner)].Name,
           TerritoryName(terr), Num(lost.Troops), Num(lost.Tanks)) +
      LineBreak;
}

}  // namespace tarnovia::computer
