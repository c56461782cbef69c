/*
 * Takes the place of the screen and keeps what the game asks of it, so that tests can check the
 * calls afterwards. Titles, reports, announcements and sounds pile up in order, while the command
 * set and the report flag hold just the latest state.
 */
#pragma once

#include <string>
#include <vector>

#include "game/game_view.h"

namespace tarnovia::testing {

// Remembers everything the rules asked the screen to do.
class RecordingView : public GameView {
 public:
  void SetCommandsEnabled(CommandSet commands) override {
    commands_ = commands;
    // Counts calls, not differences: setting the same commands twice adds two.
    ++commandChanges;
  }
  void SetMainTitle(const std::string& title) override { titles.push_back(title); }
  void ShowGameOver() override { gameOverShown = true; }
  void RefreshMap() override { ++refreshes; }
  void ShowReport(const Report& report) override {
    reports.push_back(report);
    reportOpen = true;
  }
  // The report stays in the list, so LastReport still works after closing.
  void CloseReport() override { reportOpen = false; }
  void Announce(const std::string& text) override { announcements.push_back(text); }
  void PlaySound(const std::string& clip) override { sounds.push_back(clip); }

  CommandSet Commands() const { return commands_; }
  // Needs at least one report, and the reference may dangle once another is added.
  const Report& LastReport() const { return reports.back(); }
  std::string LastTitle() const { return titles.empty() ? std::string() : titles.back(); }

  std::vector<std::string> titles;
  std::vector<Report> reports;
  std::vector<std::string> announcements;
  std::vector<std::string> sounds;
  int refreshes = 0;
  int commandChanges = 0;
  bool gameOverShown = false;
  bool reportOpen = false;

 private:
  CommandSet commands_ = CommandSet::None();
};

}  // namespace tarnovia::testing
