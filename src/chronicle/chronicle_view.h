#pragma once

#include "chronicle/chronicle.h"
#include "game/game_state.h"
#include "game/game_view.h"

namespace tarnovia {

// Stands between the rules and the screen: everything is passed on unchanged, and every report
// shown and every change of turn is written into the chronicle on the way.
class ChronicleView : public GameView {
 public:
  ChronicleView(Chronicle& chronicle, const GameState& state, GameView& inner)
      : chronicle_(chronicle), state_(state), inner_(&inner) {}

  void SetInner(GameView& inner) { inner_ = &inner; }
  GameView& inner() const { return *inner_; }

  void SetCommandsEnabled(CommandSet commands) override;
  void SetMainTitle(const std::string& title) override;
  void ShowGameOver() override;
  void RefreshMap() override;
  void ShowReport(const Report& report) override;
  void CloseReport() override;
  void Announce(const std::string& text) override;
  void PlaySound(const std::string& clip) override;
  void HumanTurnReady() override;
  void TellInDialog(const Report& line) override;

 private:
  Chronicle& chronicle_;
  const GameState& state_;
  GameView* inner_;
};

}  // namespace tarnovia
