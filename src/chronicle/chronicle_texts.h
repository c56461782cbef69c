#pragma once

#include <string>

#include "chronicle/chronicle.h"

namespace tarnovia {

// The chronicle's own texts, in one place for the catalogue.
std::string StoryNotAvailableText();
std::string KindName(ReportKind kind);
std::string RoundHeading(int round);
// Told when the game itself was saved but its story could not be written beside it.
std::string ChronicleNotSavedMessage(const std::string& fileName, const std::string& why);

// The main map's key for the chronicle (lower case; the capital works too).
inline constexpr char ChronicleKey = 'h';

}  // namespace tarnovia
