/*
 * Checks the selling rule on plain game states, from typed entries to money, stocks and ownership.
 * The sums rest on $7 a troop, $30 a tank and $1 for three barrels. A refused sale must leave the
 * state unchanged, while a sale that goes through may also abandon an emptied territory, eliminate
 * the seller and end the game. Those later steps are tested one by one, each on a board that stops
 * just before or after the next.
 */
#include "actions/sell.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

const std::string NoDealText = "The data you entered will not make a transaction.";
const std::string TroopsNumber =
    "To sell Troops you need a valid territory number (1-42).\rNo transaction was made.";
const std::string TanksNumber =
    "To sell Tanks you need a valid territory number (1-42).\rNo transaction was made.";
const std::string TroopsNotOwned = "To sell Troops the territory must be owned by you.";
const std::string TanksNotOwned = "To sell Tanks the territory must be owned by you.";
const std::string TroopsMore = "You cannot sell more Troops than you have in a territory.";
const std::string TanksMore = "You cannot sell more Tanks than you have in a territory.";
const std::string OilMore = "You cannot sell more oil barrels than you have.";

// Player 1 has Colombian Territory (12) with 10 troops, 2 tanks, a factory and a defense, and
// Midwest USA (7) with 5 troops; player 2 has Mexico (9).
GameState Stock(int oil = 8, int money = 100) {
  // Indexes count from 0, so 11 is the territory typed as 12. Player 1 has 15 troops in all, and
  // the 5 in Midwest USA keep the player in the game when the other territory is sold empty.
  GameState s = NewGame(2);
  Give(s, 11, 0, 10, 2, true, true);
  Give(s, 6, 0, 5);
  Give(s, 8, 1, 5);
  s.Players[0].Oil = static_cast<i16>(oil);
  s.Players[0].Money = static_cast<i16>(money);
  return s;
}

TEST(Sell, BadEntriesAreRefusedAndChangeNothing) {
  struct Case {
    int oil, money;
    const char *territory, *troops, *tanks, *barrels;
    std::string message;
    const char* why;
  };
  // Unlike a purchase, a sale reads the oil box before it judges the territory, so a bad letter
  // there wins over a missing number. Oil is compared with the stock as asked, before rounding to
  // threes: 5 of 4 is refused although 3 would be there. In the last row one troop brings $7, and
  // 32767 + 7 no longer fits.
  const Case cases[] = {
      {8, 100, "", "", "", "", NoDealText, "all boxes empty"},
      {8, 100, "12", "abc", "", "", NoDealText, "letters for troops"},
      {8, 100, "", "5", "", "x", NoDealText, "every box is read before the territory"},
      {8, 100, "ab", "1", "", "", NoDealText, "letters for the territory"},
      {8, 100, "12", "-3", "-2", "", NoDealText, "negatives become 0"},
      {8, 100, "12", "0.5", "", "", NoDealText, "half a troop is cut down to none"},
      {8, 100, "", "5", "", "", TroopsNumber, "troops without a territory"},
      {8, 100, "43", "", "1", "", TanksNumber, "tanks from number 43"},
      {8, 100, "9", "1", "", "", TroopsNotOwned, "another player's troops"},
      {8, 100, "1", "", "1", "", TanksNotOwned, "tanks of an empty territory"},
      {8, 100, "12", "11", "", "", TroopsMore, "one troop more than the territory has"},
      {8, 100, "12", "999", "", "", TroopsMore, "999 troops"},
      {8, 100, "12", "", "3", "", TanksMore, "one tank more"},
      {8, 100, "", "", "", "2", NoDealText, "2 barrels are no whole three"},
      {8, 100, "", "", "", "9", OilMore, "more barrels than held"},
      {4, 100, "", "", "", "5", OilMore, "5 asked of 4, though only 3 would go"},
      {8, 32767, "12", "1", "", "", NoDealText, "proceeds beyond the largest sum of money"},
  };
  for (const Case& c : cases) {
    GameState s = Stock(c.oil, c.money);
    const GameState before = s;
    const Outcome r = Sell(s, c.territory, c.troops, c.tanks, c.barrels);
    EXPECT_EQ(r.Refusal().value_or("(sold)"), c.message) << c.why;
    EXPECT_FALSE(r.Details) << c.why;
    EXPECT_EQ(s, before) << c.why;
  }
}

TEST(Sell, AGainPastTheLargestSumIsRefusedEvenWhenDebtWouldTakeIt) {
  struct Case {
    int money;
    const char* troops;
    bool made;
    const char* why;
  };
  // At $7 each, 4681 troops bring exactly 32767 and 4682 bring 32774. The limit holds for the gain
  // itself, not only for the resulting money: 4700 troops bring 32900, which would lift -32768 to
  // just 132, and are refused all the same.
  const Case cases[] = {
      {-100, "4681", true, "$32767 is the largest gain"},
      {-100, "4682", false, "$32774 is past it, though the money would end at $32674"},
      {-32768, "4700", false, "the deepest debt changes nothing"},
  };
  for (const Case& c : cases) {
    GameState s = Stock(8, c.money);
    // The stock is raised so that the number of troops is no reason to refuse; the player's total
    // includes the 5 in Midwest USA.
    s.Territories[11].Troops = 5000;
    s.Players[0].Troops = 5005;
    const GameState before = s;
    const Outcome r = Sell(s, "12", c.troops, "", "");
    EXPECT_EQ(r.IsDone(), c.made) << c.why;
    if (c.made) {
      EXPECT_EQ(s.Players[0].Money, c.money + 32767) << c.why;
    } else {
      EXPECT_EQ(r.Refusal().value_or("(sold)"), NoDealText) << c.why;
      EXPECT_EQ(s, before) << c.why;
    }
  }
}

TEST(Sell, TroopsTanksAndOilInOneSale) {
  GameState s = Stock();
  // The sale brings 4 x 7 + 30 + 2 = 60. Of the 8 barrels asked, 6 are sold and 2 stay with the
  // player.
  const Outcome r = Sell(s, "12", "4", "1", "8");
  ASSERT_TRUE(r.Details);
  EXPECT_EQ(r.Details->Title, "Tarnovia - Sell");
  EXPECT_EQ(r.Details->Heading, "Details on current transaction:");
  EXPECT_EQ(r.Details->Body,
            "You sold 4 Troops for $28 in Colombian Territory.\r"
            "You sold 1 Tanks for $30 in Colombian Territory.\r"
            "You sold 6 oil barrels for $2.\r\r"
            "        Total money gained: $60\r\r");
  EXPECT_FALSE(r.Announcement);
  const Player& me = s.Players[0];
  EXPECT_EQ(me.Money, 160);
  EXPECT_EQ(me.Oil, 2);
  EXPECT_EQ(me.Troops, 11);
  EXPECT_EQ(me.Tanks, 1);
  EXPECT_EQ(s.Territories[11].Troops, 6);
  EXPECT_EQ(s.Territories[11].Tanks, 1);
}

TEST(Sell, FiveBarrelsOfFiveSellThreeAndKeepTwo) {
  GameState s = Stock(5);
  // Five are held, so the request passes the stock check, and the rounding then leaves two unsold.
  const Outcome r = Sell(s, "", "", "", "5");
  ASSERT_TRUE(r.Details);
  EXPECT_EQ(r.Details->Body,
            "You sold 3 oil barrels for $1.\r\r        Total money gained: $1\r\r");
  EXPECT_EQ(s.Players[0].Oil, 2);
  EXPECT_EQ(s.Players[0].Money, 101);
}

TEST(Sell, AnEmptiedTerritoryIsAbandonedWithItsBuildings) {
  GameState s = Stock();
  // Troops and tanks are sold in two steps to show that either kind alone keeps the territory.
  ASSERT_TRUE(Sell(s, "12", "10", "", "").Details);
  EXPECT_TRUE(s.Players[0].Owns[11]) << "the tanks still hold it";

  ASSERT_TRUE(Sell(s, "12", "", "2", "").Details);
  const Territory& t = s.Territories[11];
  EXPECT_FALSE(s.Players[0].Owns[11]);
  EXPECT_FALSE(t.Occupied);
  EXPECT_EQ(t.Owner, NoOwner);
  // Factory and defense are lost with the territory, and the player's factory count has to drop
  // too.
  EXPECT_FALSE(t.HasFactory);
  EXPECT_FALSE(t.HasDefense);
  EXPECT_EQ(s.Players[0].Factories, 0);
  EXPECT_FALSE(s.Players[0].Eliminated);
}

TEST(Sell, OilAloneNeverAbandonsATerritory) {
  GameState s = Stock();
  // The player's total falls to the 10 troops left in the other territory. Only a sale of troops
  // or tanks may lead to abandoning, so naming this empty territory with an oil sale must not give
  // it up.
  s.Territories[6].Troops = 0;  // an own territory holding nothing
  s.Players[0].Troops = 10;
  ASSERT_TRUE(Sell(s, "7", "", "", "6").Details);
  EXPECT_TRUE(s.Players[0].Owns[6]);
  EXPECT_TRUE(s.Territories[6].Occupied);
}

TEST(Sell, SellingTheLastUnitsPutsThePlayerOut) {
  // With three players, two are still in after the seller goes out, so the game is not over and
  // the report is shown.
  GameState s = NewGame(3);
  Give(s, 11, 0, 3, 1, true);
  Give(s, 8, 1, 5);
  Give(s, 9, 2, 5);
  const Outcome r = Sell(s, "12", "3", "1", "");
  ASSERT_TRUE(r.Details);
  // The closing notice is added after the total, whose line already ends in an empty line. The
  // money is 3 x 7 + 30 = 51.
  EXPECT_EQ(r.Details->Body,
            "You sold 3 Troops for $21 in Colombian Territory.\r"
            "You sold 1 Tanks for $30 in Colombian Territory.\r"
            "        Total money gained: $51\r\r"
            "You have killed yourself... you have no troops or tanks remaining.");
  EXPECT_FALSE(r.Announcement);
  EXPECT_TRUE(s.Players[0].Eliminated);
  EXPECT_EQ(s.EliminatedCount, 1);
  EXPECT_FALSE(s.GameOver);
  EXPECT_EQ(s.Players[0].Money, 51);
}

TEST(Sell, WhenNobodyIsLeftTheGameIsOverWithoutAReport) {
  GameState s = NewGame(2);
  Give(s, 11, 0, 3);
  // Player 2 is marked as out beforehand, so the seller's elimination makes the count 2 of 2.
  s.Players[1].Eliminated = true;
  s.EliminatedCount = 1;
  const Outcome r = Sell(s, "12", "3", "", "");
  // The sale is neither refused nor reported: the announcement is the one message left.
  EXPECT_FALSE(r.Refusal());
  EXPECT_FALSE(r.Details);
  EXPECT_EQ(r.Announcement.value_or(""), "All players are dead, no one wins...");
  EXPECT_TRUE(s.GameOver);
  EXPECT_EQ(s.EliminatedCount, 2);
  EXPECT_EQ(s.Players[0].Money, 21) << "the sale itself stays done";
}

}  // namespace
}  // namespace tarnovia
