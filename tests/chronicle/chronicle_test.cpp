// The chronicle of a game: what it records on the way to the screen, and that it records
// without changing the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/buy.h"
#include "actions/transport.h"
#include "actions/upgrade.h"
#include "chronicle/chronicle_export.h"
#include "chronicle/chronicle_file.h"
#include "chronicle/chronicle_view.h"
#include "computer/computer_fixture.h"
#include "flow/selection.h"
#include "flow/turn_cycle.h"
#include "saves/saved_game.h"

namespace tarnovia {
namespace {

using testing::ComputerGame;

// The screen behind the chronicle: keeps what it was shown and, at every change of turn, checks
// the snapshot the chronicle has just taken against the game, counted its own way.
class CheckingView : public NullView {
 public:
  // Only references are kept, so the game and the chronicle must outlive this view. That also lets
  // it see their current contents at every call.
  CheckingView(const GameState& state, const Chronicle& chronicle)
      : state_(state), chronicle_(chronicle) {}

  void ShowReport(const Report& report) override { shown.push_back(report); }
  void SetMainTitle(const std::string&) override {
    // A title set again for the same player is not a new turn, and the snapshot taken at the end
    // of the game is no turn either. lastPlayer_ starts at -1, so the first player always counts.
    if (state_.GameOver || state_.CurrentPlayer == lastPlayer_) return;
    lastPlayer_ = state_.CurrentPlayer;
    ++turns;
    // Exactly one snapshot per turn must exist by the time the title reaches the screen. It is an
    // ASSERT because the next line reads the last element.
    ASSERT_EQ(chronicle_.snapshots().size(), static_cast<std::size_t>(turns));
    const TurnSnapshot& snap = chronicle_.snapshots().back();
    EXPECT_EQ(snap.Turn, turns);
    EXPECT_EQ(snap.Player, state_.CurrentPlayer);
    ASSERT_EQ(snap.All().size(), static_cast<std::size_t>(state_.PlayerCount));
    for (int p = 0; p < state_.PlayerCount; ++p) {
      const Player& player = state_.Players[static_cast<std::size_t>(p)];
      // Adds up the territories themselves rather than using the player's stored totals, so that
      // the snapshot is compared with an independent count.
      int held = 0, troops = 0, tanks = 0;
      for (int t = 0; t < TerritoryCount; ++t) {
        if (!player.Owns[static_cast<std::size_t>(t)]) continue;
        ++held;
        troops += state_.Territories[static_cast<std::size_t>(t)].Troops;
        tanks += state_.Territories[static_cast<std::size_t>(t)].Tanks;
      }
      const PlayerSnapshot& s = snap.Players[static_cast<std::size_t>(p)];
      const PlayerSnapshot expected{held,
                                    troops,
                                    tanks,
                                    player.Money,
                                    player.Oil,
                                    player.Factories,
                                    player.EconomyLevel,
                                    player.WarfareLevel,
                                    player.NuclearLevel,
                                    player.HasNuke,
                                    player.DebtTurns,
                                    player.Eliminated};
      EXPECT_EQ(s, expected) << "turn " << turns << ", player " << p;
    }
  }

  std::vector<Report> shown;
  int turns = 0;

 private:
  const GameState& state_;
  const Chronicle& chronicle_;
  int lastPlayer_ = -1;
};

// One human against four computers from the naming to the winner, with fixed draws. The human
// buys a troop at every turn and otherwise only ends turns. `each` runs after every step.
template <typename Step>
void PlayWholeGame(GameState& s, GameView& view, std::uint64_t seed, Step each) {
  for (Player& p : s.Players) p.FirstTurn = true;
  // The same seed gives the same draws, which lets two runs be compared field by field.
  ScriptedRandom random(seed);
  TerritorySelection selection(s, random);
  ASSERT_TRUE(selection.Entr("1", view).Finished);
  // The step limit makes a game that never ends fail at the last check instead of hanging the
  // test.
  for (int step = 1; step <= 5000 && !s.GameOver; ++step) {
    // Read before OnReportClosed, which may change the state. The game-over flag is tested again
    // afterwards because that call can end the game.
    const bool humanPlays = !s.Current().IsComputer && !s.ComputerTurnOver;
    OnReportClosed(s, random, view);
    if (humanPlays && !s.GameOver) {
      for (int t = 0; t < TerritoryCount; ++t) {
        const Territory& terr = s.Territories[static_cast<std::size_t>(t)];
        // Skips territories that are not the current player's or have no factory, and skips all of
        // them when money is under 10. The break below limits the human to one purchase attempt
        // per turn, and without a suitable territory nothing is bought.
        if (terr.Owner != s.CurrentPlayer || !terr.HasFactory || s.Current().Money < 10) continue;
        const Outcome bought = Buy(s, std::to_string(t + 1), "1", "", "");
        // Buy only returns its report, so the report has to be passed to the view here to reach
        // the chronicle and the screen.
        if (bought.Details) view.ShowReport(*bought.Details);
        break;
      }
      EndTurn(s, random, view);
    }
    each(step);
  }
  ASSERT_TRUE(s.GameOver);
}

TEST(Chronicle, AWholeGameIsRecordedAsShownAndSurvivesASaveAtEveryTurn) {
  GameState s = ComputerGame(5, 1);
  Chronicle chronicle;
  CheckingView screen(s, chronicle);
  // Calls go from the game to this view, which records them in the chronicle and passes them on to
  // the checking screen. The screen can therefore compare a turn that has already been recorded.
  ChronicleView view(chronicle, s, screen);
  int roundTrips = 0;
  PlayWholeGame(s, view, 7, [&](int step) {
    // The fingerprint is taken from the saved game as it would be written at this very step, so
    // the chronicle is tied to that state.
    const std::uint64_t print = SavedGameFingerprint(WriteSavedGame(s));
    const auto back = ReadChronicle(WriteChronicle(chronicle, print), print, s.PlayerCount);
    // A failed ASSERT inside the lambda leaves only the lambda, and the game plays on. The counter
    // shows that at least one step got through both checks.
    ASSERT_TRUE(back.has_value()) << "step " << step;
    ASSERT_EQ(*back, chronicle) << "step " << step;
    ++roundTrips;
  });

  ASSERT_GT(screen.turns, 20);
  // Must hold before the loop, which walks both lists with one index.
  ASSERT_EQ(chronicle.entries().size(), screen.shown.size());
  std::vector<bool> kinds(ReportKindCount);
  for (std::size_t i = 0; i < screen.shown.size(); ++i) {
    // Entries must give back the reports exactly as shown and in the same order.
    EXPECT_EQ(chronicle.ShownOf(chronicle.entries()[i]), screen.shown[i]) << "report " << i;
    kinds[static_cast<std::size_t>(chronicle.entries()[i].Kind)] = true;
  }
  EXPECT_TRUE(kinds[static_cast<std::size_t>(ReportKind::Upkeep)]);
  EXPECT_TRUE(kinds[static_cast<std::size_t>(ReportKind::Trade)]);
  EXPECT_TRUE(kinds[static_cast<std::size_t>(ReportKind::Computer)]);
  // No report of a whole game may end up without a recognised kind.
  EXPECT_FALSE(kinds[static_cast<std::size_t>(ReportKind::Other)]);
  // The end is drawn too: the last snapshot is the finished game.
  EXPECT_TRUE(chronicle.Ended());
  // CheckingView ignores titles once the game is over, so the closing snapshot is checked here,
  // for each player.
  const TurnSnapshot& end = chronicle.snapshots().back();
  ASSERT_EQ(end.Count, s.PlayerCount);
  for (int p = 0; p < s.PlayerCount; ++p) EXPECT_EQ(end.Players[p], SnapshotOf(s, p)) << p;
  EXPECT_GT(roundTrips, 0);
  // Five players a round until someone drops out: never more rounds than turns.
  EXPECT_LE(chronicle.Round(), chronicle.Turn());
  // A round holds at most five turns, so 23 turns would need at least 5 rounds, as 5 * 5 = 25
  // covers them and 4 * 5 = 20 does not.
  EXPECT_GE(chronicle.Round() * 5, chronicle.Turn());
}

TEST(Chronicle, RecordingChangesNothingInTheGame) {
  for (std::uint64_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameState plain = ComputerGame(5, 1);
    // Both games start as equal copies and use the same seed, so the recording view is the only
    // difference. If recording used up a random draw or wrote to the state, the two would end
    // differently.
    GameState recorded = plain;
    NullView nothing;
    PlayWholeGame(plain, nothing, seed, [](int) {});
    Chronicle chronicle;
    NullView screen;
    ChronicleView view(chronicle, recorded, screen);
    PlayWholeGame(recorded, view, seed, [](int) {});
    EXPECT_EQ(recorded, plain);
    // Guards against passing only because nothing was recorded.
    EXPECT_FALSE(chronicle.entries().empty());
  }
}

// Counts every call that reaches the screen, with what it carried.
class CallCountingView : public GameView {
 public:
  void SetCommandsEnabled(CommandSet c) override {
    Note("bar", c == CommandSet::Only(Command::Save));
  }
  void SetMainTitle(const std::string& t) override { Note("title", t == "T"); }
  void ShowGameOver() override { Note("game over", true); }
  void RefreshMap() override { Note("map", true); }
  void ShowReport(const Report& r) override { Note("report", r.Body == "B"); }
  void CloseReport() override { Note("close", true); }
  void Announce(const std::string& t) override { Note("announce", t == "A"); }
  void PlaySound(const std::string& c) override { Note("sound", c == "GUN"); }
  void HumanTurnReady() override { Note("turn ready", true); }

  std::vector<std::string> calls;

 private:
  // An altered argument changes the noted text, so one comparison of the list catches calls that
  // are lost, repeated, reordered or changed on the way.
  void Note(const char* what, bool carried) {
    calls.push_back(std::string(what) + (carried ? "" : " (changed)"));
  }
};

TEST(Chronicle, TheViewPassesEveryCallOnUnchanged) {
  GameState s = testing::NewGame(2);
  Chronicle chronicle;
  CallCountingView screen;
  ChronicleView view(chronicle, s, screen);
  // Each argument is the value that its override looks for; anything else is noted as changed.
  view.SetCommandsEnabled(CommandSet::Only(Command::Save));
  view.SetMainTitle("T");
  view.ShowGameOver();
  view.RefreshMap();
  view.ShowReport(Report{"", "", "B", std::nullopt});
  view.CloseReport();
  view.Announce("A");
  view.PlaySound("GUN");
  view.HumanTurnReady();
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"bar", "title", "game over", "map", "report",
                                                    "close", "announce", "sound", "turn ready"}));
}

TEST(Chronicle, RoundsFollowTheOrderOfPlayFromTheStartingPlayer) {
  GameState s = testing::NewGame(3);
  // Seats count from 0 and play goes 1, 2, 0, so a new round begins on reaching seat 1, not seat
  // 0.
  s.StartingPlayer = 1;
  Chronicle c;
  struct Turn {
    int player;
    int round;
  };
  // Player 2 drops out after round 2: the round still turns at the starting player's seat.
  const std::vector<Turn> turns = {{1, 1}, {2, 1}, {0, 1}, {1, 2}, {2, 2},
                                   {0, 2}, {1, 3}, {0, 3}, {1, 4}};
  for (const Turn& t : turns) {
    s.CurrentPlayer = static_cast<i16>(t.player);
    // BeginTurn is told nothing but the state, so the round has to come from the player before and
    // the player now. In round 3 play goes from seat 1 straight to seat 0: seat 2 is skipped, the
    // starting seat is not passed, and the round stays at 3.
    c.BeginTurn(s);
    EXPECT_EQ(c.Round(), t.round) << "turn " << c.Turn();
  }
  EXPECT_EQ(c.Turn(), static_cast<int>(turns.size()));
}

TEST(Chronicle, ReportsAreSortedIntoTheirKinds) {
  // Two players: number 0 is the human and number 1 the computer, which the picture rows below
  // depend on.
  GameState s = testing::ComputerGame(2, 1);
  struct Case {
    std::string title;
    std::optional<int> picture;
    ReportKind kind;
  };
  // A known title decides the kind even without a picture. For an unknown title the picture
  // decides: the human's gives Upkeep, a computer's gives Computer. With no picture, or with one
  // of player 4 in a game of two, the kind is Other.
  const std::vector<Case> cases = {
      {"Tarnovia - Upkeep", 0, ReportKind::Upkeep},
      {"Tarnovia - Buy", std::nullopt, ReportKind::Trade},
      {"Tarnovia - Sell", std::nullopt, ReportKind::Trade},
      {"Tarnovia - Upgrade", std::nullopt, ReportKind::Trade},
      {"Tarnovia - Transport", std::nullopt, ReportKind::Move},
      {"Tarnovia - Battle Results", std::nullopt, ReportKind::Battle},
      {"Tarnovia - Nuclear Strike Results", std::nullopt, ReportKind::Battle},
      {"Computer player Zed's status", 1, ReportKind::Computer},
      {"Tarnovia - Report", std::nullopt, ReportKind::Other},  // the window's own title is no kind
      // Titles of another language: the picture tells the human's upkeep from a computer's turn.
      {"Tarnovia - Unterhalt", 0, ReportKind::Upkeep},
      {"Computerspieler Zed", 1, ReportKind::Computer},
      {"Tarnovia - Kauf", std::nullopt, ReportKind::Other},
      {"Tarnovia - Unterhalt", 4, ReportKind::Other},  // no such player
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOf(Report{c.title, "", "", c.picture}, s), c.kind) << c.title;
  }
}

// A move and an upgrade tell their result only in their dialog's line; the story keeps that line
// under the dialog's title, and a refusal or a beep leaves nothing in it.
TEST(Chronicle, MovesAndUpgradesAreKeptAsTheirDialogsTellThem) {
  GameState s = testing::NewGame(2);
  testing::Give(s, 5, 0, 10, 4, true, true);  // Western USA
  s.Players[0].MovesLeft = 2;
  s.Players[0].Money = 500;
  Chronicle chronicle;
  NullView screen;
  ChronicleView view(chronicle, s, screen);
  // Differs from both dialogs' titles, so an entry filed under the main window's title would fail
  // the checks below.
  view.SetMainTitle("Tarnovia - Ann's turn");
  // Refused because abc is no number, so it must leave no entry, and the upgrade on the next line
  // becomes the first one.
  ShowOnView(view, Transport(s, "6", "7", "abc", ""));
  ShowOnView(view, BuyUpgrade(s, UpgradeTrack::Economy));
  ShowOnView(view, Transport(s, "6", "7", "3", "1"));
  // Asks for 99 troops where 7 remain after the move before, and is refused as well.
  ShowOnView(view, Transport(s, "6", "8", "99", ""));
  ASSERT_EQ(chronicle.entries().size(), 2u);
  const ChronicleEntry& upgrade = chronicle.entries()[0];
  const ChronicleEntry& move = chronicle.entries()[1];
  EXPECT_EQ(upgrade.Kind, ReportKind::Trade);
  // The upgrade's own text ends in \r; the chronicle keeps the line without it, as the heading of
  // a report with an empty body.
  EXPECT_EQ(chronicle.ShownOf(upgrade),
            (Report{"Tarnovia - Upgrade", "Level 1 Economy upgrade complete.", "", std::nullopt}));
  EXPECT_EQ(move.Kind, ReportKind::Move);
  EXPECT_EQ(
      chronicle.ShownOf(move),
      (Report{"Tarnovia - Transport", "Move to Midwest USA was successful.", "", std::nullopt}));
}

// A small chronicle of two players over two rounds, one report each turn.
Chronicle TwoRounds(GameState& s) {
  s = testing::NewGame(2);
  // Holds a comma and quotation marks, which the CSV has to quote and double.
  s.Players[0].Name = "Ann, the \"Bold\"";
  s.Players[1].Name = "Bob";
  testing::Give(s, 0, 0, 5, 1);
  testing::Give(s, 1, 1, 3);
  Chronicle c;
  for (int turn = 0; turn < 4; ++turn) {
    s.CurrentPlayer = static_cast<i16>(turn % 2);
    // Changes on the other player's turns too, giving 100, 101, 102 and 103. The first player's
    // figure at the end of a round thus differs from the one on that player's own turn.
    s.Players[0].Money = static_cast<i16>(100 + turn);
    c.BeginTurn(s);
    c.RecordReport(s, Report{turn % 2 ? "Computer player Bob's status" : "Tarnovia - Upkeep",
                             "Heading " + std::to_string(turn),
                             std::string("line one\rline two\r\r"), turn % 2});
  }
  return c;
}

// The player column counts from 1, and forces are troops plus tanks: 5 + 1 = 6 for the first
// player. The name with a comma and quotes is wrapped and its quotes doubled, while Bob stays
// plain. Flags are written as 0 or 1.
TEST(ChronicleExport, FiguresAreOneRowPerPlayerPerRoundUnderAHeader) {
  GameState s;
  const Chronicle c = TwoRounds(s);
  const std::vector<std::string> names = {s.Players[0].Name, s.Players[1].Name};
  // Each round's row is the last snapshot of the round: money 101 and 103.
  EXPECT_EQ(FiguresCsv(c, names),
            "round,player,name,territories,troops,tanks,forces,money,oil,factories,economy,"
            "warfare,nuclear,bomb,debt_turns,out\n"
            "1,1,\"Ann, the \"\"Bold\"\"\",1,5,1,6,101,0,0,0,0,0,0,0,0\n"
            "1,2,Bob,1,3,0,3,0,0,0,0,0,0,0,0,0\n"
            "2,1,\"Ann, the \"\"Bold\"\"\",1,5,1,6,103,0,0,0,0,0,0,0,0\n"
            "2,2,Bob,1,3,0,3,0,0,0,0,0,0,0,0,0\n");
}

TEST(ChronicleExport, TheLogIsGroupedByRoundAndPlayerAndFiltered) {
  GameState s;
  const Chronicle c = TwoRounds(s);
  // Shorter than the name in the game, which shows that the log takes names from this list and not
  // from the state.
  const std::vector<std::string> names = {"Ann", "Bob"};
  const std::string all = LogText(c, names);
  // Fixes the layout from the first line: round, player, the report's kind and title, its heading,
  // then its body indented further. The next player's header follows at once, without blank lines
  // from the body's ending.
  EXPECT_TRUE(
      all.starts_with("Round 1\n"
                      "  Player 1, Ann\n"
                      "    [Upkeep] Tarnovia - Upkeep\n"
                      "    Heading 0\n"
                      "      line one\n"
                      "      line two\n"
                      "  Player 2, Bob\n"))
      << all;
  EXPECT_NE(all.find("\nRound 2\n  Player 1, Ann\n"), std::string::npos);

  // The filter counts players from 0, so 1 selects the one printed as Player 2. That player's
  // turns were 1 and 3, so Heading 3 must be there, and the other player's headers must vanish
  // along with the reports.
  const std::string bob = LogText(c, names, LogFilter{.Player = 1, .Kind = std::nullopt});
  EXPECT_EQ(bob.find("Ann"), std::string::npos);
  EXPECT_NE(bob.find("Heading 3"), std::string::npos);
  const std::string upkeep =
      LogText(c, names, LogFilter{.Player = std::nullopt, .Kind = ReportKind::Upkeep});
  // Upkeep reports belong to turns 0 and 2 only, so the computer reports of turns 1 and 3 must be
  // gone while Heading 2 stays.
  EXPECT_EQ(upkeep.find("Computer player"), std::string::npos);
  EXPECT_NE(upkeep.find("Heading 2"), std::string::npos);
  // When nothing matches, the log is empty, without bare round or player headers.
  EXPECT_EQ(LogText(c, names, LogFilter{.Player = 0, .Kind = ReportKind::Battle}), "");
}

}  // namespace
}  // namespace tarnovia
