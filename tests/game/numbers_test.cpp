/*
 * Checks how typed entries become numbers and how numbers are narrowed to whole and 16-bit values.
 * Most tests walk a table of cases and print the failing text or value. Failure is an empty
 * optional, so the tests ask for a value before trusting one. The entry-box test at the end builds
 * on the same parsing and adds the rules for blank boxes and zero-based territory indexes.
 */
#include "game/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnovia {
namespace {

TEST(Numbers, EntryTextsReadAsNumbersOrNot) {
  struct Case {
    const char* text;
    bool isNumber;
    double value;
  };
  const Case cases[] = {
      {"", false, 0},          // empty box
      {"   ", false, 0},       // only blanks
      {"12", true, 12},        //
      {"  7 ", true, 7},       // blanks around
      {"+5", true, 5},         // plus sign
      {"-3", true, -3},        // minus sign
      {"0.5", true, 0.5},      // fraction
      {".5", true, 0.5},       // fraction without leading digit
      {"5.", true, 5},         // trailing point
      {"-.25", true, -0.25},   //
      {"abc", false, 0},       // letters
      {"1a", false, 0},        // mixed
      {"a1", false, 0},        //
      {"1 2", false, 0},       // blank inside
      {"--1", false, 0},       // two signs
      {".", false, 0},         // point alone
      {"-", false, 0},         // sign alone
      {"1e3", false, 0},       // no exponents
      {"1,5", false, 0},       // no comma
      {"\xc3\xa9", false, 0},  // non-ASCII
  };
  for (const Case& c : cases) {
    auto v = ParseNumber(c.text);
    // Both sides must agree that there is a number before the value is compared, since an empty
    // optional must not be dereferenced.
    EXPECT_EQ(v.has_value(), c.isNumber) << '"' << c.text << '"';
    if (v && c.isNumber) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

TEST(Numbers, WholeNumberConversions) {
  struct Case {
    double value;
    int floor;
    int round;
  };
  // Floor goes towards minus infinity, so -2.6 gives -3. Round sends halves to the even neighbour:
  // 2.5 gives 2 but 3.5 gives 4.
  const Case cases[] = {
      {2.5, 2, 2}, {3.5, 3, 4},    {-0.5, -1, 0}, {-1.5, -2, -2}, {0.4, 0, 0},
      {2.6, 2, 3}, {-2.6, -3, -3}, {7, 7, 7},     {0.5, 0, 0},    {1.5, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
  }
  EXPECT_FALSE(FloorToInt(1e300).has_value());
  EXPECT_FALSE(RoundToInt(NAN).has_value());
}

TEST(Numbers, SixteenBitStoresAreCheckedOrSaturated) {
  EXPECT_EQ(Store16(32767), 32767);
  EXPECT_EQ(Store16(-32768), -32768);
  // One past either end gives no value here, while Saturate16 clamps to the nearest end instead.
  EXPECT_FALSE(Store16(32768).has_value());
  EXPECT_FALSE(Store16(-32769).has_value());
  EXPECT_EQ(Saturate16(40000), 32767);
  EXPECT_EQ(Saturate16(-40000), -32768);
  EXPECT_EQ(Saturate16(-5), -5);
  EXPECT_EQ(Num(-5), "-5");
  EXPECT_EQ(Num(0), "0");
  EXPECT_EQ(Num(32767), "32767");
}

}  // namespace
}  // namespace tarnovia

namespace tarnovia {
namespace {

TEST(Numbers, EntryBoxesForCountsAndTerritories) {
  EXPECT_EQ(EntryOrZero(""), 0.0);
  EXPECT_EQ(EntryOrZero("   "), 0.0);  // a blank box is an empty one
  EXPECT_EQ(EntryOrZero(" 12"), 12.0);
  EXPECT_FALSE(EntryOrZero("x").has_value());
  struct Case {
    const char* text;
    std::optional<int> index;
  };
  // One is subtracted before rounding, and the order shows at halves: "2.5" becomes 1.5 and rounds
  // to 2, while "3.5" becomes 2.5 and also rounds to 2. The map's range is not checked, so "0"
  // gives -1 and "43" gives 42. Unlike in EntryOrZero, an empty box gives no index.
  const Case cases[] = {
      {"1", 0},           {"42", 41},          {"0", -1},
      {"43", 42},         {"2.5", 2},          {"3.5", 2},
      {"", std::nullopt}, {"a", std::nullopt}, {"99999", std::nullopt},  // past 16 bits
  };
  for (const Case& c : cases) EXPECT_EQ(TerritoryEntryIndex(c.text), c.index) << c.text;
}

}  // namespace
}  // namespace tarnovia
