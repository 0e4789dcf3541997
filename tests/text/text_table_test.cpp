// The data files' form: keys and texts, quotes for outer blanks, the three escapes, and
// every broken line named with its file and line while the rest of the file still counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/menu/TextTable.h"

using namespace zv;

// Feeds whole files as string literals to TextTable::parse and checks both results, the table and
// the list of errors. The first test's input has nothing wrong in it, and its texts are looked up
// by key. The second puts nine broken lines between two good ones and compares the full list of
// messages.
TEST(TextTable, ReadsKeysTextsQuotesEscapesAndLists) {
  std::vector<std::string> errors;
  const TextTable t = TextTable::parse(
      "\xEF\xBB\xBF# the menu, in English\n"
      "\n"
      "GunName = Main weapon ATK\n"
      "LoadingStr = \"  Now Loading...\"\n"
      "Stage2Suffix =\" more stars to unlock. \"\r\n"
      "DronNameSTR01 = - Ladybug -\\n(Buff)\n"
      "Quoted = Win the \\\" Lord of the sky \\\" titles\n"
      "Slash = a\\\\b\n"
      "DronGetSTR10 =\n"
      "Empty2 = \"\"\n"
      "RendomTipMessage.0 = first = tip\n"
      "  Indented   =   Ünïcödé 日本語 ไทย   \n",
      "menu/data/en.txt", &errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  // Gives an absent key a marker, so that a missing key cannot pass for an empty text below.
  auto at = [&](const char* k) { return t.find(k) ? *t.find(k) : std::string("<missing>"); };
  EXPECT_EQ(at("GunName"), "Main weapon ATK");
  EXPECT_EQ(at("LoadingStr"), "  Now Loading...");
  EXPECT_EQ(at("Stage2Suffix"), " more stars to unlock. ");
  EXPECT_EQ(at("DronNameSTR01"), "- Ladybug -\n(Buff)");
  EXPECT_EQ(at("Quoted"), "Win the \" Lord of the sky \" titles");
  EXPECT_EQ(at("Slash"), "a\\b");
  EXPECT_EQ(at("DronGetSTR10"), "");
  EXPECT_EQ(at("Empty2"), "");
  EXPECT_EQ(at("RendomTipMessage.0"), "first = tip");
  EXPECT_EQ(at("Indented"), "Ünïcödé 日本語 ไทย");
  // Twelve lines less the comment and the blank one; the byte order mark before the # makes no
  // row.
  EXPECT_EQ(t.rows().size(), 10u);
  EXPECT_FALSE(t.has("Missing"));
}

TEST(TextTable, EveryBrokenLineIsNamedAndLeftOut) {
  std::vector<std::string> errors;
  const TextTable t = TextTable::parse(
      "Good = fine\n"
      "no equals sign here\n"
      "bad key = x\n"
      "Esc = a\\tb\n"
      "Open = \"  not closed\n"
      "Escaped = \"ends in \\\"\n"
      "Inner = \"a \" b\"\n"
      "Lone = trailing\\\n"
      "Bytes = \xC3\x28\n"
      "Good = again\n"
      "After = still read\n",
      "menu/data/xx.txt", &errors);
  const std::vector<std::string> expected = {
      "menu/data/xx.txt:2: no '=' between the key and its text",
      "menu/data/xx.txt:3: the key \"bad key\" is not letters, digits, '_' and '.'",
      "menu/data/xx.txt:4: Esc: unknown escape \\t (use \\n, \\\\ or \\\")",
      "menu/data/xx.txt:5: Open: the quote is not closed",
      "menu/data/xx.txt:6: Escaped: the quote is not closed",
      "menu/data/xx.txt:7: Inner: a quote inside a quoted text is written \\\"",
      "menu/data/xx.txt:8: Lone: the line ends in a lone backslash",
      "menu/data/xx.txt:9: not UTF-8",
      "menu/data/xx.txt:10: Good is given twice; the first one counts",
  };
  EXPECT_EQ(errors, expected);
  EXPECT_EQ(*t.find("Good"), "fine");
  EXPECT_EQ(*t.find("After"), "still read");
  // Good and After: the second Good neither replaces the first nor adds a row.
  EXPECT_EQ(t.rows().size(), 2u);
}
