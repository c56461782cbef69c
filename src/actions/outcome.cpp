#include "actions/outcome.h"

#include "game/numbers.h"

namespace tarnovia {

CommandStatus LeftThisTurn(int left, const char* one, const char* many) {
  const int shown = left == 1 || left == 2 ? left : 0;
  return {"You have " + Num(shown) + " " + (shown == 1 ? one : many) + " left this turn.",
          shown > 0};
}

void ShowOnView(GameView& view, const Outcome& outcome) {
  if (!outcome.IsDone()) return;
  if (!outcome.Sound.empty()) view.PlaySound(outcome.Sound);
  if (outcome.MapChanged) view.RefreshMap();
  if (outcome.Announcement) {
    view.Announce(*outcome.Announcement);
  } else if (outcome.Details) {
    view.ShowReport(*outcome.Details);
  }
}

}  // namespace tarnovia
