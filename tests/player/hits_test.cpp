// Hits, the shot-down with and without a spare life, the revive, the game-over path and
// the drone perks that act at a shot-down.
#include "PlayerFixture.h"

#include "player/DronPerks.h"
#include "weapons/LaserScript.h"

using namespace zv;
using namespace zv::test;

namespace {

class HitTest : public PlayerTest {
 protected:
  PlayerMove& ready(int spareLives, int plane = 1) {
    buildHub();
    PlayerMove& p = planeInField(plane);
    gm->HeartSlider->setValue(static_cast<float>(spareLives));
    return p;
  }
  // An enemy shot at the plane; the frame its contact lands in.
  Ref<Object> shoot(const char* layer = "Bullet(Enemy)", const char* tag = "Bullet") {
    const glm::vec3 at = pm->transform().position();
    Ref<Object> shot = &touching(layer, tag, {at.x, at.y});
    for (int f = 0; f < 3 && shot && !shot->isBeingDestroyed() && !pm->PDestroyed; ++f) frame();
    return shot;
  }
  // Frames until the revive flash lets the plane be hit again. Each of its waits ends on
  // the first frame past its time, so at 60 frames a second the 2.55 s take a little more.
  int flashFrames() {
    const int f = framesUntil([&] { return !pm->Shield; }, 300);
    EXPECT_GE(f, 153);
    EXPECT_LE(f, 185);
    return f;
  }
  int copiesOf(const std::string& name) const {
    int n = 0;
    for (const auto& o : world.objects()) n += o->name() == name && !o->isBeingDestroyed();
    return n;
  }
};

}  // namespace

TEST_F(HitTest, AShotDownWithASpareLifeRevivesAfterTwoRealSecondsAndFlashesInvulnerable) {
  PlayerMove& p = ready(1);
  // A special under way, its end still to come.
  LaserScript* special = p.LaserGun->getComponent<LaserScript>();
  ASSERT_NE(special, nullptr);
  gm->LaserFire = true;
  special->callLater(&LaserScript::LaserOff, 30);
  Ref<Object> shot = shoot();
  // The frame of the hit; the shot goes at its end.
  EXPECT_TRUE(!shot || shot->isBeingDestroyed());
  EXPECT_TRUE(p.PDestroyed);
  EXPECT_FALSE(p.gameObject().activeSelf());
  EXPECT_EQ(gm->GS, GameState::End);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  EXPECT_EQ(spare(), 0);
  EXPECT_EQ(p.PlayerDestroyed, 1);
  EXPECT_TRUE(p.PlyerDamage);
  EXPECT_FALSE(gm->ItemMove);
  EXPECT_FALSE(gm->Dialog->activeSelf());
  EXPECT_FALSE(gm->ControlBoxOBJ->activeSelf());
  EXPECT_FALSE(gm->LaserFire) << "the special ends with the plane";
  EXPECT_FALSE(gm->PlayerDestroyed) << "a spare life: no continue offer";
  EXPECT_EQ(copiesOf("Explosion(Clone)"), 1);
  EXPECT_TRUE(p.isCallPending("PlayerON"));

  // 0.3 s of game time at 0.15: two seconds of real time. The contact lands in a physics
  // step, whose game time is still the last frame's, so one frame of it ran at full speed.
  const int f = framesUntil([&] { return p.gameObject().activeSelf(); }, 200);
  EXPECT_GE(f, 113);
  EXPECT_LE(f, 121);
  EXPECT_FALSE(p.PDestroyed);
  EXPECT_EQ(p.transform().position(), glm::vec3(0, -3, 0));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(gm->GS, GameState::Play);
  EXPECT_TRUE(gm->GunFire);
  EXPECT_TRUE(gm->ItemMove);
  EXPECT_TRUE(p.FireEffect->activeSelf());
  EXPECT_TRUE(p.Shield);
  EXPECT_FALSE(gm->ChargeButton->activeSelf());
  EXPECT_TRUE(gm->ControlBoxOBJ->activeSelf());
  EXPECT_EQ(countOf("IconAlphaCtrl"), 1);
  EXPECT_FALSE(special->isCallPending(&LaserScript::LaserOff)) << "the revive ends the special at once";
  EXPECT_EQ(copiesOf("Restart(Clone)"), 1);

  // The revive flash keeps the plane safe for its 2.55 s, then it is open to hits again.
  flashFrames();
  EXPECT_EQ(p.RD->material().mainTexture.name, "plane");
}

// At 25 frames a second the slowed 0.3 s before the revive are still two seconds of real
// time, and the flash still keeps the plane safe for at least its 2.55 s.
TEST_F(HitTest, AtTwentyFiveFramesASecondTheReviveAndTheFlashKeepTheirTimes) {
  PlayerMove& p = ready(1);
  p.OnDamage({0, 0, 0}, 1);
  ASSERT_TRUE(p.PDestroyed);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  int f = 0;
  while (!p.gameObject().activeSelf() && f < 200) {
    world.step(0.04f);
    ++f;
  }
  EXPECT_GE(f, 50) << "0.3 s at 0.15 is 2 s: 50 frames of 0.04 s";
  EXPECT_LE(f, 51);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  int safe = 0;
  while (p.Shield && safe < 200) {
    world.step(0.04f);
    ++safe;
  }
  EXPECT_GE(safe * 0.04f, 2.55f);
  EXPECT_LE(safe, 80) << "each of the thirty waits ends at most a frame late";
}

TEST_F(HitTest, AHitDuringTheReviveFlashDoesNoHarm) {
  PlayerMove& p = ready(2);
  shoot();
  framesUntil([&] { return p.gameObject().activeSelf(); }, 200);
  frames(30);
  shoot();
  EXPECT_FALSE(p.PDestroyed);
  EXPECT_EQ(spare(), 1);
  EXPECT_TRUE(gm->Dialog->activeSelf()) << "the shielded-hit message";
}

TEST_F(HitTest, TwoShotsInOneStepKillOnce) {
  PlayerMove& p = ready(2);
  touching("Bullet(Enemy)", "Bullet");
  touching("Missile(Enemy)", "Missile", {0.1f, 0});
  frames(2);
  EXPECT_EQ(p.PlayerDestroyed, 1);
  EXPECT_EQ(spare(), 1);
}

TEST_F(HitTest, WithoutASpareLifeTheContinueIsOffered) {
  PlayerMove& p = ready(0);
  shoot();
  EXPECT_TRUE(p.PDestroyed);
  EXPECT_EQ(countOf("BulletDEL"), 1);
  EXPECT_EQ(countOf("MissileDEL"), 1);
  EXPECT_FALSE(gm->UIInGame->activeSelf());
  EXPECT_TRUE(gm->PlayerDestroyed);
  EXPECT_FALSE(gm->GunFire);
  EXPECT_FALSE(gm->ItemOnBtn->activeSelf());
  EXPECT_EQ(copiesOf("Item8(Clone)"), 1) << "left where the plane was lost";
  // The manager's continue offer: slowed time, items stopped.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  EXPECT_FALSE(gm->ItemMove);
  EXPECT_FALSE(p.isCallPending("PlayerON"));
  EXPECT_FALSE(p.isCallPending("GameOverUiON"));
  // The continue brings the plane back.
  p.PlayerON();
  EXPECT_TRUE(p.gameObject().activeSelf());
  EXPECT_FALSE(gm->PlayerDestroyed);
}

TEST_F(HitTest, AfterThreeContinuesAShotDownGoesToGameOverAfterTwoRealSeconds) {
  PlayerMove& p = ready(0);
  gm->ContinueCheck = 3;
  p.MagnetMeter = 2;
  shoot();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  EXPECT_EQ(p.MagnetMeter, 0);
  EXPECT_TRUE(p.isCallPending("GameOverUiON"));
  EXPECT_EQ(gm->GS, GameState::End);
  const int f = framesUntil([&] { return gm->GS == GameState::Gameover; }, 200);
  EXPECT_GE(f, 113);
  EXPECT_LE(f, 121);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(p.gameObject().activeSelf());
}

TEST_F(HitTest, AShieldedHitShowsTheMessageShakesAndRemovesTheShot) {
  PlayerMove& p = ready(1);
  p.Shield = true;
  Camera* cam = Camera::main();
  Ref<Object> shot = shoot("Missile(Enemy)", "Missile");
  frame();
  EXPECT_FALSE(shot);
  EXPECT_FALSE(p.PDestroyed);
  EXPECT_TRUE(p.PlyerDamage);
  EXPECT_EQ(spare(), 1);
  EXPECT_TRUE(gm->Dialog->activeSelf());
  EXPECT_EQ(gm->DialogText->text(), gm->LLangP->DialogText13);
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(200, 174.77f));
  EXPECT_TRUE(gm->ScreenDamageImg->activeSelf());
  EXPECT_EQ(copiesOf("MHitEffect(Clone)"), 1);
  EXPECT_NE(cam->transform().position(), glm::vec3(0, 0, -10)) << "the camera shakes";
  frames(7);
  EXPECT_FALSE(gm->ScreenDamageImg->activeSelf()) << "0.1 s";
  frames(15);
  EXPECT_EQ(cam->transform().position(), glm::vec3(0, 0, -10)) << "the 0.2 s shake ends where it began";
  frames(100);
  EXPECT_FALSE(gm->Dialog->activeSelf()) << "2 s";
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(150, 174.77f));
}

TEST_F(HitTest, ShieldedAgainstAnEnemyBodyTheEnemyStays) {
  PlayerMove& p = ready(1);
  p.Shield = true;
  Ref<Object> enemy = shoot("Enemy", "Enemy");
  frame();
  EXPECT_TRUE(enemy);
  EXPECT_TRUE(p.PlyerDamage);
}

TEST_F(HitTest, TheStartShieldTakesOneHitThenTheFlashThenThePlaneIsOpen) {
  PlayerMove& p = ready(1);
  p.Shield = true;
  gm->StartShieldOn = true;
  shoot();
  EXPECT_EQ(countOf("ShieldOff_StartBuff"), 1);
  EXPECT_EQ(spare(), 1);
  flashFrames();
  shoot();
  EXPECT_TRUE(p.PDestroyed) << "the next hit counts";
  EXPECT_EQ(countOf("ShieldOff_StartBuff"), 1);
}

TEST_F(HitTest, ALaserHitIsOneHitWithoutTheContactsEffects) {
  {
    PlayerMove& p = ready(1);
    gm->GS = GameState::Pause;  // the laser's start-shield test ignores the play state
    p.Shield = true;
    gm->StartShieldOn = true;
    p.OnDamage({0, 0, 0}, 5);
    EXPECT_EQ(countOf("ShieldOff_StartBuff"), 1);
    EXPECT_TRUE(p.PlyerDamage);
    EXPECT_FALSE(gm->Dialog->activeSelf()) << "no message for a laser";
    EXPECT_FALSE(gm->ScreenDamageImg->activeSelf());
  }
}

TEST_F(HitTest, ALaserShotDownLeavesThePlayStateAlone) {
  PlayerMove& p = ready(1);
  p.OnDamage({0, 0, 0}, 5);
  EXPECT_TRUE(p.PDestroyed);
  EXPECT_EQ(gm->GS, GameState::Play);
  EXPECT_TRUE(p.PlyerDamage);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  p.OnDamage({0, 0, 0}, 5);  // the beam is still on the spot
  EXPECT_EQ(p.PlayerDestroyed, 1);
}

// ---------------------------------------------------------------------------- drone perks

TEST_F(HitTest, ThePerkTableNamesEveryDroneOnceAndNothingOutsideIt) {
  for (int i = 0; i < 12; ++i) EXPECT_NE(dronPerk(i), DronPerk::None) << i;
  for (int i : {-1, 12, 99}) EXPECT_EQ(dronPerk(i), DronPerk::None) << i;
  static_assert(dronIndexOf(DronPerk::AutoShield) == 11);
  static_assert(dronIndexOf(DronPerk::MedalOnShotDown) == 2);
  static_assert(dronPerkValue(DronPerk::PowerPerShotDown) == 0.03f);
  static_assert(dronPerkValue(DronPerk::SideWeaponDelay) == 0.9f);
}

// Every drone index with its perk, as the drone notes list them.
TEST_F(HitTest, EveryDroneIndexBringsItsPerk) {
  const DronPerk perks[12] = {DronPerk::StartSpecialLevel1, DronPerk::SideWeaponDelay, DronPerk::MedalOnShotDown,
                              DronPerk::SecondMedalChance,  DronPerk::SkillReset,      DronPerk::GaugeGain,
                              DronPerk::PowerPerShotDown,   DronPerk::MedalsOnly,      DronPerk::SlowEnemyBullets,
                              DronPerk::SpecialLevelUp,     DronPerk::Pet,             DronPerk::AutoShield};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(dronPerk(i), perks[i]) << "drone " << i;
    EXPECT_EQ(dronIndexOf(perks[i]), i) << "drone " << i;
  }
  EXPECT_FLOAT_EQ(dronPerkValue(DronPerk::SideWeaponDelay), 0.9f);
  EXPECT_FLOAT_EQ(dronPerkValue(DronPerk::GaugeGain), 1.05f);
  EXPECT_FLOAT_EQ(dronPerkValue(DronPerk::PowerPerShotDown), 0.03f);
}

namespace {
struct PerkCase {
  const char* name;
  int right, left;
  bool laser;
  int spare;
  int medals;     // medal copies dropped
  bool survives;  // the auto-shield fires instead
  bool skillsReset;
};
const PerkCase kPerks[] = {
    {"medal drone, contact", 2, -1, false, 1, 2, false, false},
    {"medal drone, laser", 2, -1, true, 1, 1, false, false},
    {"medal drone, no spare life", 2, -1, false, 0, 0, false, false},
    {"skill reset", 4, -1, false, 1, 0, false, true},
    {"auto-shield on the right", 11, -1, false, 1, 0, true, false},
    {"auto-shield on the left", 0, 11, false, 1, 0, true, false},
    {"auto-shield on the left, laser", 0, 11, true, 1, 0, true, false},
    {"left auto-shield under a right medal drone, laser", 2, 11, true, 1, 1, false, false},
    {"left auto-shield under a right medal drone, contact", 2, 11, false, 1, 1, true, false},
    {"a drone index from a damaged save", 57, -3, false, 1, 0, false, false},
};
class Perks : public HitTest, public ::testing::WithParamInterface<PerkCase> {};
}  // namespace

TEST_P(Perks, ActAtTheShotDown) {
  const PerkCase& c = GetParam();
  PlayerMove& p = ready(c.spare);
  gm->DronON = true;
  gm->DronIndex = c.right;
  gm->DronIndexL = c.left;
  gm->ShieldOn = true;
  gm->StarSlider->setValue(1);
  Ref<Object> shot;
  if (c.laser)
    p.OnDamage({0, 0, 0}, 1);
  else
    shot = shoot();
  EXPECT_EQ(copiesOf("Item1(Clone)"), c.medals);
  EXPECT_EQ(p.PDestroyed, !c.survives);
  EXPECT_EQ(p.UsedAutoShield, c.survives);
  EXPECT_EQ(countOf("ShieldItem"), c.survives ? 1 : 0);
  EXPECT_EQ(gm->ShieldOnSlider->value() == gm->ShieldOnSlider->maxValue(), c.skillsReset);
  EXPECT_EQ(gm->BombOn, c.skillsReset);
  if (c.survives && !c.laser) {
    frame();
    EXPECT_TRUE(shot) << "the shot that the shield met flies on";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Perks, ::testing::ValuesIn(kPerks),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(HitTest, TheAutoShieldSavesOncePerPlay) {
  PlayerMove& p = ready(1);
  gm->DronON = true;
  gm->DronIndex = 11;
  gm->ShieldOn = true;
  gm->StarSlider->setValue(2);
  p.OnDamage({0, 0, 0}, 1);
  EXPECT_FALSE(p.PDestroyed);
  p.OnDamage({0, 0, 0}, 1);
  EXPECT_TRUE(p.PDestroyed) << "the second fatal hit kills";
  EXPECT_EQ(countOf("ShieldItem"), 1);
}

TEST_F(HitTest, NoAutoShieldWhileTheShieldIsNotReady) {
  PlayerMove& p = ready(1);
  gm->DronON = true;
  gm->DronIndex = 11;
  gm->StarSlider->setValue(3);
  p.OnDamage({0, 0, 0}, 1);
  EXPECT_TRUE(p.PDestroyed);
}

TEST_F(HitTest, NoAutoShieldWithoutAMedal) {
  PlayerMove& p = ready(1);
  gm->DronON = true;
  gm->DronIndex = 11;
  gm->ShieldOn = true;
  p.OnDamage({0, 0, 0}, 1);
  EXPECT_TRUE(p.PDestroyed);
}

// Each shot-down raises the reachable score by 500 times the shot-downs so far (500, then
// 1000, then 1500: 3000 after three), and each breaks the combo into the best one.
TEST_F(HitTest, EveryShotDownRaisesTheReachableScoreBy500TimesTheDownsSoFar) {
  PlayerMove& p = ready(3);
  gm->EnemyMaxScore = 1000;
  const struct {
    bool laser;
    int combo;
    int downs, reachable, best;
  } downs[] = {{false, 5, 1, 1500, 5}, {true, 3, 2, 2500, 5}, {false, 8, 3, 4000, 8}};
  for (const auto& d : downs) {
    SCOPED_TRACE("shot-down " + std::to_string(d.downs));
    gm->combo = d.combo;
    if (d.laser)
      p.OnDamage({0, 0, 0}, 1);
    else
      shoot();
    ASSERT_TRUE(p.PDestroyed);
    EXPECT_EQ(p.PlayerDestroyed, d.downs);
    EXPECT_EQ(gm->EnemyMaxScore, d.reachable);
    EXPECT_EQ(gm->Bestcombo, d.best);
    EXPECT_EQ(gm->combo, 0);
    EXPECT_EQ(spare(), 3 - d.downs);
    ASSERT_GT(framesUntil([&] { return p.gameObject().activeSelf(); }, 200), 0);
    flashFrames();
  }
}

TEST_F(HitTest, ThePowerDroneRaisesTheShotsThreePercentPerShotDown) {
  PlayerMove& p = ready(3);
  gm->DronON = true;
  gm->DronIndex = 6;
  auto downAndBack = [&] {
    p.OnDamage({0, 0, 0}, 1);
    framesUntil([&] { return p.gameObject().activeSelf(); }, 200);
    flashFrames();
  };
  downAndBack();
  // Level 1 writes the first template afresh, with the bonus; the second one, which the
  // level leaves alone, keeps its start-up power however often it is recomputed.
  EXPECT_FLOAT_EQ(p.bullet->power, 90 * 1.03f);
  EXPECT_FLOAT_EQ(p.bullet2->power, 90);
  downAndBack();
  EXPECT_FLOAT_EQ(p.bullet->power, 90 * 1.06f);
  EXPECT_FLOAT_EQ(p.bullet2->power, 90);
}

TEST_F(HitTest, ARecomputeWithoutThePowerDroneKeepsTheShots) {
  PlayerMove& p = ready(1);
  gm->DronON = true;
  gm->DronIndex = 5;
  p.OnDamage({0, 0, 0}, 1);
  framesUntil([&] { return p.gameObject().activeSelf(); }, 200);
  EXPECT_FLOAT_EQ(p.bullet->power, 90);
  EXPECT_FLOAT_EQ(gm->SpNum, 1.05f) << "the gauge drone's gain";
}

TEST_F(HitTest, TheReviveGivesTheSkillButtonsBackByTheStock) {
  PlayerMove& p = ready(1);
  gm->BombOn = true;
  gm->ShieldOn = false;
  gm->SPLevel = 2;
  gm->StarSlider->setValue(2);
  gm->ShieldBTN_OBJ->setActive(true);
  p.OnDamage({0, 0, 0}, 1);
  framesUntil([&] { return p.gameObject().activeSelf(); }, 200);
  EXPECT_TRUE(gm->BombBTN_OBJ->activeSelf());
  EXPECT_FALSE(gm->ShieldBTN_OBJ->activeSelf());
  EXPECT_TRUE(gm->SkillLaser->activeSelf());
}
