#pragma once

#include <string>

#include "game/game_state.h"

namespace tarnovia {

// Everything the status window shows about the current player.
struct StatusTexts {
  std::string Title;
  std::string Name;
  std::string Money;
  std::string Oil;
  std::string Troops;
  std::string Tanks;
  std::string Factories;
  std::string Debt;
  std::string Economy;
  std::string Warfare;
  std::string Nuclear;
  std::string AttacksMoves;
  std::string Upkeep;
  int Player = 0;  // whose colour picture is shown
};

// The player's rough gain per turn. It rates a territory higher than the income of the turn
// start does and leaves out tanks, oil and research: only a guide for the player.
int EstimatedGainPerTurn(const GameState& state);

StatusTexts StatusOf(const GameState& state);

}  // namespace tarnovia
