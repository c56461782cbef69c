#include "computer/turn_phases.h"

namespace tarnovia::computer {
namespace {

// Pairs of (owned territory, neighbour slot holding an enemy).
int CountEnemyBorders(TurnContext& turn) {
  int borders = 0;
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!turn.Owns(t)) continue;
    for (i16 n : turn.At(t).Neighbors) {
      if (IsTerritoryIndex(n) && turn.IsEnemy(n)) ++borders;
    }
  }
  return borders;
}

void SpreadEvenly(TurnContext& turn, int growth) {
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!turn.Owns(t)) continue;
    Territory& terr = turn.At(t);
    Grow(terr.Troops, growth);
    if (turn.RandomSource.Int(7) == 4) Grow(terr.Tanks, 1);
  }
}

void GrowAlongBorders(TurnContext& turn, int growthPerBorder, bool tankBonus) {
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!turn.Owns(t)) continue;
    Territory& terr = turn.At(t);
    for (i16 n : terr.Neighbors) {
      if (!IsTerritoryIndex(n)) continue;
      if (turn.IsEnemy(n)) {
        Grow(terr.Troops, growthPerBorder);
        if (tankBonus) Grow(terr.Tanks, 1);
        continue;
      }
      // A quiet border still trickles in units, less likely the more are already there:
      // a troop with chance 3 in Troops, a tank with chance 1 in (Tanks * 2 + 3).
      if (turn.RandomSource.Int(terr.Troops) < 3) Grow(terr.Troops, 1);
      if (turn.RandomSource.Int(terr.Tanks * 2 + 3) == 0) Grow(terr.Tanks, 1);
    }
  }
}

}  // namespace

// Growth and the player's totals are independent: only the territories gain.
void Reinforce(TurnContext& turn) {
  if (turn.Owned == 0) return;
  int growth = turn.Owned * 6 / 5;  // owned times 1.2, whole part, without rounding error
  const bool tankBonus = turn.RandomSource.Int(80 - turn.Owned) < 12;
  const int borders = CountEnemyBorders(turn);
  if (borders == 0) {
    SpreadEvenly(turn, growth / turn.Owned + 1);
  } else {
    GrowAlongBorders(turn, growth / borders, tankBonus);
  }
}

}  // namespace tarnovia::computer
