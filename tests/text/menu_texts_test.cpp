// The title's menu texts: every language's data file holds every row its fill writes and
// none it leaves to the scene; the texts other code compares or composes are exact; one
// pass fills slots, labels, fonts, prices, tips and the stage-open shortfalls; a missing
// widget skips its row with a log line; a language change re-names everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerDronSelect.h"
#include "text/menu/Localizing_Language.h"
#include "text/menu/TextTable.h"
#include "title/Title_Achieve.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

using namespace zv;

namespace {

// The languages whose texts are written; the others show the English file's.
bool hasFile(Language l) {
  // The whole embedded path is compared, so a file code counts only when an entry reads exactly
  // "menu/data/" plus the code plus ".txt"; a partial match does not.
  const std::string path = "menu/data/" + std::string(languageRow(l).fileCode) + ".txt";
  for (const EmbeddedTextFile& f : embeddedTextFiles())
    if (f.path == path) return true;
  return false;
}

// Looks a row up without risking a null dereference: an absent key yields the static "<missing>",
// which shows up readably in a failed comparison. A row that is present but empty yields "", so
// the two cases stay distinct. Returning a reference relies on languageTexts handing out a table
// that outlives the call.
const std::string& at(Language l, const std::string& key) {
  static const std::string missing = "<missing>";
  const std::string* s = languageTexts("menu", l).find(key);
  return s ? *s : missing;
}

}  // namespace

// Compares two sources that are edited separately: the keys the code says it writes and the rows
// the data file holds. A row added on one side must be added on the other, or this test names the
// key.
TEST(MenuTextFiles, EveryLanguageFileHoldsEveryRowItsFillWritesAndNoOther) {
  int files = 0;
  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(std::string(row.name));
    // An assertion rather than an expectation, because the comparisons below mean nothing for a
    // language without a file; the first such language ends the test.
    ASSERT_TRUE(hasFile(row.language)) << "every language has its file";
    ++files;
    EXPECT_EQ(languageTextErrors("menu", row.language), std::vector<std::string>{});
    const std::vector<std::string> keys = Localizing_Language::keysWritten(row.language);
    // std::set gives the sorted ranges that std::set_difference requires. It also merges
    // duplicates, so a key listed twice counts once here.
    std::set<std::string> expected(keys.begin(), keys.end());
    std::set<std::string> present;
    for (const auto& [k, v] : languageTexts("menu", row.language).rows()) present.insert(k);
    std::vector<std::string> lacking, extra;
    // Taking the difference in both directions, instead of comparing the sets for equality, makes
    // a failure print just the keys at fault and say on which side they are missing.
    std::set_difference(expected.begin(), expected.end(), present.begin(), present.end(), std::back_inserter(lacking));
    std::set_difference(present.begin(), present.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_EQ(lacking, std::vector<std::string>{}) << "rows the fill writes but the file lacks";
    EXPECT_EQ(extra, std::vector<std::string>{}) << "rows the file holds but no fill shows";
    // find_first_of looks for either character, so a single opening or closing brace anywhere in a
    // text is enough to fail.
    for (const auto& [k, v] : languageTexts("menu", row.language).rows())
      EXPECT_EQ(v.find_first_of("{}"), std::string::npos) << k << ": a brace breaks the screens' formatting";
  }
  // A language without a file has already stopped the test, so this count ties the length of
  // kLanguages to the constant kLanguageCount.
  EXPECT_EQ(files, kLanguageCount);
}

// The texts other code compares with, composes from, or lays out by.
TEST(MenuTextFiles, TheQuotedTextsAreExact) {
  using enum Language;
  // One expected row: the language's own file is searched for the key, and the text must match
  // byte for byte, line breaks and outer blanks included.
  struct Quote {
    Language language;
    const char *key, *text;
  };
  // Outer blanks matter because the parts are joined as they stand: "Gather " + 3 + " more stars
  // to Unlock." reads correctly only with both. English words stage 2 separately, with a small
  // "unlock" and a trailing blank. An empty expected text means the row is there and empty; a lost
  // row would come back as "<missing>" and fail.
  const Quote quotes[] = {
      {English, "StageOpenPrefix", "Gather "},
      {English, "Stage2OpenSuffix", " more stars to unlock. "},
      {English, "StageOpenSuffix", " more stars to Unlock."},
      {English, "LoadingStr", "  Now Loading..."},
      {English, "StageLockMessage", "Preparing to update the next stage."},
      {English, "NewStageOpneStr", "The next stage is unlocked"},
      {English, "InfinityTitleSTR", "[INFINITY MODE]"},
      {English, "InfinityBestScoreSTR", "Top score : "},
      {English, "InfiScoreX2STR", "(Score X2)"},
      {English, "InfiModeIconStr", "Infinity mode"},
      {English, "StageModeIconStr", "Stage Mode"},
      {English, "RendomTipMessage.6", "Win the \" Lord of the sky \" titles and get Golden Stars."},
      {English, "RendomTipMessage.7", "Get a random buff from Elf wings!"},
      {English, "BuffButtonTimerStr", "Elf wings"},
      {English, "TitleTextDronSTR", "<DRONE>"},
      {English, "DronNameSTR11", "- Venus Flytrap -\n(Defense)"},
      {English, "DronGetSTR02", "Required :\nReach 50,000 points in infinite mode\n"},
      {English, "DronGetSTR10", ""},
      {English, "DronSkillSTR10",
       "Fires special skill which is one level higher than current SP (max. level: 3)\nSpecial ability : Can be "
       "equipped on the left"},
      {English, "UpgradeTitleText", "<ENHANCE>"},
      {English, "TU.UpgradCoins", "ENHANCE"},
      {English, "UpgradTutoStr3", "Congratulations.\nYou obtained 10,000 coins as a tutorial completion reward."},
      {English, "SaleStr1A", "◇50% off : Clear Stage "},
      {English, "P24BrGradeStr", "◇2x coins auto applied after clearing the stage\n(all planes)"},
      {English, "P26AbilityList", "Enhance cost -25%\n  Main weapon ATK +3%"},
      {English, "AbilityMenuNameTxt", "<Extra Skill>"},
      {English, "GoalMoneySTR", " Coins"},
      {English, "ScoreGoalSTR2", "Reach "},
      {English, "ScoreGoalSTR", " points (infinite mode)"},
      {English, "CoinGoalSTR", "Gather coins ("},
      {English, "CloudNameText", "<Save on Google Cloud>"},
      {English, "GrahpicOptionOn", "Low Quality ON "},
      {English, "GrahpicOptionOff", "Low Quality OFF"},
      {English, "CloudMessageSTR7", "Not connected to the internet."},
      {English, "UPNeedStarPrompt", "Gather more\n'stars'"},
      {English, "PlayerNameP26", "Marguerite"},
      {Italian, "StageOpenPrefix", "Raccogliere "},
      {Italian, "StageOpenSuffix", " più stelle per sbloccare."},
      {Italian, "DronNameSTR01", "- Coccinella -\n(Buff)"},
      {Italian, "GoalMoneySTR", " monete"},
      {Thai, "StageOpenPrefix", "รวบรวมอีก "},
      {Thai, "StageOpenSuffix", " ดาว เพื่อปลดล็อค"},
      {Dutch, "StageOpenPrefix", "Verzamel "},
      {Dutch, "StageOpenSuffix", " aan extra sterren om te ontgrendelen."},
      {Dutch, "CloudMessageSTR6", ""},
      {Malay, "StageOpenPrefix", "Kumpulkan lagi "},
      {Malay, "StageOpenSuffix", " bintang untuk membuka kunci."},
      {Vietnamese, "StageOpenPrefix", "Thu thập thêm "},
      {Vietnamese, "StageOpenSuffix", " ngôi sao để mở khóa."},
      {Swedish, "StageOpenPrefix", "Samlar "},
      {Swedish, "StageOpenSuffix", " mera stjärnor för att låsa upp."},
      {Turkish, "StageOpenPrefix", "Kilidi açmak için "},
      {Turkish, "StageOpenSuffix", " tane daha yıldız toplayın."},
      {Turkish, "GoalMoneySTR", ""},
      {Turkish, "ScoreGoalSTR2", ""},
      {Polish, "StageOpenPrefix", "Zbierz jeszcze "},
      {Polish, "StageOpenSuffix", " gwiazdek, aby odblokować."},
      {Polish, "BgmText", "Muzyka w tle"},
      {Polish, "SfxText", "Efekty dźwiękowe"},
      {Korean, "StageOpenPrefix", ""},
      {Korean, "ScoreGoalSTR2", ""},
      {ChineseTraditional, "GoalMoneySTR", ""},
  };
  // Rows are independent of each other, so a language may appear any number of times and in any
  // order.
  for (const Quote& q : quotes) {
    if (!hasFile(q.language)) continue;
    // The failing line is the same for the whole table, so the trace carries the language and key
    // that tell one row from another.
    SCOPED_TRACE(std::string(languageRow(q.language).name) + " " + q.key);
    EXPECT_EQ(at(q.language, q.key), q.text);
  }
  // Every language: "Cancel" on the cancelled cloud copy, the two-line drone names,
  // the extra-skill texts' second line two blanks in, and a one-text stage suffix.
  for (const LanguageRow& row : kLanguages) {
    // English is left out because its two stage suffixes differ, which the last check of this loop
    // would reject; its exact texts stand in the table above.
    if (!hasFile(row.language) || row.language == Language::English) continue;
    SCOPED_TRACE(std::string(row.name));
    // The comparison uses the enum's order: Italian and the languages declared after it must hold
    // the English word "Cancel". Moving a language within the enum changes whether it is checked
    // here.
    if (row.language >= Language::Italian) {
      EXPECT_EQ(at(row.language, "CloudFailSTR"), "Cancel");
    }
    for (int d = 1; d <= 12; ++d) {
      // Keys have two digits: 9 gives "DronNameSTR09", 10 gives "DronNameSTR10".
      const std::string name = at(row.language, (d < 10 ? "DronNameSTR0" : "DronNameSTR") + std::to_string(d));
      // The three checks together describe "- name -", a line break, then "(kind)". Italian's "-
      // Coccinella -\n(Buff)" starts with "- ", contains " -\n(" and ends with ")". The name
      // itself is free.
      EXPECT_EQ(name.substr(0, 2), "- ") << d;
      EXPECT_NE(name.find(" -\n("), std::string::npos) << d;
      EXPECT_EQ(name.back(), ')') << d;
    }
    // A line break followed by two blanks has to occur somewhere in the text; the words around it
    // are left to the translator.
    for (const char* k : {"P24AbilityList", "P25AbilityList", "P26AbilityList"})
      EXPECT_NE(at(row.language, k).find("\n  "), std::string::npos) << k;
    // These rows begin with their own separator, colon and blank, so a translation must keep both
    // characters in front.
    for (const char* k : {"AbilityListMis", "AbilityListAtk", "AbilityListAtk2"})
      EXPECT_EQ(at(row.language, k).substr(0, 2), ": ") << k;
    // Here the row must exist and be empty. Deleting it from a file would give "<missing>" and
    // fail.
    EXPECT_EQ(at(row.language, "DronGetSTR10"), "");
    if (row.language != Language::EnglishUK) {  // British English composes them as English does
      EXPECT_EQ(at(row.language, "Stage2OpenSuffix"), at(row.language, "StageOpenSuffix"));
    }
  }
}

// ---------------------------------------------------------------- a pass on a small title

namespace {

// Builds the smallest title that a text pass can run on: one camera object holding the three title
// screens, the drone selection and the localizer, plus the labels the tests read. Each test gets
// its own world and starts from wiped preferences, so tests may run in any order.
class MenuTexts : public ::testing::Test {
 protected:
  MenuTexts() {
    Log::setQuiet(true);
    // Preferences and settings are reached through static calls and outlive a test. Wiping them
    // before the components are added keeps a language or price saved earlier from steering this
    // pass.
    PlayerPrefs::deleteAll();
    Settings::clear();
    EncryptedPlayerPrefs::configure();
    Object& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    tu = &cam.addComponent<Title_Upgrade>();
    tl = &cam.addComponent<Title_LevelSelect>();
    ta = &cam.addComponent<Title_Achieve>();
    pd = &cam.addComponent<PlayerDronSelect>();
    lang = &cam.addComponent<Localizing_Language>();
    // As its start-up links them (the screens' own start-ups stay out of this world).
    lang->TL = tl;
    // The pass reaches the other screens' fields and labels through these links. One of them may
    // be null: the pass then skips the rows behind it, as a test below shows.
    lang->TU = tu;
    lang->TAchieve = ta;
    lang->PDron = pd;
    // The labels a pass fills, as a scene gives them.
    for (Ref<Text>* t : {&lang->BuffListText1, &lang->BuffListText2, &lang->BuffListText3, &lang->BuffListText4,
                         &lang->BuffListText5, &lang->BuffNameText, &lang->BuffMenuText, &lang->ShopPriceText1,
                         &lang->ShopPriceText4, &lang->StageOpenText, &lang->AbilityMenuNameTxt,
                         &lang->UpgradeTitleText, &lang->ExitMessageText})
      *t = &label();
    // These labels belong to the upgrade and level screens, not to the localizer, so they are set
    // on those components and filled through TU and TL.
    tu->MainGunName = &label();
    tu->UPMessage = &label();
    tu->UpgradCoins = &label();
    tu->AdsPlayText = &label();
    tl->DifficultText = &label();
    tl->GameMessage = &label();
  }
  // Cleans up again at the end, so a test from another fixture does not inherit a saved language
  // or a coin price.
  ~MenuTexts() override {
    PlayerPrefs::deleteAll();
    Settings::clear();
  }
  // Makes a new object on every call, so no two fields share a Text and a row written to the wrong
  // label shows up. The object lives in the fixture's world, and the reference is good for as long
  // as that object is.
  Text& label() { return world.createObject("Label").addComponent<Text>(); }
  // Stores the locale and nothing more. The texts change when SysLanguageCtrl next runs, so a test
  // calls that after this.
  void speak(const char* locale) { Settings::set("zarvoline.language", locale); }

  // Declared before the world, so it is constructed first and destroyed last; swapping the two
  // members would change that order.
  LogCapture log;
  World world;
  // These point at components created in the constructor on an object of the world; the fixture
  // does not delete them.
  Title_Upgrade* tu = nullptr;
  Title_LevelSelect* tl = nullptr;
  Title_Achieve* ta = nullptr;
  PlayerDronSelect* pd = nullptr;
  Localizing_Language* lang = nullptr;
};

}  // namespace

// Runs one English pass and follows its results through the string slots, the labels, the fonts,
// the stored prices and the linked screens. English is the language with the exact wording quoted
// above.
TEST_F(MenuTexts, APassFillsSlotsLabelsFontsTipsAndTheStageShortfalls) {
  speak("en_US");
  // Stored before the pass because the pass copies it to the labels as it runs; a price stored
  // afterwards would not show until another pass.
  PlayerPrefs::setString("coin1price", "2.99$");
  // The shortfall is threshold minus stars: 5 - 12 = -7 for stage 2, 15 - 12 = 3 for stage 3, 40 -
  // 12 = 28 for stage 4.
  tl->CollectStar = 12;  // the thresholds 5, 15, 40, ...
  lang->SysLanguageCtrl();
  // Comes second because it works from SysLanguage, which SysLanguageCtrl has just set.
  lang->UiTextCtrl();
  EXPECT_EQ(lang->SysLanguage, "English");
  EXPECT_EQ(lang->font.name, "KoreanFont");
  // A stage that is already open keeps the plain difference, minus sign included; the number is
  // not held at zero.
  EXPECT_EQ(lang->Stage2OpenMessage, "Gather -7 more stars to unlock. ");
  EXPECT_EQ(lang->Stage3OpenMessage, "Gather 3 more stars to Unlock.");
  EXPECT_EQ(lang->Stage4OpenMessage, "Gather 28 more stars to Unlock.");
  tl->CollectStar = 0;
  // The messages are finished strings, so a changed star count reaches them only through another
  // pass. With no stars the shortfall is the threshold itself, and StageStar12 belongs to stage
  // 13: the field's number is one below the stage it opens.
  lang->SysLanguageCtrl();
  EXPECT_EQ(lang->Stage13OpenMessage, "Gather " + std::to_string(tl->StageStar12) + " more stars to Unlock.");
  // The boundary: exactly enough stars still composes a message, with 0 in it, rather than
  // emptying it.
  tl->CollectStar = 15;
  lang->SysLanguageCtrl();
  EXPECT_EQ(lang->Stage3OpenMessage, "Gather 0 more stars to Unlock.");

  // The legend crosswise, the buff's name in brackets, tip 7 in the buff menu.
  EXPECT_EQ(lang->BuffListText4->text(), lang->BuffListStr1);
  // Widget and string numbers agree for the third pair alone. Widget 4 shows string 1, widget 1
  // string 2, widget 5 string 4 and widget 2 string 5, so pairing them by number would mix up the
  // legend.
  EXPECT_EQ(lang->BuffListText1->text(), lang->BuffListStr2);
  EXPECT_EQ(lang->BuffListText3->text(), lang->BuffListStr3);
  EXPECT_EQ(lang->BuffListText5->text(), lang->BuffListStr4);
  EXPECT_EQ(lang->BuffListText2->text(), lang->BuffListStr5);
  EXPECT_EQ(lang->BuffNameText->text(), "<Elf wings>");
  // Must hold before the next line indexes element 7. Valid tips are 0 to 8.
  ASSERT_EQ(lang->RendomTipMessage.size(), 9u);
  EXPECT_EQ(lang->BuffMenuText->text(), lang->RendomTipMessage[7]);
  EXPECT_EQ(lang->LoadingStr, "  Now Loading...");
  // English gives the buff legend and the message line the Japanese font; the extra-skill
  // title is always in the Korean one.
  EXPECT_EQ(lang->BuffListText1->font().name, "JapanesFont");
  EXPECT_EQ(tl->GameMessage->font().name, "JapanesFont");
  EXPECT_EQ(lang->AbilityMenuNameTxt->font().name, "KoreanFont");
  EXPECT_EQ(lang->ExitMessageText->fontSize(), 45);

  // Prices as stored; the missing ones empty; defaults for coins 1 to 3 only afterwards.
  EXPECT_EQ(lang->ShopPriceText1->text(), "2.99$");
  // The stage-open label shows the coin 1 price as well, so one stored value feeds two widgets.
  EXPECT_EQ(lang->StageOpenText->text(), "2.99$");
  EXPECT_EQ(lang->ShopPriceText4->text(), "");
  // Coin 2 had no price, so the pass leaves "1.00$" under its key. Coin 1 had one and keeps it,
  // and coin 4 gets no key at all.
  EXPECT_EQ(PlayerPrefs::getString("coin2price"), "1.00$");
  EXPECT_EQ(PlayerPrefs::getString("coin1price"), "2.99$");
  EXPECT_FALSE(PlayerPrefs::hasKey("coin4price"));

  // The upgrade screen's names at once, without a call of its own; difficulties named.
  EXPECT_EQ(tu->MainGunName->text(), "Main weapon ATK");
  EXPECT_EQ(tu->AdsPlayText->text(), lang->AdsPlayStr);
  EXPECT_EQ(tl->DiffcultEasyName, "Rookie");
  EXPECT_EQ(tl->DiffcultHardName, "Hero");
  // This key keeps the locale as the settings gave it, "en_US", not the language name "English"
  // that SysLanguage holds.
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("SystemFullCode"), "en_US");
}

// Goes through the languages one after another on the same component, so a text that a later fill
// neither writes nor resets would be caught still showing the previous language.
TEST_F(MenuTexts, TheFillsOfTheLanguagesDifferWhereTheirTablesSay) {
  // British English: its loading line is the cloud's loading message; it keeps the
  // English mode captions it does not write; it saves its name.
  speak("en_GB");
  lang->SysLanguageCtrl();
  EXPECT_EQ(lang->SysLanguage, "English (United Kingdom)");
  // British English has no loading line of its own in this slot: both fields hold the cloud
  // message.
  EXPECT_EQ(lang->LoadingStr, lang->CloudMessageSTR5);
  EXPECT_EQ(lang->InfiModeIconStr, "Infinity mode");
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("SelectLang"), "English (United Kingdom)");

  for (const LanguageRow& row : kLanguages) {
    if (!hasFile(row.language)) continue;
    SCOPED_TRACE(std::string(row.name));
    // Picks the language directly. The stored locale is still "en_GB" and plays no part in this
    // call.
    lang->Select(row.language);
    EXPECT_EQ(lang->SysLanguage, row.name);
    const TextTable& t = languageTexts("menu", row.language);
    // Every row the language does not write holds the English text (the scene's).
    for (std::string_view r : Localizing_Language::rowsNotWritten(row.language)) {
      // These two captions are compared because their English wording is known. If an earlier
      // language in the loop wrote its own caption, selecting one that leaves the row has to bring
      // the English one back.
      if (r == "InfiModeIconStr") {
        EXPECT_EQ(lang->InfiModeIconStr, "Infinity mode");
      } else if (r == "NewStageOpneStr") {
        EXPECT_EQ(lang->NewStageOpneStr, "The next stage is unlocked");
      }
    }
    // The dereference needs the row to be present in every language's file; the file test above
    // checks the rows a fill writes.
    EXPECT_EQ(lang->GunName, *t.find("GunName"));
    // Built from the live fields, so it holds for any star count. Stage 5 uses StageStar4. An
    // empty prefix, as in Korean, simply puts the number first.
    EXPECT_EQ(lang->Stage5OpenMessage,
              *t.find("StageOpenPrefix") + std::to_string(tl->StageStar4 - tl->CollectStar) + *t.find("StageOpenSuffix"));
    EXPECT_EQ(lang->AbilityMenuNameTxt->font().name, "KoreanFont");
  }
}

// Picks languages whose three fonts fall out differently: English changes the legend alone,
// Russian changes both the legend and the upgrade message, and the others use one font throughout.
TEST_F(MenuTexts, FontsAndSavedNamesFollowTheLanguage) {
  using enum Language;
  struct Case {
    Language language;
    const char *font, *legend, *upMessage;
    // Whether selecting the language stores its name under "SelectLang". English, Japanese,
    // Traditional Chinese and Thai leave the key unwritten.
    bool saves;
  };
  const Case cases[] = {
      {Korean, "KoreanFont", "KoreanFont", "KoreanFont", true},
      {English, "KoreanFont", "JapanesFont", "KoreanFont", false},
      {Japanese, "JapanesFont", "JapanesFont", "JapanesFont", false},
      {ChineseSimplified, "ChineseFont", "ChineseFont", "ChineseFont", true},
      {ChineseTraditional, "TaiwanFont", "TaiwanFont", "TaiwanFont", false},
      {Russian, "KoreanFont", "TaiwanFont", "TaiwanFont", true},
      {Thai, "TaiwanFont", "TaiwanFont", "TaiwanFont", false},
      {Italian, "KoreanFont", "KoreanFont", "KoreanFont", true},
      {Turkish, "KoreanFont", "KoreanFont", "KoreanFont", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(languageRow(c.language).name));
    // Without this the name saved by an earlier case, Korean for one, would still be there and
    // make HasKey true for a language that saves nothing.
    EncryptedPlayerPrefs::DeleteKey("SelectLang");
    lang->Select(c.language);
    EXPECT_EQ(lang->font.name, c.font);
    // The extra font follows the main font in each of these cases, even where the legend or the
    // upgrade message takes another one.
    EXPECT_EQ(lang->ExtraFont.name, c.font);
    EXPECT_EQ(lang->BuffListText1->font().name, c.legend);
    EXPECT_EQ(tu->UPMessage->font().name, c.upMessage);
    EXPECT_EQ(EncryptedPlayerPrefs::HasKey("SelectLang"), c.saves);
    if (c.saves) {
      EXPECT_EQ(EncryptedPlayerPrefs::GetString("SelectLang"), languageRow(c.language).name);
    }
  }
}

TEST_F(MenuTexts, TheDifficultyNamesFollowTheTableAndAChangedLanguageRenamesThem) {
  // The name is what the lookup goes by; the other three are the expected difficulty names, from
  // easiest to hardest.
  struct Case {
    const char *sys, *easy, *normal, *hard;
  };
  // Every row of the table, in its order, and a name it does not know.
  const Case cases[] = {
      {"English", "Rookie", "Champion", "Hero"},
      {"Korean", "신병", "용사", "영웅"},
      {"Japanese", "新兵", "勇者", "英雄"},
      {"ChineseTraditional", "新兵", "老兵", "英雄"},
      {"German", "Anfänger", "Champion", "Held"},
      {"French", "Bleusaille", "Champion", "Héros"},
      {"Spanish", "Novato", "Campeón", "Héroe"},
      {"Indonesian", "Rookie", "Champion", "Hero"},
      {"Thai", "มือใหม่", "แชมป์เปี้ยนิ", "ฮีโร่"},
      {"Portuguese", "Novato", "Campeão", "Herói"},
      {"Spanish2", "Novato", "Campeón", "Héroe"},
      {"Italian", "Rookie", "Campione", "Eroe"},
      {"Russian", "Новобранец", "Храбрец", "Герой"},
      {"Dutch", "Groentje", "Kampioen", "Held"},
      {"Malay", "Pemula", "Juara", "Hero"},
      {"Vietnamese", "Rookie", "Nhà vô địch", "Anh hùng"},
      {"Swedish", "Nybörjare", "Champion", "Hjälte"},
      {"Turkish", "Çaylak", "Şampiyon", "Kahraman"},
      {"Polish", "Początkujący", "Mistrz", "Bohater"},
      {"English (United Kingdom)", "Rookie", "Champion", "Hero"},
      {"ChineseSimplified", "新兵", "老兵", "英雄"},
      {"Klingon", "Rookie", "Champion", "Hero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sys);
    // Writing the name straight into the field bypasses the locale choice, so even "Klingon",
    // which no locale gives, reaches the lookup. An unknown name gets the English three.
    lang->SysLanguage = c.sys;
    lang->UiTextCtrl();
    EXPECT_EQ(tl->DiffcultEasyName, c.easy);
    EXPECT_EQ(tl->DiffcultNormalName, c.normal);
    EXPECT_EQ(tl->DiffcultHardName, c.hard);
  }

  // The phone's language changes while the title is open: the next pass (the hub's)
  // renames the difficulties and shows one logo only.
  for (int i = 0; i < 6; ++i) lang->TitleImages.emplace_back(&world.createObject("Logo" + std::to_string(i)));
  speak("ko_KR");
  lang->SysLanguageCtrl();
  lang->UiTextCtrl();
  EXPECT_EQ(tl->DiffcultEasyName, "신병");
  // Each logo belongs to a language choice: Korean shows image 1, Japanese image 2, and German
  // falls to image 0.
  EXPECT_TRUE(lang->TitleImages[1]->activeSelf());
  EXPECT_FALSE(lang->TitleImages[0]->activeSelf());
  speak("ja_JP");
  // No UiTextCtrl follows this time: the pass alone has to rename the difficulties, otherwise the
  // Korean names would remain.
  lang->SysLanguageCtrl();
  EXPECT_EQ(tl->DiffcultEasyName, "新兵");
  EXPECT_EQ(tl->DiffcultNormalName, "勇者");
  // Checks all six images, so the logo of the previous language must have been switched off as
  // well as the new one switched on.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lang->TitleImages[static_cast<size_t>(i)]->activeSelf(), i == 2) << i;
  speak("de_DE");
  lang->SysLanguageCtrl();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lang->TitleImages[static_cast<size_t>(i)]->activeSelf(), i == 0) << i;
}

// A widget the scene lacks is skipped with one log line; every later row is still written.
TEST_F(MenuTexts, AMissingWidgetOrLinkSkipsItsRowAndThePassGoesOn) {
  // Two kinds of gap: a null widget on the localizer loses one row, while a null link loses the
  // rows behind it.
  lang->UpgradeTitleText = nullptr;
  lang->TU = nullptr;  // the link that used to end a pass halfway
  // Drops what was logged so far, so the lines found below come from this pass.
  log.clear();
  speak("en_US");
  // Calls the English fill directly, so the result does not depend on how the locale is mapped.
  lang->EnglishSelect();
  EXPECT_TRUE(log.contains("this scene has no"));
  EXPECT_TRUE(log.contains("UpgradeTitleText"));
  // A widget behind a link is logged with the link's name in front, which tells it from a field of
  // the localizer itself.
  EXPECT_TRUE(log.contains("TU.UpgradCoins"));
  // From here on a string slot, the tip list and a label are checked, to show that the pass went
  // on after both gaps.
  EXPECT_EQ(lang->StageLockMessage, "Preparing to update the next stage.");
  EXPECT_EQ(lang->RendomTipMessage.size(), 9u);
  EXPECT_EQ(lang->BuffMenuText->text(), "Get a random buff from Elf wings!");
}

// One call fills two labels of the upgrade screen: the sentence with the star count, and the short
// prompt on the button. The two go by different language rules, so they are checked separately.
TEST_F(MenuTexts, TheUpgradeStarMessageJoinsItsPartsWithNothingBetween) {
  struct Case {
    const char *sys, *line;
  };
  // Every row of the table and the names it leaves to the English one.
  const Case cases[] = {
      {"English", "You need 5stars to proceed with enhancement."},
      {"Korean", "강화를 진행하려면 5개의 별이 더 필요합니다."},
      {"Japanese", "強化には 5個の星がさらに必要です。"},
      {"ChineseTraditional", "若欲強化，還需 5個星星。"},
      {"German", "Du benötigst 5Sterne, um dein Schiff erweitern zu können."},
      {"French", "Vous avez besoin de 5étoiles pour poursuivre l'amélioration."},
      {"Spanish", "Necesitas 5estrellas para continuar con la mejora."},
      {"Indonesian", "Anda butuh 5bintang untuk memproses penguatan."},
      {"Thai", "คุณจำเป็นต้องมี  5ดาว เพื่อที่จะดำเนินการเพิ่มประสิทธิภาพ"},
      {"Portuguese", "Você precisa 5estrelas para prosseguir com reforçamento."},
      {"Spanish2", "Necesitas 5estrellas para continuar con la mejora."},
      {"Italian", "È necessario 5stelle per procedere con il miglioramento."},
      {"Russian", "Для выполнения улучшения необходимо еще 5звезд."},
      {"ChineseSimplified", "若欲強化，還需 5個星星。"},
      {"Dutch", "You need 5stars to proceed with enhancement."},
      {"Malay", "You need 5stars to proceed with enhancement."},
      {"Vietnamese", "You need 5stars to proceed with enhancement."},
      {"Swedish", "You need 5stars to proceed with enhancement."},
      {"Turkish", "You need 5stars to proceed with enhancement."},
      {"Polish", "You need 5stars to proceed with enhancement."},
      {"English (United Kingdom)", "You need 5stars to proceed with enhancement."},
  };
  lang->TU = tu;
  // The count is set on the upgrade screen; the call copies it into the localizer's own field,
  // which is checked inside the loop.
  tu->NeedUnLockStar = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sys);
    lang->SysLanguage = c.sys;
    lang->UPNeedStarMessageKor();
    // No blank is put in around the number: "You need " + 5 + "stars to proceed" gives "5stars".
    // Any blank seen in a line belongs to one of its parts. Simplified Chinese shares the
    // Traditional line, and Dutch to Polish share the English one.
    EXPECT_EQ(tu->UPMessage->text(), c.line);
    EXPECT_EQ(lang->NeedUnLockStar, 5);
  }
  lang->SysLanguage = "English";
  lang->UPNeedStarMessageKor();
  EXPECT_EQ(tu->UpgradCoins->text(), "Gather more\n'stars'");
  lang->SysLanguage = "Dutch";
  lang->UPNeedStarMessageKor();
  EXPECT_EQ(tu->UpgradCoins->text(), "Gather more\n'stars'");
  // Spanish2 takes its prompt from the Spanish file, just as its sentence above equals the Spanish
  // one.
  lang->SysLanguage = "Spanish2";
  lang->UPNeedStarMessageKor();
  EXPECT_EQ(tu->UpgradCoins->text(), *languageTexts("menu", Language::Spanish).find("UPNeedStarPrompt"));
  // For the prompt Simplified Chinese reads its own file, although it shares the sentence with
  // Traditional Chinese.
  lang->SysLanguage = "ChineseSimplified";
  lang->UPNeedStarMessageKor();
  EXPECT_EQ(tu->UpgradCoins->text(), *languageTexts("menu", Language::ChineseSimplified).find("UPNeedStarPrompt"));
  // The two Chinese prompts must differ, or the check above would also pass with the wrong table.
  EXPECT_NE(tu->UpgradCoins->text(), *languageTexts("menu", Language::ChineseTraditional).find("UPNeedStarPrompt"));
  // The two-line prompts hold one line break.
  for (Language l : {Language::English, Language::Japanese, Language::Indonesian})
    EXPECT_EQ(std::count(languageTexts("menu", l).find("UPNeedStarPrompt")->begin(),
                         languageTexts("menu", l).find("UPNeedStarPrompt")->end(), '\n'),
              1);
  lang->SysLanguage = "English";
  // Zero gets no special wording; the sentence is composed as for any other count.
  tu->NeedUnLockStar = 0;
  lang->UPNeedStarMessageKor();
  EXPECT_EQ(tu->UPMessage->text(), "You need 0stars to proceed with enhancement.");
}
