#include <optional>

#include "computer/turn_phases.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia::computer {
namespace {

// An even draw of ten decides each scan order.
bool DrawAscending(Random& random) {
  return random.Int(10) <= 4;
}

std::optional<int> FirstFreeNeighbor(TurnContext& turn, int t, bool slotsAscending) {
  const auto& slots = turn.At(t).Neighbors;
  for (int i = 0; i < NeighborSlots; ++i) {
    const int n = slots[static_cast<std::size_t>(slotsAscending ? i : NeighborSlots - 1 - i)];
    if (IsTerritoryIndex(n) && !turn.At(n).Occupied) return n;
  }
  return std::nullopt;
}

// The claim's two troops come from nowhere: the player's total stays as it is.
void Claim(TurnContext& turn, int n) {
  Territory& terr = turn.At(n);
  TakeOwnership(turn.State, n, turn.MyIndex);
  terr.Troops = 2;
  ++turn.Owned;
  turn.Body +=
      Fill(Tr("tarnovia::Computer", "Moved forces into %1."), TerritoryName(terr)) + LineBreak;
  if (turn.RandomSource.Int(6) == 2) terr.HasDefense = true;
}

}  // namespace

void ClaimFreeTerritories(TurnContext& turn, int expansions) {
  const bool ascending = DrawAscending(turn.RandomSource);
  const bool slotsAscending = DrawAscending(turn.RandomSource);
  const int step = ascending ? 1 : -1;
  // A further claim resumes at the territory where the last one was found.
  int t = ascending ? 0 : TerritoryCount - 1;
  for (int claim = 0; claim < expansions; ++claim) {
    std::optional<int> found;
    for (; IsTerritoryIndex(t); t += step) {
      if (!turn.Owns(t)) continue;
      found = FirstFreeNeighbor(turn, t, slotsAscending);
      if (found) break;
    }
    if (!found) return;
    Claim(turn, *found);
  }
}

}  // namespace tarnovia::computer
