#include "chronicle/chronicle_texts.h"

namespace tarnovia {

std::string StoryNotAvailableText() {
  return "The earlier story of this game is not available; the chronicle starts here.";
}

std::string KindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Upkeep:
      return "Upkeep";
    case ReportKind::Trade:
      return "Purchases and sales";
    case ReportKind::Move:
      return "Moves";
    case ReportKind::Battle:
      return "Battles and strikes";
    case ReportKind::Computer:
      return "Computer turns";
    case ReportKind::Other:
      break;
  }
  return "Other";
}

std::string RoundHeading(int round) {
  return "Round " + std::to_string(round);
}

}  // namespace tarnovia
