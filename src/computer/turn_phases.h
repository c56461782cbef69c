#pragma once

// The phases of a computer player's turn, in the order the turn plays them. Internal to the
// computer player; ComputerTurn is the one way in for the rest of the game.

#include <string>

#include "game/game_state.h"
#include "game/random.h"
#include "game/rule_checks.h"

namespace tarnovia::computer {

// One computer player's turn in progress.
struct TurnContext {
  TurnContext(GameState& s, Random& r) : State(s), RandomSource(r), MyIndex(s.CurrentPlayer) {}

  GameState& State;
  Random& RandomSource;
  int MyIndex;
  // Territories the computer owns; grows with each claim and conquest.
  int Owned = 0;
  // Owned territory of greatest defending strength; -1 while nothing is owned.
  int Strongest = -1;
  // The report's body, line by line.
  std::string Body;

  Player& Me() { return State.Players[static_cast<std::size_t>(MyIndex)]; }
  Territory& At(int t) { return State.Territories[static_cast<std::size_t>(t)]; }
  bool Owns(int t) const {
    return State.Players[static_cast<std::size_t>(MyIndex)].Owns[static_cast<std::size_t>(t)];
  }
  // Occupied by somebody else.
  bool IsEnemy(int t) const;
};

struct TurnPlan {
  int Expansions = 1;
  int Attacks = 0;
};

// A bomb is researched on one turn in five, whatever the nuclear level.
void ResearchNuke(TurnContext& turn);

// No attacks in the first turn; small games expand faster.
TurnPlan DrawPlan(TurnContext& turn);

// Counts the owned territories, finds the strongest, and gives a factory to a player left without.
void Survey(TurnContext& turn);

// Free claims of unoccupied neighbours, scanned in drawn directions.
void ClaimFreeTerritories(TurnContext& turn, int expansions);

// Free growth: spread evenly without enemy borders, otherwise put where the enemies are.
void Reinforce(TurnContext& turn);

// Drops a waiting bomb on the first enemy territory of at least 20 troops.
void StrikeFirstTarget(TurnContext& turn);

enum class AttackPhaseEnd { TurnGoesOn, GameWon };

// Fights up to the given number of battles against weaker enemy neighbours.
AttackPhaseEnd Attack(TurnContext& turn, int attacks);

// Units added by growth stop at the 16-bit limit instead of wrapping.
void Grow(i16& count, int amount);

}  // namespace tarnovia::computer
