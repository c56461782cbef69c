#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarnovia {

// The eight commands of the main map's command bar, in bar order.
enum class Command : std::uint8_t { Buy, Sell, Transport, Attack, Upgrade, Status, EndTurn, Save };
inline constexpr int CommandCount = 8;

// A set of commands, one bit per command.
class CommandSet {
 public:
  constexpr CommandSet() = default;
  static constexpr CommandSet All() { return CommandSet(0xFF); }
  static constexpr CommandSet None() { return CommandSet(0); }
  static constexpr CommandSet Only(Command c) { return CommandSet(Bit(c)); }

  constexpr bool Has(Command c) const { return (bits_ & Bit(c)) != 0; }
  constexpr CommandSet With(Command c) const { return CommandSet(bits_ | Bit(c)); }
  constexpr CommandSet Without(Command c) const {
    return CommandSet(static_cast<std::uint8_t>(bits_ & ~Bit(c)));
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool operator==(const CommandSet&) const = default;

 private:
  constexpr explicit CommandSet(std::uint8_t bits) : bits_(bits) {}
  static constexpr std::uint8_t Bit(Command c) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(c));
  }
  std::uint8_t bits_ = 0;
};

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
