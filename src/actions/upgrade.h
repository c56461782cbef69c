#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "actions/outcome.h"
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
UpgradeTexts DescribeUpgrades(const GameState& state, std::string_view resultLine);

// The purchases of the upgrade dialog. A made one's text is its result line, ending in a line
// break, ready for the money line; a track already at the top does nothing at all.

// Buys the next level of a track for the current player.
Outcome BuyUpgrade(GameState& state, UpgradeTrack track);

// Builds a factory / a defense in the territory typed in the box; the map shows it.
Outcome BuildFactory(GameState& state, std::string_view territory);
Outcome BuildDefense(GameState& state, std::string_view territory);

}  // namespace tarnovia
