/*
 * Words the status line for a turn's remaining moves or attacks, and plays a made action on the
 * view in a fixed order: sound, map, window, then the dialog's line.
 */
#include "actions/outcome.h"

#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {

CommandStatus LeftThisTurn(int left, const LeftTexts& texts) {
  const int shown = left == 1 || left == 2 ? left : 0;
  const char* text = shown == 2 ? texts.Two : shown == 1 ? texts.One : texts.None;
  return {Tr(texts.Context, text), shown > 0};
}

void ShowOnView(GameView& view, const Outcome& outcome) {
  if (!outcome.IsDone()) return;
  if (!outcome.Sound.empty()) view.PlaySound(outcome.Sound);
  if (outcome.MapChanged) view.RefreshMap();
  // An announcement takes the report's place, so Details is ignored when both are set.
  if (outcome.Announcement) {
    view.Announce(*outcome.Announcement);
  } else if (outcome.Details) {
    view.ShowReport(*outcome.Details);
  }
  if (!outcome.LineTitle.empty()) {
    std::string line = outcome.Text;
    while (!line.empty() && line.back() == LineBreak) line.pop_back();
    view.TellInDialog(Report{outcome.LineTitle, line, {}, std::nullopt});
  }
}

}  // namespace tarnovia
