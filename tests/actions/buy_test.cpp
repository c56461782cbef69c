/*
 * Checks the purchase rule on plain game states, passing the entries as the text a player would
 * type. A purchase that goes through returns a report and changes both the player's totals and the
 * territory; a refused one returns a message and must leave the state equal to a copy taken
 * beforehand. The expected sums rest on $10 a troop, $40 a tank and $1 for three barrels of oil.
 */
#include "actions/buy.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

const std::string NoDealText = "The data you entered will not make a transaction.";
const std::string TroopsNumber =
    "To buy Troops you need a valid territory number (1-42).\rNo transaction was made.";
const std::string TanksNumber =
    "To buy Tanks you need a valid territory number (1-42).\rNo transaction was made.";
const std::string TroopsFactory =
    "To buy Troops the territory must have a factory and be owned by you.";
const std::string TanksFactory =
    "To buy Tanks the territory must have a factory and be owned by you.";

// The figure is the cost less the money held, so a debt adds to it: $50 of troops with $-20 in
// hand gives 70.
std::string Short(int dollars) {
  return "The cost of what you are buying exceeds your amount of money.\rYou need $" +
         std::to_string(dollars) + " more to complete that transaction.";
}

// Player 1 has Midwest USA (7) with a factory and Western USA (6) without; player 2 has a
// factory in Mexico (9).
GameState Market(int money) {
  // Give counts territories and players from 0, while the entries use the map's numbers: index 6
  // is what a player types as 7. Player 1 ends up with 15 troops in all, 10 of them in Midwest
  // USA.
  GameState s = NewGame(2);
  Give(s, 6, 0, 10, 0, true);
  Give(s, 5, 0, 5);
  Give(s, 8, 1, 5, 0, true);
  s.Players[0].Money = static_cast<i16>(money);
  return s;
}

TEST(Buy, BadEntriesAreRefusedAndChangeNothing) {
  struct Case {
    int money;
    const char *territory, *troops, *tanks, *oil;
    std::string message;
    const char* why;
  };
  // The order of the checks decides which message wins when several entries are bad. The sums
  // behind the last rows: 999 troops and 999 tanks cost 9990 + 39960 = 49950, above 32767; 51
  // troops cost 510, 10 more than 500; 20 troops and 999 barrels cost 200 + 333 = 533, 33 too
  // much; and $1 of oil against a debt of 32768 leaves a shortfall of 32769, which no longer fits
  // in 16 bits.
  const Case cases[] = {
      {500, "", "", "", "", NoDealText, "all boxes empty"},
      {500, "7", "abc", "", "", NoDealText, "letters for troops"},
      {500, "7", "5", "", "x", NoDealText, "letters for oil"},
      {500, "ab", "1", "", "", NoDealText, "letters for the territory when troops are asked"},
      {500, "7", "-3", "-2", "", NoDealText, "negatives become 0"},
      {500, "7", "0.5", "", "", NoDealText, "half a troop is cut down to none"},
      {500, "", "0.5", "", "", TroopsNumber, "the territory is checked before the cut-down"},
      {500, "", "-3", "", "", TroopsNumber, "and before the correction"},
      {500, "", "5", "", "x", TroopsNumber, "the territory comes before the oil box"},
      {500, "43", "1", "", "", TroopsNumber, "number 43"},
      {500, "0", "", "1", "", TanksNumber, "number 0 for tanks"},
      {500, "6", "1", "", "", TroopsFactory, "own territory without a factory"},
      {500, "9", "", "1", "", TanksFactory, "another player's factory"},
      {500, "", "", "", "2", NoDealText, "2 barrels are no whole three"},
      {500, "7", "999", "999", "", NoDealText, "a cost beyond the 16-bit range"},
      {500, "7", "51", "", "", Short(10), "one troop more than the money buys"},
      {500, "7", "20", "", "999", Short(33), "more than the money buys: oil on top of troops"},
      {-20, "7", "5", "", "", Short(70), "a player in debt counts the shortfall from the debt"},
      {-32768, "7", "", "", "3", NoDealText, "a shortfall beyond the 16-bit range"},
  };
  for (const Case& c : cases) {
    GameState s = Market(c.money);
    const GameState before = s;
    const Outcome r = Buy(s, c.territory, c.troops, c.tanks, c.oil);
    // The fallback text makes a purchase that wrongly went through show up as a plain mismatch,
    // instead of reading a message that is not there.
    EXPECT_EQ(r.Refusal().value_or("(bought)"), c.message) << c.why;
    EXPECT_FALSE(r.Details) << c.why;
    EXPECT_EQ(s, before) << c.why;
  }
}

TEST(Buy, TroopsTanksAndOilInOnePurchase) {
  GameState s = Market(500);
  // Ten barrels are cut down to nine, three lots at $1, so the total is 50 + 80 + 3 = 133 and 367
  // of the 500 remain.
  const Outcome r = Buy(s, "7", "5", "2", "10");
  ASSERT_FALSE(r.Refusal());
  ASSERT_TRUE(r.Details);
  EXPECT_EQ(r.Details->Title, "Tarnovia - Buy");
  EXPECT_EQ(r.Details->Heading, "Details on current transaction:");
  EXPECT_EQ(r.Details->Body,
            "You bought 5 Troops for $50 in Midwest USA.\r"
            "You bought 2 Tanks for $80 in Midwest USA.\r"
            "You bought 9 oil barrels for $3.\r\r"
            "        Total spent: $133");
  EXPECT_FALSE(r.Details->Picture);
  const Player& me = s.Players[0];
  EXPECT_EQ(me.Money, 367);
  // The player's total counts troops in all territories, so it goes from 15 to 20 while Midwest
  // USA goes from 10 to 15. The two must move together.
  EXPECT_EQ(me.Troops, 20);
  EXPECT_EQ(me.Tanks, 2);
  EXPECT_EQ(me.Oil, 9);
  EXPECT_EQ(s.Territories[6].Troops, 15);
  EXPECT_EQ(s.Territories[6].Tanks, 2);
  EXPECT_EQ(s.Territories[5].Troops, 5);
}

TEST(Buy, OilComesInWholeThreesWhateverTheTerritoryBox) {
  struct Case {
    const char *territory, *oil;
    int barrels, dollars;
  };
  // The fraction goes first, then the remainder of the division by three: 7.9 becomes 7, then 6
  // barrels for $2.
  const Case cases[] = {
      {"", "3", 3, 1},
      {"zz", "5", 3, 1},  // the territory box is not looked at for oil alone
      {"43", "999", 999, 333},
      {"", "7.9", 6, 2},
  };
  for (const Case& c : cases) {
    GameState s = Market(500);
    const Outcome r = Buy(s, c.territory, "", "", c.oil);
    ASSERT_TRUE(r.Details) << c.oil;
    // After an oil line an empty line precedes the total; a purchase of troops alone has a single
    // break there.
    EXPECT_EQ(r.Details->Body, "You bought " + std::to_string(c.barrels) + " oil barrels for $" +
                                   std::to_string(c.dollars) + ".\r\r        Total spent: $" +
                                   std::to_string(c.dollars));
    EXPECT_EQ(s.Players[0].Oil, c.barrels);
    EXPECT_EQ(s.Players[0].Money, 500 - c.dollars);
  }
}

TEST(Buy, FractionsAreCutDownAndNegativesDropped) {
  GameState s = Market(500);
  // 2.7 becomes 2 and -1 becomes 0, so no line for tanks appears and only $20 is spent.
  const Outcome r = Buy(s, "7", "2.7", "-1", "");
  ASSERT_TRUE(r.Details);
  EXPECT_EQ(r.Details->Body,
            "You bought 2 Troops for $20 in Midwest USA.\r        Total spent: $20");
  EXPECT_EQ(s.Players[0].Tanks, 0);
  EXPECT_EQ(s.Players[0].Money, 480);
}

TEST(Buy, ACostEqualToTheMoneySpendsItAll) {
  // Five troops and one tank cost 50 + 40, exactly the money held; a shortfall of 0 is no refusal.
  GameState s = Market(90);
  ASSERT_TRUE(Buy(s, "7", "5", "1", "").Details);
  EXPECT_EQ(s.Players[0].Money, 0);
  EXPECT_EQ(s.Players[0].Troops, 20);
  EXPECT_EQ(s.Players[0].Tanks, 1);
}

TEST(Buy, NoCountIsCarriedPastTheLargestNumber) {
  struct Case {
    const char *troops, *tanks, *oil;
    const char* why;
  };
  const Case cases[] = {
      {"999", "", "", "troops in the territory"},
      {"", "999", "", "tanks in the territory"},
      {"", "", "999", "the player's oil"},
  };
  for (const Case& c : cases) {
    // With this much money, 999 troops for $9990 or 999 barrels for $333 are affordable, so those
    // two rows are refused for the count alone: 32000 + 999 = 32999 is above 32767.
    GameState s = Market(32767);
    s.Territories[6].Troops = 32000;
    // The 5 extra are the troops in Western USA, which keeps the total equal to the sum over the
    // territories.
    s.Players[0].Troops = 32005;
    s.Territories[6].Tanks = 32000;
    s.Players[0].Tanks = 32000;
    s.Players[0].Oil = 32000;
    const GameState before = s;
    EXPECT_EQ(Buy(s, "7", c.troops, c.tanks, c.oil).Refusal().value_or("(bought)"), NoDealText)
        << c.why;
    EXPECT_EQ(s, before) << c.why;
  }
}

TEST(Buy, MoneyLineForTheDialog) {
  GameState s = Market(-5);
  // A debt is printed as it stands, with the minus sign after the dollar sign.
  EXPECT_EQ(MoneyToSpend(s), "You have $-5 to spend.");
}

}  // namespace
}  // namespace tarnovia
