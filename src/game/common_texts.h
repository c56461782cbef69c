#pragma once

#include <string>

#include "game/game_state.h"

namespace tarnovia {

// Texts more than one screen shows.

// The main map's caption while a player has the turn.
std::string TurnTitle(const Player& player);

// A territory's name in the player's language.
std::string TerritoryName(const Territory& territory);

}  // namespace tarnovia
