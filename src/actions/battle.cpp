/*
 * Resolves a battle hit by hit and changes the game state as it goes. A Side holds references, so
 * one hit shows at once in the unit counts, the owner's totals and the tally of losses. The
 * defender fights with the target territory's own counts, the attacker with the survivors in the
 * result, which Conquer puts into the territory only after a win.
 */
#include "actions/battle.h"

#include "game/numbers.h"
#include "game/rule_checks.h"

namespace tarnovia {
namespace {

// One side's units in the fight and the tank hits it has taken since it last lost a tank.
struct Side {
  i16& troops;
  i16& tanks;
  Player& owner;
  Forces& lost;
  int tankHits = 0;

  bool Empty() const { return troops <= 0 && tanks <= 0; }

  void TakeHit() {
    if (troops > 0) {
      --troops;
      owner.Troops = Saturate16(owner.Troops - 1);
      ++lost.Troops;
      return;
    }
    // Hits carry over between exchanges: seven hits on three tanks destroy two and leave one hit
    // counted.
    if (++tankHits < 3) return;
    tankHits = 0;
    --tanks;
    owner.Tanks = Saturate16(owner.Tanks - 1);
    ++lost.Tanks;
  }
};

void Conquer(GameState& state, int attacker, int target, int defender, Forces survivors) {
  Territory& t = state.Territories[static_cast<std::size_t>(target)];
  if (t.HasFactory) {
    t.HasFactory = false;
    Player& loser = state.Players[static_cast<std::size_t>(defender)];
    loser.Factories = Saturate16(loser.Factories - 1);
  }
  t.HasDefense = false;
  TakeOwnership(state, target, attacker);
  t.Troops = survivors.Troops;
  t.Tanks = survivors.Tanks;
}

}  // namespace

// With the defender at level 3 behind a defense and the attacker at level 1, the edge is 3 - 1 + 2
// = 4.
int BattleEdge(const GameState& state, int attacker, int target) {
  const Territory& t = state.Territories[static_cast<std::size_t>(target)];
  const Player& defender = state.Players[static_cast<std::size_t>(t.Owner)];
  const Player& me = state.Players[static_cast<std::size_t>(attacker)];
  return defender.WarfareLevel - me.WarfareLevel + (t.HasDefense ? 2 : 0);
}

BattleResult FightBattle(GameState& state, Random& random, int attacker, int target, Forces force) {
  Territory& t = state.Territories[static_cast<std::size_t>(target)];
  BattleResult result;
  // Kept now, because Conquer changes the owner and the elimination check still needs the old one.
  result.Defender = t.Owner;
  result.Survivors = force;
  const int draws = 12 + BattleEdge(state, attacker, target);

  Side att{result.Survivors.Troops, result.Survivors.Tanks,
           state.Players[static_cast<std::size_t>(attacker)], result.AttackerLost};
  Side def{t.Troops, t.Tanks, state.Players[static_cast<std::size_t>(result.Defender)],
           result.DefenderLost};
  // Every exchange takes a troop or a third of a tank from one side, so this ends.
  while (!att.Empty() && !def.Empty()) {
    if (random.Int(draws) > 5) {
      att.TakeHit();
    } else {
      def.TakeHit();
    }
  }
  // Only the attacker is tested, so an empty force loses even against an empty target, while any
  // force takes an empty target without a draw.
  result.Won = !att.Empty();
  if (result.Won) {
    Conquer(state, attacker, target, result.Defender, result.Survivors);
    result.DefenderEliminated = CheckEliminated(state, result.Defender);
  }
  return result;
}

}  // namespace tarnovia
