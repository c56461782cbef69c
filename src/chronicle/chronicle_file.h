#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chronicle/chronicle.h"

namespace tarnovia {

// A 300-round game of five players is about a megabyte; a file far bigger is not a chronicle.
inline constexpr std::size_t MaxChronicleBytes = 16 * 1024 * 1024;

// Ties a chronicle to the exact saved game it was written with.
std::uint64_t SavedGameFingerprint(std::string_view savedGame);

// The chronicle's file: plain text lines, the reports' texts escaped on one line each.
std::string WriteChronicle(const Chronicle& chronicle, std::uint64_t fingerprint);

// The story in the file when it is whole, belongs to the saved game with this fingerprint and
// fits a game of `players`; nothing otherwise.
std::optional<Chronicle> ReadChronicle(std::string_view text, std::uint64_t fingerprint,
                                       int players);

}  // namespace tarnovia
