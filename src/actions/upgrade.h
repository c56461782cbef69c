#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace tarnovia {

enum class UpgradeTrack { Economy, Warfare, Nuclear };
inline constexpr int UpgradeTrackCount = 3;
inline constexpr i16 TopUpgradeLevel = 3;

// What the upgrade dialog shows, rewritten after every purchase.
struct UpgradeTexts {
  // The result of the last purchase (if any) followed by the money line.
  std::string Top;
  // Level and next price of each track, in track order.
  std::array<std::string, UpgradeTrackCount> Tracks;
  // A track at the top level has nothing left to buy.
  std::array<bool, UpgradeTrackCount> CanUpgrade{};
};

// The dialog's texts for the current player; `resultLine` is what the top label holds before
// the money line is added (empty when the dialog opens).
UpgradeTexts Update(const GameState& state, std::string_view resultLine);

// A purchase of the upgrade dialog: refused (nothing changed), made (the result line ends in a
// line break, ready for the money line), or nothing at all (a track already at the top).
struct UpgradeResult {
  std::optional<std::string> Refusal;
  std::string ResultLine;

  bool Made() const { return !Refusal && !ResultLine.empty(); }
};

// Buys the next level of a track for the current player.
UpgradeResult BuyUpgrade(GameState& state, UpgradeTrack track);

// Builds a factory / a defense in the territory typed in the box.
UpgradeResult Fact(GameState& state, std::string_view territory);
UpgradeResult Def(GameState& state, std::string_view territory);

}  // namespace tarnovia
