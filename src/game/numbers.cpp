/*
 * Turns typed text into numbers and fits numbers into the game's narrow integers. Input that
 * cannot be used comes back as an empty optional, from ParseNumber through the rounding helpers to
 * Store16, while Saturate16 clamps instead.
 */
#include "game/numbers.h"

#include <cmath>
#include <limits>

namespace tarnovia {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Casting a double outside the int range is undefined, so infinity, NaN and values out of range
// are ruled out first.
std::optional<int> ToInt(double whole) {
  if (!std::isfinite(whole)) return std::nullopt;
  if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0.0;
  bool anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10.0 + (text[i] - '0');
    anyDigit = true;
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10.0;
      anyDigit = true;
    }
  }
  // Leftover characters refuse the whole text, so "1e5" and "1,5" fail; a lone "." fails for lack
  // of a digit.
  if (!anyDigit || i != text.size()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> EntryOrZero(std::string_view text) {
  if (Trim(text).empty()) return 0.0;
  return ParseNumber(text);
}

std::optional<int> TerritoryEntryIndex(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  // "2.5" gives 1.5 and rounds to index 2; "0" gives -1, which is still returned.
  const std::optional<int> index = RoundToInt(*number - 1.0);
  if (!index || !Fits16(*index)) return std::nullopt;
  return index;
}

std::optional<int> FloorToInt(double value) {
  return ToInt(std::floor(value));
}

std::optional<int> RoundToInt(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double lower = std::floor(value);
  double diff = value - lower;
  double whole = lower;
  if (diff > 0.5) {
    whole = lower + 1.0;
  } else if (diff == 0.5) {
    // -2.5 has the odd lower neighbour -3, so it goes up to -2; -1.5 has the even -2 and stays
    // there.
    whole = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  }
  return ToInt(whole);
}

std::optional<i16> Store16(long long value) {
  if (!Fits16(value)) return std::nullopt;
  return static_cast<i16>(value);
}

// 40000 becomes 32767 here, where Store16 would return nothing.
i16 Saturate16(long long value) {
  if (value < -32768) return -32768;
  if (value > 32767) return 32767;
  return static_cast<i16>(value);
}

std::string Num(long long value) {
  return std::to_string(value);
}

}  // namespace tarnovia
