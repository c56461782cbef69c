#pragma once

#include <string>

#include "chronicle/chronicle.h"

namespace tarnovia {

// The chronicle's own texts, in one place for the catalogue.
std::string StoryNotAvailableText();
std::string KindName(ReportKind kind);
std::string RoundHeading(int round);

// The main map's key for the chronicle (lower case; the capital works too).
inline constexpr char ChronicleKey = 'h';

}  // namespace tarnovia
