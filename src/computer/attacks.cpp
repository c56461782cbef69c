#include <optional>

#include "actions/battle.h"
#include "computer/turn_phases.h"
#include "game/numbers.h"

namespace tarnovia::computer {
namespace {

struct Target {
  int from;
  int to;
};

// Only a clear margin is worth a battle: attacking strength, less two, must beat defending
// strength plus two.
bool WorthAttacking(const Territory& from, const Territory& to) {
  return (from.Tanks * 2 + from.Troops) - 2 > (to.Tanks * 3 + to.Troops) + 2;
}

// Every attack looks again from the first territory on.
std::optional<Target> ChooseTarget(TurnContext& turn) {
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!turn.Owns(t) || turn.At(t).Troops <= 3) continue;
    for (i16 n : turn.At(t).Neighbors) {
      if (IsTerritoryIndex(n) && turn.IsEnemy(n) && WorthAttacking(turn.At(t), turn.At(n))) {
        return Target{t, n};
      }
    }
  }
  return std::nullopt;
}

std::string LossLine(const std::string& attacker, const BattleResult& r) {
  return attacker + " lost " + Num(r.AttackerLost.Troops) + "/" + Num(r.AttackerLost.Tanks) +
         " troops/tanks, and defender lost " + Num(r.DefenderLost.Troops) + "/" +
         Num(r.DefenderLost.Tanks) + " troops/tanks.";
}

void ReportBattle(TurnContext& turn, const Territory& target, const BattleResult& r) {
  const Player& defender = turn.state.Players[static_cast<std::size_t>(r.Defender)];
  turn.body += LineBreak;
  turn.body += "Attack on " + target.Name + ", " + defender.Name +
               (r.Won ? ", was successful." : ", was held off.") + LineBreak;
  turn.body += LossLine(turn.Me().Name, r) + LineBreak;
  if (r.DefenderEliminated) turn.body += PlayerLabel(r.Defender) + " is now dead." + LineBreak;
}

// The whole force goes; two fresh troops keep the source, without coming off the total.
BattleResult Fight(TurnContext& turn, Target target) {
  Territory& source = turn.At(target.from);
  const Forces force{source.Troops, source.Tanks};
  source.Troops = 2;
  source.Tanks = 0;
  return FightBattle(turn.state, turn.random, turn.me, target.to, force);
}

}  // namespace

AttackPhaseEnd Attack(TurnContext& turn, int attacks) {
  for (; attacks >= 1; --attacks) {
    const std::optional<Target> target = ChooseTarget(turn);
    if (!target) break;
    const BattleResult result = Fight(turn, *target);
    ReportBattle(turn, turn.At(target->to), result);
    if (!result.Won) continue;
    ++turn.owned;
    if (result.DefenderEliminated && turn.state.EliminatedCount == turn.state.PlayerCount - 1) {
      return AttackPhaseEnd::GameWon;
    }
  }
  return AttackPhaseEnd::TurnGoesOn;
}

}  // namespace tarnovia::computer
