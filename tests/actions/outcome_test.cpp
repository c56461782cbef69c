/*
 * Pins down which screen calls an action's outcome causes, and in what order. Outcomes are built
 * by hand, played through ShowOnView onto a view that writes each overridden call into a list, and
 * the whole list is compared, so an extra, missing or swapped call fails. Sound comes before the
 * redraw, and the redraw before a report, line or announcement.
 */
#include "actions/outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnovia {
namespace {

// Notes every call in the order the screen gets it.
class OrderView : public NullView {
 public:
  void RefreshMap() override { calls.push_back("map"); }
  void ShowReport(const Report& report) override { calls.push_back("report " + report.Title); }
  void Announce(const std::string& text) override { calls.push_back("announce " + text); }
  void PlaySound(const std::string& clip) override { calls.push_back("sound " + clip); }
  // Heading and body are kept apart by a bar, so the test also sees which of the two fields the
  // text landed in.
  void TellInDialog(const Report& line) override {
    calls.push_back("line " + line.Title + ": " + line.Heading + "|" + line.Body);
  }

  std::vector<std::string> calls;
};

TEST(Outcome, AMadeActionSoundsThenRedrawsThenReports) {
  // The flag asks for a redraw of the map: rows made with true expect a "map" call, those with
  // false do not.
  Outcome battle = Outcome::Made(true);
  battle.Sound = "GUN";
  battle.Details = Report{"Tarnovia - Battle Results", "", "", std::nullopt};
  Outcome move = Outcome::Made(true, "Move to Peru was successful.");
  // Having a LineTitle is what sends the text to the view. The same upgrade text without one, in
  // the third row, causes no call at all.
  move.LineTitle = "Tarnovia - Transport";
  // The trailing break is part of the text, but the line given to the view must arrive without it.
  Outcome upgrade = Outcome::Made(false, "Level 1 Economy upgrade complete.\r");
  upgrade.LineTitle = "Tarnovia - Upgrade";
  Outcome lastSale = Outcome::Made(true);
  lastSale.Announcement = "All players are dead, no one wins...";
  struct Case {
    Outcome outcome;
    std::vector<std::string> calls;
    const char* why;
  };
  const Case cases[] = {
      {battle, {"sound GUN", "map", "report Tarnovia - Battle Results"}, "the whole sequence"},
      {lastSale, {"map", "announce All players are dead, no one wins..."}, "no report to show"},
      {Outcome::Made(false, "Level 1 Economy upgrade complete.\r"), {}, "the dialog shows it"},
      {move, {"map", "line Tarnovia - Transport: Move to Peru was successful.|"}, "a move's line"},
      {upgrade,
       {"line Tarnovia - Upgrade: Level 1 Economy upgrade complete.|"},
       "without its break"},
      {Outcome::Refuse("You cannot move negative tanks."), {}, "a refusal is the dialog's"},
      {Outcome::JustBeep(), {}, "so is the beep"},
      {Outcome::Nothing(), {}, "nothing to do"},
  };
  for (const Case& c : cases) {
    // A new view for each row, so that its list starts empty.
    OrderView view;
    ShowOnView(view, c.outcome);
    EXPECT_EQ(view.calls, c.calls) << c.why;
  }
}

}  // namespace
}  // namespace tarnovia
