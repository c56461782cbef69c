/*
 * Checks the pure text side of saving: how a typed name becomes a file name or a refusal, and how
 * the messages read. MakeSaveFileName answers with one of two results, a FileName without a
 * Refusal or a Refusal with an empty FileName, and the two name tests check both halves. Nothing
 * here touches the disk.
 */
#include "saves/save_texts.h"

#include <gtest/gtest.h>

namespace tarnovia {
namespace {

TEST(SaveFileName, TypedNamesBecomeLowerCaseTnsFiles) {
  struct Case {
    const char* typed;
    const char* file;
  };
  const Case cases[] = {
      {"Europe", "europe.tns"},
      {"My Game ", "my game.tns"},           // blanks inside stay, outer ones go
      {" ALPHA", "alpha.tns"},               // reaches the same file as Alpha
      {"Alpha", "alpha.tns"},                //
      {"abcdefghijkl", "abcdefghijkl.tns"},  // a full box
      {"ZO\xc3\x8b", "zo\xc3\xab.tns"},      // accented capitals too
      {"war.tns", "war.tns.tns"},            // the ending is always added
      {"1..2", "1..2.tns"},                  // dots inside are harmless
  };
  for (const Case& c : cases) {
    const SaveFileName name = MakeSaveFileName(c.typed);
    EXPECT_EQ(name.Refusal, std::nullopt) << c.typed;
    EXPECT_EQ(name.FileName, c.file) << c.typed;
  }
}

TEST(SaveFileName, NamesThatCannotBeAFileInTheFolderAreRefused) {
  // "\xc2\x85" is one control character, U+0085, written as two bytes in UTF-8, so a check of
  // single ASCII bytes would miss it. " .x" shows that the leading dot is looked for after the
  // outer blanks are gone.
  const char* const refused[] = {
      "",    "   ", "../secret", "a/b",    "a\\b",    "c:x",       "all*",    "why?", "\"q\"",
      "<a>", "a|b", "a\tb",      "bell\a", "del\x7f", "\xc2\x85x", ".hidden", " .x",  "..",
  };
  for (const char* typed : refused) {
    const SaveFileName name = MakeSaveFileName(typed);
    EXPECT_TRUE(name.Refusal) << '"' << typed << '"';
    EXPECT_EQ(name.FileName, "") << typed;
  }
  EXPECT_EQ(MakeSaveFileName("").Refusal,
            "Enter an identifiable game name to open at a later time.");
  EXPECT_EQ(MakeSaveFileName("   ").Refusal, MakeSaveFileName("").Refusal);
}

TEST(SaveTexts, MessagesOfTheSaveAndLoadDialogs) {
  // A \r separates the lines of a message.
  EXPECT_EQ(OverwriteQuestion(),
            "Saved game already exists...\rWould you like to overwrite this file?");
  EXPECT_EQ(NotSavedMessage(), "Game not saved...\rChoose a different name and try again.");
  EXPECT_EQ(SavedMessage("europe.tns"), "Game 'europe.tns' properly saved.");
  EXPECT_EQ(DeleteQuestion("war.tns"), "Are you sure you want to delete the game war.tns?");
}

}  // namespace
}  // namespace tarnovia
