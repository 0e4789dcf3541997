// The play scene's texts: every language's data file holds every row its pass writes and
// none it leaves to the scene; the texts other code compares, composes or lays out are
// exact; a play scene's pass gives every widget its language's text, font and size, names
// the stage's boss, writes the wave label and copies the language's banner; what the scene
// lacks is logged and skipped, never a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/ScoreTitleImg.h"
#include "text/menu/TextTable.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using P = Localizing_Language_Play;

namespace {

const std::string& at(Language l, const std::string& key) {
  static const std::string missing = "<missing>";
  const std::string* s = languageTexts("play", l).find(key);
  return s ? *s : missing;
}

// A locale the choice maps onto the language (the file code but for the Chinese two).
std::string localeOf(Language l) {
  if (l == Language::ChineseSimplified) return "zh_CN";
  if (l == Language::ChineseTraditional) return "zh_TW";
  // Spanish comes in two variants, so the region is spelled out: "es_ES" picks this one, while
  // Spanish2 goes by its own file code like the remaining languages.
  if (l == Language::Spanish) return "es_ES";
  if (l == Language::EnglishUK) return "en_GB";
  return std::string(languageRow(l).fileCode);
}

}  // namespace

// Holds the play pass's key list against each data file in both directions, so neither side can
// change alone.
TEST(PlayTextFiles, EveryLanguageFileHoldsEveryRowItsPassWritesAndNoOther) {
  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(languageTextErrors("play", row.language), std::vector<std::string>{});
    const std::vector<std::string> keys = P::keysWritten(row.language);
    std::set<std::string> expected(keys.begin(), keys.end());
    std::set<std::string> present;
    for (const auto& [k, v] : languageTexts("play", row.language).rows()) {
      present.insert(k);
      // Stricter than the menu files, where some rows have to be empty: here a blank text counts
      // as an error.
      EXPECT_FALSE(v.empty()) << k << ": no row is empty";
      EXPECT_EQ(v.find_first_of("{}"), std::string::npos) << k << ": no row holds a brace";
    }
    std::vector<std::string> lacking, extra;
    // Both ranges come from std::set and are therefore sorted, as the algorithm requires. The
    // first call finds keys without a row, the second rows without a key.
    std::set_difference(expected.begin(), expected.end(), present.begin(), present.end(), std::back_inserter(lacking));
    std::set_difference(present.begin(), present.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_EQ(lacking, std::vector<std::string>{}) << "rows the pass writes but the file lacks";
    EXPECT_EQ(extra, std::vector<std::string>{}) << "rows the file holds but no pass shows";
  }
}

// The lists are compared element by element, so their order counts too. Between them the three
// groups cover 21 languages: Korean, six that leave four rows, and fourteen that leave none.
TEST(PlayTextFiles, TheRowsALanguageLeavesAreTheOnesItsTableNames) {
  using enum Language;
  using V = std::vector<std::string_view>;
  // The parentheses around V{...} keep the macro from taking the commas inside the braces as
  // argument separators. Korean leaves DialogText2 in addition to the four rows that the next
  // group leaves.
  EXPECT_EQ(P::rowsNotWritten(Korean), (V{"DialogText2", "DialogText3", "DialogText4", "DialogText5", "DialogText12"}));
  for (Language l : {Dutch, Malay, Vietnamese, Swedish, Turkish, Polish})
    EXPECT_EQ(P::rowsNotWritten(l), (V{"DialogText3", "DialogText4", "DialogText5", "DialogText12"})) << languageRow(l).name;
  for (Language l : {English, EnglishUK, Japanese, ChineseSimplified, ChineseTraditional, Portuguese, Spanish, Spanish2,
                     German, Indonesian, Russian, French, Italian, Thai})
    EXPECT_EQ(P::rowsNotWritten(l), V{}) << languageRow(l).name;
}

// Pins the wording and the layout: line breaks and outer blanks are part of the text, so a
// tidied-up translation can fail here although its words are right.
TEST(PlayTextFiles, TheQuotedTextsAreExact) {
  using enum Language;
  struct Row {
    const char* key;
    const char* text;
  };
  // Small differences are deliberate parts of the rows: "DEF " ends in a blank and "ATK" does not,
  // and the wave-clear text brings its own leading line break.
  const Row english[] = {
      {"BossAttText", "ATK"},
      {"BossDefText", "DEF "},
      {"StageClearText", "STAGE\nCLEAR"},
      {"GameOverText", "GAME\nOVER"},
      {"ContinuMessageTxt", "Ads will play after this game"},
      {"InfistageName", "Wave"},
      {"WaveClreaSTR", "\nClear"},
      {"InfiCoinsText", "Coins"},
      {"InfiBonusText", "Bonus"},
      {"InfiTotalText", "Total"},
      {"InfiScoreText", "Best"},
      {"InfiClearText1", "New Score\nSSS\n"},
      {"Result4starText", "LORD OF SKY - Shoot down all enemy planes\n              without getting destroyed"},
      {"Result3starText", "Shoot down 95% of enemy planes\nDo not get destroyed more than once"},
      {"Result2starText", "Shoot down 85% of enemy planes\nDo not get destroyed more than twice"},
      {"Result1starText", "Shoot down less than 85% of\nenemy planes"},
      {"TutorialMessage5", "Using items consumes medals (stars), while your attack power decreases."},
  };
  for (const Row& r : english) EXPECT_EQ(at(English, r.key), r.text) << r.key;
  EXPECT_EQ(at(EnglishUK, "InfiClearText1"), "New record set");
  // The same sentence as in English but for one trailing blank, which is enough to put it among
  // the differing rows below.
  EXPECT_EQ(at(EnglishUK, "TutorialMessage5"),
            "Using items consumes medals (stars), while your attack power decreases. ");

  // British English: English in every row but the third tutorial page (and its own record
  // title and help line).
  for (const auto& [k, v] : languageTexts("play", English).rows()) {
    // The three exceptions are required to differ, not merely skipped. If one of them becomes
    // equal to the English text, this list has to change with it.
    if (k == "MissionTutoStr3" || k == "InfiClearText1" || k == "TutorialMessage5") {
      EXPECT_NE(at(EnglishUK, k), v) << k;
      continue;
    }
    // The loop walks the English rows, so one that British English lacks shows up as "<missing>"
    // against the English text.
    EXPECT_EQ(at(EnglishUK, k), v) << k;
  }

  // In English every bubble but the last two is two lines.
  for (const char* k : {"DialogText2", "DialogText3", "DialogText4", "DialogText5", "DialogText9", "DialogText11",
                        "DialogText12", "DialogText13", "DialogText17"})
    EXPECT_EQ(std::count(at(English, k).begin(), at(English, k).end(), '\n'), 1) << k;

  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(std::string(row.name));
    const Language l = row.language;
    EXPECT_EQ(at(l, "DialogText18"), "?!");
    const char* ranks[] = {"S", "A", "B", "C", "D", "E"};
    // The ranks start at the second key: i = 0 reads InfiClearText2 for "S" and i = 5 reads
    // InfiClearText7 for "E". InfiClearText1 is the new-record title.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(at(l, "InfiClearText" + std::to_string(i + 2)), ranks[i]);
    // The wave-clear line: two lines in English, British English and Indonesian, else one.
    const bool twoLines = l == English || l == EnglishUK || l == Indonesian;
    // Stops here on an empty row, so the first-character check below is about the separator alone.
    ASSERT_FALSE(at(l, "WaveClreaSTR").empty());
    // The first character makes the layout: a line break starts a second line, a blank keeps the
    // text on the first.
    EXPECT_EQ(at(l, "WaveClreaSTR")[0], twoLines ? '\n' : ' ');
    // The help line: one line, but Korean's, broken after its first clause.
    const std::string& help = at(l, "TutorialMessage5");
    // Counts line breaks, not lines, so one break means two lines and 0 means a single line.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), l == Korean ? 1 : 0);
  }
  // The two Spanish variants have separate help lines; copying one file's row into the other fails
  // here.
  EXPECT_NE(at(Spanish, "TutorialMessage5"), at(Spanish2, "TutorialMessage5"));

  // The new-record titles: two lines where the table says so, one line elsewhere.
  for (Language l : {German, French, Spanish, Portuguese, Italian, Russian, Dutch, Malay, Vietnamese})
    EXPECT_EQ(std::count(at(l, "InfiClearText1").begin(), at(l, "InfiClearText1").end(), '\n'), 1) << languageRow(l).name;
  // British English and English are in neither list because their titles are quoted above. The
  // English one has two breaks, in "New Score\nSSS\n", and would fit neither count.
  for (Language l : {Korean, Japanese, ChineseTraditional, ChineseSimplified, Indonesian, Thai, Swedish, Turkish, Polish})
    EXPECT_EQ(std::count(at(l, "InfiClearText1").begin(), at(l, "InfiClearText1").end(), '\n'), 0) << languageRow(l).name;
}

// Checks the exact names for the two English variants, and for every language the form, the number
// of different names and the empty answers outside the table.
TEST(PlayTextFiles, EachLanguageNamesThirtyNineBossesFramedByDashes) {
  using enum Language;
  // One line per stage, with the columns for sub-stages 1, 3 and 5. Position matters: exchanging
  // two names in a line gives them to each other's sub-stage.
  const char* names[13][3] = {
      {"-Metal Ray-", "-Flying Tank-", "-Red Wing-"},
      {"-Black Hawk-", "-Sky Tiger-", "-Dust Devil-"},
      {"-Fire Rain-", "-Marksman-", "-Iron Whale-"},
      {"-Twin Beans-", "-Angry Tiger-", "-Sky Fortress-"},
      {"-Red Eye-", "-Flying Tank\u2161-", "-Giant Sparrow-"},
      {"-Iron Moth-", "-Red Bat-", "-Dancing Crow-"},
      {"-Bombman-", "-Wolverine-", "-Mystery Circle-"},
      {"-Yellow Sturgeon-", "-Double Wings-", "-Black Diamond-"},
      {"-Space Arrow-", "-Space Wasp-", "-Mad Space Ring-"},
      {"-Peanut Shooter-", "-Sky Turtle-", "-Flying Battleship-"},
      {"-Tiny Dragon-", "-Metal Hornet-", "-Killer flower-"},
      {"-Metal Blade-", "-Peanut Shooter\u2161-", "-Metal Kingcrab-"},
      {"-Cerberus-", "-Fidget Blade-", "-Giant Spider-"},
  };
  // Turns a column into its sub-stage. For example names[12][1] belongs to stage 13, sub-stage 3,
  // "-Fidget Blade-", which the scene test further down expects for the same choice.
  const int subs[3] = {1, 3, 5};
  for (int s = 1; s <= 13; ++s)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(P::bossName(English, s, subs[k]), names[s - 1][k]) << s << "-" << subs[k];
      EXPECT_EQ(P::bossName(EnglishUK, s, subs[k]), names[s - 1][k]) << s << "-" << subs[k];
    }
  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(std::string(row.name));
    // Collects the names of one language across the stages, so a name used twice lowers the count
    // at the end.
    std::set<std::string> seen;
    for (int s = 1; s <= 13; ++s)
      for (int sub : subs) {
        const std::string n = P::bossName(row.language, s, sub);
        // Two dashes and at least one byte between them. It has to stop the test, since front()
        // and back() are undefined on an empty string, and bossName does return "" where it has no
        // name.
        ASSERT_GE(n.size(), 3u) << s << "-" << sub;
        EXPECT_EQ(n.front(), '-');
        EXPECT_EQ(n.back(), '-');
        seen.insert(n);
      }
    // 13 stages times 3 sub-stages.
    EXPECT_EQ(seen.size(), 39u) << "39 different names";
    // The two sequels carry the numeral two (Thai writes it "II": its font has no U+2161).
    const char* two = row.language == Language::Thai ? "II-" : "\u2161-";
    // The searched text includes the closing dash, so the numeral must stand at the very end of
    // the name. The sequels are the bosses of 5-3 and 12-3.
    EXPECT_NE(P::bossName(row.language, 5, 3).find(two), std::string::npos);
    EXPECT_NE(P::bossName(row.language, 12, 3).find(two), std::string::npos);
    // No name for sub-stages 2 and 4, nor for a stage outside 1 to 13.
    EXPECT_EQ(P::bossName(row.language, 3, 2), "");
    EXPECT_EQ(P::bossName(row.language, 3, 4), "");
    // One stage past the end and one before the start both give an empty name. A caller can
    // therefore ask for any stage and has to deal with "".
    EXPECT_EQ(P::bossName(row.language, 14, 5), "");
    EXPECT_EQ(P::bossName(row.language, 0, 5), "");
  }
  // Eleven languages name stage 9's first two bosses the other way round: their sub-stage 1
  // is the wasp, which Korean (English's order) names at sub-stage 3.
  EXPECT_EQ(at(Korean, "BossName.9.3"), "-스페이스 말벌-");
  // Row keys read stage, then sub-stage: "BossName.9.1" is the first boss of stage 9.
  EXPECT_EQ(at(Japanese, "BossName.9.1"), "-スペースワスプ-");
  EXPECT_EQ(at(German, "BossName.9.1"), "-Weltraumwespe-");
  EXPECT_EQ(at(French, "BossName.9.1"), "-Guêpe Spatiale-");
  // Dutch keeps the English order, with its wasp at sub-stage 3.
  EXPECT_EQ(at(Dutch, "BossName.9.3"), "-Ruimtewesp-");
}

// The index is a position in the scene's template list, so the order here has to match the order
// of that list.
TEST(PlayTextFiles, TheBannersAreOnePerLanguageGroup) {
  using enum Language;
  // The array takes its size from kBannerTemplates and lists twenty languages. Simplified Chinese
  // comes last, at index 19, a position the short-list test below depends on.
  const Language order[P::kBannerTemplates] = {Korean, English, German, Russian, Spanish2, Spanish, Italian,
                                               Indonesian, Japanese, ChineseTraditional, Thai, Portuguese, French,
                                               Dutch, Malay, Vietnamese, Swedish, Turkish, Polish, ChineseSimplified};
  for (int i = 0; i < P::kBannerTemplates; ++i) {
    // Checked in both directions: the index gives the language, and the language gives the index
    // back.
    EXPECT_EQ(P::bannerLanguage(i), order[i]) << i;
    EXPECT_EQ(P::bannerIndex(order[i]), i);
  }
  // British English has no template of its own and shares index 1 with English, so going from
  // language to index and back does not return British English.
  EXPECT_EQ(P::bannerIndex(EnglishUK), 1);
}

// ------------------------------------------------------------------ a play scene's pass

namespace {

// Runs the play scene itself instead of a hand-built object: tests store a locale and a stage,
// open Play_01 and read the widgets it shows. Nothing is linked by hand, so the scene's own wiring
// is tested too.
class PlayTexts : public ::testing::Test {
 protected:
  PlayTexts() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    Settings::clear();
    EncryptedPlayerPrefs::configure();
    content::registerContent();
    // Listeners belong to the static SceneManager, not to this world, so ones added by an earlier
    // test would otherwise still be registered when open() loads the scene.
    SceneManager::clearListeners();
  }
  // Also removes the level and endless-mode keys that the tests store, which would otherwise
  // choose the play of whatever runs next.
  ~PlayTexts() override {
    PlayerPrefs::deleteAll();
    Settings::clear();
  }
  // Stores the choice first, then loads the scene and runs one frame, because the pass reads
  // locale and stage while the scene starts. Returns null without a main camera or without the
  // component, so callers assert before use. Fetch pointers again after another open; the earlier
  // ones belong to the previous load.
  P* open(const std::string& locale, int stage = 1, int sub = 1) {
    Settings::set("zarvoline.language", locale);
    EncryptedPlayerPrefs::SetInt("Level", stage);
    EncryptedPlayerPrefs::SetInt("SubLevel", sub);
    EXPECT_TRUE(SceneManager::loadNow("Play_01"));
    world.step(1 / 60.f);
    Camera* cam = Camera::main();
    return cam ? cam->getComponent<P>() : nullptr;
  }
  // Looks the manager up anew on each call instead of keeping it, so after another open() it gives
  // the one in the current scene. Null if no object has the Canvas tag.
  GameMnger* gm() {
    Object* c = world.findWithTag("Canvas");
    return c ? c->getComponent<GameMnger>() : nullptr;
  }
  // Searches for part of a line among those captured since the fixture was made. Nothing is
  // cleared between two opens, so a line from the first can still answer a question about the
  // second.
  bool logged(const std::string& part) {
    for (const LogLine& l : log.lines())
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Declared before the world, so it is constructed first and outlives it.
  LogCapture log;
  World world;
};

}  // namespace

// Opens the scene once per language and compares what is on screen with that language's file, so a
// row sent to the wrong widget fails even when the file is right.
TEST_F(PlayTexts, EveryLanguageFillsEveryWidgetAndFieldWithItsOwnRows) {
  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(std::string(row.name));
    // Stage 3-3 has a boss name in every language and is not open()'s default of 1-1, so a pass
    // that ignored the stored choice would be noticed.
    P* t = open(localeOf(row.language), 3, 3);
    ASSERT_NE(t, nullptr);
    GameMnger* g = gm();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(t->SysLanguage, row.name);
    const Language l = row.language;
    EXPECT_EQ(t->font.name, P::mainFontRole(l));
    struct W {
      Text* widget;
      const char* key;
    };
    // Built anew for each language because it holds plain pointers into the scene that was just
    // opened.
    const W widgets[] = {
        {g->BossAttText.get(), "BossAttText"},       {g->BossDefText.get(), "BossDefText"},
        {t->CoinsText.get(), "CoinsText"},           {t->BonusText.get(), "BonusText"},
        {t->TotalText.get(), "TotalText"},           {g->FirstClearTxt.get(), "FirstClearTxt"},
        {t->CoinsTextGameOVer.get(), "CoinsTextGameOVer"}, {t->TotalTextGameOVer.get(), "TotalTextGameOVer"},
        {t->StageClearText.get(), "StageClearText"}, {t->GameOverText.get(), "GameOverText"},
        {t->ContinueText.get(), "ContinueText"},     {g->SMissionNameText.get(), "SMissionNameText"},
        {t->InfiCoinsText.get(), "InfiCoinsText"},   {t->InfiBonusText.get(), "InfiBonusText"},
        {t->InfiTotalText.get(), "InfiTotalText"},   {t->InfiScoreText.get(), "InfiScoreText"},
        {t->Result4starText.get(), "Result4starText"}, {t->Result3starText.get(), "Result3starText"},
        {t->Result2starText.get(), "Result2starText"}, {t->Result1starText.get(), "Result1starText"},
        {t->ContinuMessageTxt.get(), "ContinuMessageTxt"},
    };
    for (const W& w : widgets) {
      // Stops before the dereference, and names the row whose widget the scene did not link.
      ASSERT_NE(w.widget, nullptr) << w.key;
      EXPECT_EQ(w.widget->text(), at(l, w.key)) << w.key;
    }
    // The boss of 3-3, and the stage play's wave label.
    EXPECT_EQ(g->BossName->text(), at(l, "BossName.3.3"));
    // The label counts from one: the first wave is shown as 1, in the same way that an endless
    // start at index 19 is shown as 20.
    EXPECT_EQ(g->CurrentWaveText->text(), at(l, "InfistageName") + " 1");
    // Each field is the language's row, or the English one where the language leaves it.
    const std::vector<std::string_view> left = P::rowsNotWritten(l);
    // Pointers to members let one loop read fields by key. The choice mixes rows that some
    // languages leave, DialogText2, 5 and 12, with rows that each language writes.
    const std::pair<const char*, std::string P::*> fields[] = {
        {"DialogText2", &P::DialogText2}, {"DialogText5", &P::DialogText5}, {"DialogText12", &P::DialogText12},
        {"DialogText19", &P::DialogText19}, {"MCompleteStr", &P::MCompleteStr}, {"PerfectStr", &P::PerfectStr},
        {"MissionTutoStr4", &P::MissionTutoStr4}, {"WaveClreaSTR", &P::WaveClreaSTR}};
    for (const auto& [key, field] : fields) {
      // Polish leaves DialogText5, for example, so own is false and the English text is expected.
      // Polish writes DialogText2, so there its own row is.
      const bool own = std::find(left.begin(), left.end(), key) == left.end();
      EXPECT_EQ(t->*field, own ? at(l, key) : at(Language::English, key)) << key;
    }
    // The scene's captions read in the language too.
    std::set<std::string> english;
    // Looks for captions still in the scene's wording. One counts as left over only if the
    // language has a different text for it, so English, or a translation that happens to be equal,
    // is not reported. The set then names the forgotten captions.
    for (Text* w : world.findObjectsOfType<Text>())
      for (const auto& [key, scene] : P::sceneCaptions())
        if (w->text() == scene && at(l, std::string(key)) != scene) english.insert(w->text());
    EXPECT_EQ(english, std::set<std::string>{});
    // The banner: a copy of the language's template under its place, five ratings worded in the language.
    ASSERT_TRUE(t->ClearMessage_Clone);
    // The copy has to hang under its place object, since a banner created elsewhere would still
    // pass the checks on its texts.
    EXPECT_EQ(t->ClearMessage_Clone->transform().parent(), &t->ClearMessagePosObj->transform());
    auto* rating = t->ClearMessage_Clone->getComponent<ScoreTitleImg>();
    ASSERT_NE(rating, nullptr);
    // Five entries, 0 to 4; the next line reads the last of them.
    ASSERT_EQ(rating->IMG.size(), 5u);
    Text* word = rating->IMG[4]->getComponentInChildren<Text>(true);
    ASSERT_NE(word, nullptr);
    // British English uses the English template, so its banner is compared with the English row
    // rather than its own.
    EXPECT_EQ(word->text(), at(l == Language::EnglishUK ? Language::English : l, "Banner.4"));
  }
}

// Reads one or two widgets from each font group and the sizes that a language sets. A changed font
// rule for a group shows up here under its locale.
TEST_F(PlayTexts, FontsAndSizesFollowTheLanguageTable) {
  struct Case {
    const char* locale;
    // The font of the dialogue text. The columns after it stand for the boss's name, the attack
    // label, and the coins line together with the mission text.
    const char* bubble;
    const char* bossName;
    const char* labels;
    const char* coins;
    const char* titles[3];  // stage clear, game over, continue
    const char* endless;
    const char* stars;
    // Zero means that the language sets no size and the scene's own one has to remain.
    int dialogSize, clearSize, overSize;
    // From four stars down to one, the same order as the array of widgets in the loop below.
    int starSizes[4];
  };
  const Case cases[] = {
      {"ko", "KoreanFont", "KoreanFont", "KoreanFont", "KoreanFont", {"KoreanFont", "KoreanFont", "KoreanFont"},
       "EnglishFont", "KoreanFont", 40, 0, 0, {0, 0, 0, 0}},
      {"en", "JapanesFont", "KoreanFont", "EnglishFont", "KoreanFont", {"EnglishFont", "EnglishFont", "EnglishFont"},
       "EnglishFont", "JapanesFont", 0, 0, 0, {50, 50, 50, 50}},
      {"zh_CN", "TaiwanFont", "TaiwanFont", "TaiwanFont", "TaiwanFont", {"TaiwanFont", "TaiwanFont", "TaiwanFont"},
       "TaiwanFont", "TaiwanFont", 40, 0, 0, {0, 0, 0, 0}},
      {"de", "JapanesFont", "KoreanFont", "JapanesFont", "KoreanFont", {"JapanesFont", "EnglishFont", "JapanesFont"},
       "EnglishFont", "JapanesFont", 40, 180, 0, {45, 40, 40, 40}},
      {"es-la", "JapanesFont", "KoreanFont", "JapanesFont", "KoreanFont", {"KoreanFont", "KoreanFont", "KoreanFont"},
       "EnglishFont", "JapanesFont", 40, 170, 180, {45, 45, 45, 45}},
      {"ja", "JapanesFont", "JapanesFont", "JapanesFont", "JapanesFont", {"JapanesFont", "JapanesFont", "JapanesFont"},
       "EnglishFont", "JapanesFont", 40, 0, 120, {0, 0, 0, 0}},
      {"id", "JapanesFont", "KoreanFont", "JapanesFont", "KoreanFont", {"EnglishFont", "EnglishFont", "EnglishFont"},
       "EnglishFont", "JapanesFont", 40, 0, 0, {50, 50, 50, 50}},
      {"tr", "KoreanFont", "KoreanFont", "KoreanFont", "EtcFont", {"KoreanFont", "KoreanFont", "KoreanFont"},
       "EnglishFont", "TaiwanFont", 40, 0, 0, {55, 50, 50, 50}},
      {"sv", "KoreanFont", "KoreanFont", "KoreanFont", "KoreanFont", {"KoreanFont", "KoreanFont", "KoreanFont"},
       "EnglishFont", "TaiwanFont", 40, 0, 0, {55, 55, 55, 50}},
  };
  // The scene's sizes, for the rows a language leaves.
  P* base = open("xx");
  ASSERT_NE(base, nullptr);
  // Copied out as numbers now, because the next open() loads the scene again and these widgets
  // would no longer be the ones on show.
  const int sceneDialog = gm()->DialogText->fontSize(), sceneClear = base->StageClearText->fontSize(),
            sceneOver = base->GameOverText->fontSize(), sceneStar = base->Result1starText->fontSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // A fresh load for each locale, so a size set for German cannot remain and be mistaken for a
    // Japanese one.
    P* t = open(c.locale);
    ASSERT_NE(t, nullptr);
    GameMnger* g = gm();
    EXPECT_EQ(g->DialogText->font().name, c.bubble);
    EXPECT_EQ(g->BossName->font().name, c.bossName);
    EXPECT_EQ(g->BossAttText->font().name, c.labels);
    EXPECT_EQ(t->CoinsText->font().name, c.coins);
    EXPECT_EQ(g->MissionText->font().name, c.coins);
    EXPECT_EQ(t->StageClearText->font().name, c.titles[0]);
    EXPECT_EQ(t->GameOverText->font().name, c.titles[1]);
    EXPECT_EQ(t->ContinueText->font().name, c.titles[2]);
    EXPECT_EQ(g->InfiTitleScoreText->font().name, c.endless);
    EXPECT_EQ(t->Result2starText->font().name, c.stars);
    // In the Japanese case the clear size is 0, so the scene's size is expected, while the
    // game-over size has to be 120.
    EXPECT_EQ(g->DialogText->fontSize(), c.dialogSize ? c.dialogSize : sceneDialog);
    EXPECT_EQ(t->StageClearText->fontSize(), c.clearSize ? c.clearSize : sceneClear);
    EXPECT_EQ(t->GameOverText->fontSize(), c.overSize ? c.overSize : sceneOver);
    Text* stars[4] = {t->Result4starText.get(), t->Result3starText.get(), t->Result2starText.get(), t->Result1starText.get()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stars[i]->fontSize(), c.starSizes[i] ? c.starSizes[i] : sceneStar) << i;
  }
  // The notes: Japanese leaves the game-over total's font while its twin gets J; traditional
  // Chinese leaves the endless lines' fonts and gives T to the wave label and the ad notice.
  P* ja = open("ja");
  ASSERT_NE(ja, nullptr);
  EXPECT_EQ(ja->CoinsTextGameOVer->font().name, "JapanesFont");
  EXPECT_NE(ja->TotalTextGameOVer->font().name, "JapanesFont");
  EXPECT_EQ(gm()->CurrentWaveText->font().name, "JapanesFont");
  P* tw = open("zh_TW");
  ASSERT_NE(tw, nullptr);
  // Compared as "not this font", because the endless lines keep whatever font the scene gave them.
  EXPECT_NE(tw->InfiCoinsText->font().name, "TaiwanFont");
  EXPECT_EQ(tw->CoinsText->font().name, "TaiwanFont");
  EXPECT_EQ(gm()->CurrentWaveText->font().name, "TaiwanFont");
  EXPECT_EQ(tw->ContinuMessageTxt->font().name, "TaiwanFont");
}

// Covers the ordinary choices, the ones without a boss, and an endless start. Each open()
// overwrites the stored stage, so the order of the cases does not matter until the endless keys
// are set at the end.
TEST_F(PlayTexts, TheBossNameAndTheWaveLabelFollowThePlaysChoice) {
  P* t = open("en", 13, 3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(gm()->BossName->text(), "-Fidget Blade-");
  open("en", 13, 1);
  EXPECT_EQ(gm()->BossName->text(), "-Cerberus-");
  // Sub-stage 4 and a stage above 13 leave the widget's text, the latter with a log line.
  open("en", 3, 4);
  // The scene was loaded anew, so the empty text is the widget's own and not a name cleared after
  // the previous case.
  EXPECT_EQ(gm()->BossName->text(), "");
  open("en", 14, 5);
  EXPECT_EQ(gm()->BossName->text(), "");
  EXPECT_TRUE(logged("stage 14 has no boss name"));
  // An endless start at wave index 19 labels wave 20.
  EncryptedPlayerPrefs::SetInt("infinityON", 1);
  // Stored before open(), which does not touch either endless key itself. The label adds one to
  // the index: 19 becomes "Wave 20".
  EncryptedPlayerPrefs::SetInt("startWavesNum", 19);
  open("en");
  EXPECT_EQ(gm()->CurrentWaveText->text(), "Wave 20");
}

// NewScoreMessage runs after the pass and may change the controller's main font as well as the
// title, so both are checked.
TEST_F(PlayTexts, TheNewRecordTitleFollowsTheTable) {
  struct Case {
    const char* locale;
    const char* font;  // "" : the pass's font stays
    std::string text;
  };
  // The "es-la" case expects the title from the Spanish file, although Spanish2 has a file of its
  // own for other rows. An empty font marks Thai and Indonesian, which keep the pass's font.
  const Case cases[] = {
      {"en", "EnglishFont", "New Score\nSSS\n"},
      {"en_GB", "KoreanFont", "New record set"},
      {"es-la", "TaiwanFont", at(Language::Spanish, "InfiClearText1")},
      {"de", "TaiwanFont", at(Language::German, "InfiClearText1")},
      {"ru", "KoreanFont", at(Language::Russian, "InfiClearText1")},
      {"th", "", at(Language::Thai, "InfiClearText1")},
      {"id", "", at(Language::Indonesian, "InfiClearText1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    P* t = open(c.locale);
    ASSERT_NE(t, nullptr);
    // Taken before the call, since the call may overwrite this very field.
    const std::string before = t->font.name;
    t->NewScoreMessage();
    // The same text must reach the controller's field and, on the next line, the title widget
    // found through the canvas.
    EXPECT_EQ(t->InfiClearText1, c.text);
    EXPECT_EQ(gm()->InfiTitleScoreText->text(), c.text);
    EXPECT_EQ(t->font.name, *c.font ? std::string(c.font) : before);
  }
  // Before any language was recorded: "New Score".
  P* t = open("en");
  // Emptying the name after the pass imitates a play without a recorded language. The result is a
  // short text of its own, not the English row, which goes on with "\nSSS\n".
  t->SysLanguage.clear();
  t->NewScoreMessage();
  EXPECT_EQ(t->InfiClearText1, "New Score");
}

TEST_F(PlayTexts, TheMusicPlayerIsThereFromCreationAndAWrongTrackIsSkipped) {
  // Stored before the scene opens because the player takes its mute state from the option then; 0
  // mutes, and the end of the test repeats it with 1.
  PlayerPrefs::setFloat("BgmVol", 0);
  P* t = open("en");
  ASSERT_NE(t, nullptr);
  // Stops the test if there is no player, as everything below uses it.
  ASSERT_TRUE(t->BGMAS);
  EXPECT_TRUE(t->BGMAS->mute()) << "music off in the options";
  // The manager's first track came through the player the controller took at creation.
  EXPECT_FALSE(t->BGMAS->clip().name.empty());
  // A copy, not a reference, so it still holds the old track if the player's clip changes.
  const AudioClip before = t->BGMAS->clip();
  // The first index past the end; the next call takes the first one below zero. Both bounds have
  // to be refused and leave the clip as it was.
  t->BgmSoundPlay(static_cast<int>(t->BgmSound.size()));
  t->BgmSoundPlay(-1);
  EXPECT_EQ(t->BGMAS->clip().name, before.name);
  EXPECT_TRUE(logged("no music track -1"));
  // A valid index after the two refused ones shows that the player still accepts tracks.
  t->BgmSoundPlay(1);
  EXPECT_EQ(t->BGMAS->clip().name, t->BgmSound[1].name);
  PlayerPrefs::setFloat("BgmVol", 1);
  // The scene is opened again because the stored option has to be read by a new player.
  t = open("en");
  EXPECT_FALSE(t->BGMAS->mute());
}

TEST_F(PlayTexts, TooFewBannersAreReportedAndTheStageClearStillCounts) {
  // The scene's own list serves every language.
  P* t = open("zh_CN");
  ASSERT_NE(t, nullptr);
  // An empty list of problems means the scene's own templates are accepted, which gives the two
  // damaged lists below a sound starting point.
  EXPECT_EQ(P::bannerProblems(t->ClearMessageObj), std::vector<std::string>{});
  // Drops the last template, index 19, the one that Simplified Chinese needs.
  std::vector<Ref<Object>> short19(t->ClearMessageObj.begin(), t->ClearMessageObj.begin() + 19);
  EXPECT_EQ(P::bannerProblems(short19).size(), 1u);
  // A template with four images is refused.
  Object& four = world.createAsset("FourImages");
  auto& r = four.addComponent<ScoreTitleImg>();
  // One image fewer than the five ratings a banner shows.
  for (int i = 0; i < 4; ++i) r.IMG.emplace_back(&world.createAsset("img"));
  std::vector<Ref<Object>> bad = t->ClearMessageObj;
  // The list keeps its length, so the single problem reported has to come from entry 3.
  bad[3] = &four;
  EXPECT_EQ(P::bannerProblems(bad).size(), 1u);

  // Simplified Chinese takes the last template: with 19 there is no banner, the error is
  // logged, and the stage clear goes on to its counts.
  t->ClearMessageObj = short19;
  // Repeats the pass with the short list. The scene already made a banner when it opened, so the
  // empty reference checked next also shows that the old one is not kept.
  t->ChineseSelect();
  EXPECT_FALSE(t->ClearMessage_Clone);
  EXPECT_TRUE(logged("no usable stage-clear banner 19"));
  GameMnger* g = gm();
  g->StageClearText();
  // 240 frames of 1/60 second are four seconds of game time, given to the stage-clear sequence so
  // that it can bring up its image.
  for (int i = 0; i < 240; ++i) world.step(1 / 60.f);
  EXPECT_TRUE(g->StageClearImg->activeSelf());
}

// Tests the tutorial's localizer alone in a bare world: a locale goes in, and one text and one
// font come out.
TEST(TutorialLine, TheHelpLineFollowsTheLocaleAndItsFont) {
  struct Case {
    const char* locale;
    Language text;
    const char* font;
  };
  using enum Language;
  // An empty and an unknown locale both fall back to English. Simplified Chinese gets ChineseFont
  // here, while the play scene's pass gives its dialogue TaiwanFont, so the two tables must not be
  // merged.
  const Case cases[] = {
      {"en_GB", EnglishUK, "KoreanFont"}, {"en", English, "KoreanFont"},   {"", English, "KoreanFont"},
      {"xx", English, "KoreanFont"},      {"ja", Japanese, "JapanesFont"}, {"zh_CN", ChineseSimplified, "ChineseFont"},
      {"zh_TW", ChineseTraditional, "TaiwanFont"}, {"th", Thai, "TaiwanFont"}, {"ko", Korean, "KoreanFont"},
      {"es_ES", Spanish, "KoreanFont"},      {"es-la", Spanish2, "KoreanFont"}, {"pl", Polish, "KoreanFont"},
  };
  Log::setQuiet(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // Removes the locale of the previous case before the next one is stored.
    Settings::clear();
    Settings::set("zarvoline.language", c.locale);
    // A new world per case, so the component starts afresh and reads the locale that has just been
    // set.
    World world;
    Object& o = world.createObject("Tutorial");
    Object& label = world.createObject("Help");
    Text& text = label.addComponent<Text>();
    auto& tuto = o.addComponent<Localizing_Language_Tutorial>();
    // Linked before the first step, because that step runs the start-up which writes the text and
    // font to this label.
    tuto.TutorialHelpText = &text;
    world.step(1 / 60.f);
    EXPECT_EQ(tuto.TutorialMessage5, at(c.text, "TutorialMessage5"));
    EXPECT_EQ(text.text(), tuto.TutorialMessage5);
    EXPECT_EQ(text.font().name, c.font);
  }
  // There is no fixture here to clean up, so the last locale is removed by hand before other tests
  // run.
  Settings::clear();
}
