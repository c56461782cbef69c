#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/random.h"
#include "support/game_fixture.h"

namespace tarnovia::testing {

// A game whose players past the first `humans` are computers, all past their first turn.
inline GameState ComputerGame(int players, int humans = 0) {
  GameState s = NewGame(players);
  for (int i = humans; i < players; ++i) {
    Player& p = s.Players[static_cast<std::size_t>(i)];
    p.IsComputer = true;
    p.Name = "CompPlayer" + std::to_string(i + 1);
  }
  for (int i = 0; i < players; ++i) s.Players[static_cast<std::size_t>(i)].FirstTurn = false;
  return s;
}

// A random source that answers the given draws in order. -1 stands for the highest value of a
// draw, whatever its range.
inline ScriptedRandom Script(const std::vector<int>& draws) {
  ScriptedRandom random;
  for (int d : draws) random.Push(d);
  return random;
}

// Splits a report body at its line breaks.
inline std::vector<std::string> Lines(const std::string& body) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : body) {
    if (c == '\r') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace tarnovia::testing
