#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/texts.h"

namespace tarnovia {

inline constexpr const char* PromptPlayerCount =
    QT_TRANSLATE_NOOP("tarnovia::NewGame", "Select the number of players for the game:");
inline constexpr const char* PromptNames =
    QT_TRANSLATE_NOOP("tarnovia::NewGame", "Enter the players' names:");
inline constexpr const char* NeedHuman =
    QT_TRANSLATE_NOOP("tarnovia::NewGame", "You must have at least one human player.");

// "comp" or "computer" in any letter case makes a computer player, and so do the words of
// the player's language for them.
bool IsComputerName(const std::string& name);

struct NamesResult {
  bool Accepted = false;
  std::string Message;  // the window's message line when refused
  int EmptyRows = 0;    // one beep per empty row
};

// Writes the players' names and computer flags from the name boxes (one per player) and
// accepts them when no box is empty and at least one player is human.
NamesResult AcceptNames(GameState& state, const std::vector<std::string>& names);

}  // namespace tarnovia
