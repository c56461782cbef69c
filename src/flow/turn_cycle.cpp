/*
 * Passes the turn round the table and settles what a human owes when their turn begins. EndTurn
 * moves CurrentPlayer on, then hands over to ComputerTurn or to SettleUpkeep, which shows a
 * report; closing that report comes back through OnReportClosed, which either opens the command
 * bar or moves the game on again. ComputerTurnOver and GameOver in the shared state help decide
 * which. A win is tested with IsGameWon after a change of turn and after a collapse, so
 * EliminatedCount must be right before either test.
 */
#include "flow/turn_cycle.h"

#include "computer/computer_turn.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// Chance of a bomb per upkeep is 1 in 13, 7, 5 or 3 by nuclear level.
int ResearchOdds(int nuclearLevel) {
  switch (nuclearLevel) {
    case 1:
      return 7;
    case 2:
      return 5;
    case 3:
      return 3;
    // Level 0 and values outside 1..3 land here.
    default:
      return 13;
  }
}

// The caller must check that the player is not yet Eliminated, as a second call would count them
// twice and upset IsGameWon.
void Collapse(GameState& state, int player) {
  Player& p = state.Players[static_cast<std::size_t>(player)];
  p.Eliminated = true;
  ++state.EliminatedCount;
  for (int i = 0; i < TerritoryCount; ++i) {
    const auto t = static_cast<std::size_t>(i);
    if (!p.Owns[t]) continue;
    // The factories go with the land, but the player's count of them stays as it was.
    Vacate(state, i, player);
    Territory& terr = state.Territories[t];
    terr.Troops = 0;
    terr.Tanks = 0;
  }
}

}  // namespace

int NextLivingPlayer(const GameState& state, int from) {
  const int count = state.PlayerCount;
  if (count <= 0) return from;
  // The last step lands on `from` again, so a lone survivor is found there. With 4 players and
  // `from` 3, step 1 gives (3 + 1) % 4 = 0.
  for (int step = 1; step <= count; ++step) {
    int p = (from + step) % count;
    if (!state.Players[static_cast<std::size_t>(p)].Eliminated) return p;
  }
  return from;
}

void DeclareWinner(GameState& state, GameView& view, int winner, const Report* turnReport) {
  const Player& w = state.Players[static_cast<std::size_t>(winner)];
  view.ShowGameOver();
  // Set before the report goes up, so that OnReportClosed lets it close and starts no new turn.
  state.GameOver = true;
  if (turnReport) {
    view.RefreshMap();
    view.ShowReport(*turnReport);
  } else {
    view.SetCommandsEnabled(CommandSet::None());
  }
  view.SetMainTitle(WinnerTitle(w.Name));
  // A computer's win is told with its report; a human is spoken to.
  view.Announce(Fill(turnReport ? Tr("tarnovia::Computer", "%1, %2, wins the game!")
                                : Tr("tarnovia::Turn", "%1, %2, you win the game!"),
                     PlayerLabel(winner), w.Name));
}

void EndTurn(GameState& state, Random& random, GameView& view) {
  view.CloseReport();
  random.Reseed();
  // Left set, it would make OnReportClosed end the human's turn as soon as the upkeep report is
  // closed.
  state.ComputerTurnOver = false;
  view.SetCommandsEnabled(CommandSet::None());
  // Current() follows CurrentPlayer, so this must come before the turn moves on.
  state.Current().FirstTurn = false;
  state.CurrentPlayer = static_cast<i16>(NextLivingPlayer(state, state.CurrentPlayer));
  if (IsGameWon(state)) {
    DeclareWinner(state, view, state.CurrentPlayer);
    return;
  }
  Player& p = state.Current();
  p.AttacksLeft = 2;
  p.MovesLeft = 2;
  view.SetMainTitle(TurnTitle(p.Name));
  if (p.IsComputer) {
    ComputerTurn(state, random, view);
  } else {
    SettleUpkeep(state, random, view);
  }
}

void SettleUpkeep(GameState& state, Random& random, GameView& view, bool withCollapse) {
  const int index = state.CurrentPlayer;
  Player& p = state.Current();
  const int a = p.Troops * 2 + p.Factories;
  const int b = p.Tanks;
  long long money = static_cast<long long>(p.Money) - a;
  long long oil = static_cast<long long>(p.Oil) - b;

  long long c = 0;
  for (int i = 0; i < TerritoryCount; ++i) {
    if (!p.Owns[static_cast<std::size_t>(i)]) continue;
    const Territory& t = state.Territories[static_cast<std::size_t>(i)];
    c += t.Wealth * 4 + 15;
    if (t.HasOil) oil += 15;
  }
  // One territory of Wealth 5 brings 5 * 4 + 15 = 35; at EconomyLevel 1 that makes 38.5, cut to
  // 38.
  c = static_cast<long long>(static_cast<double>(c) * (1.0 + 0.1 * p.EconomyLevel));
  money += c;

  const std::string br(1, LineBreak);
  Report report;
  report.Title = Tr("tarnovia::Upkeep", "Tarnovia - Upkeep");
  report.Heading =
      Fill(Tr("tarnovia::Upkeep", "Upkeep status for %1, %2."), PlayerLabel(index), p.Name);
  report.Body = Fill(Tr("tarnovia::Upkeep", "Upkeep for Troops and Factories: $%1"), Num(a)) + br +
                Fill(Tr("tarnovia::Upkeep", "Upkeep for Tanks: %1 barrels"), Num(b)) + br + br +
                Fill(Tr("tarnovia::Upkeep", "Money collected from territories: $%1"), Num(c)) + br +
                Fill(Tr("tarnovia::Upkeep", "Remaining money after expenses: $%1"), Num(c - a)) +
                br + br;

  // The draw runs from 0 to the odds minus 1, so even the shortest odds, 3, can reach the winning
  // 2. It is taken even when a bomb is already held.
  const int draw = random.Int(ResearchOdds(p.NuclearLevel));
  if (!p.HasNuke && draw == 2) {
    p.HasNuke = true;
    report.Body +=
        Tr("tarnovia::Upkeep", "Your nuclear development team has researched a nuclear bomb.") +
        br + br;
  }

  // Done before the debt test, so a lack of oil alone can push the money below zero.
  if (oil < 0) {
    money += oil;  // a missing barrel costs a dollar
    oil = 0;
  }
  p.Money = Saturate16(money);
  p.Oil = Saturate16(oil);

  if (p.Money < 0) {
    report.Body += Tr("tarnovia::Upkeep",
                      "Your economy is in debt- economic unrest spreads through your land.") +
                   br;
    p.DebtTurns = Saturate16(p.DebtTurns + 1);
  }
  bool collapsed = false;
  if (withCollapse && p.DebtTurns >= 3 && !p.Eliminated) {
    Collapse(state, index);
    report.Body += Tr("tarnovia::Upkeep",
                      "Your territories collapse due to prolonged periods of lack of funds.");
    collapsed = true;
  }
  view.RefreshMap();
  report.Picture = index;
  view.ShowReport(report);

  // A collapse that leaves one player standing ends the game there and then.
  if (collapsed && IsGameWon(state)) {
    // CurrentPlayer is still the one who collapsed, so the survivor has to be looked up.
    DeclareWinner(state, view, NextLivingPlayer(state, index));
  }
  view.HumanTurnReady();
}

ReportClose OnReportClosed(GameState& state, Random& random, GameView& view) {
  if (IsGameWon(state) || state.GameOver) return ReportClose::Close;
  const Player& p = state.Current();
  if (!p.IsComputer) {
    if (!state.ComputerTurnOver) {
      view.SetCommandsEnabled(TurnCommands(state));
      return ReportClose::Close;
    }
    EndTurn(state, random, view);
    return ReportClose::StayOpen;
  }
  const int next = NextLivingPlayer(state, state.CurrentPlayer);
  if (!state.Players[static_cast<std::size_t>(next)].IsComputer) {
    EndTurn(state, random, view);
  } else {
    // From one computer to the next, ComputerTurn starts directly, without EndTurn's reseed, title
    // and resets.
    state.CurrentPlayer = static_cast<i16>(next);
    ComputerTurn(state, random, view);
  }
  return ReportClose::StayOpen;
}

CommandSet TurnCommands(const GameState& state) {
  const Player& p = state.Current();
  if (state.GameOver) return CommandSet::None();
  CommandSet set = p.Eliminated ? CommandSet::Only(Command::EndTurn) : CommandSet::All();
  if (p.FirstTurn) set = set.Without(Command::Attack);
  return set;
}

CommandSet CommandsAfterDialog(const GameState& state, bool sellDialog) {
  const Player& p = state.Current();
  CommandSet set = p.Eliminated ? CommandSet::Only(Command::EndTurn) : CommandSet::All();
  // With everybody out, the current player is out too and the set holds just EndTurn, so this
  // empties it.
  if (sellDialog && state.EliminatedCount == state.PlayerCount) set = set.Without(Command::EndTurn);
  if (state.GameOver) set = CommandSet::None();
  if (p.FirstTurn) set = set.Without(Command::Attack);
  return set;
}

}  // namespace tarnovia
