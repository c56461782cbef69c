#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace tarnovia {

// A real saved game is a few kilobytes; a file far bigger is not one.
inline constexpr std::size_t MaxSavedGameBytes = std::size_t{64} * 1024;

// Lines in the saved game of a game of the given number of players.
constexpr int SavedGameLines(int players) {
  return 255 + 58 * players;
}

// The text of a saved game: one value per line, every line ended by CR LF.
std::string WriteSavedGame(const GameState& state);

struct SavedGameRead {
  std::optional<GameState> Game;  // a fresh world carrying the file's values
  std::string Problem;            // what is wrong with the file, when there is no game
};

// Reads a saved game into a fresh world and checks it. The fixed world never comes from the file.
SavedGameRead ReadSavedGame(std::string_view text);

// Takes a saved game into the running game, which resumes where it was saved. A damaged file
// gives the message naming it, and the game stays exactly as it was.
std::optional<std::string> LoadSavedGame(GameState& state, std::string_view fileName,
                                         std::string_view text);

}  // namespace tarnovia
