#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/texts.h"

namespace tarnovia {

// The commands of the main map's command bar, in bar order. `Count` stays last: the set below,
// the bar and the session's window table are all sized by it.
enum class Command : std::uint8_t {
  Buy,
  Sell,
  Transport,
  Attack,
  Upgrade,
  Status,
  EndTurn,
  Save,
  Count
};
inline constexpr int CommandCount = static_cast<int>(Command::Count);

// A set of commands, one bit per command.
class CommandSet {
 public:
  using Bits = std::bitset<CommandCount>;

  CommandSet() = default;
  static CommandSet All() { return CommandSet(Bits().set()); }
  static CommandSet None() { return CommandSet(Bits()); }
  static CommandSet Only(Command c) { return None().With(c); }

  bool Has(Command c) const { return bits_.test(Index(c)); }
  CommandSet With(Command c) const { return CommandSet(Bits(bits_).set(Index(c))); }
  CommandSet Without(Command c) const { return CommandSet(Bits(bits_).reset(Index(c))); }
  bool Empty() const { return bits_.none(); }
  bool operator==(const CommandSet&) const = default;

 private:
  explicit CommandSet(Bits bits) : bits_(bits) {}
  static std::size_t Index(Command c) { return static_cast<std::size_t>(c); }
  Bits bits_;
};

// The main map's caption while a player is to move, and once someone has won.
inline std::string TurnTitle(const std::string& playerName) {
  return Fill(Tr("tarnovia::Turn", "Tarnovia - %1's turn"), playerName);
}
inline std::string WinnerTitle(const std::string& playerName) {
  return Fill(Tr("tarnovia::Turn", "Tarnovia - %1 wins"), playerName);
}

// What the report window shows. Line breaks are the single character 13.
struct Report {
  std::string Title;
  std::string Heading;
  std::string Body;
  // The player whose colour picture is shown; none hides the picture.
  std::optional<int> Picture;

  bool operator==(const Report&) const = default;
};

// What the rules need the screen to do in the middle of their work; the main map implements it,
// tests give a recording fake.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual void SetCommandsEnabled(CommandSet commands) = 0;
  virtual void SetMainTitle(const std::string& title) = 0;
  virtual void ShowGameOver() = 0;
  virtual void RefreshMap() = 0;
  // Fills the report window and shows it over the map.
  virtual void ShowReport(const Report& report) = 0;
  // Closes the report window, if open, without running what its closing would do.
  virtual void CloseReport() = 0;
  // A modal message with an exclamation icon and an OK button.
  virtual void Announce(const std::string& text) = 0;
  virtual void PlaySound(const std::string& clip) = 0;
  // A human's turn is settled and shown, ready to be played: the moment the game keeps a copy.
  virtual void HumanTurnReady() {}
  // What a dialog's own line says of an action made (a move, an upgrade). The dialog shows it;
  // only the chronicle keeps it.
  virtual void TellInDialog(const Report& line) { (void)line; }
};

// A view that does nothing, for simulations and benchmarks.
class NullView : public GameView {
 public:
  void SetCommandsEnabled(CommandSet) override {}
  void SetMainTitle(const std::string&) override {}
  void ShowGameOver() override {}
  void RefreshMap() override {}
  void ShowReport(const Report&) override {}
  void CloseReport() override {}
  void Announce(const std::string&) override {}
  void PlaySound(const std::string&) override {}
};

}  // namespace tarnovia
