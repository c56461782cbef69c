#pragma once

#include "game/game_state.h"
#include "game/random.h"

namespace tarnovia {

// Troops and tanks taken together: a committed force, the survivors or the losses of a side.
struct Forces {
  i16 Troops = 0;
  i16 Tanks = 0;

  bool operator==(const Forces&) const = default;
};

// What a battle came to. The callers word the report; nothing here is text.
struct BattleResult {
  int Defender = NoOwner;           // owner of the target when the battle began
  bool Won = false;                 // the target fell and the survivors now stand in it
  bool DefenderEliminated = false;  // that conquest took the defender's last territory
  Forces Survivors;                 // what is left of the attacking force
  Forces AttackerLost;
  Forces DefenderLost;

  bool operator==(const BattleResult&) const = default;
};

// The defender's advantage: warfare levels against each other, two more behind a defense.
// The attacker takes an exchange's hit with chance (6 + edge) / (12 + edge).
int BattleEdge(const GameState& state, int attacker, int target);

// Fights a battle of `attacker` against the occupied territory `target` with `force`, which
// must already have left its source (each side's troops and tanks elsewhere are the caller's).
// Exchanges run until one side has nothing left, one draw Int(12 + edge) each: above 5 the
// attacker is hit, else the defender. Troops absorb a side's hits before its tanks, and a tank is
// lost on every third hit that reaches the tanks. Losses come off the target and off both
// players' totals. A won battle destroys the target's factory and defense, hands it to the
// attacker with the survivors in it and checks the defender for elimination.
// Neither reseeds nor refreshes anything: those are the caller's.
BattleResult FightBattle(GameState& state, Random& random, int attacker, int target, Forces force);

}  // namespace tarnovia
