#include "game/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnovia {
namespace {

TEST(Texts, ArgumentsFillTheirPlaceholdersOnce) {
  const struct {
    const char* pattern;
    std::string a, b;
    std::string expected;
  } cases[] = {
      {"Player %1", "3", "", "Player 3"},
      {"%2 took %1.", "Alaska", "Ann", "Ann took Alaska."},  // a translation may reorder
      {"%1 and %2", "%2", "x", "%2 and x"},                  // an argument is never read again
      {"%1%1", "ab", "", "abab"},
      {"100%", "x", "", "100%"},           // a percent sign at the end stays
      {"%0 %x %3", "a", "b", "%0 %x %3"},  // so does one before no argument's number
      {"$%1", "-5", "", "$-5"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fill(c.pattern, c.a, c.b), c.expected) << c.pattern;
  }
}

TEST(Texts, TheInstalledTranslatorSpeaksAndEnglishComesBack) {
  EXPECT_EQ(Tr("tarnovia::Players", "Player %1"), "Player %1");
  SetTranslator(
      [](const char* context, const char* source) { return std::string(context) + "|" + source; });
  EXPECT_EQ(Tr("tarnovia::Players", "Player %1"), "tarnovia::Players|Player %1");
  SetTranslator({});
  EXPECT_EQ(Tr("tarnovia::Players", "Player %1"), "Player %1");
}

}  // namespace
}  // namespace tarnovia
