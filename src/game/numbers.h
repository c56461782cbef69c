#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace tarnovia {

// The line break inside the game's messages and labels.
inline constexpr char LineBreak = '\r';

// Reads an entry box as a number: blanks around it, an optional sign, digits with an optional
// fraction (".5" too). Anything else, the empty text included, is not a number.
std::optional<double> ParseNumber(std::string_view text);

// An entry box as a number, where an empty (or blank) box counts as 0.
std::optional<double> EntryOrZero(std::string_view text);
// A typed territory number (1..42) as an index: the nearest whole number to the number minus
// one, halves to even; nothing when it is not a number. The range is the caller's to check.
std::optional<int> TerritoryEntryIndex(std::string_view text);

// Integer part toward minus infinity (-0.5 gives -1).
std::optional<int> FloorToInt(double value);
// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::optional<int> RoundToInt(double value);

// The one checked way into a 16-bit field: nothing when the value does not fit.
std::optional<i16> Store16(long long value);
// For growth nobody asked for: clamps to the 16-bit range.
i16 Saturate16(long long value);

inline bool Fits16(long long value) {
  return value >= -32768 && value <= 32767;
}

// Plain decimal, minus sign when negative, no padding.
std::string Num(long long value);

// Blanks trimmed from both ends.
std::string_view Trim(std::string_view text);

}  // namespace tarnovia
