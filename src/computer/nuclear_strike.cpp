#include <optional>

#include "computer/turn_phases.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia::computer {
namespace {

constexpr int StrikeThreshold = 20;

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
  Territory& terr = turn.At(*target);
  const int owner = terr.Owner;
  Player& victim = turn.state.Players[static_cast<std::size_t>(owner)];
  const int troopsLost = terr.Troops / 2;
  const int tanksLost = terr.Tanks / 4;
  terr.Troops = static_cast<i16>(terr.Troops - troopsLost);
  terr.Tanks = static_cast<i16>(terr.Tanks - tanksLost);
  victim.Troops = Saturate16(victim.Troops - troopsLost);
  victim.Tanks = Saturate16(victim.Tanks - tanksLost);
  turn.Me().HasNuke = false;
  turn.body +=
      Fill(Tr("tarnovia::Computer", "%1, %2's, %3 was nuked and lost %4 troops and %5 tanks."),
           PlayerLabel(owner), victim.Name, TerritoryName(terr), Num(troopsLost), Num(tanksLost)) +
      LineBreak;
}

}  // namespace tarnovia::computer
