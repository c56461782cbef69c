/*
 * Exercises the upgrade and building rules directly on a GameState, without a dialog.
 * DescribeUpgrades turns the state into the texts and button flags, while BuyUpgrade, BuildFactory
 * and BuildDefense change it and return an Outcome. Orders that buy nothing are compared against a
 * copy taken beforehand, and successful ones are checked on money, levels and buildings.
 */
#include "actions/upgrade.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace tarnovia {
namespace {

using testing::Give;
using testing::NewGame;

// Player 1 has Midwest USA (7) with a factory and a defense and Western USA (6) bare; player
// 2 has Mexico (9).
GameState Workshop(int money) {
  GameState s = NewGame(2);
  Give(s, 6, 0, 10, 0, true, true);
  // Left bare so that building orders have a territory that can accept them.
  Give(s, 5, 0, 5);
  Give(s, 8, 1, 5);
  // Money is a 16-bit field, so callers must stay within 32767.
  s.Players[0].Money = static_cast<i16>(money);
  return s;
}

// Returns a reference so that one helper can both set a starting level and read the result.
// Nuclear leaves the switch and uses the last return, which gives the function a value on every
// path.
i16& Level(Player& p, UpgradeTrack track) {
  switch (track) {
    case UpgradeTrack::Economy:
      return p.EconomyLevel;
    case UpgradeTrack::Warfare:
      return p.WarfareLevel;
    case UpgradeTrack::Nuclear:
      break;
  }
  return p.NuclearLevel;
}

TEST(Upgrade, OpeningShowsLevelsAndNextPrices) {
  GameState s = Workshop(500);
  // The second argument is text to put in front of the money line; with an empty one the line
  // stands alone.
  const UpgradeTexts t = DescribeUpgrades(s, "");
  EXPECT_EQ(t.Top, "You have $500 to spend.");
  EXPECT_EQ(t.Tracks[0], "Current Economy upgrade: 0\rNext upgrade cost: $150");
  EXPECT_EQ(t.Tracks[1], "Current Warfare upgrade: 0\rNext upgrade cost: $200");
  EXPECT_EQ(t.Tracks[2], "Current Nuclear upgrade: 0\rNext upgrade cost: $100");
  EXPECT_EQ(t.CanUpgrade, (std::array<bool, 3>{true, true, true}));
}

TEST(Upgrade, EachLevelCostsItsPriceAndOneDollarLessIsRefused) {
  struct Case {
    UpgradeTrack track;
    const char* name;
    std::array<int, 3> prices;
  };
  const Case cases[] = {
      {UpgradeTrack::Economy, "Economy", {150, 300, 450}},
      {UpgradeTrack::Warfare, "Warfare", {200, 400, 600}},
      {UpgradeTrack::Nuclear, "Nuclear", {100, 300, 700}},
  };
  for (const Case& c : cases) {
    for (int level = 0; level < 3; ++level) {
      const int price = c.prices[static_cast<std::size_t>(level)];
      // Starts one dollar short, then raises the same state to the exact price. For Warfare at
      // level 1 the price is 400: 399 is refused, and 400 buys level 2 and leaves 0.
      GameState s = Workshop(price - 1);
      Level(s.Players[0], c.track) = static_cast<i16>(level);
      const std::string caption = std::string("Current ") + c.name +
                                  " upgrade: " + std::to_string(level) + "\rNext upgrade cost: $" +
                                  std::to_string(price);
      // The enum's values serve as indexes into Tracks, so their order must match the order of the
      // captions.
      EXPECT_EQ(DescribeUpgrades(s, "").Tracks[static_cast<std::size_t>(c.track)], caption);

      const GameState before = s;
      // An outcome without a refusal becomes an empty string here, so an upgrade that went through
      // shows up as a plain mismatch.
      EXPECT_EQ(BuyUpgrade(s, c.track).Refusal().value_or(""),
                "You do not have enough money for this upgrade.");
      EXPECT_EQ(s, before) << c.name << " " << level;

      s.Players[0].Money = static_cast<i16>(price);
      const Outcome r = BuyUpgrade(s, c.track);
      ASSERT_TRUE(r.IsDone()) << c.name << " " << level;
      EXPECT_EQ(r.Text,
                "Level " + std::to_string(level + 1) + " " + c.name + " upgrade complete.\r");
      EXPECT_EQ(Level(s.Players[0], c.track), level + 1);
      EXPECT_EQ(s.Players[0].Money, 0);
    }
  }
}

TEST(Upgrade, TheTopLevelShowsMaxAndBuysNothing) {
  // Plenty of money, so that only the level can stop the purchase.
  GameState s = Workshop(30000);
  s.Players[0].WarfareLevel = 3;
  const UpgradeTexts t = DescribeUpgrades(s, "");
  EXPECT_EQ(t.Tracks[1], "Current Warfare upgrade: 3\rNext upgrade cost: $max");
  EXPECT_EQ(t.CanUpgrade, (std::array<bool, 3>{true, false, true}));
  const GameState before = s;
  const Outcome r = BuyUpgrade(s, UpgradeTrack::Warfare);
  // A track at its top gives an outcome that is neither done nor a refusal, so there is no message
  // to show.
  EXPECT_FALSE(r.IsDone());
  EXPECT_FALSE(r.Refusal());
  EXPECT_EQ(s, before);
}

TEST(Upgrade, BadBuildingOrdersAreRefusedAndChangeNothing) {
  const std::string factoryNumber =
      "Building a factory requires a valid territory number (1-42).\rNo transaction was made.";
  const std::string defenseNumber =
      "Building defense requires a valid territory number (1-42).\rNo transaction was made.";
  const std::string factoryThere =
      "The territory must be owned by you\rand not already have a factory.";
  const std::string defenseThere =
      "The territory must be owned by you\rand not already have defense.";
  struct Case {
    bool factory;
    int money;
    const char* territory;
    std::string message;
    const char* why;
  };
  // Apart from the last two rows, money is ample, so the number or the territory must be what
  // fails. Those two use territory 6, which is owned and bare, with 179 against 180 and 99 against
  // 100. The entry 0.5 rounds to 0 and so falls outside 1 to 42.
  const Case cases[] = {
      {true, 500, "", factoryNumber, "empty box"},
      {true, 500, "0", factoryNumber, "number 0"},
      {true, 500, "43", factoryNumber, "number 43"},
      {true, 500, "ab", factoryNumber, "letters"},
      {true, 500, "0.5", factoryNumber, "half rounds to the even 0"},
      {false, 500, "-3", defenseNumber, "a negative number"},
      {true, 500, "7", factoryThere, "already a factory"},
      {true, 500, "9", factoryThere, "another player's territory"},
      {true, 500, "1", factoryThere, "an empty territory"},
      {false, 500, "7", defenseThere, "already a defense"},
      {false, 500, "9", defenseThere, "another player's territory"},
      {true, 179, "6", "You do not have enough money.\rA factory requires $180.", "one short"},
      {false, 99, "6", "You do not have enough money.\rDefense requires $100.", "one short"},
  };
  for (const Case& c : cases) {
    GameState s = Workshop(c.money);
    const GameState before = s;
    const Outcome r = c.factory ? BuildFactory(s, c.territory) : BuildDefense(s, c.territory);
    EXPECT_EQ(r.Refusal().value_or("(built)"), c.message) << c.why;
    EXPECT_EQ(s, before) << c.why;
  }
}

TEST(Upgrade, AFactoryCountsAndADefenseDoesNot) {
  // Exactly enough for both buildings: 280 - 180 leaves 100 for the defense, which then leaves 0.
  GameState s = Workshop(280);
  const Outcome factory = BuildFactory(s, "6");
  ASSERT_TRUE(factory.IsDone());
  EXPECT_EQ(factory.Text, "Factory built in Western USA.\r");
  EXPECT_TRUE(s.Territories[5].HasFactory);
  // The factory in Midwest USA already counts as one, so this makes two; the defense built below
  // must leave the number at two.
  EXPECT_EQ(s.Players[0].Factories, 2);
  EXPECT_EQ(s.Players[0].Money, 100);
  // A building's text ends in \r, so it can be put in front of the money line as it is.
  EXPECT_EQ(DescribeUpgrades(s, factory.Text).Top,
            "Factory built in Western USA.\rYou have $100 to spend.");

  // Blanks around the number are accepted.
  const Outcome defense = BuildDefense(s, " 6 ");
  ASSERT_TRUE(defense.IsDone());
  EXPECT_EQ(defense.Text, "Defense built in Western USA.\r");
  EXPECT_TRUE(s.Territories[5].HasDefense);
  EXPECT_EQ(s.Players[0].Factories, 2);
  EXPECT_EQ(s.Players[0].Money, 0);
}

}  // namespace
}  // namespace tarnovia
