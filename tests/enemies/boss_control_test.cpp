// The stage controller: the background, the boss entry timeline, the clear of a stage
// without a boss (once, and never after a lost play), and the stage progress keys.
#include <functional>

#include "EnemiesFixture.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/BossControl.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/ControlBoxArea.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;

namespace {

// Builds the manager, panels, bars and icons the stage controller works on, all before a
// controller exists. A test then calls stage(), adjusts the returned component if it needs to,
// runs one frame so the controller starts, and only then asks for the boss or the clear with
// EnemyAllDestroyBossOn().
class BossControlTest : public EnemiesTest {
 protected:
  BossControlTest() {
    // Several tests assert that a key is absent, so nothing stored by an earlier test may remain.
    PlayerPrefs::deleteAll();
    texts = &camera->addComponent<Localizing_Language_Play>();
    texts->setEnabled(false);
    texts->DialogText18 = "Warning!";

    dialog = &world.createObject("Dialog");
    // Off to begin with, so that finding it on after the request shows that the entry switched it
    // on.
    dialog->setActive(false);
    gm->Dialog = dialog;
    gm->rectTransform = &dialog->addComponent<RectTransform>();
    gm->DialogText = &world.createObject("DialogText").addComponent<Text>();
    gm->UIBoss = &world.createObject("UIBoss");
    gm->UIBoss->setActive(false);
    gm->UIInGame = &world.createObject("UIInGame");
    gm->UIBossHP->setActive(false);
    // The loop goes over the addresses of the manager's two references, so the assignment at its
    // end fills the manager's own fields. The maximum of 100 leaves room for the values 70 and 40
    // that stage() asks for.
    for (Ref<Object>* bar : {&gm->BossAttackSlider, &gm->BossDefenceSlider}) {
      Object& o = world.createObject("Bar");
      o.addComponent<Slider>().setMaxValue(100);
      *bar = &o;
    }
    Object& box = world.createObject("ControlBox");
    icon = &world.createObject("ChargeIcon").addComponent<Image>();
    box.addComponent<ControlBoxArea>().ChargeIMG = icon;
    gm->ControlBoxCol = &box;
    gm->SpGroup = &world.createObject("SpGroup");
    // Enters the expected place of SpGroup: 10.2 - 0.5 * 2 = 9.2 below the camera.
    gm->ChangedUiPosX = 0.5f;
    Object& fire = world.createObject("FireEffect");
    pm->FireEffect = &fire;
  }

  // Returns a controller that has not started yet, so a caller can still set fields such as
  // LevelStage before the first frame. Without a boss BossOBJ stays null, and the same request
  // then leads to the stage clear instead of the boss entry. Each call adds another root and
  // points gm->BossCtrl at the newest one.
  BossControl& stage(bool withBoss) {
    Object& root = world.createObject("WaveStage");
    root.setTag("WaveStage");
    auto& bc = root.addComponent<BossControl>();
    root.addComponent<AudioSource>();
    bc.Sound = {{"sfx_bar", 0.2f}};
    // The two values differ, so bars filled the wrong way round would fail the test.
    bc.BossAttack = 70;
    bc.BossDefence = 40;
    bc.BossStartTime = 7;
    if (withBoss) {
      Object& boss = world.createObject("Boss");
      boss.transform().setParent(&root.transform());
      // The boss sleeps until the timeline wakes it, which is what the tests look for at
      // BossStartTime.
      boss.setActive(false);
      bc.BossOBJ = &boss;
    }
    gm->BossCtrl = &bc;
    return bc;
  }

  // Steps until t scaled seconds after the entry.
  void until(double t) {
    while (Time::timeExact() - entry_ < t - 1e-6) frame();
  }
  // Belongs directly before EnemyAllDestroyBossOn(). until() measures from this reading, and with
  // entry_ left at 0 it would count from the zero of the clock instead.
  void markEntry() { entry_ = Time::timeExact(); }

  Localizing_Language_Play* texts = nullptr;
  Object* dialog = nullptr;
  Image* icon = nullptr;  // one of the control box's skill icons
  double entry_ = 0;
};

}  // namespace

TEST_F(BossControlTest, TheBossEntryTimeline) {
  BossControl& bc = stage(true);
  // bc.GM and the bar references are checked after this frame because the controller collects them
  // as it starts.
  frame();
  ASSERT_EQ(bc.GM.get(), gm);
  EXPECT_EQ(bc.BossAttackSlider.get(), gm->BossAttackSlider.get());
  // Gun and fire effect are switched on first, so that both the switching off at the entry and the
  // return at 7 s are real changes.
  gm->GunFire = true;
  pm->FireEffect->setActive(true);
  markEntry();
  bc.EnemyAllDestroyBossOn();
  // At once: shield, pause, the warning, and the plane's gun off.
  EXPECT_TRUE(bc.BossOpen);
  EXPECT_TRUE(pm->Shield);
  EXPECT_EQ(gm->GS, GameState::Pause);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(90, 175));
  EXPECT_EQ(gm->DialogText->text(), "Warning!");
  EXPECT_FALSE(gm->GunFire);
  EXPECT_FALSE(pm->FireEffect->activeSelf());

  until(3);
  EXPECT_TRUE(gm->UIBoss->activeSelf());
  EXPECT_FALSE(gm->UIInGame->activeSelf());
  until(4);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(150, 174.77f));
  const auto barValue = [](const Ref<Object>& o) { return o->getComponent<Slider>()->value(); };
  // The bars count from the panel, which came at 3 s: the attack bar is due at 3 + 2.5 = 5.5 and
  // the defence bar at 3 + 2.8 = 5.8. Each is read just before and at its time.
  until(5.4);
  EXPECT_FLOAT_EQ(barValue(gm->BossAttackSlider), 0);
  until(5.5);
  EXPECT_FLOAT_EQ(barValue(gm->BossAttackSlider), 70);
  EXPECT_FLOAT_EQ(barValue(gm->BossDefenceSlider), 0);
  until(5.8);
  EXPECT_FLOAT_EQ(barValue(gm->BossDefenceSlider), 40);
  until(6.9);
  // Fading the icon this late means that an alpha of 1 at 7 s can only come from the step that
  // starts the boss.
  icon->setColor({1, 1, 1, 0.3f});  // faded while the plane flew over it
  EXPECT_FALSE(bc.BossOBJ->activeSelf());
  EXPECT_EQ(gm->GS, GameState::Pause);
  until(7);
  EXPECT_TRUE(bc.BossOBJ->activeSelf());
  EXPECT_EQ(gm->GS, GameState::Play);
  EXPECT_TRUE(gm->UIBossHP->activeSelf());
  EXPECT_FALSE(pm->Shield);
  EXPECT_TRUE(gm->ShieldOn);
  EXPECT_FLOAT_EQ(icon->color().a, 1) << "the control box's icons are opaque again";
  EXPECT_TRUE(gm->GunFire);
  EXPECT_TRUE(pm->FireEffect->activeSelf());
  // The panel goes 5 s after it came, so 3 + 5 = 8, one second after the boss is already in play.
  until(8);
  EXPECT_FALSE(gm->UIBoss->activeSelf());
  EXPECT_TRUE(gm->UIInGame->activeSelf());
  const glm::vec3 c = camera->transform().position();
  // With the camera at (0, 0, -10) this is (0, -9.2, -1). The comparison is exact, so the expected
  // value is built with the same float arithmetic rather than written as a rounded number.
  EXPECT_EQ(gm->SpGroup->transform().position(), glm::vec3(c.x, c.y - (10.2f - 0.5f * 2), c.z + 9));
  // One play for each bar.
  EXPECT_EQ(AudioLog::plays("sfx_bar"), 2);
}

namespace {
// The parameter is the frame length in seconds.
class EntryTimelineTest : public BossControlTest, public ::testing::WithParamInterface<float> {};
}  // namespace

// Each step of the entry comes at its own second and not a frame before.
TEST_P(EntryTimelineTest, EveryStepOfTheEntryComesAtItsSecond) {
  const float dt = GetParam();
  BossControl& bc = stage(true);
  // Steps by the parameter, here and in the loop below, because frame() would use its own length.
  world.step(dt);
  gm->GunFire = true;
  pm->FireEffect->setActive(true);
  icon->setColor({1, 1, 1, 0.3f});  // faded while the plane flew over it
  const auto bar = [](const Ref<Object>& o) { return o->getComponent<Slider>()->value(); };
  const glm::vec3 c = camera->transform().position();
  const glm::vec3 spGroupAt{c.x, c.y - (10.2f - 0.5f * 2), c.z + 9};
  // The panel's bars and its hiding are counted from the panel, the rest from the entry.
  struct Step {
    // An index into steps. It must name an earlier row, since the time that row came at is looked
    // up while the rows are checked in order.
    int after;  // the step it is counted from, or -1 for the entry
    double at;
    const char* what;
    std::function<bool()> done;
  };
  // The rows that count from the panel refer to it as row 0, so the first row has to stay first. A
  // condition needs to hold only on the frame its step is due: the attack bar's demand for exactly
  // one sound stops being true once the defence bar plays the second.
  const Step steps[] = {
      {-1, 3, "BossStateUI: the panel on, the HUD off",
       [&] { return gm->UIBoss->activeSelf() && !gm->UIInGame->activeSelf(); }},
      {-1, 4, "DialLogHide: the dialog off at its old size",
       [&] { return !dialog->activeSelf() && gm->rectTransform->sizeDelta() == glm::vec2(150, 174.77f); }},
      {0, 2.5, "BossAttackSliderUI: the attack bar and its sound",
       [&] { return bar(gm->BossAttackSlider) == 70 && AudioLog::plays("sfx_bar") == 1; }},
      {0, 2.8, "BossDefenceSliderUI: the defence bar and its sound",
       [&] { return bar(gm->BossDefenceSlider) == 40 && AudioLog::plays("sfx_bar") == 2; }},
      {-1, 7, "BossStart: the boss, the play, its bar, the shield down, the icons",
       [&] {
         return bc.BossOBJ->activeSelf() && gm->GS == GameState::Play && gm->UIBossHP->activeSelf() && !pm->Shield &&
                gm->ShieldOn && !gm->ShieldState && icon->color().a == 1;
       }},
      {-1, 7, "PGunFire: the plane fires again", [&] { return gm->GunFire && pm->FireEffect->activeSelf(); }},
      {0, 5, "BossStateUIHide: the panel off, the HUD on and placed",
       [&] {
         return !gm->UIBoss->activeSelf() && gm->UIInGame->activeSelf() &&
                gm->SpGroup->transform().position() == spGroupAt;
       }},
  };
  const double entry = Time::timeExact();
  bc.EnemyAllDestroyBossOn();
  // Every step's state after every frame, then each step around its second.
  std::vector<std::pair<double, std::vector<bool>>> seen;
  // The last step is due about 8 s after the entry, so 9 s leaves frames on both sides of every
  // step.
  while (Time::timeExact() - entry < 9) {
    world.step(dt);
    std::vector<bool> now;
    for (const Step& st : steps) now.push_back(st.done());
    seen.emplace_back(Time::timeExact() - entry, now);
  }
  std::vector<double> cameAt;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& st = steps[i];
    // Counts from the frame on which the earlier step really came, not from its nominal second.
    // With 0.04 s frames, a panel first seen at 3.04 makes the attack bar due at 5.54, so on the
    // frame at 5.56; counting from 3 would expect it at 5.52.
    const double at = (st.after < 0 ? 0 : cameAt[static_cast<size_t>(st.after)]) + st.at;
    size_t first = 0;
    while (first < seen.size() && seen[first].first < at) ++first;
    // The 0 is only a filler for a step that was never reached; the assertion that follows ends
    // the test in that case.
    cameAt.push_back(first < seen.size() ? seen[first].first : 0);
    ASSERT_LT(first, seen.size()) << st.what;
    // Guards the look at the frame before, which needs an index of at least 1.
    ASSERT_GT(first, 0u) << st.what;
    EXPECT_FALSE(seen[first - 1].second[i]) << st.what << " a frame early, at " << seen[first - 1].first;
    EXPECT_TRUE(seen[first].second[i]) << st.what << " on time, at " << seen[first].first;
  }
}

// The comparison with 0.03 only picks the readable name for each of the two frame lengths.
INSTANTIATE_TEST_SUITE_P(FrameLengths, EntryTimelineTest, ::testing::Values(1.0f / 60.0f, 0.04f),
                         [](const auto& info) { return info.param > 0.03f ? "TwoFixedStepsAFrame" : "SixtyAFrame"; });

TEST_F(BossControlTest, TheEntryRunsOnceAndOnlyFromPlayOrEnd) {
  BossControl& bc = stage(true);
  frame();
  // A refused request must leave BossOpen false, otherwise the valid one below would be taken for
  // a repeat.
  gm->GS = GameState::Gameover;
  bc.EnemyAllDestroyBossOn();
  EXPECT_FALSE(bc.BossOpen);
  gm->GS = GameState::Play;
  bc.EnemyAllDestroyBossOn();
  EXPECT_TRUE(bc.BossOpen);
  // The entry has paused the play. Setting it back to Play makes a second entry visible, because
  // that would pause it again.
  gm->GS = GameState::Play;
  bc.EnemyAllDestroyBossOn();
  EXPECT_EQ(gm->GS, GameState::Play);  // a repeat does nothing
}

// Two states that already hold when the boss enters must survive it. With StartShieldOn the step
// at 7 s neither drops the plane's shield nor sets ShieldOn, and with LaserFire it does not switch
// the gun back on. The play itself still resumes.
TEST_F(BossControlTest, TheStartShieldOutlivesTheEntryAndALaserKeepsTheGunOff) {
  BossControl& bc = stage(true);
  frame();
  gm->StartShieldOn = true;
  gm->LaserFire = true;
  markEntry();
  bc.EnemyAllDestroyBossOn();
  until(7);
  EXPECT_TRUE(pm->Shield);
  EXPECT_FALSE(gm->ShieldOn);
  EXPECT_FALSE(gm->GunFire);
  EXPECT_EQ(gm->GS, GameState::Play);
}

TEST_F(BossControlTest, AStageWithoutABossClearsTwoSecondsAfterItsLastEnemyOnce) {
  LogCapture lines;
  BossControl& bc = stage(false);
  frame();
  markEntry();
  // With no BossOBJ the request marks the boss as killed, ends the play and shields the plane at
  // once; only the clear itself waits for 2 s.
  bc.EnemyAllDestroyBossOn();
  EXPECT_TRUE(gm->BossKilled);
  EXPECT_EQ(gm->GS, GameState::End);
  EXPECT_TRUE(pm->Shield);
  EXPECT_TRUE(lines.contains("Invoke_stageClear"));
  until(1);
  // Must neither add a second clear nor restart the wait. A restart at 1 s would move the clear to
  // 3 s and fail the check at 2 s.
  bc.EnemyAllDestroyBossOn();  // a second request in the meantime
  until(1.98);  // the frame before 2 s
  EXPECT_FALSE(pm->isCallPending("EndingAnimation"));
  until(2);
  EXPECT_TRUE(pm->isCallPending("EndingAnimation"));  // the plane's stage clear has begun
  EXPECT_EQ(gm->GS, GameState::Gameover);
  // The clear moved the play to Gameover; an enemy leaving the field afterwards must not
  // bring the clear back.
  bc.EnemyAllDestroyBossOn();
  EXPECT_FALSE(bc.isCallPending("stageClear"));
  int clears = 0;
  // Adds 1 for each matching line, so a clear scheduled twice would show as 2.
  for (const LogLine& l : lines.lines()) clears += l.text == "Invoke_stageClear";
  EXPECT_EQ(clears, 1);
}

TEST_F(BossControlTest, ALostPlayEarnsNoClear) {
  BossControl& bc = stage(false);
  frame();
  struct Case {
    GameState gs;
    bool planeDown;
  };
  // The last case keeps the state at Play, so it shows that a plane that is down is enough by
  // itself to refuse the clear. All cases use one controller, which also shows that a refusal
  // leaves nothing behind that blocks a later request.
  for (const Case c : {Case{GameState::Gameover, false}, Case{GameState::Gohome, false}, Case{GameState::Play, true}}) {
    gm->GS = c.gs;
    gm->PlayerDestroyed = c.planeDown;
    bc.EnemyAllDestroyBossOn();
    EXPECT_FALSE(gm->BossKilled) << static_cast<int>(c.gs);
    EXPECT_FALSE(bc.isCallPending("stageClear"));
  }
  // The continue brings the plane back and asks again: now the stage clears.
  gm->GS = GameState::Play;
  gm->PlayerDestroyed = false;
  bc.EnemyAllDestroyBossOn();
  EXPECT_TRUE(bc.isCallPending("stageClear"));
}

TEST_F(BossControlTest, AGameOverDuringTheTwoSecondsCancelsTheClear) {
  BossControl& bc = stage(false);
  frame();
  markEntry();
  bc.EnemyAllDestroyBossOn();
  gm->GS = GameState::Gameover;
  // Past the 2 s at which the clear would have come, so a missing EndingAnimation means it was
  // dropped and not merely late.
  until(2.1);
  EXPECT_FALSE(pm->isCallPending("EndingAnimation"));
}

TEST_F(BossControlTest, TheBackgroundFollowsTheGraphicsOption) {
  Object& high = world.createAsset("StageBackground");
  Object& low = world.createAsset("LowQualityBackground");
  gm->LowQualityLevel = &low;
  for (int option : {0, 1}) {
    EncryptedPlayerPrefs::SetInt("Graphics", option);
    // Switched on before each pass: option 0 has to leave the fog alone and option 1 has to turn
    // it off.
    RenderSettings::current().fog = true;
    BossControl& bc = stage(false);
    bc.LevelStage = &high;
    bc.transform().setEulerAngles({0, 0, 0});
    frame();
    EXPECT_EQ(copies("StageBackground"), option == 0 ? 1 : 0);
    EXPECT_EQ(copies("LowQualityBackground"), option == 0 ? 0 : 1);
    EXPECT_EQ(RenderSettings::current().fog, option == 0);
    for (const auto& o : world.objects())
      if (o->name().ends_with("Background(Clone)")) {
        EXPECT_EQ(o->transform().position(), glm::vec3(0, 0, 2));
        // Removed so that the next pass counts from zero. The controller of the first pass stays
        // in the world, and the counts of the second pass show that it lays nothing again.
        destroy(*o);
      }
    frame();
  }
}

TEST_F(BossControlTest, TheEndlessModeLaysNoBackgroundAndMutedEffectsMuteThePanel) {
  Object& high = world.createAsset("StageBackground");
  gm->InfinityMode = true;
  // At this value the controller's audio source must report that it is muted, not just play more
  // quietly.
  gm->SFXVol = 0.5f;
  BossControl& bc = stage(false);
  bc.LevelStage = &high;
  frame();
  EXPECT_EQ(copies("StageBackground"), 0);
  EXPECT_TRUE(bc.AS->mute());
}

// ---------------------------------------------------------------- progress keys

namespace {

struct Stored {
  const char* key;
  int value;
};
// One cleared play and the stored progress around it. The stage, sub-stage and difficulty describe
// the play just won, before is what was stored earlier, and untouched lists keys that must not
// exist at all afterwards.
struct ProgressCase {
  const char* name;
  int stage, subStage, difficulty;
  std::vector<Stored> before;
  std::vector<Stored> after;  // every key that must read so afterwards
  std::vector<const char*> untouched;
};

// Stage s uses the number s - 1 in its keys. In the second case stage 3 is won at difficulty 1
// over a stored 0, so SubStageName2 falls from 5 to 2 although 2 is lower, while StageName keeps
// its higher 4. In the third the difficulty 0 is below the stored 1, so both stage keys stay, yet
// StageName still rises from 2 to 5.
const ProgressCase kProgress[] = {
    {"FirstEverClear", 1, 1, 0, {}, {{"StageName", 1}, {"SubStageName", 1}}, {"DifficultName"}},
    {"HarderDifficultyRestartsTheSubStages",
     3,
     2,
     1,
     {{"DifficultName2", 0}, {"SubStageName2", 5}, {"StageName", 4}},
     {{"DifficultName2", 1}, {"SubStageName2", 2}, {"StageName", 4}},
     {}},
    {"AnEasierClearChangesNothingOfTheStage",
     5,
     4,
     0,
     {{"DifficultName4", 1}, {"SubStageName4", 3}, {"StageName", 2}},
     {{"DifficultName4", 1}, {"SubStageName4", 3}, {"StageName", 5}},
     {}},
    {"StageThirteenUsesItsOwnDifficultyKey",
     13,
     3,
     2,
     {{"SubStageName12", 2}, {"DifficultName13", 2}},
     {{"SubStageName12", 3}, {"DifficultName13", 2}, {"StageName", 13}},
     {"DifficultName12"}},
    {"StageThirteenAtAHarderDifficulty",
     13,
     1,
     2,
     {{"SubStageName12", 5}, {"DifficultName13", 1}},
     {{"SubStageName12", 1}, {"DifficultName13", 2}},
     {"DifficultName12"}},
    {"ALowerSubStageKeepsTheFurthest",
     2,
     2,
     1,
     {{"DifficultName1", 1}, {"SubStageName1", 4}},
     {{"DifficultName1", 1}, {"SubStageName1", 4}},
     {}},
};

class StageClearSaveTest : public BossControlTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(StageClearSaveTest, WritesOnlyWhatImproves) {
  const ProgressCase& c = GetParam();
  for (const Stored& s : c.before) EncryptedPlayerPrefs::SetInt(s.key, s.value);
  // These three describe the play and are written before the controller's first frame.
  // StageClearSave() itself works from the controller's StageID, SubStageID and DifficultID.
  EncryptedPlayerPrefs::SetInt("Level", c.stage);
  EncryptedPlayerPrefs::SetInt("SubLevel", c.subStage);
  EncryptedPlayerPrefs::SetInt("Difficult", c.difficulty);
  BossControl& bc = stage(true);
  frame();
  bc.StageClearSave();
  for (const Stored& s : c.after) EXPECT_EQ(EncryptedPlayerPrefs::GetInt(s.key), s.value) << s.key;
  for (const char* k : c.untouched) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

INSTANTIATE_TEST_SUITE_P(Progress, StageClearSaveTest, ::testing::ValuesIn(kProgress),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Numbers outside 1 to 13 give a null pointer, so a caller has to check before it reads a key.
TEST(StageProgressKeys, StageOneHasNoNumberAndStageThirteenSkipsTwelve) {
  EXPECT_EQ(stageProgressKeys(1)->difficulty, "DifficultName");
  EXPECT_EQ(stageProgressKeys(1)->subStage, "SubStageName");
  EXPECT_EQ(stageProgressKeys(2)->difficulty, "DifficultName1");
  EXPECT_EQ(stageProgressKeys(12)->difficulty, "DifficultName11");
  EXPECT_EQ(stageProgressKeys(12)->subStage, "SubStageName11");
  EXPECT_EQ(stageProgressKeys(13)->difficulty, "DifficultName13");
  EXPECT_EQ(stageProgressKeys(13)->subStage, "SubStageName12");
  EXPECT_EQ(stageProgressKeys(0), nullptr);
  EXPECT_EQ(stageProgressKeys(14), nullptr);
}

// Every stage's two keys: stage 1 without a number, stage s with s - 1, but stage 13's
// difficulty key is "DifficultName13".
TEST(StageProgressKeys, EveryStageHasItsTwoKeys) {
  // The names are written out instead of computed from the stage number, so a mistake in the rule
  // cannot repeat itself in the expectation.
  struct Row {
    int stage;
    const char* difficulty;
    const char* subStage;
  } rows[] = {
      {1, "DifficultName", "SubStageName"},     {2, "DifficultName1", "SubStageName1"},
      {3, "DifficultName2", "SubStageName2"},   {4, "DifficultName3", "SubStageName3"},
      {5, "DifficultName4", "SubStageName4"},   {6, "DifficultName5", "SubStageName5"},
      {7, "DifficultName6", "SubStageName6"},   {8, "DifficultName7", "SubStageName7"},
      {9, "DifficultName8", "SubStageName8"},   {10, "DifficultName9", "SubStageName9"},
      {11, "DifficultName10", "SubStageName10"}, {12, "DifficultName11", "SubStageName11"},
      {13, "DifficultName13", "SubStageName12"},
  };
  for (const Row& r : rows) {
    const StageProgressKeys* k = stageProgressKeys(r.stage);
    ASSERT_NE(k, nullptr) << r.stage;
    EXPECT_EQ(k->difficulty, r.difficulty) << r.stage;
    EXPECT_EQ(k->subStage, r.subStage) << r.stage;
  }
}

// A first clear of each stage writes that stage's sub-stage key and nobody else's.
TEST_F(BossControlTest, AClearOfEachStageWritesItsOwnKeys) {
  // Entry s - 1 belongs to stage s in both arrays; the last entries differ in their number, 12
  // here and 13 for the difficulty.
  const char* subKeys[] = {"SubStageName",   "SubStageName1", "SubStageName2",  "SubStageName3", "SubStageName4",
                           "SubStageName5",  "SubStageName6", "SubStageName7",  "SubStageName8", "SubStageName9",
                           "SubStageName10", "SubStageName11", "SubStageName12"};
  const char* difficultyKeys[] = {"DifficultName",   "DifficultName1", "DifficultName2", "DifficultName3",
                                  "DifficultName4",  "DifficultName5", "DifficultName6", "DifficultName7",
                                  "DifficultName8",  "DifficultName9", "DifficultName10", "DifficultName11",
                                  "DifficultName13"};
  BossControl& bc = stage(true);
  frame();
  for (int s = 1; s <= 13; ++s) {
    // Empties the store in each round, so every stage is a first clear and a key written for the
    // wrong stage shows up as a value other than 0.
    PlayerPrefs::deleteAll();
    bc.StageID = s;
    bc.SubStageID = 3;
    // Not 0, because an absent key also reads as 0 and the two could not be told apart.
    bc.DifficultID = 1;
    bc.StageClearSave();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageName"), s);
    for (int k = 0; k < 13; ++k) {
      EXPECT_EQ(EncryptedPlayerPrefs::GetInt(subKeys[k]), k == s - 1 ? 3 : 0) << "stage " << s << ": " << subKeys[k];
      EXPECT_EQ(EncryptedPlayerPrefs::GetInt(difficultyKeys[k]), k == s - 1 ? 1 : 0)
          << "stage " << s << ": " << difficultyKeys[k];
    }
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("DifficultName12"));
  }
}

TEST_F(BossControlTest, APlayTheTitleCannotChooseLeavesTheProgressAlone) {
  // There are no progress keys for stage 40, so saving must write nothing, not even StageName, and
  // leave a line in the log.
  EncryptedPlayerPrefs::SetInt("Level", 40);
  EncryptedPlayerPrefs::SetInt("SubLevel", 1);
  BossControl& bc = stage(true);
  frame();
  bc.StageClearSave();
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("StageName"));
  EXPECT_TRUE(log.contains("StageClearSave"));
}

TEST_F(BossControlTest, ATamperedProgressValueCountsAsNothing) {
  EncryptedPlayerPrefs::SetInt("SubStageName", 4);
  // If the 5 were believed, the sub-stage 2 won here would be lower and would not be stored.
  // Reading 2 at the end shows that the altered entry was treated as absent and then replaced.
  PlayerPrefs::setInt("SubStageName", 5);  // edited by hand: the tag no longer matches
  EncryptedPlayerPrefs::SetInt("Level", 1);
  EncryptedPlayerPrefs::SetInt("SubLevel", 2);
  BossControl& bc = stage(true);
  frame();
  bc.StageClearSave();
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("SubStageName"), 2);
}
