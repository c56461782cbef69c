#pragma once

#include <string>
#include <string_view>

#include "actions/battle.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "game/random.h"

namespace tarnovia {

// The attack window's attacks-left line and whether its "Attack" works.
struct AttackStatus {
  std::string Text;
  bool CanAttack = false;

  bool operator==(const AttackStatus&) const = default;
};

// "You have 2 attacks left this turn." and the like for the current player.
AttackStatus AttacksLeftStatus(const GameState& state);

struct AttackResult {
  enum class Kind {
    Beep,     // no attacks left: only the system beep
    Refused,  // Refusal is the message; nothing changed
    Fought,   // the battle was fought; the report is on screen and the window closes
  };
  Kind Outcome = Kind::Refused;
  std::string Refusal;
  Report BattleReport;
  BattleResult Battle;
};

// Sends troops and tanks of the current player from one territory against an enemy neighbour,
// from the texts of the four entry boxes as typed, and fights it out. After the battle a source
// left empty goes back to nobody, "GUN" sounds, the map is redrawn and the battle report shown.
AttackResult Attck(GameState& state, Random& random, GameView& view, std::string_view from,
                   std::string_view to, std::string_view troops, std::string_view tanks);

}  // namespace tarnovia
