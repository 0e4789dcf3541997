// The built screens as the window paints them, with the real font: every text drawn on
// every screen fits the box it is drawn in (after the best fit), and the play's controls
// are where a player can see and press them. With ZV_SCREENS set to a folder, each
// screen is also written there as a PNG to look at.
#ifdef ZV_HAVE_WINDOW
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "app/SdlPainter.h"
#include "app/SdlText.h"
#include "app/WindowFrame.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiDraw.h"
#include "play/GameMnger.h"
#include "title/Title_Achieve.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "player/PlayerMove.h"
#include "text/menu/Localizing_Language.h"
#include "text/menu/TextTable.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::app;

namespace {

constexpr float kFrame = 1 / 60.f;

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    // A player past the first-run tutorial: a fresh save's title would go straight into
    // the first game and leave the title's screens unseen.
    EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
    content::registerContent();
    SceneManager::clearListeners();
    Screen::setSize(1080, 1920);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    text = std::make_unique<SdlText>(renderer);
    std::string why;
    fonts = renderer && text->open(why);
    if (renderer) painter.emplace(renderer, text.get(), true);
    mapping.view = fitViewport(kW, kH, 1080, 1920);
  }
  ~ScreensTest() override {
    Settings::clear();
    painter.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    PlayerPrefs::deleteAll();
  }

  void steps(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.step(kFrame);
  }

  // Paints the frame; writes it out when asked to.
  void shoot(const std::string& name) {
    buildWindowFrame(list, nullptr);
    painter->paint(list, mapping, worldTint());
    const char* dir = std::getenv("ZV_SCREENS");
    if (!dir || !*dir) return;
    Bitmap b;
    b.width = kW;
    b.height = kH;
    b.rgba.resize(static_cast<size_t>(kW * kH * 4));
    for (int y = 0; y < kH; ++y)
      std::memcpy(&b.rgba[static_cast<size_t>(y * kW * 4)], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                  static_cast<size_t>(kW * 4));
    std::filesystem::create_directories(dir);
    writePng(std::filesystem::path(dir) / (name + ".png"), b);
  }

  // The texts of the painted frame that run over their boxes even at their smallest fit.
  std::vector<std::string> overflows() {
    std::vector<std::string> out;
    for (const DrawItem& it : list.items())
      if (const DrawText* t = list.text(it))
        if (!text->fit(*t, mapping).fits) out.push_back("\"" + t->text + "\"");
    return out;
  }

  void checkScreen(const std::string& name) {
    shoot(name);
    EXPECT_EQ(overflows(), std::vector<std::string>{}) << name;
  }

  // Whether a text, laid out where it would be drawn, fits its box at its smallest fit.
  bool fitsWhereDrawn(const Text& t) {
    const RectTransform* rt = t.rectTransform();
    if (!rt || t.text().empty()) return true;
    const RectTransform::Rect r = rt->rect();
    const Transform& tf = t.transform();
    auto toScreen = [&](glm::vec2 p) { return glm::vec2(tf.transformPoint({p, 0})); };
    DrawText dt;
    dt.text = t.text();
    const glm::vec2 up = toScreen({0, 1}) - toScreen({0, 0});
    dt.pixelSize = static_cast<float>(std::max(t.fontSize(), 0)) * glm::length(up);
    dt.lineSpacing = t.lineSpacing();
    dt.alignment = static_cast<int>(t.alignment());
    dt.rectMin = glm::min(toScreen(r.min), toScreen(r.max()));
    dt.rectMax = glm::max(toScreen(r.min), toScreen(r.max()));
    return text->fit(dt, mapping).fits;
  }

  // Every text of the scene, shown or waiting in a closed screen.
  std::vector<Text*> everyText() {
    std::vector<Text*> out;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
      if (c->isRootCanvas())
        for (Text* t : c->gameObject().getComponentsInChildren<Text>(true)) out.push_back(t);
    return out;
  }

  std::vector<std::string> overflowsOfEveryText() {
    std::vector<std::string> out;
    for (Text* t : everyText())
      if (!fitsWhereDrawn(*t)) out.push_back(t->gameObject().name() + " \"" + t->text() + "\"");
    return out;
  }

  GameMnger* manager() {
    Object* canvas = world.findWithTag("Canvas");
    return canvas ? canvas->getComponent<GameMnger>() : nullptr;
  }

  static constexpr int kW = 540, kH = 960;
  LogCapture log;
  World world;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlText> text;
  std::optional<SdlPainter> painter;
  bool fonts = false;
  ScreenMapping mapping;
  DrawList list;
};

}  // namespace

TEST_F(ScreensTest, ThePlaysScreensKeepEveryTextInsideItsBox) {
  if (!fonts) GTEST_SKIP() << "no font file on this machine";
  ASSERT_TRUE(SceneManager::loadNow("Play_01"));
  steps(4);
  GameMnger* gm = manager();
  ASSERT_NE(gm, nullptr);
  ASSERT_EQ(gm->GS, GameState::Play);
  checkScreen("play-hud");

  // A stock of medals and a full special bar: the buttons for all three skills.
  gm->StarSlider->setValue(3);
  if (gm->PM) gm->PM->PowUP = 3;
  gm->ShieldBTN_OBJ->setActive(true);
  gm->BombBTN_OBJ->setActive(true);
  for (int i = 0; i < 120; ++i) gm->EnemyHitSlider();
  steps(0.1f);
  checkScreen("play-special-ready");
  gm->ItemUI();
  steps(0.1f);
  checkScreen("play-skill-menu");
  gm->ItemUIOff();
  steps(0.5f);

  using Line = std::string Localizing_Language_Play::*;
  for (Line t : {&Localizing_Language_Play::DialogText18, &Localizing_Language_Play::DialogText19,
                 &Localizing_Language_Play::DialogText2, &Localizing_Language_Play::DialogText5}) {
    // The message box as its callers size it.
    gm->Dialog->setActive(true);
    gm->rectTransform->setSizeDelta({280, 174.77f});
    gm->DialogText->setText(gm->LLangP.get()->*t);
    steps(0.1f);
    checkScreen("play-dialog");
  }
  gm->PauseUiON();
  steps(0.1f);
  checkScreen("play-pause");
  gm->ComeBackPlay();
  steps(3);

  gm->StageClearText();
  steps(8);
  checkScreen("play-clear");
}

TEST_F(ScreensTest, TheGameOverAndTheEndlessScreensKeepEveryTextInsideItsBox) {
  if (!fonts) GTEST_SKIP() << "no font file on this machine";
  ASSERT_TRUE(SceneManager::loadNow("Play_01"));
  steps(4);
  GameMnger* gm = manager();
  ASSERT_NE(gm, nullptr);
  gm->GoGameOverUi();
  steps(6);
  checkScreen("play-gameover");

  EncryptedPlayerPrefs::SetInt("infinityON", 1);
  EncryptedPlayerPrefs::SetInt("startWavesNum", 3);
  ASSERT_TRUE(SceneManager::loadNow("Play_01"));
  steps(4);
  gm = manager();
  ASSERT_NE(gm, nullptr);
  checkScreen("endless-hud");
  gm->GoGameOverUi();
  steps(6);
  checkScreen("endless-result");
}

TEST_F(ScreensTest, EveryTextOfEveryScreenFitsItsBoxOpenOrClosed) {
  if (!fonts) GTEST_SKIP() << "no font file on this machine";
  for (const char* scene : {"Logo", "Start", "Title", "Play_01", "Credits"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::loadNow(scene));
    steps(0.5f);
    ASSERT_EQ(SceneManager::activeScene(), scene) << "the scene moved on before it was read";
    EXPECT_EQ(overflowsOfEveryText(), std::vector<std::string>{});
  }
}

TEST_F(ScreensTest, TheLongTextsTheTitleWritesAtRunTimeFitTheirWidgets) {
  if (!fonts) GTEST_SKIP() << "no font file on this machine";
  ASSERT_TRUE(SceneManager::loadNow("Title"));
  steps(0.5f);
  ASSERT_EQ(SceneManager::activeScene(), "Title");
  auto* goals = Camera::main()->getComponent<Title_Achieve>();
  ASSERT_NE(goals, nullptr);
  Text* unlock = nullptr;
  for (Text* t : everyText())
    if (t->transform().parent() && t->transform().parent()->gameObject().name() == "UnLockBtn") unlock = t;
  ASSERT_NE(unlock, nullptr);
  struct Case {
    Text* widget;
    const char* text;
  };
  // The longest each shows in English: a goal row near its end, the drone that cannot be had.
  const Case cases[] = {
      {goals->KillGoalText.get(), "Shoot down enemy planes (1,234,567 / 2,000,000)"},
      {goals->ComboKillGoalText.get(), "Shoot down enemy planes in a row (1,234/2,000)"},
      {goals->ScoreGoalText.get(), "Reach 12,345,678 points (infinite mode)"},
      {goals->ThreeStarGoalText.get(), "Clear the stage with 3 stars (195 / 195)"},
      {unlock, "Requirements not met"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_NE(c.widget, nullptr);
    c.widget->setText(c.text);
    EXPECT_TRUE(fitsWhereDrawn(*c.widget));
  }
}

// A locale that chooses each language, as the platform reports it.
const char* localeOf(Language l) {
  switch (l) {
    case Language::EnglishUK: return "en_GB";
    case Language::English: return "en_US";
    case Language::ChineseSimplified: return "zh_CN";
    case Language::ChineseTraditional: return "zh_TW";
    case Language::Spanish: return "es_ES";
    case Language::Spanish2: return "es_MX";
    default: return nullptr;
  }
}

TEST_F(ScreensTest, InEveryLanguageEveryTitleTextAndTheLongestLinesFitTheirBoxes) {
  if (!fonts) GTEST_SKIP() << "no font file on this machine";
  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(std::string(row.name));
    const char* locale = localeOf(row.language);
    Settings::set("zarvoline.language", locale ? std::string(locale) : std::string(row.fileCode));
    ASSERT_TRUE(SceneManager::loadNow("Title"));
    steps(0.5f);
    auto* lang = Camera::main()->getComponent<Localizing_Language>();
    ASSERT_NE(lang, nullptr);
    ASSERT_EQ(lang->SysLanguage, row.name);
    // The language's own title logo, and that one only.
    ASSERT_EQ(lang->TitleImages.size(), 6u);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(lang->TitleImages[static_cast<size_t>(i)]->activeSelf(), i == row.logo) << "logo " << i;
    EXPECT_EQ(overflowsOfEveryText(), std::vector<std::string>{});
    // No caption of the scene is left in English where the language has words of its own.
    const TextTable& texts = languageTexts("menu", row.language);
    std::set<std::string> english;
    for (Text* t : everyText())
      for (const auto& [key, scene] : Localizing_Language::sceneCaptions())
        if (t->text() == scene && texts.find(key) && *texts.find(key) != scene) english.insert(t->text());
    EXPECT_EQ(english, std::set<std::string>{});
    // The longest each goal line shows: its counts near their ends.
    auto* goals = Camera::main()->getComponent<Title_Achieve>();
    ASSERT_NE(goals, nullptr);
    struct Case {
      Text* widget;
      std::string text;
    };
    const Case cases[] = {
        {goals->KillGoalText.get(), lang->KillGoalSTR + "1,234,567 / 2,000,000)"},
        {goals->CoinGoalText.get(), lang->CoinGoalSTR + "12,345,678/20,000,000)"},
        {goals->ComboKillGoalText.get(), lang->ComboKillGoalSTR + " (1,234/2,000)"},
        {goals->ScoreGoalText.get(), lang->ScoreGoalSTR2 + "12,345,678" + lang->ScoreGoalSTR},
        {goals->ThreeStarGoalText.get(), lang->ThreeStarGoalSTR + "195 / 195)"},
        {goals->CoinGoalMoneyText.get(), "+10,000" + lang->GoalMoneySTR},
    };
    for (const Case& c : cases) {
      ASSERT_NE(c.widget, nullptr);
      c.widget->setText(c.text);
      EXPECT_TRUE(fitsWhereDrawn(*c.widget)) << c.text;
    }
    // The lines the screens write from the slots: every tip and stage message on the hub's
    // message line, the tips on the loading line, each drone's requirement with its
    // progress and each effect, each upgrade's explanation, the hangar's sale and bonus lines.
    auto* tl = Camera::main()->getComponent<Title_LevelSelect>();
    auto* dron = Camera::main()->getComponent<PlayerDronSelect>();
    auto* ps = Camera::main()->getComponent<PlayerSelect>();
    auto* tu = Camera::main()->getComponent<Title_Upgrade>();
    ASSERT_TRUE(tl && dron && ps && tu);
    std::vector<std::pair<Text*, std::string>> lines;
    for (const std::string& tip : lang->RendomTipMessage) {
      lines.emplace_back(tl->GameMessage.get(), tip);
      lines.emplace_back(tl->TipMessageTXT.get(), tip);
    }
    for (int stage = 2; stage <= 13; ++stage) lines.emplace_back(tl->GameMessage.get(), lang->StageOpenMessage(stage));
    for (const std::string* m : {&lang->StageLockMessage, &lang->NewStageOpneStr, &lang->UpgradTutoStr3})
      lines.emplace_back(tl->GameMessage.get(), *m);
    const std::string gets[] = {lang->DronGetSTR01, lang->DronGetSTR02, lang->DronGetSTR03, lang->DronGetSTR04,
                                lang->DronGetSTR05, lang->DronGetSTR06, lang->DronGetSTR07, lang->DronGetSTR08,
                                lang->DronGetSTR09};
    for (const std::string& g : gets) lines.emplace_back(dron->DronGetText.get(), g + "(123,456/400,000)");
    const std::string skills[] = {lang->DronSkillSTR01, lang->DronSkillSTR02, lang->DronSkillSTR03,
                                  lang->DronSkillSTR04, lang->DronSkillSTR05, lang->DronSkillSTR06,
                                  lang->DronSkillSTR07, lang->DronSkillSTR08, lang->DronSkillSTR09,
                                  lang->DronSkillSTR10, lang->DronSkillSTR11, lang->DronSkillSTR12};
    for (const std::string& k : skills) lines.emplace_back(dron->DronSkillText.get(), k);
    for (const std::string* m : {&lang->GunUPMessageStr, &lang->MissUPMessageStr, &lang->SkillUPMessageStr,
                                 &lang->MagUPMessageStr, &lang->PlayerUnLockMessage, &lang->UPMaxLevelStr})
      lines.emplace_back(tu->UPMessage.get(), *m);
    lines.emplace_back(ps->PGradeSaleTxt.get(), lang->SaleStr1A + "13-5" + lang->SaleStr1B);
    for (const std::string* m : {&lang->SaleStr2, &lang->SaleStr3, &lang->SaleStr4})
      lines.emplace_back(ps->PGradeSaleTxt.get(), *m + " (29/30)");
    for (const std::string* m : {&lang->P15rGradeStr, &lang->P18rGradeStr, &lang->P21rGradeStr, &lang->P22rGradeStr,
                                 &lang->P23rGradeStr, &lang->P24ArGradeStr, &lang->P24BrGradeStr, &lang->P25rGradeStr,
                                 &lang->P26rGradeStr})
      lines.emplace_back(ps->PGradeBuffTxt.get(), *m);
    // The check itself catches a line that cannot fit.
    tl->GameMessage->setText(std::string(3000, 'W'));
    EXPECT_FALSE(fitsWhereDrawn(*tl->GameMessage));
    for (auto& [widget, text] : lines) {
      ASSERT_NE(widget, nullptr) << text;
      widget->setText(text);
      EXPECT_TRUE(fitsWhereDrawn(*widget)) << widget->gameObject().name() << ": " << text;
    }
  }
}

TEST_F(ScreensTest, WithThePlaneAtEitherEdgeThePictureIsThePlayFieldFromSideToSide) {
  ASSERT_TRUE(SceneManager::loadNow("Play_01"));
  steps(4);
  GameMnger* gm = manager();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->Playerobj);
  const Color sky = Camera::main()->backgroundColor();
  for (float edge : {-4.8f, 4.8f}) {
    SCOPED_TRACE(edge);
    for (int i = 0; i < 60; ++i) {  // held there for a second while the view follows
      glm::vec3 p = gm->Playerobj->transform().position();
      gm->Playerobj->transform().setPosition({edge, p.y, p.z});  // as far as the plane's clamp lets it
      world.step(kFrame);
    }
    EXPECT_NE(Camera::main()->transform().position().x, 0) << "the view follows the plane sideways";
    buildWindowFrame(list, nullptr);
    Bitmap picture = rasterize(list, 1080, 1920);
    for (float y : {500.f, 800.f, 1100.f, 1400.f})
      for (float x : {2.f, 1077.f}) {
        Color c = picture.atScreen({x, y});
        EXPECT_FALSE(std::abs(c.r - sky.r) < 0.01f && std::abs(c.g - sky.g) < 0.01f && std::abs(c.b - sky.b) < 0.01f)
            << "the camera's background shows at (" << x << ", " << y << ")";
      }
    shoot(edge < 0 ? "play-left-edge" : "play-right-edge");
  }
}

TEST_F(ScreensTest, TheOtherScenesKeepEveryTextInsideItsBox) {
  if (!fonts) GTEST_SKIP() << "no font file on this machine";
  for (const char* scene : {"Logo", "Start", "Title", "Credits"}) {
    ASSERT_TRUE(SceneManager::loadNow(scene));
    steps(0.5f);
    ASSERT_EQ(SceneManager::activeScene(), scene) << "the scene moved on before it was read";
    checkScreen(std::string("scene-") + scene);
  }
  // The title with the banner up, as a player past the tutorial sees it.
  ASSERT_TRUE(SceneManager::loadNow("Title"));
  steps(0.5f);
  auto& ads = platform().ads();
  ads.loadBanner("Banner_Android", {});
  steps(0.1f);
  ads.showBanner("Banner_Android", {});
  steps(0.1f);
  checkScreen("scene-Title-banner");
}
#endif
