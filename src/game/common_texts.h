#pragma once

#include <string>

#include "game/game_state.h"

namespace tarnovia {

// Texts more than one screen shows.

// A territory's name in the player's language.
std::string TerritoryName(const Territory& territory);

// The lines of a battle or strike report that count the losses.
std::string LossLines(int troops, int tanks);

// "Player 2 is now dead."
std::string DeadLine(int player);

// The player lost the last units by their own doing.
std::string KilledYourselfLine();

// The second line of a refused purchase, sale or building.
std::string NoTransactionLine();

// The heading of the buy and sell reports.
std::string DealHeading();

}  // namespace tarnovia
