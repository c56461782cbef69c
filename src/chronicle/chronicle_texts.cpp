/*
 * Supplies the chronicle's own wording, passed through Tr under one context, for the log and the
 * window's filter box.
 */
#include "chronicle/chronicle_texts.h"

#include "game/texts.h"

namespace tarnovia {

std::string StoryNotAvailableText() {
  return Tr("tarnovia::Chronicle",
            "The earlier story of this game is not available; the chronicle starts here.");
}

std::string KindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Upkeep:
      return Tr("tarnovia::Chronicle", "Upkeep");
    case ReportKind::Trade:
      return Tr("tarnovia::Chronicle", "Purchases and sales");
    case ReportKind::Move:
      return Tr("tarnovia::Chronicle", "Moves");
    case ReportKind::Battle:
      return Tr("tarnovia::Chronicle", "Battles and strikes");
    case ReportKind::Computer:
      return Tr("tarnovia::Chronicle", "Computer turns");
    // Leaves the switch for the common return, which also catches a value outside the list.
    // Without a default, compilers can warn when a new kind has no name.
    case ReportKind::Other:
      break;
  }
  return Tr("tarnovia::Chronicle", "Other");
}

std::string RoundHeading(int round) {
  return Fill(Tr("tarnovia::Chronicle", "Round %1"), std::to_string(round));
}

}  // namespace tarnovia
