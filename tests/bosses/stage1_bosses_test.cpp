#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics2d/Collider2D.h"

namespace zv::test {
namespace {

// Each mid-boss script's escort fields, in order.
std::vector<Ref<Object>*> escortSlots(BossPattern_11& s) {
  return {&s.Enemy1, &s.Enemy2, &s.Enemy3, &s.Enemy4, &s.Enemy5};
}
std::vector<Ref<Object>*> escortSlots(BossPattern_13& s) { return {&s.Enemy1, &s.Enemy2}; }

class MidBossTest : public BossTest {
 protected:
  template <class Script>
  Script& midBoss(int escortCount, float AddHp = 1) {
    boss = &enemy({.AddHp = AddHp, .boss = true, .canShot = true});
    Object& b = boss->gameObject();
    w1 = &under(b, "Weapon1");
    auto& t = w1->addComponent<EnemyTurret>();
    t.canShot = true;
    t.bullet = bulletTemplate;
    w2 = &under(b, "Weapon2");
    escorts.clear();
    for (int i = 1; i <= escortCount; ++i) escorts.push_back(&under(b, "Escort" + std::to_string(i), false));
    auto& s = b.addComponent<Script>();
    s.Weapon1 = w1;
    s.Weapon2 = w2;
    const std::vector<Ref<Object>*> slots = escortSlots(s);
    EXPECT_LE(static_cast<size_t>(escortCount), slots.size());
    for (size_t i = 0; i < escorts.size() && i < slots.size(); ++i) *slots[i] = escorts[i];
    return s;
  }
  std::string activeEscorts() const {
    std::string on;
    for (size_t i = 0; i < escorts.size(); ++i)
      if (escorts[i]->activeSelf()) on += std::to_string(i + 1);
    return on;
  }

  // One row: a hit, then frames, then what is on.
  struct PhaseRow {
    float hit;
    int thenFrames;
    const char* escorts;
    bool gunsOn;
  };
  template <class Script>
  void runPhases(Script& s, std::span<const PhaseRow> rows, const std::function<bool()>& gunsOn) {
    for (const PhaseRow& r : rows) {
      if (r.hit > 0) damage(*s.EN, r.hit);
      frames(r.thenFrames);
      EXPECT_EQ(activeEscorts(), r.escorts) << "after the hit of " << r.hit << " at life " << s.EN->hp;
      EXPECT_EQ(gunsOn(), r.gunsOn) << "at life " << s.EN->hp;
    }
  }

  Enemy* boss = nullptr;
  Object* w1 = nullptr;
  Object* w2 = nullptr;
  std::vector<Object*> escorts;
};

TEST_F(MidBossTest, Pattern11ThresholdsAreFractionsOfTheRealLifeAndTheChainRunsInOrder) {
  auto& s = midBoss<BossPattern_11>(5, 3);
  frame();
  EXPECT_FLOAT_EQ(s.Enemyhp, 300) << "read after the boss's Enemy set its life";
  EXPECT_FLOAT_EQ(s.TargetHP, 210);
  EXPECT_FLOAT_EQ(s.TargetHP2, 150);
  s.startRoutine("BossPattern");
  Spaceship* gun = boss->getComponent<Spaceship>();
  static constexpr PhaseRow kRows[] = {
      {30, 1, "", true},   {60, 1, "1", true},   {0, 59, "1", true},   {0, 1, "123", true},
      {50, 1, "123", true}, {10, 1, "1234", true}, {0, 60, "12345", true}, {150, 1, "12345", false},
  };
  runPhases(s, kRows, [&] { return gun->canShot && w1->activeSelf() && w2->activeSelf(); });
}

TEST_F(MidBossTest, Pattern13SilencesItsTurretButLeavesItOnShow) {
  auto& s = midBoss<BossPattern_13>(2);
  frame();
  s.startRoutine("BossPattern");
  auto* turret = w1->getComponent<EnemyTurret>();
  static constexpr PhaseRow kRows[] = {
      {29, 1, "", true}, {1, 1, "1", true}, {19, 1, "1", true}, {1, 1, "12", true}, {50, 1, "12", false},
  };
  runPhases(s, kRows, [&] { return turret->canShot && w2->activeSelf(); });
  EXPECT_TRUE(w1->activeSelf());
}

TEST_F(MidBossTest, LeftToThemselvesTheMidBossesCallNoEscorts) {
  auto& s = midBoss<BossPattern_11>(5);
  frames(2);
  for (float hp : {60.f, 30.f, 10.f}) {
    damage(*s.EN, s.EN->hp - hp);
    frames(70);
  }
  EXPECT_EQ(activeEscorts(), "");
  damage(*s.EN, 10);
  frame();
  EXPECT_FALSE(w1->activeSelf());
  EXPECT_FALSE(boss->getComponent<Spaceship>()->canShot);
}

TEST_F(MidBossTest, AOneHitKillRunsEveryPhaseInOneFrameAndTheDeathOnce) {
  auto& s = midBoss<BossPattern_11>(5);
  frame();
  s.startRoutine("BossPattern");
  damage(*s.EN, 1000);
  frame();
  EXPECT_EQ(activeEscorts(), "14") << "the waits still hold the others back";
  EXPECT_FALSE(w1->activeSelf());
  EXPECT_TRUE(gm->BossKilled);
  const int score = gm->gamescore;
  damage(*s.EN, 1000);
  frame();
  EXPECT_EQ(gm->gamescore, score) << "the death path ran once";
}

// ---------------------------------------------------------------- the final boss

class FinalBossTest : public BossTest {
 protected:
  FinalBossTest() {
    body = &enemy({.AddHp = 2, .boss = true});
    Object& b = body->gameObject();
    b.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{
        .points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, .isTrigger = true}).setEnabled(false);
    laserPart = &enemy({.AddHp = 1});
    laserPart->transform().setParent(&b.transform(), false);
    Object& beam = under(laserPart->gameObject(), "Beam");
    auto& line = beam.addComponent<LineRenderer>();
    laser = &beam.addComponent<LaserScript_Enemy>();
    laser->LaserON = true;
    laser->LaserShootime = 1;
    pod = &enemy({.AddHp = 1});
    pod->transform().setParent(&b.transform(), false);
    pod->gameObject().addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}, .isTrigger = true}).setEnabled(false);
    weapon3 = &under(b, "Weapon3", false);
    script = &b.addComponent<BossPattern_15>();
    script->TargetLaser = &line;
    script->Weapon1Laser = &laserPart->gameObject();
    script->Weapon2 = &pod->gameObject();
    script->Weapon3 = weapon3;
    script->NexGunEff = nextGun;
    service(false);
  }
  float x() const { return body->transform().position().x; }

  Enemy* body = nullptr;
  Enemy* laserPart = nullptr;
  Enemy* pod = nullptr;
  LaserScript_Enemy* laser = nullptr;
  Object* weapon3 = nullptr;
  BossPattern_15* script = nullptr;
};

TEST_F(FinalBossTest, TheSweepSwitchesTheLaserAndMovesOnItsTimetable) {
  frame();
  EXPECT_FLOAT_EQ(script->TargetHP, 90);
  EXPECT_FLOAT_EQ(script->TargetHP2, 10);
  damage(*laserPart, 9);
  frame();
  EXPECT_TRUE(laser->LaserON) << "above 90 %";
  damage(*laserPart, 1);
  frame();
  EXPECT_FALSE(laser->LaserON);
  // The switches second by second, and where the body stands after each move.
  struct At {
    float second;
    bool laserOn;
    float x;
  } table[] = {{2.9f, false, 0}, {3.1f, true, 0}, {5.9f, true, -1}, {6.1f, false, -1}, {8.1f, true, -1},
               {9.05f, true, 4},  {12.1f, false, -1}, {13.1f, true, -1}, {14.05f, true, 0}, {16.1f, false, -1},
               {18.1f, true, -1}, {19.05f, true, -4}, {25, true, 0}, {40, true, 0}};
  float now = 0;
  for (const At& a : table) {
    frames(static_cast<int>(std::lround((a.second - now) * 60)));
    now = a.second;
    EXPECT_EQ(laser->LaserON, a.laserOn) << a.second;
    if (a.x != -1) {
      EXPECT_NEAR(x(), a.x, 0.05f) << a.second;
    }
  }
}

TEST_F(FinalBossTest, ThePartsComeInTurnAndTheBodysDeathReports) {
  frame();
  Spaceship* podGun = pod->getComponent<Spaceship>();
  Spaceship* bodyGun = body->getComponent<Spaceship>();
  // laser part alive at 10 exactly: the sweep goes on.
  damage(*laserPart, 90);
  frames(2);
  EXPECT_FALSE(script->isCallPending("StopPattern"));
  damage(*laserPart, 1);
  frame();
  EXPECT_TRUE(script->isCallPending("StopPattern"));
  EXPECT_FALSE(weapon3->activeSelf());
  damage(*laserPart, 100);
  frames(2);
  EXPECT_TRUE(weapon3->activeSelf());
  EXPECT_TRUE(podGun->canShot);
  EXPECT_TRUE(pod->getComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(bodyGun->canShot);
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_FLOAT_EQ(world.find("NextGunFx(Clone)")->transform().position().z, -2);

  damage(*pod, 100);
  frames(2);
  EXPECT_TRUE(bodyGun->canShot);
  EXPECT_TRUE(body->getComponent<PolygonCollider2D>()->enabled());
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
  damage(*body, 1000);
  frame();
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve003"), kAchievementPending) << "signed out: kept for later";
}

TEST_F(FinalBossTest, AHitFromFullToBelowTenPercentStopsTheMovesButNotTheSwitches) {
  frame();
  damage(*laserPart, 95);
  frame();
  EXPECT_TRUE(script->isCallPending("StopPattern"));
  frames(62);
  EXPECT_EQ(Tween::count(body->gameObject()), 2) << "only the centring move and turn";
  frames(60 * 3);
  EXPECT_TRUE(laser->LaserON) << "the switch at 3 s still came";
  frames(60 * 7);
  EXPECT_NEAR(x(), 0, 1e-4f);
}

TEST_F(FinalBossTest, SignedInTheBodysDeathReportsOnceOnTheHardDifficulty) {
  service(true);
  EncryptedPlayerPrefs::SetInt("Difficult", 2);
  frame();
  damage(*laserPart, 100);
  frames(2);
  damage(*pod, 100);
  frames(2);
  damage(*body, 1000);
  frame();
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve201")) << "written by the answer, not before";
  frames(3);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve201"), kAchievementReported);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
}

TEST_F(FinalBossTest, InTheEndlessModeTheBodyFightsButNothingIsReported) {
  gm->InfinityMode = true;
  frame();
  damage(*laserPart, 100);
  frames(2);
  damage(*pod, 100);
  frames(2);
  EXPECT_TRUE(body->getComponent<Spaceship>()->canShot);
  damage(*body, 1000);
  frames(3);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
}

}  // namespace
}  // namespace zv::test
