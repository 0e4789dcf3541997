// The play's HUD as the scene builds it: each skill control is where its own press lands,
// says what it is and shows its state; the lives, the endless wave, the boss bar and the
// result screens show what the play fills into them, each in a place of its own.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiDraw.h"
#include "play/ControlBoxArea.h"
#include "play/GameMnger.h"
#include "play/ScoreTitleImg.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;

namespace {

// An axis-aligned rectangle on the screen, used to compare where controls are drawn.
struct Box {
  glm::vec2 min, max;
  glm::vec2 centre() const { return (min + max) * 0.5f; }
  // Half a unit of slack on each edge absorbs layout rounding: against a right edge at 100, 100.4
  // still counts as inside and 100.6 does not.
  bool inside(const Box& o) const {
    return min.x >= o.min.x - 0.5f && min.y >= o.min.y - 0.5f && max.x <= o.max.x + 0.5f && max.y <= o.max.y + 0.5f;
  }
  // The comparisons are strict, so boxes that only share an edge do not meet: 0 to 10 and 10 to 20
  // are clear of each other.
  bool meets(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

// Takes corners 0 and 2 as the lowest and highest point, which holds for elements that are neither
// rotated nor mirrored. A null object or one without a RectTransform gives a zero-sized box at the
// origin instead of a crash.
Box boxOf(const Object* o) {
  glm::vec3 c[4] = {};
  if (o && o->getComponent<RectTransform>()) o->getComponent<RectTransform>()->getWorldCorners(c);
  return {{c[0].x, c[0].y}, {c[2].x, c[2].y}};
}

// The text an object shows on itself or on its children, "" when none is drawn.
std::string shownText(const Object* o) {
  // Null is accepted, so a failed lookup shows up as a wrong text in the expectation and the test
  // carries on.
  if (!o) return "";
  // Disabled, hidden and empty texts are passed over, and the first one left wins. An empty result
  // therefore does not tell a hidden label from a blank one.
  for (Text* t : o->getComponentsInChildren<Text>())
    if (t->enabled() && t->gameObject().activeInHierarchy() && !t->text().empty()) return t->text();
  return "";
}

// Runs the real play scene for the HUD tests. A test calls play() to get past the countdown,
// changes the manager's state, steps some frames and then measures boxes or reads texts.
class PlayHudTest : public ::testing::Test {
 protected:
  PlayHudTest() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    content::registerContent();
    SceneManager::clearListeners();
    // The size is fixed before any scene loads, so every box is measured on the same portrait
    // screen.
    Screen::setSize(1080, 1920);
  }
  ~PlayHudTest() override {
    // The time scale is static and outlives the world. A test that ends with the skill menu open
    // leaves it at 0, which would freeze the next test's countdown.
    Time::setTimeScale(1);
    PlayerPrefs::deleteAll();
  }
  // Loads the scene afresh on each call, so a test that calls it twice must go on with the new
  // reference. Prefs meant to shape the play have to be stored before the call.
  GameMnger& play() {
    EXPECT_TRUE(SceneManager::loadNow("Play_01"));
    steps(4);  // the countdown
    GameMnger* gm = world.findWithTag("Canvas")->getComponent<GameMnger>();
    EXPECT_EQ(gm->GS, GameState::Play);
    return *gm;
  }
  // Advances the world in frames of 1/60 s: 0.5 s is about 30 frames, and an argument of exactly
  // 1/60 runs a single one. Frames are run even while the time scale is 0, which lets the HUD
  // update under the open menu.
  void steps(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) world.step(1 / 60.f);
  }
  // Three medals and one full special bar, as a play gets them.
  void stockUp(GameMnger& gm) {
    // The slider and the plane's power are set before SkillUiCtr is called, and the buttons then
    // take their visibility from the ShieldOn and BombOn flags. The special bar is filled by
    // repeating EnemyHitSlider until SPLevel reaches 1, so no hit count is fixed here; the loop
    // relies on those hits raising the level.
    gm.StarSlider->setValue(3);
    gm.PM->PowUP = 3;
    gm.SkillUiCtr();
    gm.ShieldBTN_OBJ->setActive(gm.ShieldOn);
    gm.BombBTN_OBJ->setActive(gm.BombOn);
    while (gm.SPLevel < 1) gm.EnemyHitSlider();
    steps(0.05f);
  }
  // A missing object is reported by name but still returned as null, which boxOf and shownText
  // accept.
  Object* named(const std::string& name) {
    Object* o = world.find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  LogCapture log;
  World world;
};

}  // namespace

TEST_F(PlayHudTest, TheSkillMenuShowsEachSkillWhereItsOwnPressLands) {
  GameMnger& gm = play();
  stockUp(gm);
  gm.ItemUI();
  steps(0.05f);
  ASSERT_TRUE(gm.ItemButton->activeInHierarchy());
  EXPECT_EQ(Time::timeScale(), 0) << "the menu stands the play still";
  const Box panel = boxOf(gm.ItemButton.get());
  struct Control {
    const char* what;
    Object* object;
    const char* says;
  };
  // Each row pairs a control with the exact word it must show, so rewording a button in the scene
  // means changing it here too.
  const Control controls[] = {
      {"shield", gm.ShieldBTN_OBJ.get(), "SHIELD"},
      {"bomb", gm.BombBTN_OBJ.get(), "BOMB"},
      {"special", gm.ChargeBtnObj.get(), "SP"},
      {"close", named("ItemUIOff"), "X"},
  };
  // Holds the controls already visited. Comparing each new one with these covers every pair once:
  // six comparisons for four controls.
  std::vector<Box> boxes;
  for (const Control& c : controls) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.object, nullptr);
    EXPECT_TRUE(c.object->activeInHierarchy());
    const Box b = boxOf(c.object);
    EXPECT_TRUE(b.inside(panel)) << "it lies on the menu's panel";
    for (const Box& other : boxes) EXPECT_FALSE(b.meets(other)) << "it overlaps another control";
    boxes.push_back(b);
    // The press is tested at the centre of the drawn box, so a control covered by another button,
    // or one whose press area lies elsewhere, fails even if it looks right.
    EXPECT_EQ(buttonAt(b.centre()), c.object->getComponent<Button>()) << "a press on it lands on it";
    EXPECT_EQ(shownText(c.object), c.says);
  }
  // Every slot keeps its word while its button is away (cooling down, or no medal left).
  for (const char* slot : {"SHIELDSlot", "BOMBSlot", "SPECIALSlot"}) {
    Object* s = named(slot);
    EXPECT_TRUE(s && s->activeInHierarchy()) << slot;
    EXPECT_FALSE(shownText(s).empty()) << slot;
  }
  EXPECT_EQ(shownText(named("ItemButton")).empty(), false);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(PlayHudTest, TheMenusSpecialClosesTheMenuAndRunsInThePlay) {
  GameMnger& gm = play();
  stockUp(gm);
  gm.ItemUI();
  steps(0.05f);
  // Asserted before the click, so that the time scale of 1 further down is known to come from the
  // click.
  ASSERT_EQ(Time::timeScale(), 0);
  ASSERT_TRUE(gm.ChargeBtnObj->getComponent<Button>()->click());
  // These checks follow the click with no frame in between: the click itself has to start the
  // special, close the menu and restart time. Only steering is given half a second.
  EXPECT_TRUE(gm.LaserFire) << "the special runs";
  EXPECT_FALSE(gm.ItemButton->activeSelf()) << "the menu has gone";
  EXPECT_EQ(Time::timeScale(), 1) << "the play is not left standing still under the special";
  EXPECT_EQ(gm.GS, GameState::Play);
  EXPECT_FALSE(gm.GunFire) << "the special holds the main gun";
  steps(0.5f);
  EXPECT_TRUE(gm.PMove) << "the plane can be steered while it fires";
}

// Reads the special button before and after stockUp, because it must appear only once a bar is
// full, then checks the bars and the lives by setting their values directly.
TEST_F(PlayHudTest, TheHudNamesEachSkillAndShowsWhetherItIsReadyCoolingOrHowManyAreLeft) {
  GameMnger& gm = play();
  EXPECT_FALSE(gm.SkillLaser->activeSelf()) << "no special button before a bar is full";
  EXPECT_EQ(shownText(gm.ItemOnBtn.get()), "SKILL");
  stockUp(gm);
  ASSERT_TRUE(gm.SkillLaser->activeInHierarchy());
  EXPECT_NE(shownText(gm.SkillLaser.get()).find("SP"), std::string::npos) << "the special button says what it is";
  EXPECT_EQ(buttonAt(boxOf(gm.SkillLaser.get()).centre()), gm.SkillLaser->getComponent<Button>());
  EXPECT_EQ(buttonAt(boxOf(gm.ItemOnBtn.get()).centre()), gm.ItemOnBtn->getComponent<Button>());
  EXPECT_EQ(shownText(named("MedalCount")), "3");
  // A bar's fill follows its value: full when ready, growing back while it cools down.
  struct Case {
    Slider* bar;
    float value;
  };
  // The values cover an empty bar, a full one and two in between, spread over three bars.
  for (const Case& c : {Case{gm.ShieldOnSlider.get(), 0}, Case{gm.ShieldOnSlider.get(), 0.5f},
                        Case{gm.BombOnSlider.get(), 1}, Case{gm.StarSlider.get(), 0.3f}}) {
    SCOPED_TRACE(c.bar->gameObject().name() + " at " + std::to_string(c.value));
    c.bar->setNormalizedValue(c.value);
    const Box track = boxOf(&c.bar->gameObject());
    ASSERT_TRUE(c.bar->fillRect());
    const Box fill = boxOf(&c.bar->fillRect()->gameObject());
    // The fill's width must be the track's width times the value, within one unit: a track 200
    // wide at 0.3 needs a fill of about 60.
    EXPECT_NEAR(fill.max.x - fill.min.x, (track.max.x - track.min.x) * c.value, 1.0f);
    for (const char* word : {"SHIELDLabel", "BOMBLabel", "MEDALSLabel"}) EXPECT_FALSE(shownText(named(word)).empty());
  }
  // The lives: their count in words beside the gauge.
  for (int lives : {0, 1, 2}) {
    // The count label is read only after a few frames, since it follows the slider. Zero lives
    // must still read x0 and not go blank.
    gm.HeartSlider->setValue(static_cast<float>(lives));
    steps(0.05f);
    EXPECT_EQ(shownText(named("LivesCount")), "x" + std::to_string(lives));
  }
}

TEST_F(PlayHudTest, TheBossBarAndTheMessageBoxKeepClearOfTheGaugeAndHoldTheirTexts) {
  GameMnger& gm = play();
  // The bar is switched on by hand, so its layout can be checked without waiting for a boss.
  gm.UIBossHP->setActive(true);
  steps(0.05f);
  const Box boss = boxOf(gm.UIBossHP.get());
  for (const char* part : {"PowUpGauge", "SpText", "ScoreText", "Lives", "PauseBtn"})
    EXPECT_FALSE(boss.meets(boxOf(named(part)))) << "the boss bar overlaps " << part;
  EXPECT_FALSE(shownText(gm.UIBossHP.get()).empty()) << "the bar says whose it is";
  // The message box's text takes the box its callers size, so a long line wraps in it.
  gm.Dialog->setActive(true);
  // The box is made 280 wide and the text must stay inside it yet be wider than 240, which leaves
  // less than 40 for both side margins together. A text of fixed narrow width would pass the first
  // check and fail the second.
  gm.rectTransform->setSizeDelta({280, 174.77f});
  const Box dialog = boxOf(gm.Dialog.get());
  EXPECT_TRUE(boxOf(gm.DialogTextOBJ.get()).inside(dialog));
  EXPECT_GT(boxOf(gm.DialogTextOBJ.get()).max.x - boxOf(gm.DialogTextOBJ.get()).min.x, 240);
}

TEST_F(PlayHudTest, TheEndlessPlayShowsItsWaveAndAStagePlayDoesNot) {
  // With the prefs wiped by the fixture this first play is a stage play, which must show no wave
  // label. The endless prefs are stored only afterwards, and the second play() picks them up.
  GameMnger& stage = play();
  (void)stage;
  EXPECT_EQ(shownText(named("WaveLabel")), "");
  EncryptedPlayerPrefs::SetInt("infinityON", 1);
  EncryptedPlayerPrefs::SetInt("startWavesNum", 3);
  GameMnger& gm = play();
  ASSERT_TRUE(gm.InfinityMode);
  // ClearWave counts from zero while the label counts from one, so a ClearWave of 2 reads "Wave
  // 3".
  EXPECT_EQ(shownText(named("WaveLabel")), "Wave " + std::to_string(gm.ClearWave + 1));
  // Raising the counter in mid-play shows that the label follows it and is not filled in just once
  // at the start.
  gm.ClearWave += 1;
  steps(0.05f);
  EXPECT_EQ(shownText(named("WaveLabel")), "Wave " + std::to_string(gm.ClearWave + 1));
}

TEST_F(PlayHudTest, TheResultScreensFillTheirSlotsAndSayWhatEachIs) {
  GameMnger& gm = play();
  gm.gamescore = 12340;
  // The text is set by hand as well as the number, because the result screen is compared with this
  // text further down.
  gm.Text_GameScore->setText("12,340");
  gm.StageClearText();
  // Gives the clear sequence time to play through before its slots are read.
  steps(8);
  ASSERT_TRUE(gm.StageClearImg->activeInHierarchy());
  // Guards the next comparison: two labels both left at "0" would match without proving anything.
  EXPECT_NE(gm.Text_GameScore->text(), "0");
  EXPECT_EQ(shownText(named("ScoreValue")), gm.Text_GameScore->text())
      << "the clear shows the play's score under its caption";
  EXPECT_EQ(shownText(named("ResultCoinLabel")), "Total") << "the big number is named";
  int ratings = 0;
  // The rating is read from the clone of the clear message, which is why this comes after the
  // clear has run. Of its five images exactly one may be active, and that one must carry a text.
  ScoreTitleImg* rating = gm.LLangP->ClearMessage_Clone->getComponent<ScoreTitleImg>();
  ASSERT_EQ(rating->IMG.size(), 5u);
  for (const Ref<Object>& img : rating->IMG) {
    if (!img->activeSelf()) continue;
    ++ratings;
    EXPECT_FALSE(shownText(img.get()).empty()) << "the rating says itself";
  }
  EXPECT_EQ(ratings, 1);

  // The defeat is checked in a newly loaded play, so nothing from the clear screen is left over.
  GameMnger& over = play();
  over.GoGameOverUi();
  steps(6);
  ASSERT_TRUE(over.GameOverImg->activeInHierarchy());
  EXPECT_EQ(shownText(named("GameOverTitle")), "GAME\nOVER");
  ASSERT_TRUE(over.NoADBtn_inResult->activeSelf());
  EXPECT_EQ(shownText(over.NoADBtn_inResult.get()), "REMOVE ADS") << "no blank button";
}

// Runs the same flight for both control layouts: over the box the four icons drop to an alpha of
// 0.3, away from it they return to 1.
TEST_F(PlayHudTest, TheSkillIconsFadeWhileThePlaneFliesOverThemOnEitherSide) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side ? "controls on the left" : "controls on the right");
    // Stored before play() so that the scene comes up with the chosen side.
    EncryptedPlayerPrefs::SetInt("playcontrol", side);
    GameMnger& gm = play();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam && gm.PM && gm.ControlBoxCol);
    auto* fader = gm.ControlBoxCol->getComponent<ControlBoxArea>();
    ASSERT_NE(fader, nullptr);
    const std::vector<Image*> icons = {fader->ChargeIMG.get(), fader->BombSliderIMG.get(),
                                       fader->ShieldSliderIMG.get(), fader->BombButtonIMG.get()};
    for (Image* i : icons) ASSERT_NE(i, nullptr);
    // Kept from before the flight, to show later that fading leaves the red channel as it was.
    const Color tint = fader->ShieldSliderIMG->color();
    // Where the player sees the box, in the field, as the view stands now.
    auto fieldPointOf = [&](Object* o) {
      const glm::vec2 s = boxOf(o).centre();
      // The depth handed over is the camera's distance to the plane z = 0, where the field lies: a
      // camera at z = -10 gives 10. The result's z is then set to exactly 0.
      const glm::vec3 w = cam->screenToWorldPoint({s.x, s.y, -cam->transform().position().z});
      return glm::vec3(w.x, w.y, 0);
    };
    // Taken once, before the plane moves, and used for both flights.
    const glm::vec3 box = fieldPointOf(gm.ControlBoxOBJ.get());
    EXPECT_EQ(box.x < 0, side == 1) << "the box is drawn on the chosen side";
    // The position is set again before each of the six frames, so any movement the plane makes on
    // its own within a frame cannot add up and carry it off the spot.
    auto flyTo = [&](glm::vec3 at) {
      for (int i = 0; i < 6; ++i) {
        gm.PM->transform().setPosition(at);
        steps(1 / 60.f);
      }
    };
    flyTo(box);
    for (Image* i : icons) EXPECT_FLOAT_EQ(i->color().a, 0.3f) << i->gameObject().name() << " over the box";
    EXPECT_FLOAT_EQ(fader->ShieldSliderIMG->color().r, tint.r) << "only the alpha changes";
    // Over the other side of the field the icons are whole again.
    flyTo({-box.x, box.y + 8, 0});
    // The second point mirrors the box across the field and lies 8 units higher: a box at (2, -4)
    // sends the plane to (-2, 4).
    for (Image* i : icons) EXPECT_FLOAT_EQ(i->color().a, 1) << i->gameObject().name() << " away from the box";
  }
  EXPECT_EQ(log.errors(), 0);
}
