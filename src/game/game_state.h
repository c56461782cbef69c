/*
 * Holds the whole game as plain values, with territories and players in fixed arrays that are
 * reached by index rather than by pointer. A GameState can therefore be copied and compared whole.
 * Turn code reaches the player to move through Current(), so CurrentPlayer picks whose record is
 * changed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarnovia {

using i16 = std::int16_t;

inline constexpr int TerritoryCount = 42;
inline constexpr int MaxPlayers = 5;
inline constexpr int NeighborSlots = 6;

// Fixed values of the game.
inline constexpr i16 TroopPrice = 10;
inline constexpr i16 TankPrice = 40;
inline constexpr i16 FactoryPrice = 180;
inline constexpr i16 DefensePrice = 100;
inline constexpr std::array<i16, 3> EconomyCost{150, 300, 450};
inline constexpr std::array<i16, 3> WarfareCost{200, 400, 600};
inline constexpr std::array<i16, 3> NuclearCost{100, 300, 700};
// Lies outside the player indexes 0..4, so test for it before indexing Players.
inline constexpr i16 NoOwner = 9;
// Lies outside the territory indexes 0..41 in the same way.
inline constexpr i16 NoNeighbor = 99;

struct Territory {
  std::string Name;  // fixed
  i16 Wealth = 0;    // fixed
  i16 Owner = NoOwner;
  i16 Tanks = 0;
  i16 Troops = 0;
  i16 MapX = 0;  // fixed
  i16 MapY = 0;  // fixed
  std::array<i16, NeighborSlots> Neighbors{NoNeighbor, NoNeighbor, NoNeighbor,
                                           NoNeighbor, NoNeighbor, NoNeighbor};  // fixed
  bool HasOil = false;                                                           // fixed
  bool HasDefense = false;
  bool Occupied = false;
  bool HasFactory = false;

  bool operator==(const Territory&) const = default;
};

struct Player {
  std::string Name;
  i16 Tanks = 0;
  i16 Troops = 0;
  i16 WarfareLevel = 0;
  i16 EconomyLevel = 0;
  i16 NuclearLevel = 0;
  i16 Money = 0;
  i16 Oil = 0;
  i16 Factories = 0;
  i16 MovesLeft = 0;
  i16 AttacksLeft = 0;
  // Raised by each settlement that leaves Money below zero; from 3 on the player can collapse.
  i16 DebtTurns = 0;
  std::array<bool, TerritoryCount> Owns{};
  bool HasNuke = false;
  bool Eliminated = false;
  bool FirstTurn = true;
  bool IsComputer = false;

  bool operator==(const Player&) const = default;
};

// The one game of a program run: a plain value, indexed by territory 0..41 and player 0..4.
struct GameState {
  std::array<Territory, TerritoryCount> Territories;
  std::array<Player, MaxPlayers> Players;
  i16 PlayerCount = 0;
  i16 CurrentPlayer = 0;
  i16 StartingPlayer = 0;
  // Must rise once per player set to Eliminated, since the game is won when it reaches PlayerCount
  // - 1.
  i16 EliminatedCount = 0;
  bool GameOver = false;
  bool GameLoaded = false;
  bool ComputerTurnOver = false;

  // There is no range check: CurrentPlayer must be 0..4.
  Player& Current() { return Players[static_cast<std::size_t>(CurrentPlayer)]; }
  const Player& Current() const { return Players[static_cast<std::size_t>(CurrentPlayer)]; }

  bool operator==(const GameState&) const = default;
};

// "Player 3" for player index 2.
std::string PlayerLabel(int playerIndex);

}  // namespace tarnovia
