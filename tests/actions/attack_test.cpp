/*
 * Runs the attack rule on small hand-made boards, with the entries given as text just as a player
 * types them. Scripted random draws decide each hit, so the casualties, the report text and the
 * final state can be worked out in advance. Attck applies the rule and then shows its outcome on a
 * recording view, so a single call lets a test check the returned outcome, the game state, the
 * draws used and the sounds and reports shown.
 */
#include "actions/attack.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/recording_view.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;
using testing::RecordingView;
using Kind = Outcome::Kind;

// The attack as its dialog makes it: the rule, then its outcome played out on the map.
AttackOutcome Attck(GameState& s, Random& draws, RecordingView& view, const char* from,
                    const char* to, const char* troops, const char* tanks) {
  // The rule alone gets the state and the draws; the view is handed nothing but the outcome, so
  // whatever it shows must already be in there.
  AttackOutcome r = AttackTerritory(s, draws, from, to, troops, tanks);
  ShowOnView(view, r);
  return r;
}

// Shared by entries that cannot be read as numbers and by readable ones that name a territory out
// of range or a pair that cannot fight.
const std::string Invalid =
    "You entered invalid attack data...\rCheck the validity of your attack and try again.";

// Player 1 ("P1") holds Western USA (number 6) and Midwest USA (7); player 2 ("P2") holds
// Mexico (9) with a factory and a defense, and Colombian Territory (12). Vancouver (2) is empty.
GameState Board() {
  GameState s = NewGame(2);
  // Give takes the index and player counted from 0, so 5 and 0 mean territory 6 and player 1, here
  // with 10 troops and 3 tanks.
  Give(s, 5, 0, 10, 3);
  Give(s, 6, 0, 2);
  Give(s, 8, 1, 2, 0, true, true);
  Give(s, 11, 1, 5);
  s.Players[0].AttacksLeft = 2;
  s.Players[0].FirstTurn = false;
  return s;
}

TEST(Attack, BadEntriesAreRefusedAndChangeNothing) {
  struct Case {
    const char *from, *to, *troops, *tanks;
    std::string message;
  };
  // Rows with more than one bad entry fix the order of the checks: "x" with no counts asks for the
  // counts, and 11 troops with 4 tanks names the troops. "0" for both is treated like nothing
  // entered. "-.5" reads as a number and is refused as negative, while a bare "-" is no number at
  // all.
  const Case cases[] = {
      {"", "9", "1", "", "Enter a number 1-42 for the attacking territory."},
      {"6", "", "1", "", "Enter a number 1-42 for the defending territory."},
      {"6", "9", "", "", "Enter a number for either troops or tanks."},
      {"6", "9", "0", "0", "Enter a number for either troops or tanks."},
      {"x", "9", "", "", "Enter a number for either troops or tanks."},  // counts come first
      {"6", "9", "ten", "", Invalid},
      {"6", "9", "", "1-", Invalid},
      {"6", "9", "-", "", Invalid},
      {"6", "9", "1..", "", Invalid},
      {"x", "9", "1", "", Invalid},
      {"0", "9", "1", "", Invalid},
      {"6", "43", "1", "", Invalid},
      {"-1", "9", "1", "", Invalid},
      {"6", "7", "1", "", Invalid},   // own neighbour
      {"6", "2", "1", "", Invalid},   // empty neighbour
      {"6", "12", "1", "", Invalid},  // enemy, but not a neighbour
      {"6", "6", "1", "", Invalid},
      {"9", "6", "1", "", Invalid},  // from player 2's territory
      {"6", "9", "11", "", "You are attacking with more troops than you have."},
      {"6", "9", "11", "4", "You are attacking with more troops than you have."},
      {"6", "9", "1", "4", "You are attacking with more tanks than you have."},
      {"6", "9", "-2", "1", "You cannot attack with negative troops."},
      {"6", "9", "-.5", "", "You cannot attack with negative troops."},
      {"6", "9", "1", "-1", "You cannot attack with negative tanks."},
  };
  for (const Case& c : cases) {
    GameState s = Board();
    const GameState before = s;
    RecordingView view;
    ScriptedRandom draws;
    const AttackOutcome r = Attck(s, draws, view, c.from, c.to, c.troops, c.tanks);
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " troops '" + c.troops + "' tanks '" +
                 c.tanks + "'");
    EXPECT_EQ(r.Result, Kind::Refused);
    EXPECT_EQ(r.Text, c.message);
    EXPECT_TRUE(s == before);
    // A refusal must come before the first draw, or it would shift the random sequence.
    EXPECT_EQ(draws.Draws(), 0);
    EXPECT_TRUE(view.sounds.empty());
    EXPECT_TRUE(view.reports.empty());
  }
}

TEST(Attack, WonBattleTakesTheTerritoryAndReports) {
  GameState s = Board();
  RecordingView view;
  // Behind the defense the draws run 0..13: one hit on the attacker's troops, then two on Mexico.
  ScriptedRandom draws{13, 0, 2};
  const AttackOutcome r = Attck(s, draws, view, "6", "9", "5", "2.9");
  ASSERT_EQ(r.Result, Kind::Done);
  EXPECT_EQ(draws.Reseeds(), 1);
  EXPECT_EQ(draws.Draws(), 3);

  const Report expected{"Tarnovia - Battle Results",
                        "The battle was successful... you now have control of Mexico.",
                        "Casualties for attacker (Player 1, P1):\r"
                        "        Troops: 1\r"
                        "        Tanks: 0\r"
                        "\r"
                        "Casualties for defender (Player 2, P2):\r"
                        "        Troops: 2\r"
                        "        Tanks: 0\r"
                        "\r",
                        std::nullopt};
  EXPECT_EQ(r.Details, expected);
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.LastReport(), expected);
  EXPECT_EQ(view.sounds, std::vector<std::string>{"GUN"});
  EXPECT_EQ(view.refreshes, 1);

  const Territory& mexico = s.Territories[8];
  EXPECT_EQ(mexico.Owner, 0);
  // Five troops sent less one lost leaves 4. "2.9" tanks counts as 2, so two arrive and 3 - 2 = 1
  // stays behind in Western USA.
  EXPECT_EQ(mexico.Troops, 4);
  EXPECT_EQ(mexico.Tanks, 2);
  EXPECT_FALSE(mexico.HasFactory);
  EXPECT_FALSE(mexico.HasDefense);
  EXPECT_EQ(s.Players[1].Factories, 0);
  EXPECT_EQ(s.Territories[5].Troops, 5);
  EXPECT_EQ(s.Territories[5].Tanks, 1);
  // Player totals drop by casualties only, not by units moved: 10 + 2 - 1 = 11.
  EXPECT_EQ(s.Players[0].Troops, 11);
  EXPECT_EQ(s.Players[0].AttacksLeft, 1);
  EXPECT_FALSE(s.Players[1].Eliminated);
}

TEST(Attack, LostBattleLeavesTheTarget) {
  GameState s = Board();
  RecordingView view;
  ScriptedRandom draws{6, 6, 6, 6};  // tanks only: three hits cost the one tank sent
  const AttackOutcome r = Attck(s, draws, view, "6", "9", "", "1");
  ASSERT_EQ(r.Result, Kind::Done);
  EXPECT_EQ(r.Details->Heading, "The battle was unsuccessful... the enemy held off your attack.");
  EXPECT_EQ(r.Details->Body,
            "Casualties for attacker (Player 1, P1):\r        Troops: 0\r        Tanks: 1\r\r"
            "Casualties for defender (Player 2, P2):\r        Troops: 0\r        Tanks: 0\r\r");
  // The fourth scripted draw stays unused, which shows that the battle ends with the third hit.
  EXPECT_EQ(draws.Draws(), 3);
  EXPECT_EQ(s.Territories[8].Owner, 1);
  EXPECT_TRUE(s.Territories[8].HasFactory);
  EXPECT_EQ(s.Territories[5].Tanks, 2);
  EXPECT_EQ(s.Players[0].Tanks, 2);
}

TEST(Attack, TakingTheLastTerritoryOfTheDefender) {
  GameState s = NewGame(3);
  Give(s, 5, 0, 4);
  Give(s, 8, 2, 1);
  s.Players[0].AttacksLeft = 1;
  RecordingView view;
  // A draw of 0 hits the defender, and one hit is enough for the single troop in Mexico.
  ScriptedRandom draws{0};
  const AttackOutcome r = Attck(s, draws, view, "6", "9", "4", "");
  EXPECT_EQ(r.Details->Body,
            "Casualties for attacker (Player 1, P1):\r        Troops: 0\r        Tanks: 0\r\r"
            "Casualties for defender (Player 3, P3):\r        Troops: 1\r        Tanks: 0\r\r"
            "Player 3 is now dead.");
  EXPECT_TRUE(s.Players[2].Eliminated);
  EXPECT_EQ(s.EliminatedCount, 1);
  // Everything was sent: the source goes back to nobody and the winners stand in Mexico.
  EXPECT_FALSE(s.Territories[5].Occupied);
  EXPECT_EQ(s.Territories[8].Troops, 4);
  // The attacker's only territory was emptied by the attack, but holding Mexico now keeps the
  // player in the game.
  EXPECT_FALSE(s.Players[0].Eliminated);
  EXPECT_EQ(AttacksLeftStatus(s), (CommandStatus{"You have 0 attacks left this turn.", false}));
}

TEST(Attack, SendingEverythingFromTheLastTerritoryAndLosing) {
  GameState s = NewGame(2);
  Give(s, 5, 0, 2, 0, true);
  Give(s, 8, 1, 3);
  s.Players[0].AttacksLeft = 2;
  RecordingView view;
  ScriptedRandom draws{6, 6};
  const AttackOutcome r = Attck(s, draws, view, "6", "9", "2", "");
  const std::string& body = r.Details->Body;
  const std::string tail = "\r\rYou have killed yourself... you have no troops or tanks remaining.";
  // Must stop the test here: with a shorter body the unsigned subtraction below would wrap round
  // and substr would throw.
  ASSERT_GE(body.size(), tail.size());
  EXPECT_EQ(body.substr(body.size() - tail.size()), tail);
  EXPECT_TRUE(s.Players[0].Eliminated);
  EXPECT_EQ(s.EliminatedCount, 1);
  EXPECT_FALSE(s.Territories[5].Occupied);
  // The factory goes with the last units that leave, although no enemy has moved in.
  EXPECT_FALSE(s.Territories[5].HasFactory);
  EXPECT_EQ(s.Players[0].Factories, 0);
  EXPECT_EQ(view.sounds, std::vector<std::string>{"GUN"});
}

TEST(Attack, HalfATroopLosesAtOnceButCostsTheAttack) {
  GameState s = Board();
  s.Territories[6].Troops = 0;  // Midwest USA holds nothing, so the attack empties it
  // The total is lowered by hand along with the territory, so it still matches the 10 troops left
  // in Western USA.
  s.Players[0].Troops = 10;
  RecordingView view;
  ScriptedRandom draws;
  const AttackOutcome r = Attck(s, draws, view, "7", "9", ".5", "");
  // ".5" is a number, so the attack is accepted, but it counts as no whole troop. With no force
  // there is no exchange to draw for, and the battle is lost at once.
  ASSERT_EQ(r.Result, Kind::Done);
  EXPECT_FALSE(r.Battle.Won);
  EXPECT_EQ(draws.Draws(), 0);
  EXPECT_EQ(s.Players[0].AttacksLeft, 1);
  EXPECT_FALSE(s.Territories[6].Occupied);
  EXPECT_FALSE(s.Players[0].Eliminated);
}

TEST(Attack, TargetWithoutUnitsFallsAtOnce) {
  GameState s = Board();
  // Replaces the garrison of two with none, and leaves out the factory and the defense.
  Give(s, 8, 1, 0);
  RecordingView view;
  ScriptedRandom draws;
  const AttackOutcome r = Attck(s, draws, view, "6", "9", "1", "");
  EXPECT_TRUE(r.Battle.Won);
  EXPECT_EQ(draws.Draws(), 0);
  EXPECT_EQ(r.Details->Body,
            "Casualties for attacker (Player 1, P1):\r        Troops: 0\r        Tanks: 0\r\r"
            "Casualties for defender (Player 2, P2):\r        Troops: 0\r        Tanks: 0\r\r");
  EXPECT_EQ(s.Territories[8].Owner, 0);
}

TEST(Attack, NoAttacksLeftOnlyBeeps) {
  GameState s = Board();
  s.Players[0].AttacksLeft = 0;
  const GameState before = s;
  RecordingView view;
  ScriptedRandom draws;
  // A beep is an outcome of its own, apart from a refusal with a message.
  EXPECT_EQ(Attck(s, draws, view, "6", "9", "5", "").Result, Kind::Beep);
  EXPECT_TRUE(s == before);
  EXPECT_TRUE(view.sounds.empty());
  EXPECT_EQ(AttacksLeftStatus(s), (CommandStatus{"You have 0 attacks left this turn.", false}));
  s.Players[0].AttacksLeft = 1;
  // The wording is singular for exactly 1; 0 takes the plural like 2. The flag turns false only at
  // 0.
  EXPECT_EQ(AttacksLeftStatus(s), (CommandStatus{"You have 1 attack left this turn.", true}));
  s.Players[0].AttacksLeft = 2;
  EXPECT_EQ(AttacksLeftStatus(s), (CommandStatus{"You have 2 attacks left this turn.", true}));
}

}  // namespace
}  // namespace tarnovia
