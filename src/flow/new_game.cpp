#include "flow/new_game.h"

#include <algorithm>
#include <cctype>

#include "game/texts.h"

namespace tarnovia {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool IsComputerName(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "computer" || lower == "comp") return true;
  // The player's language has its own word and short form; the English ones work in any.
  //: The name that makes a player the computer, in small letters.
  const std::string word = Lower(Tr("tarnovia::NewGame", "computer"));
  //: The short form of the name that makes a player the computer, in small letters.
  const std::string shortWord = Lower(Tr("tarnovia::NewGame", "comp"));
  return lower == word || lower == shortWord;
}

NamesResult AcceptNames(GameState& state, const std::vector<std::string>& names) {
  NamesResult result;
  const int count = std::min<int>(state.PlayerCount, static_cast<int>(names.size()));
  for (int i = 0; i < count; ++i) {
    if (names[static_cast<std::size_t>(i)].empty()) {
      result.Message = Fill(Tr("tarnovia::NewGame", "Enter a name for %1."), PlayerLabel(i));
      ++result.EmptyRows;
    }
  }
  if (result.EmptyRows > 0 || count < state.PlayerCount) return result;

  int computers = 0;
  for (int i = 0; i < count; ++i) {
    Player& p = state.Players[static_cast<std::size_t>(i)];
    const std::string& name = names[static_cast<std::size_t>(i)];
    p.IsComputer = IsComputerName(name);
    p.Name = p.IsComputer ? "CompPlayer" + std::to_string(i + 1) : name;
    if (p.IsComputer) ++computers;
  }
  if (computers == state.PlayerCount) {
    result.Message = Tr("tarnovia::NewGame", NeedHuman);
    return result;
  }
  state.GameLoaded = false;
  result.Accepted = true;
  return result;
}

}  // namespace tarnovia
