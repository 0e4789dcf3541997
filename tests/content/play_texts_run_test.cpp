// A whole sub-stage played in another language: the pilot flies 1-5 in Korean and in
// German to the result screen, and every text on screen there (and every row the play
// showed on the way) reads in that language, but for the rows the language leaves to the
// scene.
#include <set>

#include "StageRun.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Graphics.h"
#include "text/menu/TextTable.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;

namespace {

// The texts on screen that are English rows of the play's file and not the language's own.
std::set<std::string> englishLeft(Language l) {
  const TextTable& en = languageTexts("play", Language::English);
  const TextTable& own = languageTexts("play", l);
  std::set<std::string> ownTexts;
  for (const auto& [k, v] : own.rows()) ownTexts.insert(v);
  // What the language leaves shows its English row: that is allowed.
  for (std::string_view k : Localizing_Language_Play::rowsNotWritten(l))
    if (const std::string* s = en.find(k)) ownTexts.insert(*s);
  std::set<std::string> english;
  for (const auto& [k, v] : en.rows())
    if (!ownTexts.contains(v)) english.insert(v);
  std::set<std::string> left;
  for (Text* t : world().findObjectsOfType<Text>())
    if (t->gameObject().activeInHierarchy() && english.contains(t->text())) left.insert(t->text());
  return left;
}

void playToTheResult(const char* locale, Language l) {
  SCOPED_TRACE(locale);
  World w;
  LogCapture log;
  Settings::clear();
  Settings::set("zarvoline.language", locale);
  GameMnger* gm = openStage(11, 1, 5, titleEnemyHP(1, 5, 0));
  ASSERT_NE(gm, nullptr);
  auto* texts = gm->LLangP.get();
  ASSERT_NE(texts, nullptr);
  w.step(1 / 60.f);
  EXPECT_EQ(texts->SysLanguage, languageRow(l).name);
  bool bossNamed = false;
  std::set<std::string> englishOnTheWay;
  for (int f = 0; f < 60 * 400 && !(gm->StageClearImg && gm->StageClearImg->activeSelf()); ++f) {
    w.step(1 / 60.f);
    if (f % 30 == 0)
      for (const std::string& s : englishLeft(l)) englishOnTheWay.insert(s);
    if (gm->UIBoss && gm->UIBoss->activeInHierarchy() && gm->BossName &&
        gm->BossName->text() == *languageTexts("play", l).find("BossName.1.5"))
      bossNamed = true;
  }
  ASSERT_TRUE(gm->StageClearImg && gm->StageClearImg->activeSelf()) << "the play reached the result screen";
  for (int f = 0; f < 60 * 6; ++f) w.step(1 / 60.f);
  EXPECT_TRUE(gm->BossKilled);
  EXPECT_TRUE(bossNamed) << "the boss panel named 1-5's boss in the language";
  for (const std::string& s : englishLeft(l)) englishOnTheWay.insert(s);
  EXPECT_EQ(englishOnTheWay, std::set<std::string>{});
  // The banner on the result is the language's.
  ASSERT_TRUE(texts->ClearMessage_Clone);
  std::set<std::string> shown;
  for (Text* t : texts->ClearMessage_Clone->getComponentsInChildren<Text>(false)) shown.insert(t->text());
  ASSERT_EQ(shown.size(), 1u);
  bool own = false;
  for (int i = 0; i < 5; ++i) own |= *shown.begin() == *languageTexts("play", l).find("Banner." + std::to_string(i));
  EXPECT_TRUE(own) << *shown.begin();
  Settings::clear();
}

}  // namespace

TEST(PlayTextsRun, OneFiveInKoreanReachesTheResultWithEveryTextInKorean) { playToTheResult("ko_KR", Language::Korean); }

TEST(PlayTextsRun, OneFiveInGermanReachesTheResultWithEveryTextInGerman) { playToTheResult("de_DE", Language::German); }
