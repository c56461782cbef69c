#pragma once

#include <optional>
#include <string>

#include "game/game_view.h"

namespace tarnovia {

// What a player's action from a dialog came to. The rule only fills it in; whoever called it
// puts it on screen with ShowOnView, so every action touches the map the same way and only after
// its last change.
struct Outcome {
  enum class Kind {
    Beep,     // the command has nothing left this turn (moves, attacks, bomb): only the beep
    Refused,  // Text is the message; nothing changed
    Idle,     // nothing to do (a track already at its top level); nothing changed
    Done,     // the action was made; the fields below say what to show
  };
  Kind Result = Kind::Refused;
  // Refused: the message. Done: the dialog's next line (the transport's moves left, the
  // upgrade's result), empty when the dialog closes.
  std::string Text;
  // The report window over the map.
  std::optional<Report> Details;
  // A message in place of the report, when the action ended the game with nobody left.
  std::optional<std::string> Announcement;
  bool MapChanged = false;
  // The title of the dialog whose line (Text) tells of the action made, for the chronicle; empty
  // when the line says nothing worth keeping.
  std::string LineTitle;
  // The clip that goes with it; empty for none.
  std::string Sound;

  bool IsDone() const { return Result == Kind::Done; }
  // The refusal's message, none when the action was not refused.
  std::optional<std::string> Refusal() const {
    return Result == Kind::Refused ? std::optional<std::string>(Text) : std::nullopt;
  }
  bool operator==(const Outcome&) const = default;

  static Outcome Refuse(std::string text) { return Of(Kind::Refused, std::move(text)); }
  static Outcome JustBeep() { return Of(Kind::Beep); }
  static Outcome Nothing() { return Of(Kind::Idle); }
  // A made action; its report and sound, if any, are filled in after.
  static Outcome Made(bool mapChanged, std::string text = {}) {
    Outcome made = Of(Kind::Done, std::move(text));
    made.MapChanged = mapChanged;
    return made;
  }

 private:
  static Outcome Of(Kind kind, std::string text = {}) {
    Outcome o;
    o.Result = kind;
    o.Text = std::move(text);
    return o;
  }
};

// A plain outcome as an action's own outcome type, whose extras stay empty.
template <typename Extended>
Extended Extend(Outcome outcome) {
  Extended extended;
  static_cast<Outcome&>(extended) = std::move(outcome);
  return extended;
}

// What an action reads from its entry boxes before it changes anything: the value, or the
// message that refuses the entries.
template <typename T>
struct Checked {
  T Value{};
  std::optional<std::string> Refusal;

  static Checked Refuse(std::string text) {
    Checked refused;
    refused.Refusal.emplace(std::move(text));
    return refused;
  }
};

// A dialog's status line for one of its commands, and whether that command works now.
struct CommandStatus {
  std::string Text;
  bool Usable = false;

  bool operator==(const CommandStatus&) const = default;
};

// The sentences for two, one and none left of a turn's moves or attacks, in the catalogue's
// context.
struct LeftTexts {
  const char* Context;
  const char* Two;
  const char* One;
  const char* None;
};

// What is left of a turn's two moves or attacks, as the dialogs say it: "You have 1 move left
// this turn." A count other than 1 or 2 shows as none left.
CommandStatus LeftThisTurn(int left, const LeftTexts& texts);

// Plays a made action out on the map: its sound, the redrawn map, then the report or the
// announcement. Refusals show nothing here; they are the dialog's message.
void ShowOnView(GameView& view, const Outcome& outcome);

}  // namespace tarnovia
