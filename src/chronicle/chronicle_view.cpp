#include "chronicle/chronicle_view.h"

namespace tarnovia {

void ChronicleView::SetCommandsEnabled(CommandSet commands) {
  inner_->SetCommandsEnabled(commands);
}

// Every turn, the first of a game included, begins by naming its player in the title, after the
// turn has passed and before anything of it is played; a game's end names the winner.
void ChronicleView::SetMainTitle(const std::string& title) {
  if (state_.GameOver) {
    chronicle_.EndGame(state_);
  } else if (!chronicle_.Started() || chronicle_.Ended() ||
             chronicle_.LastPlayer() != state_.CurrentPlayer) {
    chronicle_.BeginTurn(state_);
  }
  inner_->SetMainTitle(title);
}

void ChronicleView::ShowGameOver() {
  inner_->ShowGameOver();
}

void ChronicleView::RefreshMap() {
  inner_->RefreshMap();
}

void ChronicleView::ShowReport(const Report& report) {
  chronicle_.RecordReport(state_, report);
  inner_->ShowReport(report);
}

void ChronicleView::CloseReport() {
  inner_->CloseReport();
}

void ChronicleView::Announce(const std::string& text) {
  inner_->Announce(text);
}

void ChronicleView::PlaySound(const std::string& clip) {
  inner_->PlaySound(clip);
}

void ChronicleView::HumanTurnReady() {
  inner_->HumanTurnReady();
}

void ChronicleView::TellInDialog(const Report& line) {
  chronicle_.RecordReport(state_, line);
  inner_->TellInDialog(line);
}

}  // namespace tarnovia
