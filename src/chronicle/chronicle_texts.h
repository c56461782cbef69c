#pragma once

#include <string>

#include "chronicle/chronicle.h"

namespace tarnovia {

// The chronicle's own texts, in one place for the catalogue.
std::string StoryNotAvailableText();
std::string KindName(ReportKind kind);
std::string RoundHeading(int round);

}  // namespace tarnovia
