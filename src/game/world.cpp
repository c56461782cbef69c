#include "game/world.h"

#include "game/texts.h"

#include <initializer_list>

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

// In index order; the number on the map is the index plus one.
const WorldRow kWorld[TerritoryCount] = {
    {"Alaskan Territory", 6, 86, 62, true, {1, 28}},
    {"Vancouver Territory", 6, 111, 80, false, {0, 2, 5, 6}},
    {"Montreal Territory", 6, 136, 84, false, {1, 3, 6, 7}},
    {"Quebec Territory", 6, 200, 87, false, {2, 7, 4}},
    {"Greenland", 6, 280, 47, false, {3, 15}},
    {"Western USA", 7, 81, 131, false, {1, 6, 8}},
    {"Midwest USA", 7, 110, 134, true, {1, 2, 5, 7, 8}},
    {"Eastern USA", 7, 144, 136, false, {2, 3, 6, 10}},
    {"Mexico", 6, 92, 166, false, {5, 6, 9}},
    {"Central America", 6, 118, 192, false, {8, 10, 11}},
    {"Caribbean", 6, 150, 175, false, {7, 9, 11}},
    {"Colombian Territory", 6, 169, 206, false, {9, 10, 12, 13}},
    {"Peruvian Territory", 6, 155, 255, false, {11, 13, 14}},
    {"Brazilian Territory", 6, 206, 250, false, {11, 12, 14, 22}},
    {"Argentinian Territory", 6, 195, 294, false, {12, 13}},
    {"England", 6, 315, 103, false, {4, 17}},
    {"Spain", 6, 312, 135, false, {22, 17, 23}},
    {"French Territory", 6, 335, 124, false, {15, 16, 19}},
    {"Scandanavian Territory", 6, 376, 74, false, {19, 20, 28, 29}},
    {"German Territory", 7, 360, 122, false, {17, 18, 20, 21, 23}},
    {"Polish Territory", 6, 385, 108, false, {18, 19, 29}},
    {"Turkish Territory", 6, 412, 142, false, {19, 23, 27, 29, 31}},
    {"Western Africa", 6, 316, 182, false, {16, 23, 24, 13}},
    {"Northern Africa", 6, 374, 162, false, {16, 19, 21, 27, 22, 24}},
    {"Middle Africa", 6, 392, 199, false, {22, 23, 25, 27}},
    {"Southern Africa", 6, 382, 243, false, {24, 26}},
    {"South Africa", 6, 381, 285, false, {25}},
    {"Suadi Arabian Territory", 6, 427, 172, true, {21, 23, 24, 31}},
    {"Northern Russia", 6, 508, 69, true, {18, 29, 30, 32, 33, 0}},
    {"Ukranian Territory", 6, 410, 108, false, {18, 20, 21, 28, 30}},
    {"Western Russia", 6, 460, 106, false, {28, 29, 31, 32, 35}},
    {"Middle East", 6, 466, 148, true, {21, 27, 30, 35, 36}},
    {"Eastern Russia", 6, 532, 100, true, {28, 30, 35, 33}},
    {"Manchurian Territory", 6, 588, 111, false, {28, 32, 34, 35}},
    {"Japan", 7, 636, 127, false, {33}},
    {"China", 7, 554, 144, false, {30, 31, 32, 33, 36, 37}},
    {"India", 7, 504, 174, false, {31, 35, 37}},
    {"Southern Asia", 6, 550, 180, false, {35, 36, 38}},
    {"Indonesian Territory", 6, 602, 227, false, {37, 39, 40}},
    {"New Guinean Territory", 6, 660, 240, false, {38, 41}},
    {"Western Australia", 6, 600, 288, false, {38, 41}},
    {"Eastern Australia", 6, 640, 294, false, {39, 40}},
};

}  // namespace

void InitWorld(GameState& state) {
  for (int i = 0; i < TerritoryCount; ++i) {
    const WorldRow& row = kWorld[i];
    Territory& t = state.Territories[static_cast<std::size_t>(i)];
    t.Name = row.name;
    t.MapX = row.x;
    t.MapY = row.y;
    t.Wealth = row.wealth;
    t.HasOil = row.oil;
    t.Neighbors.fill(NoNeighbor);
    std::size_t slot = 0;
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
      if (n != NoNeighbor && n > i) ++count;
    }
  }
  return count;
}

std::string PlayerLabel(int playerIndex) {
  return Fill(Tr("tarnovia::Players", "Player %1"), std::to_string(playerIndex + 1));
}

}  // namespace tarnovia
