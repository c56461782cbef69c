#pragma once

#include <array>
#include <string>

#include "actions/upgrade.h"
#include "screens/game_window.h"

class QLabel;
class QLineEdit;

namespace tarnovia {

// frmUpgrade: the three upgrade tracks, factories and defenses; open for several purchases.
class UpgradeDialog : public GameWindow {
  Q_OBJECT
 public:
  UpgradeDialog(GameSession& session, QWidget* parent);

 public slots:
  // Rewrites the money line, the tracks and their buttons from the game.
  void Update();
  // Buys the next level of a track.
  void Upgrade(tarnovia::UpgradeTrack track);
  // Builds a factory / a defense in the territory typed in its box.
  void Fact();
  void Def();

 private:
  // The result line of a made purchase goes above the money line.
  void Show(const Outcome& outcome);

  QLabel* topLine_;
  std::array<QLabel*, UpgradeTrackCount> trackLines_{};
  std::array<LabelButton*, UpgradeTrackCount> trackButtons_{};
  QLineEdit* factoryBox_;
  QLineEdit* defenseBox_;
  // The result of the last purchase of this opening, shown above the money line.
  std::string lastResult_;
};

}  // namespace tarnovia
