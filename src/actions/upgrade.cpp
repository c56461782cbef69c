#include "actions/upgrade.h"

#include "actions/buy.h"
#include "game/numbers.h"

namespace tarnovia {
namespace {

struct TrackInfo {
  const char* name;
  i16 Player::*level;
  const std::array<i16, 3>* prices;
};

const TrackInfo& Info(UpgradeTrack track) {
  static const TrackInfo kTracks[UpgradeTrackCount] = {
      {"Economy", &Player::EconomyLevel, &EconomyCost},
      {"Warfare", &Player::WarfareLevel, &WarfareCost},
      {"Nuclear", &Player::NuclearLevel, &NuclearCost},
  };
  return kTracks[static_cast<int>(track)];
}

// The next level's price, none at the top (or for a level no game reaches).
std::optional<i16> NextPrice(const TrackInfo& info, i16 level) {
  if (level < 0 || level >= TopUpgradeLevel) return std::nullopt;
  return (*info.prices)[static_cast<std::size_t>(level)];
}

Outcome Refuse(std::string_view first, std::string_view second) {
  return Outcome::Refuse(std::string(first) + LineBreak + std::string(second));
}

// What a building row needs to know: its flag, its price and its texts.
struct Building {
  bool Territory::*flag;
  i16 price;
  bool counted;  // factories are counted per player, defenses are not
  const char* badNumber;
  const char* priceLine;
  const char* alreadyThere;
  const char* builtIn;
};

const Building kBuildings[] = {
    {&Territory::HasFactory, FactoryPrice, true,
     "Building a factory requires a valid territory number (1-42).", "A factory requires $",
     "and not already have a factory.", "Factory built in "},
    {&Territory::HasDefense, DefensePrice, false,
     "Building defense requires a valid territory number (1-42).", "Defense requires $",
     "and not already have defense.", "Defense built in "},
};

Outcome Build(GameState& s, std::string_view text, const Building& b) {
  const std::optional<double> number = ParseNumber(text);
  const std::optional<int> whole = number ? RoundToInt(*number) : std::nullopt;
  if (!whole || *whole < 1 || *whole > TerritoryCount) {
    return Refuse(b.badNumber, "No transaction was made.");
  }
  const auto t = static_cast<std::size_t>(*whole - 1);
  Player& me = s.Current();
  Territory& place = s.Territories[t];
  if (!me.Owns[t] || place.*b.flag) {
    return Refuse("The territory must be owned by you", b.alreadyThere);
  }
  if (me.Money < b.price) {
    return Refuse("You do not have enough money.", std::string(b.priceLine) + Num(b.price) + ".");
  }
  const std::optional<i16> count = Store16(me.Factories + (b.counted ? 1 : 0));
  if (!count) return Refuse(b.badNumber, "No transaction was made.");
  place.*b.flag = true;
  me.Factories = *count;
  me.Money = *Store16(me.Money - b.price);
  return Outcome::Made(true, std::string(b.builtIn) + place.Name + "." + LineBreak);
}

}  // namespace

UpgradeTexts DescribeUpgrades(const GameState& s, std::string_view resultLine) {
  const Player& me = s.Current();
  UpgradeTexts texts;
  texts.Top = std::string(resultLine) + MoneyToSpend(s);
  for (int i = 0; i < UpgradeTrackCount; ++i) {
    const TrackInfo& info = Info(static_cast<UpgradeTrack>(i));
    const i16 level = me.*info.level;
    const std::optional<i16> price = NextPrice(info, level);
    texts.Tracks[static_cast<std::size_t>(i)] =
        std::string("Current ") + info.name + " upgrade: " + Num(level) + LineBreak +
        "Next upgrade cost: $" + (price ? Num(*price) : std::string("max"));
    texts.CanUpgrade[static_cast<std::size_t>(i)] = price.has_value();
  }
  return texts;
}

Outcome BuyUpgrade(GameState& s, UpgradeTrack track) {
  const TrackInfo& info = Info(track);
  Player& me = s.Current();
  const i16 level = me.*info.level;
  const std::optional<i16> price = NextPrice(info, level);
  if (!price) return Outcome::Nothing();
  if (me.Money < *price) return Outcome::Refuse("You do not have enough money for this upgrade.");
  me.*info.level = static_cast<i16>(level + 1);
  me.Money = *Store16(me.Money - *price);
  return Outcome::Made(
      false, "Level " + Num(level + 1) + " " + info.name + " upgrade complete." + LineBreak);
}

Outcome BuildFactory(GameState& s, std::string_view territory) {
  return Build(s, territory, kBuildings[0]);
}

Outcome BuildDefense(GameState& s, std::string_view territory) {
  return Build(s, territory, kBuildings[1]);
}

}  // namespace tarnovia
