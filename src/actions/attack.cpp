/*
 * Carries out an attack typed in by the current player. The entries are first checked against an
 * unchanged state and turned into orders; only then does the force leave its territory, the attack
 * count drop and the battle run. The battle's result is then put into words for the report, and
 * the source territory is looked at last, once the fighting is over.
 */
#include "actions/attack.h"

#include <optional>

#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/sound_cues.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// One text serves three refusals: an entry that gives no number, a move that is not legal, and a
// count that does not convert to an int.
std::string InvalidAttack() {
  return Tr("tarnovia::Attack", "You entered invalid attack data...") + LineBreak +
         Tr("tarnovia::Attack", "Check the validity of your attack and try again.");
}

// Territories are kept as indexes from 0, one below the number typed: "7" becomes 6.
struct Orders {
  int source = 0;
  int target = 0;
  Forces force;
};

// Every check of the entries, in the order the player hears about them.
Checked<Orders> Validate(const GameState& state, std::string_view from, std::string_view to,
                         std::string_view troopsText, std::string_view tanksText) {
  using Checks = Checked<Orders>;
  if (from.empty())
    return Checks::Refuse(
        Tr("tarnovia::Attack", "Enter a number 1-42 for the attacking territory."));
  if (to.empty())
    return Checks::Refuse(
        Tr("tarnovia::Attack", "Enter a number 1-42 for the defending territory."));
  const std::optional<double> troopsEntry = EntryOrZero(troopsText);
  const std::optional<double> tanksEntry = EntryOrZero(tanksText);
  if (!troopsEntry || !tanksEntry) return Checks::Refuse(InvalidAttack());
  if (*troopsEntry == 0.0 && *tanksEntry == 0.0)
    return Checks::Refuse(Tr("tarnovia::Attack", "Enter a number for either troops or tanks."));

  const std::optional<int> source = TerritoryEntryIndex(from);
  const std::optional<int> target = TerritoryEntryIndex(to);
  // The two optionals are tested first, so IsLegalMove is reached only when both hold an index.
  if (!source || !target || !IsLegalMove(state, true, *source, *target))
    return Checks::Refuse(InvalidAttack());
  const std::optional<int> troops = FloorToInt(*troopsEntry);
  const std::optional<int> tanks = FloorToInt(*tanksEntry);
  if (!troops || !tanks) return Checks::Refuse(InvalidAttack());

  const Territory& src = state.Territories[static_cast<std::size_t>(*source)];
  // Sending everything is allowed: with 200 troops, 200 passes and 201 is refused. Both upper
  // limits come before the negative checks, so -5 troops with 31 tanks out of 30 is refused for
  // the tanks.
  if (*troops > src.Troops)
    return Checks::Refuse(
        Tr("tarnovia::Attack", "You are attacking with more troops than you have."));
  if (*tanks > src.Tanks)
    return Checks::Refuse(
        Tr("tarnovia::Attack", "You are attacking with more tanks than you have."));
  if (*troops < 0)
    return Checks::Refuse(Tr("tarnovia::Attack", "You cannot attack with negative troops."));
  if (*tanks < 0)
    return Checks::Refuse(Tr("tarnovia::Attack", "You cannot attack with negative tanks."));
  // Both counts now lie between 0 and what the territory holds, so the casts to i16 lose nothing.
  return {{*source, *target, {static_cast<i16>(*troops), static_cast<i16>(*tanks)}}, std::nullopt};
}

// `heading` names the side: "Casualties for attacker (%1, %2):".
std::string Casualties(const char* heading, int player, const std::string& name, Forces lost) {
  // The heading arrives as a variable, which Qt's text extraction cannot see, so callers must mark
  // it with QT_TRANSLATE_NOOP.
  return Fill(Tr("tarnovia::Attack", heading), PlayerLabel(player), name) + LineBreak +
         LossLines(lost.Troops, lost.Tanks) + LineBreak + LineBreak;
}

// Must run while the attacker is still the current player. The defender comes from the battle
// result, not from the target's owner, which a won battle may already have changed.
Report BattleReport(const GameState& state, int target, const BattleResult& battle) {
  Report report;
  report.Title = Tr("tarnovia::Attack", "Tarnovia - Battle Results");
  report.Heading =
      battle.Won
          ? Fill(Tr("tarnovia::Attack", "The battle was successful... you now have control of %1."),
                 TerritoryName(state.Territories[static_cast<std::size_t>(target)]))
          : Tr("tarnovia::Attack",
               "The battle was unsuccessful... the enemy held off your attack.");
  const auto& players = state.Players;
  report.Body =
      Casualties(QT_TRANSLATE_NOOP("tarnovia::Attack", "Casualties for attacker (%1, %2):"),
                 state.CurrentPlayer, state.Current().Name, battle.AttackerLost) +
      Casualties(QT_TRANSLATE_NOOP("tarnovia::Attack", "Casualties for defender (%1, %2):"),
                 battle.Defender, players[static_cast<std::size_t>(battle.Defender)].Name,
                 battle.DefenderLost);
  if (battle.DefenderEliminated) report.Body += DeadLine(battle.Defender);
  return report;
}

}  // namespace

CommandStatus AttacksLeftStatus(const GameState& state) {
  // The texts are only marked here, not translated, so the static table is tied to no language;
  // the context goes with them for the lookup.
  static const LeftTexts Attacks{
      "tarnovia::Attack",
      QT_TRANSLATE_NOOP("tarnovia::Attack", "You have 2 attacks left this turn."),
      QT_TRANSLATE_NOOP("tarnovia::Attack", "You have 1 attack left this turn."),
      QT_TRANSLATE_NOOP("tarnovia::Attack", "You have 0 attacks left this turn.")};
  return LeftThisTurn(state.Current().AttacksLeft, Attacks);
}

AttackOutcome AttackTerritory(GameState& state, Random& random, std::string_view from,
                              std::string_view to, std::string_view troops,
                              std::string_view tanks) {
  // With no attack left the entries are not even read, and neither the state nor the random source
  // is touched.
  if (!AttacksLeftStatus(state).Usable) return Extend<AttackOutcome>(Outcome::JustBeep());
  random.Reseed();
  const Checked<Orders> checked = Validate(state, from, to, troops, tanks);
  // A refusal costs nothing: no attack is used up and no units have moved.
  if (checked.Refusal) return Extend<AttackOutcome>(Outcome::Refuse(*checked.Refusal));
  const Orders& orders = checked.Value;

  Territory& src = state.Territories[static_cast<std::size_t>(orders.source)];
  // The force is taken out before the battle and handed to it separately. Sending 150 of 200
  // troops leaves 50 behind, whatever the result.
  src.Troops = static_cast<i16>(src.Troops - orders.force.Troops);
  src.Tanks = static_cast<i16>(src.Tanks - orders.force.Tanks);
  --state.Current().AttacksLeft;
  AttackOutcome result = Extend<AttackOutcome>(Outcome::Made(true));
  result.Sound = ClipGun;
  result.Battle = FightBattle(state, random, state.CurrentPlayer, orders.target, orders.force);
  result.Details = BattleReport(state, orders.target, result.Battle);
  // Details must be filled before this line, which reaches into its body. The check waits until
  // the battle is over and applies to a lost attack as well as a won one.
  AbandonIfEmpty(state, orders.source, result.Details->Body);
  return result;
}

}  // namespace tarnovia
