#include "actions/outcome.h"

namespace tarnovia {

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
