#include "computer/turn_phases.h"
#include "game/numbers.h"

namespace tarnovia::computer {

bool TurnContext::IsEnemy(int t) const {
  const Territory& terr = State.Territories[static_cast<std::size_t>(t)];
  return terr.Occupied && terr.Owner != MyIndex;
}

void Grow(i16& count, int amount) {
  count = Saturate16(static_cast<long long>(count) + amount);
}

void ResearchNuke(TurnContext& turn) {
  if (turn.RandomSource.Int(5) == 2) turn.Me().HasNuke = true;
}

TurnPlan DrawPlan(TurnContext& turn) {
  if (turn.Me().FirstTurn) return TurnPlan{.Expansions = 2, .Attacks = 0};
  const int players = turn.State.PlayerCount;
  // Both draws belong to the plan whatever the player count; the second only when the first
  // did not already settle it.
  bool twoClaims = turn.RandomSource.Int(3) == 1 && players == 2;
  if (!twoClaims) twoClaims = turn.RandomSource.Int(5) == 1 && players == 3;
  return TurnPlan{.Expansions = twoClaims ? 2 : 1, .Attacks = 2};
}

void Survey(TurnContext& turn) {
  int best = 0;
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!turn.Owns(t)) continue;
    ++turn.Owned;
    const Territory& terr = turn.At(t);
    const int strength = terr.Tanks * 3 + terr.Troops;
    // Ties go to the later territory.
    if (strength >= best) {
      best = strength;
      turn.Strongest = t;
    }
  }
  if (turn.Me().Factories == 0 && turn.Strongest >= 0) {
    turn.Me().Factories = 1;
    turn.At(turn.Strongest).HasFactory = true;
  }
}

}  // namespace tarnovia::computer
