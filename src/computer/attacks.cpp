/*
 * Plays the computer's attacks for one turn. Attack repeats the same steps until its allowance is
 * spent or no target is worthwhile: ChooseTarget finds a battle, Fight carries it out on the game
 * state and ReportBattle adds the outcome to the turn's report text. Each choice sees the map as
 * the battles before it left it. The return value tells the caller whether the game was won on the
 * way.
 */
#include <optional>

#include "actions/battle.h"
#include "computer/turn_phases.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia::computer {
namespace {

struct Target {
  int from;
  int to;
};

// Only a clear margin is worth a battle: attacking strength, less two, must beat defending
// strength plus two.
bool WorthAttacking(const Territory& from, const Territory& to) {
  // Tanks count two in attack and three in defence. 10 troops and 2 tanks give 12; against 5
  // troops and 1 tank, which give 10, they attack, but a second defending tank makes it 13 and
  // they stay.
  return (from.Tanks * 2 + from.Troops) - 2 > (to.Tanks * 3 + to.Troops) + 2;
}

// Every attack looks again from the first territory on.
std::optional<Target> ChooseTarget(TurnContext& turn) {
  for (int t = 0; t < TerritoryCount; ++t) {
    if (!turn.Owns(t) || turn.At(t).Troops <= 3) continue;
    for (i16 n : turn.At(t).Neighbors) {
      // The index test comes first because a neighbour slot need not hold a territory. The first
      // match is taken, not the best one.
      if (IsTerritoryIndex(n) && turn.IsEnemy(n) && WorthAttacking(turn.At(t), turn.At(n))) {
        return Target{t, n};
      }
    }
  }
  return std::nullopt;
}

std::string LossLine(const std::string& attacker, const BattleResult& r) {
  return Fill(
      Tr("tarnovia::Computer", "%1 lost %2/%3 troops/tanks, and defender lost %4/%5 troops/tanks."),
      attacker, Num(r.AttackerLost.Troops), Num(r.AttackerLost.Tanks), Num(r.DefenderLost.Troops),
      Num(r.DefenderLost.Tanks));
}

void ReportBattle(TurnContext& turn, const Territory& target, const BattleResult& r) {
  const Player& defender = turn.State.Players[static_cast<std::size_t>(r.Defender)];
  turn.Body += LineBreak;
  turn.Body += Fill(r.Won ? Tr("tarnovia::Computer", "Attack on %1, %2, was successful.")
                          : Tr("tarnovia::Computer", "Attack on %1, %2, was held off."),
                    TerritoryName(target), defender.Name) +
               LineBreak;
  turn.Body += LossLine(turn.Me().Name, r) + LineBreak;
  if (r.DefenderEliminated) turn.Body += DeadLine(r.Defender) + LineBreak;
}

// The whole force goes; two fresh troops keep the source, without coming off the total.
BattleResult Fight(TurnContext& turn, Target target) {
  Territory& source = turn.At(target.from);
  // The force is copied before the source is overwritten below.
  const Forces force{source.Troops, source.Tanks};
  source.Troops = 2;
  source.Tanks = 0;
  return FightBattle(turn.State, turn.RandomSource, turn.MyIndex, target.to, force);
}

}  // namespace

AttackPhaseEnd Attack(TurnContext& turn, int attacks) {
  for (; attacks >= 1; --attacks) {
    const std::optional<Target> target = ChooseTarget(turn);
    if (!target) break;
    const BattleResult result = Fight(turn, *target);
    ReportBattle(turn, turn.At(target->to), result);
    // A lost battle uses up one of the attacks too.
    if (!result.Won) continue;
    ++turn.Owned;
    // The game is won when one player is left: with five players, at four eliminated.
    if (result.DefenderEliminated && turn.State.EliminatedCount == turn.State.PlayerCount - 1) {
      return AttackPhaseEnd::GameWon;
    }
  }
  return AttackPhaseEnd::TurnGoesOn;
}

}  // namespace tarnovia::computer
