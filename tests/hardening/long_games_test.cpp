// Whole games from the naming of the players to the winner, played by computers and by humans
// who type random entries, sensible and not, into the same rules the dialogs call.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/attack.h"
#include "actions/buy.h"
#include "actions/sell.h"
#include "actions/strike.h"
#include "actions/transport.h"
#include "actions/upgrade.h"
#include "flow/new_game.h"
#include "flow/selection.h"
#include "flow/turn_cycle.h"
#include "game/world.h"
#include "saves/saved_game.h"
#include "screens/status.h"
#include "support/invariants.h"

namespace tarnovia {
namespace {

using testing::OwnershipProblem;
using testing::PlayProblem;

// Past this many turns the humans stop building up and sell out, so every game ends.
constexpr int TurnsBeforeSellOut = 80;
// Computers left alone may stand off for thousands of turns, which is a legal game. Far past
// that, the game is stopped and named in the output, and the run goes on.
constexpr int SafetyTurns = 200000;

struct Tally {
  int games = 0;
  int turns = 0;
  int actions = 0;
  int refusals = 0;
  int savedAndLoaded = 0;
  int humanWins = 0;
  int computerWins = 0;
  int nobodyLeft = 0;
  int collapses = 0;
  std::vector<std::uint64_t> stopped;  // seeds of games stopped at the safety bound
  int longest = 0;
  std::uint64_t longestSeed = 0;
};

// A broken rule: what broke, and where in which game.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The screen as the simulated players see it: the command bar, the report window and the boxes.
class SimView : public GameView {
 public:
  void SetCommandsEnabled(CommandSet commands) override { bar = commands; }
  void SetMainTitle(const std::string&) override {}
  void ShowGameOver() override { gameOverShown = true; }
  void RefreshMap() override {}
  void ShowReport(const Report& report) override {
    reportOpen = true;
    if (report.Title == "Tarnovia - Upkeep") ++humanTurns;
    if (report.Title.rfind("Computer player ", 0) == 0) ++computerTurns;
    if (report.Body.find("Your territories collapse") != std::string::npos) ++collapses;
  }
  void CloseReport() override { reportOpen = false; }
  void Announce(const std::string& text) override { announcements.push_back(text); }
  void PlaySound(const std::string&) override {}

  CommandSet bar = CommandSet::None();
  bool reportOpen = false;
  bool gameOverShown = false;
  int humanTurns = 0;
  int computerTurns = 0;
  int collapses = 0;
  std::vector<std::string> announcements;
};

// What a player may type into an entry box: mostly something that fits the game, otherwise
// anything at all. Entries are cut to the box's length as the box does, except now and then,
// when the rules get the whole text.
class Typist {
 public:
  explicit Typist(std::uint64_t seed) : rng_(seed) {}

  int Below(int k) { return k <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(k)); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
  }

  // Each try of an action is typed with care, or carelessly with about half the boxes odd.
  void NewTry() { careless_ = Chance(40); }

  std::string Box(std::string sensible, std::size_t maxLength) {
    std::string text = Chance(careless_ ? 50 : 97) ? std::move(sensible) : Odd();
    if (!Chance(10) && text.size() > maxLength) text.resize(maxLength);
    return text;
  }

  // A territory number among the given indexes (any territory when there are none).
  std::string Territory(const std::vector<int>& indexes) {
    if (indexes.empty()) return std::to_string(Below(TerritoryCount) + 1);
    return std::to_string(Pick(indexes) + 1);
  }

  // A count up to `most`: often all of it, sometimes a fraction of a unit more or less.
  std::string Count(int most) {
    if (most < 0) most = 0;
    switch (Below(6)) {
      case 0:
        return std::to_string(most);
      case 1:
        return "";
      case 2:
        return std::to_string(Below(most + 1)) + ".5";
      default:
        return std::to_string(Below(most + 1));
    }
  }

 private:
  std::string Odd() {
    static const std::vector<std::vector<std::string>> OddTexts = {
        // Empty or blank.
        {"", " ", "  ", "\t"},
        // Letters, and the number forms a box does not take.
        {"abc", "x", "1x", "x1", "0x1F", "nan", "inf", "-inf", "1e3", "1E2", "1,5"},
        // Signs and points alone or doubled.
        {"-", "+", ".", "..", "-.", "+.", "--5", "+-5", "1.2.3"},
        // Signs, zeros and blanks around good numbers.
        {"-3", "-0", "+7", "0", "00", "007", " 5 ", "\t9", "-9", "-999", "43", "99", "999"},
        // Fractions, halves included.
        {"2.5", "3.5", ".5", "9.", "0.49", "-.5", "0.0001", "." + std::string(300, '0') + "1"},
        // Numbers past 16 and 32 bits, and far past.
        {"32767", "32768", "-32768", "-32769", "65536", "2147483647", "2147483648", "-2147483649",
         "4294967296", "99999999999999999999999", "12345678901234567890.5",
         "1" + std::string(400, '0')},
        // Bytes that are not plain text: a half sign, an Arabic digit, bad UTF-8, a NUL.
        {"\xc2\xbd", "\xd9\xa3", "\xff\xfe", std::string("4\0", 2)},
    };
    if (Chance(25)) return std::to_string(Below(60) - 10);
    return Pick(Pick(OddTexts));
  }

  std::mt19937_64 rng_;
  bool careless_ = false;
};

// A game in play and the players at it.
struct Game {
  Game(std::uint64_t seed, Tally& tally)
      : seed(seed), random(seed), typist(seed * 7919 + 1), tally(tally) {}

  std::uint64_t seed;
  GameState s;
  ScriptedRandom random;
  SimView view;
  Typist typist;
  Tally& tally;
  std::string lastAction;
  int turnsAtStart = 0;
  // Players who put all their money into troops, and so run into debt.
  std::array<bool, MaxPlayers> spendthrift{};

  int Turns() const { return view.humanTurns + view.computerTurns; }
  Player& Me() { return s.Current(); }

  [[noreturn]] void Break(const std::string& what) const {
    throw Broken("seed " + std::to_string(seed) + ", turn " + std::to_string(Turns()) +
                 ", player " + std::to_string(s.CurrentPlayer + 1) + ", after " + lastAction +
                 ": " + what);
  }
  void Expect(bool holds, const std::string& what) const {
    if (!holds) Break(what);
  }
  void ExpectSound() const {
    if (std::string problem = PlayProblem(s); !problem.empty()) Break(problem);
  }

  std::vector<int> Where(bool (*fits)(const Game&, int)) const {
    std::vector<int> found;
    for (int t = 0; t < TerritoryCount; ++t) {
      if (fits(*this, t)) found.push_back(t);
    }
    return found;
  }
  const Territory& Land(int t) const { return s.Territories[static_cast<std::size_t>(t)]; }
  bool Mine(int t) const { return s.Current().Owns[static_cast<std::size_t>(t)]; }
  bool Enemy(int t) const { return Land(t).Occupied && !Mine(t); }
  std::vector<int> Neighbours(int t) const {
    std::vector<int> found;
    for (i16 n : Land(t).Neighbors) {
      if (n != NoNeighbor) found.push_back(n);
    }
    return found;
  }
};

// Runs one try of an action: a refusal must leave the game exactly as it was, a deed must change
// it, and either way every rule of the state must still hold.
template <class Act>
bool Try(Game& g, std::string what, Act act) {
  g.lastAction = std::move(what);
  const GameState before = g.s;
  const bool done = act();
  ++g.tally.actions;
  if (!done) {
    ++g.tally.refusals;
    g.Expect(g.s == before, "a refused action changed the game");
  } else {
    g.Expect(!(g.s == before), "an action that went through changed nothing");
  }
  g.ExpectSound();
  return done;
}

std::string Quoted(std::initializer_list<std::string> entries) {
  std::string text;
  for (const std::string& e : entries) text += (text.empty() ? "\"" : ", \"") + e + "\"";
  return text;
}

// The report on screen is closed: the hinge of the turn loop.
void CloseReport(Game& g) {
  g.view.reportOpen = false;
  g.lastAction = "closing the report";
  OnReportClosed(g.s, g.random, g.view);
  g.ExpectSound();
}

// A dialog that closes gives the bar back; a report it left on screen may be closed too.
void DialogClosed(Game& g, bool sellDialog) {
  g.view.SetCommandsEnabled(CommandsAfterDialog(g.s, sellDialog));
  if (g.view.reportOpen && g.typist.Chance(75)) CloseReport(g);
}

void BuyWindow(Game& g) {
  for (int tries = 1 + g.typist.Below(3); tries > 0; --tries) {
    g.typist.NewTry();
    const auto factories =
        g.Where([](const Game& x, int t) { return x.Mine(t) && x.Land(t).HasFactory; });
    const int money = std::max<int>(g.Me().Money, 0);
    const std::string where = g.typist.Box(g.typist.Territory(factories), 2);
    const bool allIn = g.spendthrift[static_cast<std::size_t>(g.s.CurrentPlayer)];
    const std::string troops =
        g.typist.Box(allIn ? std::to_string(money / 10) : g.typist.Count(money / 10 / 3), 3);
    const std::string tanks = g.typist.Box(allIn ? "" : g.typist.Count(money / 40 / 3), 3);
    const std::string oil = g.typist.Box(g.typist.Count(money), 3);  // three barrels a dollar
    const int moneyBefore = g.Me().Money;
    Outcome r;
    const bool bought = Try(g, "Buy(" + Quoted({where, troops, tanks, oil}) + ")", [&] {
      r = Buy(g.s, where, troops, tanks, oil);
      return !r.Refusal();
    });
    if (!bought) {
      g.Expect(!r.Refusal()->empty(), "a purchase was refused without a message");
      continue;
    }
    g.Expect(g.Me().Money >= 0 && g.Me().Money < moneyBefore,
             "a purchase did not cost money or ran into debt");
    ShowOnView(g.view, r);
    break;
  }
  DialogClosed(g, false);
}

void SellWindow(Game& g) {
  for (int tries = 1 + g.typist.Below(3); tries > 0; --tries) {
    g.typist.NewTry();
    const auto mine = g.Where([](const Game& x, int t) { return x.Mine(t); });
    const int t = mine.empty() ? 0 : g.typist.Pick(mine);
    const std::string where = g.typist.Box(std::to_string(t + 1), 2);
    const int troopsThere = g.Land(t).Troops;
    const int tanksThere = g.Land(t).Tanks;
    const std::string troops = g.typist.Box(g.typist.Count(troopsThere), 3);
    const std::string tanks = g.typist.Box(g.typist.Count(tanksThere), 3);
    const std::string oil = g.typist.Box(g.typist.Count(g.Me().Oil), 3);
    const int moneyBefore = g.Me().Money;
    Outcome r;
    const bool sold = Try(g, "Sell(" + Quoted({where, troops, tanks, oil}) + ")", [&] {
      r = Sell(g.s, where, troops, tanks, oil);
      return !r.Refusal();
    });
    if (!sold) continue;
    g.Expect(g.Me().Money > moneyBefore, "a sale brought in no money");
    g.Expect(r.Details.has_value() != r.Announcement.has_value(), "a sale shows one outcome");
    if (r.Announcement) {
      g.Expect(g.s.GameOver && g.s.EliminatedCount == g.s.PlayerCount,
               "the game went on after the last player sold out");
    }
    ShowOnView(g.view, r);
    break;
  }
  DialogClosed(g, true);
}

void TransportWindow(Game& g) {
  for (int tries = 1 + g.typist.Below(4); tries > 0; --tries) {
    g.typist.NewTry();
    const auto mine = g.Where([](const Game& x, int t) { return x.Mine(t); });
    const int from = mine.empty() ? 0 : g.typist.Pick(mine);
    std::vector<int> open;
    for (int n : g.Neighbours(from)) {
      if (!g.Enemy(n)) open.push_back(n);
    }
    const std::string c1 = g.typist.Box(std::to_string(from + 1), 2);
    const std::string c2 = g.typist.Box(g.typist.Territory(open), 2);
    const std::string troops = g.typist.Box(g.typist.Count(g.Land(from).Troops), 3);
    const std::string tanks = g.typist.Box(g.typist.Count(g.Land(from).Tanks), 3);
    const int movesBefore = g.Me().MovesLeft;
    const Player totalsBefore = g.Me();
    Outcome r;
    const bool moved = Try(g, "Transport(" + Quoted({c1, c2, troops, tanks}) + ")", [&] {
      r = Transport(g.s, c1, c2, troops, tanks);
      return r.IsDone();
    });
    ShowOnView(g.view, r);
    if (!moved) {
      g.Expect((r.Result == Outcome::Kind::Beep) == (movesBefore == 0),
               "only a transport without moves left just beeps");
      continue;
    }
    g.Expect(g.Me().MovesLeft == movesBefore - 1, "a move did not cost one move");
    g.Expect(g.Me().Troops == totalsBefore.Troops && g.Me().Tanks == totalsBefore.Tanks,
             "a move changed the player's totals");
  }
  DialogClosed(g, false);
}

void AttackWindow(Game& g) {
  for (int tries = 1 + g.typist.Below(3); tries > 0; --tries) {
    g.typist.NewTry();
    if (g.typist.Chance(25)) {
      const auto enemy = g.Where([](const Game& x, int t) { return x.Enemy(t); });
      const std::string target = g.typist.Box(g.typist.Territory(enemy), 2);
      const bool hadBomb = g.Me().HasNuke;
      StrikeOutcome r;
      const bool struck = Try(g, "Strike(" + Quoted({target}) + ")", [&] {
        r = Strike(g.s, target);
        return r.IsDone();
      });
      ShowOnView(g.view, r);
      g.Expect((r.Result == Outcome::Kind::Beep) == !hadBomb,
               "only a strike without a bomb just beeps");
      if (struck) break;
      continue;
    }
    const auto fronts = g.Where([](const Game& x, int t) {
      if (!x.Mine(t)) return false;
      for (int n : x.Neighbours(t)) {
        if (x.Enemy(n)) return true;
      }
      return false;
    });
    const int from = fronts.empty() ? g.typist.Below(TerritoryCount) : g.typist.Pick(fronts);
    std::vector<int> targets;
    for (int n : g.Neighbours(from)) {
      if (g.Enemy(n)) targets.push_back(n);
    }
    const std::string c1 = g.typist.Box(std::to_string(from + 1), 2);
    const std::string c2 = g.typist.Box(g.typist.Territory(targets), 2);
    const std::string troops = g.typist.Box(g.typist.Count(g.Land(from).Troops), 3);
    const std::string tanks = g.typist.Box(g.typist.Count(g.Land(from).Tanks), 3);
    const int attacksBefore = g.Me().AttacksLeft;
    AttackOutcome r;
    const bool fought = Try(g, "AttackTerritory(" + Quoted({c1, c2, troops, tanks}) + ")", [&] {
      r = AttackTerritory(g.s, g.random, c1, c2, troops, tanks);
      return r.IsDone();
    });
    ShowOnView(g.view, r);
    g.Expect((r.Result == Outcome::Kind::Beep) == (attacksBefore == 0),
             "only an attack without attacks left just beeps");
    if (!fought) continue;
    g.Expect(g.Me().AttacksLeft == attacksBefore - 1, "an attack did not cost one attack");
    break;
  }
  DialogClosed(g, false);
}

void UpgradeWindow(Game& g) {
  for (int tries = 1 + g.typist.Below(4); tries > 0; --tries) {
    g.typist.NewTry();
    const int moneyBefore = g.Me().Money;
    Outcome r;
    const int kind = g.typist.Below(5);
    std::string what;
    std::string entry;
    if (kind >= 3) {
      const auto mine = g.Where([](const Game& x, int t) { return x.Mine(t); });
      entry = g.typist.Box(g.typist.Territory(mine), 2);
      what = (kind == 3 ? "BuildFactory(" : "BuildDefense(") + Quoted({entry}) + ")";
    } else {
      what = "BuyUpgrade(" + std::to_string(kind) + ")";
    }
    const bool made = Try(g, what, [&] {
      if (kind == 3) {
        r = BuildFactory(g.s, entry);
      } else if (kind == 4) {
        r = BuildDefense(g.s, entry);
      } else {
        r = BuyUpgrade(g.s, static_cast<UpgradeTrack>(kind));
      }
      return r.IsDone();
    });
    ShowOnView(g.view, r);
    if (made) g.Expect(g.Me().Money < moneyBefore, "an upgrade or building was free");
    // The window's texts are rewritten after every try.
    (void)DescribeUpgrades(g.s, r.Text);
  }
  DialogClosed(g, false);
}

void LookAtStatus(Game& g) {
  g.lastAction = "StatusOf";
  const GameState before = g.s;
  (void)StatusOf(g.s);
  ++g.tally.actions;
  g.Expect(g.s == before, "looking at the status changed the game");
  DialogClosed(g, false);
}

// Saving and loading give back the very game, and the loaded game saves to the same bytes.
// Sometimes play goes on from the loaded game, as after the load dialog.
void SaveAndLoad(Game& g) {
  g.lastAction = "saving the game";
  const std::string text = WriteSavedGame(g.s);
  SavedGameRead read = ReadSavedGame(text);
  if (!read.Game) g.Break("the saved game does not read back: " + read.Problem);
  GameState back = *read.Game;
  // What a saved game does not hold.
  back.GameOver = g.s.GameOver;
  back.GameLoaded = g.s.GameLoaded;
  back.ComputerTurnOver = g.s.ComputerTurnOver;
  back.StartingPlayer = g.s.StartingPlayer;
  for (int i = g.s.PlayerCount; i < MaxPlayers; ++i) {
    back.Players[static_cast<std::size_t>(i)] = g.s.Players[static_cast<std::size_t>(i)];
  }
  g.Expect(back == g.s, "the loaded game is not the saved one");
  g.Expect(WriteSavedGame(*read.Game) == text, "saving the loaded game gives other bytes");
  ++g.tally.savedAndLoaded;
  if (g.typist.Chance(30)) {
    GameState loaded = g.s;
    const auto problem = LoadSavedGame(loaded, "game.tns", text);
    g.Expect(!problem, "a saved game was refused on loading");
    g.Expect(loaded.GameLoaded, "a loaded game is not marked as loaded");
    g.s = std::move(loaded);
  }
}

// At a change of turn the winner, if any, has been announced; a human may save the new turn.
void TurnChanged(Game& g) {
  g.Expect(!IsGameWon(g.s) || g.s.GameOver, "one player is left but the game goes on");
  const Player& now = g.s.Current();
  if (!g.s.GameOver && !now.IsComputer && !now.Eliminated && !g.s.ComputerTurnOver) {
    SaveAndLoad(g);
  }
}

// Land claimed by moving half a troop into it holds nothing to sell. It is given up by bringing
// a unit in from a neighbour, or, with no neighbour to spare one, by building a factory and
// buying a troop there; the next sale then abandons it.
void FillEmptyLand(Game& g) {
  for (int t = 0; t < TerritoryCount && !g.s.GameOver; ++t) {
    if (!g.Mine(t) || g.Land(t).Troops > 0 || g.Land(t).Tanks > 0) continue;
    const std::string where = std::to_string(t + 1);
    bool filled = false;
    for (i16 n : g.Land(t).Neighbors) {
      if (filled || n == NoNeighbor || !g.Mine(n) || g.Me().MovesLeft == 0) continue;
      const Territory& from = g.Land(n);
      if (from.Troops + from.Tanks < 2) continue;
      const std::string troops = from.Troops > 0 ? "1" : "";
      const std::string tanks = from.Troops > 0 ? "" : "1";
      const std::string source = std::to_string(n + 1);
      filled = Try(g, "filling Transport(" + Quoted({source, where, troops, tanks}) + ")", [&] {
        const Outcome r = Transport(g.s, source, where, troops, tanks);
        ShowOnView(g.view, r);
        return r.IsDone();
      });
    }
    if (filled) continue;
    if (!g.Land(t).HasFactory) {
      Try(g, "filling BuildFactory(" + Quoted({where}) + ")",
          [&] { return BuildFactory(g.s, where).IsDone(); });
    }
    if (g.Land(t).HasFactory) {
      Try(g, "filling Buy(" + Quoted({where, "1", "", ""}) + ")",
          [&] { return Buy(g.s, where, "1", "", "").IsDone(); });
    }
  }
}

// Sells every unit the human has, territory by territory: the quickest way out of a game.
void SellOut(Game& g) {
  FillEmptyLand(g);
  for (int t = 0; t < TerritoryCount && !g.s.GameOver; ++t) {
    if (!g.Mine(t)) continue;
    const std::string where = std::to_string(t + 1);
    const std::string troops = std::to_string(g.Land(t).Troops);
    const std::string tanks = std::to_string(g.Land(t).Tanks);
    Try(g, "selling out Sell(" + Quoted({where, troops, tanks, ""}) + ")", [&] {
      const Outcome r = Sell(g.s, where, troops, tanks, "");
      if (r.Announcement) g.view.Announce(*r.Announcement);
      return !r.Refusal();
    });
  }
  DialogClosed(g, true);
}

void EndTheTurn(Game& g) {
  g.lastAction = "End Turn";
  EndTurn(g.s, g.random, g.view);
  g.ExpectSound();
  TurnChanged(g);
}

// One human turn from the bar handed over to End Turn: a random run of the commands on the bar.
void HumanTurn(Game& g) {
  const bool sellingOut = g.Turns() - g.turnsAtStart > TurnsBeforeSellOut;
  for (int step = 0; step < 12 && !g.s.GameOver; ++step) {
    const CommandSet bar = g.view.bar;
    if (bar.Empty()) g.Break("the command bar is empty in a human's turn");
    if (bar == CommandSet::Only(Command::EndTurn)) break;
    // Selling out after taking the last enemy land leaves nobody in the game.
    if (sellingOut || (IsGameWon(g.s) && g.typist.Chance(30))) {
      SellOut(g);
      break;
    }
    std::vector<Command> offered;
    for (int c = 0; c < CommandCount; ++c) {
      const auto command = static_cast<Command>(c);
      if (bar.Has(command) && command != Command::EndTurn) offered.push_back(command);
    }
    if (offered.empty() || g.typist.Chance(10)) break;
    const bool allIn = g.spendthrift[static_cast<std::size_t>(g.s.CurrentPlayer)];
    const Command command = allIn && bar.Has(Command::Buy) && g.typist.Chance(50)
                                ? Command::Buy
                                : g.typist.Pick(offered);
    g.view.SetCommandsEnabled(CommandSet::None());
    switch (command) {
      case Command::Buy:
        BuyWindow(g);
        break;
      case Command::Sell:
        SellWindow(g);
        break;
      case Command::Transport:
        TransportWindow(g);
        break;
      case Command::Attack:
        AttackWindow(g);
        break;
      case Command::Upgrade:
        UpgradeWindow(g);
        break;
      case Command::Status:
        LookAtStatus(g);
        break;
      case Command::Save:
        SaveAndLoad(g);
        DialogClosed(g, false);
        break;
      case Command::EndTurn:
      case Command::Count:
        break;
    }
  }
  if (g.s.GameOver) return;
  if (!g.view.bar.Has(Command::EndTurn)) g.Break("a human's turn cannot be ended");
  EndTheTurn(g);
}

// Names typed into the new-game window, now and then empty or all computers, until accepted.
void NameThePlayers(Game& g, int players, int computers) {
  InitWorld(g.s);
  g.s.PlayerCount = static_cast<i16>(players);
  static const std::vector<std::string> HumanNames = {
      "Ann",        "Bo",    "Zo\xc3\xab", "A,B",          " lead",
      "\"quoted\"", "comp2", "Computers",  "twelve chars", "x"};
  static const std::vector<std::string> ComputerNames = {"comp", "Computer", "COMP", "cOmPuTeR"};
  std::vector<bool> computer(static_cast<std::size_t>(players), false);
  for (int placed = 0; placed < computers;) {
    const int p = g.typist.Below(players);
    if (!computer[static_cast<std::size_t>(p)]) {
      computer[static_cast<std::size_t>(p)] = true;
      ++placed;
    }
  }
  // The first try may leave boxes empty or make everyone a computer; the second is as planned.
  const bool allComputers = g.typist.Chance(15);
  for (int attempt = 0;; ++attempt) {
    std::vector<std::string> names;
    for (int p = 0; p < players; ++p) {
      const bool asComputer =
          computer[static_cast<std::size_t>(p)] || (attempt == 0 && allComputers);
      names.push_back(g.typist.Pick(asComputer ? ComputerNames : HumanNames));
      if (attempt == 0 && g.typist.Chance(10)) names.back().clear();
    }
    g.lastAction = "naming the players";
    const NamesResult r = AcceptNames(g.s, names);
    if (r.Accepted) break;
    g.Expect(!r.Message.empty(), "names were refused without a message");
    g.Expect(attempt == 0, "names of humans and computers were refused");
  }
  for (int p = 0; p < players; ++p) {
    const Player& player = g.s.Players[static_cast<std::size_t>(p)];
    g.Expect(player.IsComputer == computer[static_cast<std::size_t>(p)],
             "a player named as a computer is not one, or the other way round");
    g.Expect(!player.IsComputer || player.Name == "CompPlayer" + std::to_string(p + 1),
             "a computer player is not named after its row");
  }
  if (std::string problem = OwnershipProblem(g.s); !problem.empty()) g.Break(problem);
}

// The humans pick their starting territories by typed numbers; the computers are placed.
void SelectTerritories(Game& g) {
  TerritorySelection selection(g.s, g.random);
  g.Expect(!g.s.Current().IsComputer, "a computer picks first");
  for (int tries = 0; !selection.Done(); ++tries) {
    if (tries > 1000) g.Break("the territory selection does not end");
    g.typist.NewTry();
    const std::string typed = g.typist.Box(std::to_string(g.typist.Below(TerritoryCount) + 1), 2);
    const GameState before = g.s;
    g.lastAction = "selecting " + Quoted({typed});
    const TerritorySelection::Pick pick = selection.Entr(typed, g.view);
    ++g.tally.actions;
    if (!pick.Accepted) {
      ++g.tally.refusals;
      g.Expect(g.s == before, "a refused pick changed the game");
    }
    if (!selection.Done()) {
      if (std::string problem = OwnershipProblem(g.s); !problem.empty()) g.Break(problem);
    }
  }
  g.ExpectSound();
  g.Expect(g.s.CurrentPlayer == g.s.StartingPlayer, "play does not begin with the first picker");
  g.Expect(g.view.reportOpen, "the first upkeep report is not shown");
}

void PlayGame(std::uint64_t seed, int players, int computers, Tally& tally) {
  Game g(seed, tally);
  for (bool& allIn : g.spendthrift) allIn = g.typist.Chance(30);
  NameThePlayers(g, players, computers);
  SelectTerritories(g);
  g.turnsAtStart = g.Turns();
  TurnChanged(g);

  while (!g.s.GameOver) {
    if (g.Turns() > SafetyTurns) {
      tally.stopped.push_back(seed);
      return;
    }
    if (g.view.reportOpen) {
      const bool computerReport = g.s.ComputerTurnOver;
      CloseReport(g);
      if (computerReport) TurnChanged(g);
      continue;
    }
    if (g.s.Current().IsComputer) g.Break("a computer's turn waits for a human");
    HumanTurn(g);
  }

  g.Expect(g.view.gameOverShown || g.s.EliminatedCount == g.s.PlayerCount,
           "the game-over picture is not shown");
  g.Expect(g.view.announcements.size() == 1, "the end of the game is not announced once");
  ++tally.games;
  tally.turns += g.Turns();
  if (g.Turns() > tally.longest) {
    tally.longest = g.Turns();
    tally.longestSeed = seed;
  }
  tally.collapses += g.view.collapses;
  if (g.s.EliminatedCount == g.s.PlayerCount) {
    ++tally.nobodyLeft;
  } else if (g.s.Current().IsComputer) {
    ++tally.computerWins;
  } else {
    ++tally.humanWins;
  }
}

void Print(const char* name, const Tally& t) {
  std::cout << name << ": " << t.games << " games, " << t.turns << " turns, " << t.actions
            << " actions, " << t.refusals << " refusals, " << t.savedAndLoaded
            << " saved and loaded; won by humans " << t.humanWins << ", by computers "
            << t.computerWins << ", by nobody " << t.nobodyLeft << "; " << t.collapses
            << " collapses; longest " << t.longest << " turns (seed " << t.longestSeed << ")"
            << std::endl;
  for (const std::uint64_t seed : t.stopped) {
    std::cout << name << ": seed " << seed << " stopped unfinished after " << SafetyTurns
              << " turns" << std::endl;
  }
}

// TARNOVIA_LONG_GAMES_SEED and TARNOVIA_LONG_GAMES_COUNT choose other games, for a longer run or
// to replay one seed; unset, each test plays its own quick set.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  try {
    return std::stoull(text);
  } catch (const std::exception&) {
    ADD_FAILURE() << name << " is not a number: " << text;
    return fallback;
  }
}

// Plays `games` games with seeds from `firstSeed`; `computers(players, seed)` says how many of
// each game's players the computer plays.
template <class Computers>
void PlayGames(const char* name, std::uint64_t firstSeed, std::uint64_t games,
               Computers computers) {
  firstSeed = FromEnvironment("TARNOVIA_LONG_GAMES_SEED", firstSeed);
  games = FromEnvironment("TARNOVIA_LONG_GAMES_COUNT", games);
  Tally tally;
  // A broken game is reported with its seed and the rest are still played.
  for (std::uint64_t i = 0; i < games; ++i) {
    const std::uint64_t seed = firstSeed + i;
    const int players = 2 + static_cast<int>(seed % 4);
    try {
      PlayGame(seed, players, computers(players, seed), tally);
    } catch (const Broken& broken) {
      ADD_FAILURE() << broken.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "seed " << seed << ": " << e.what();
    }
  }
  Print(name, tally);
}

TEST(LongGames, HumansAgainstComputersPlayToAWinner) {
  PlayGames("humans against computers", 1000, 200, [](int players, std::uint64_t seed) {
    return 1 + static_cast<int>(seed / 4 % static_cast<std::uint64_t>(players - 1));
  });
}

TEST(LongGames, HumansAmongThemselvesPlayToAWinner) {
  PlayGames("humans only", 2000, 150, [](int, std::uint64_t) { return 0; });
}

TEST(LongGames, ALoneHumanAgainstComputersPlaysToAWinner) {
  PlayGames("one human", 3000, 100, [](int players, std::uint64_t) { return players - 1; });
}

}  // namespace
}  // namespace tarnovia
