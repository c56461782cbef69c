/*
 * Sells upgrade levels and buildings to the current player and writes the texts that describe
 * them. Two tables hold what differs between the tracks and between the buildings, including
 * pointers to the fields to change, so that one routine serves each group. A purchase passes all
 * its tests before it touches the state, and its result line can be handed to DescribeUpgrades to
 * appear above the money.
 */
#include "actions/upgrade.h"

#include "actions/buy.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// An upgrade or a building made, its result line kept in the chronicle under the dialog's title.
Outcome Kept(Outcome made) {
  made.LineTitle = Tr("tarnovia::UpgradeDialog", "Tarnovia - Upgrade");
  return made;
}

// A row of the track table. The member pointer lets the same code read and raise whichever level
// the row names. The texts are stored untranslated and go through Tr when used.
struct TrackInfo {
  const char* current;   // "Current Economy upgrade: %1"
  const char* complete;  // "Level %1 Economy upgrade complete."
  i16 Player::*level;
  const std::array<i16, 3>* prices;
};

const TrackInfo& Info(UpgradeTrack track) {
  // The rows must stay in the order of UpgradeTrack, because the enum's value is the index. The
  // table is static, so the reference returned stays valid after the call.
  static const TrackInfo Tracks[UpgradeTrackCount] = {
      {QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Current Economy upgrade: %1"),
       QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Level %1 Economy upgrade complete."),
       &Player::EconomyLevel, &EconomyCost},
      {QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Current Warfare upgrade: %1"),
       QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Level %1 Warfare upgrade complete."),
       &Player::WarfareLevel, &WarfareCost},
      {QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Current Nuclear upgrade: %1"),
       QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Level %1 Nuclear upgrade complete."),
       &Player::NuclearLevel, &NuclearCost},
  };
  return Tracks[static_cast<int>(track)];
}

// The next level's price, none at the top (or for a level no game reaches).
std::optional<i16> NextPrice(const TrackInfo& info, i16 level) {
  // The level already held is the index of the next price: level 0 reads the first price, level 2
  // the third, and level 3 has none. The test also keeps a negative level from indexing outside
  // the array.
  if (level < 0 || level >= TopUpgradeLevel) return std::nullopt;
  return (*info.prices)[static_cast<std::size_t>(level)];
}

// Joins two translated lines into a single refusal, the complaint first and its explanation below.
Outcome Refuse(std::string_view first, std::string_view second) {
  return Outcome::Refuse(std::string(first) + LineBreak + std::string(second));
}

// What a building row needs to know: its flag, its price and its texts.
struct Building {
  bool Territory::*flag;
  i16 price;
  bool counted;  // factories are counted per player, defenses are not
  const char* badNumber;
  const char* priceLine;  // "A factory requires $%1."
  const char* notYours;   // the refusal of a territory that is not the player's or has one
  const char* builtIn;    // "Factory built in %1."
};

// BuildFactory and BuildDefense pick their rows by position, so the factory must stay first and
// the defense second.
const Building Buildings[] = {
    {&Territory::HasFactory, FactoryPrice, true,
     QT_TRANSLATE_NOOP("tarnovia::Upgrade",
                       "Building a factory requires a valid territory number (1-42)."),
     QT_TRANSLATE_NOOP("tarnovia::Upgrade", "A factory requires $%1."),
     QT_TRANSLATE_NOOP("tarnovia::Upgrade",
                       "The territory must be owned by you\rand not already have a factory."),
     QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Factory built in %1.")},
    {&Territory::HasDefense, DefensePrice, false,
     QT_TRANSLATE_NOOP("tarnovia::Upgrade",
                       "Building defense requires a valid territory number (1-42)."),
     QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Defense requires $%1."),
     QT_TRANSLATE_NOOP("tarnovia::Upgrade",
                       "The territory must be owned by you\rand not already have defense."),
     QT_TRANSLATE_NOOP("tarnovia::Upgrade", "Defense built in %1.")},
};

Outcome Build(GameState& s, std::string_view text, const Building& b) {
  const std::optional<double> number = ParseNumber(text);
  // Rounding comes before the range test, so 42.4 is accepted as territory 42 and 0.4 is refused
  // as 0. An unreadable number skips the rounding and is refused by the same test.
  const std::optional<int> whole = number ? RoundToInt(*number) : std::nullopt;
  if (!whole || *whole < 1 || *whole > TerritoryCount) {
    return Refuse(Tr("tarnovia::Upgrade", b.badNumber), NoTransactionLine());
  }
  const auto t = static_cast<std::size_t>(*whole - 1);
  Player& me = s.Current();
  Territory& place = s.Territories[t];
  // The flag pointer selects HasFactory or HasDefense, so a territory can hold one of each but not
  // two of a kind.
  if (!me.Owns[t] || place.*b.flag) {
    return Outcome::Refuse(Tr("tarnovia::Upgrade", b.notYours));
  }
  if (me.Money < b.price) {
    return Refuse(Tr("tarnovia::Upgrade", "You do not have enough money."),
                  Fill(Tr("tarnovia::Upgrade", b.priceLine), Num(b.price)));
  }
  // The new factory count is worked out before the first write, so that a count too large for 16
  // bits refuses the building with nothing spent. For a defense 0 is added and the count stays as
  // it is.
  const std::optional<i16> count = Store16(me.Factories + (b.counted ? 1 : 0));
  if (!count) return Refuse(Tr("tarnovia::Upgrade", b.badNumber), NoTransactionLine());
  place.*b.flag = true;
  me.Factories = *count;
  // Money was found to cover the price, so the difference is not negative and the Store16 result
  // can be read directly.
  me.Money = *Store16(me.Money - b.price);
  return Kept(Outcome::Made(
      true, Fill(Tr("tarnovia::Upgrade", b.builtIn), TerritoryName(place)) + LineBreak));
}

}  // namespace

UpgradeTexts DescribeUpgrades(const GameState& s, std::string_view resultLine) {
  const Player& me = s.Current();
  UpgradeTexts texts;
  // Nothing is put between the two parts, which is why the result lines of purchases end in a line
  // break. An empty result leaves the money line alone at the top.
  texts.Top = std::string(resultLine) + MoneyToSpend(s);
  for (int i = 0; i < UpgradeTrackCount; ++i) {
    const TrackInfo& info = Info(static_cast<UpgradeTrack>(i));
    const i16 level = me.*info.level;
    // The same NextPrice decides here whether a track can be upgraded and in BuyUpgrade whether it
    // is sold, so the button and the purchase agree.
    const std::optional<i16> price = NextPrice(info, level);
    texts.Tracks[static_cast<std::size_t>(i)] =
        Fill(Tr("tarnovia::Upgrade", info.current), Num(level)) + LineBreak +
        (price ? Fill(Tr("tarnovia::Upgrade", "Next upgrade cost: $%1"), Num(*price))
               : Tr("tarnovia::Upgrade", "Next upgrade cost: $max"));
    texts.CanUpgrade[static_cast<std::size_t>(i)] = price.has_value();
  }
  return texts;
}

Outcome BuyUpgrade(GameState& s, UpgradeTrack track) {
  const TrackInfo& info = Info(track);
  Player& me = s.Current();
  const i16 level = me.*info.level;
  const std::optional<i16> price = NextPrice(info, level);
  // A finished track is not a refusal, so no message is made and no money changes hands.
  if (!price) return Outcome::Nothing();
  if (me.Money < *price) {
    return Outcome::Refuse(
        Tr("tarnovia::Upgrade", "You do not have enough money for this upgrade."));
  }
  // The price was looked up with the old level, so raising the level first does not change what is
  // paid. Going from level 1 to 2 costs the second price in the row.
  me.*info.level = static_cast<i16>(level + 1);
  me.Money = *Store16(me.Money - *price);
  // The first argument is false where a building passes true, as a new level changes nothing on
  // the territories.
  return Kept(Outcome::Made(
      false, Fill(Tr("tarnovia::Upgrade", info.complete), Num(level + 1)) + LineBreak));
}

Outcome BuildFactory(GameState& s, std::string_view territory) {
  return Build(s, territory, Buildings[0]);
}

Outcome BuildDefense(GameState& s, std::string_view territory) {
  return Build(s, territory, Buildings[1]);
}

}  // namespace tarnovia
