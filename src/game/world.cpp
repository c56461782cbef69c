/*
 * Sets up the fixed world from a table compiled into the program. InitWorld copies each row into
 * the territory of the same index, so the order of the rows decides the territory numbers that
 * neighbour lists and Owns flags refer to. CountBorders then works on the filled state, not on the
 * table.
 */
#include "game/world.h"

#include "game/texts.h"

#include <initializer_list>
#include <iterator>

namespace tarnovia {
namespace {

struct WorldRow {
  const char* name;
  i16 wealth;
  i16 x;
  i16 y;
  bool oil;
  std::initializer_list<i16> neighbors;
};

// The rows come from territories.txt, which the map picture is drawn from too.
const WorldRow World[] = {
#include "game/world_table.inc"
};
static_assert(std::size(World) == TerritoryCount, "territories.txt must list every territory");

}  // namespace

void InitWorld(GameState& state) {
  for (int i = 0; i < TerritoryCount; ++i) {
    const WorldRow& row = World[i];
    Territory& t = state.Territories[static_cast<std::size_t>(i)];
    t.Name = row.name;
    t.MapX = row.x;
    t.MapY = row.y;
    t.Wealth = row.wealth;
    t.HasOil = row.oil;
    t.Neighbors.fill(NoNeighbor);
    std::size_t slot = 0;
    // Slots beyond the row's own neighbours keep the NoNeighbor written above. A row must not list
    // more neighbours than the territory has slots, since slot is not checked.
    for (i16 n : row.neighbors) t.Neighbors[slot++] = n;
    t.HasDefense = false;
    t.Occupied = false;
    t.HasFactory = false;
    t.Owner = NoOwner;
    t.Tanks = 0;
    t.Troops = 0;
  }
  for (Player& p : state.Players) {
    p.Owns.fill(false);
    p.Tanks = 0;
    p.Troops = 0;
    p.WarfareLevel = 0;
    p.EconomyLevel = 0;
    p.DebtTurns = 0;
    p.NuclearLevel = 0;
    p.HasNuke = false;
    p.Eliminated = false;
    p.FirstTurn = true;
    p.IsComputer = false;
  }
}

int CountBorders(const GameState& state) {
  int count = 0;
  for (int i = 0; i < TerritoryCount; ++i) {
    for (i16 n : state.Territories[static_cast<std::size_t>(i)].Neighbors) {
      // A border stands in the lists of both territories and is counted from the lower index: 3
      // and 7 count at i = 3, and are skipped at i = 7.
      if (n != NoNeighbor && n > i) ++count;
    }
  }
  return count;
}

std::string PlayerLabel(int playerIndex) {
  // Indexes start at 0, so index 0 reads "Player 1".
  return Fill(Tr("tarnovia::Players", "Player %1"), std::to_string(playerIndex + 1));
}

}  // namespace tarnovia
