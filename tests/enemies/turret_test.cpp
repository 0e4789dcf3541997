#include <cmath>

#include "EnemiesFixture.h"
#include "enemies/EnemyTurret.h"
#include "engine/Math.h"

namespace zv::test {
namespace {

struct TurretSpec {
  bool canShot = true, Shot360 = false, SemiAuto = false, MuzzleFire = false, RotationShot = false;
  bool Guided = false;
  float ShotTime = 0, shotDelay = 0.5f, SemiAutoShotTime = 2;
  int BulletShotNum = 0, RotationShotStart = 0, RotationShotNum = 0, muzzles = 0;
};

class TurretTest : public EnemiesTest {
 protected:
  EnemyTurret& turret(const TurretSpec& s, glm::vec2 at = {0, 5}) {
    Object& o = world.createObject("Turret");
    o.transform().setPosition({at.x, at.y, 0});
    Object& m = world.createObject("ShotPosition");
    m.transform().setParent(&o.transform(), false);
    for (int i = 1; i <= s.muzzles; ++i) {
      Object& x = world.createObject("ShotPosition" + std::to_string(i));
      x.transform().setParent(&o.transform(), false);
    }
    auto& t = o.addComponent<EnemyTurret>();
    t.canShot = s.canShot;
    t.Shot360 = s.Shot360;
    t.SemiAuto = s.SemiAuto;
    t.MuzzleFire = s.MuzzleFire;
    t.RotationShot = s.RotationShot;
    t.Guided = s.Guided;
    t.ShotTime = s.ShotTime;
    t.shotDelay = s.shotDelay;
    t.SemiAutoShotTime = s.SemiAutoShotTime;
    t.BulletShotNum = s.BulletShotNum;
    t.RotationShotStart = s.RotationShotStart;
    t.RotationShotNum = s.RotationShotNum;
    t.bullet = bulletTemplate;
    return t;
  }
  // Frames until the shot count changes again, with the count it reached.
  std::vector<int> shotFrames(int frames) {
    std::vector<int> at;
    int last = copies("EnemyBullet");
    for (int f = 1; f <= frames; ++f) {
      frame();
      int now = copies("EnemyBullet");
      if (now != last) at.push_back(f);
      last = now;
    }
    return at;
  }
  std::vector<float> shotAngles() const {
    std::vector<float> a;
    for (const auto& o : world.objects())
      if (o->name() == "EnemyBullet(Clone)") a.push_back(std::round(eulerAngles(o->transform().rotation()).z * 10) / 10);
    return a;
  }
};

TEST(TurretModes, TheFlagsPickOneRoutine) {
  struct Case {
    bool canShot, SemiAuto, MuzzleFire, RotationShot, Shot360;
    TurretMode want;
  } cases[] = {
      {true, true, true, false, false, TurretMode::AutoShotFire},
      {true, true, true, true, false, TurretMode::RotateShot},
      {true, true, false, true, true, TurretMode::RotateShot},
      {true, true, false, false, true, TurretMode::AutoShot},
      {true, false, true, true, false, TurretMode::SniperShot},
      {true, false, false, true, true, TurretMode::Shot},
      {false, true, true, true, true, TurretMode::AutoShot360},
      {false, true, true, true, false, TurretMode::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(turretMode(c.canShot, c.SemiAuto, c.MuzzleFire, c.RotationShot, c.Shot360), c.want)
        << c.canShot << c.SemiAuto << c.MuzzleFire << c.RotationShot << c.Shot360;
}

TEST_F(TurretTest, SetUpScalesTimingAndTheTemplateOnceFromItsBase) {
  gm->shotDelay = 0.5f;
  gm->SemiAutoShotTime = 0.75f;
  gm->BulletShotNum = 1;
  gm->EBulletSpeed = 1.4f;
  auto& a = turret({.shotDelay = 1, .SemiAutoShotTime = 2, .BulletShotNum = 3});
  auto& b = turret({.shotDelay = 1});
  frame();
  EXPECT_FLOAT_EQ(a.shotDelay, 0.5f);
  EXPECT_FLOAT_EQ(a.SemiAutoShotTime, 1.5f);
  EXPECT_EQ(a.BulletShotNum, 4);
  EXPECT_FLOAT_EQ(a.EBulletSpeed, 5);
  EXPECT_FLOAT_EQ(bulletTemplate->getComponent<Bullet>()->speed, 7) << "two set-ups, no compounding";
  EXPECT_EQ(b.Ebullet.get(), bulletTemplate->getComponent<Bullet>());
}

TEST_F(TurretTest, BurstsOfShotNumPlusTheExtraThenTheLongGapAndABossCanLengthenThem) {
  gm->BulletShotNum = 1;
  auto& t = turret({.SemiAuto = true, .shotDelay = 0.1f, .SemiAutoShotTime = 1, .BulletShotNum = 3});
  // Volleys of one burst are shotDelay + one frame apart (7 frames), the 4th one waits 1 s more.
  std::vector<int> at = shotFrames(200);
  ASSERT_GE(at.size(), 6u);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(at[i] - at[i - 1], 7) << i;
  EXPECT_EQ(at[4] - at[3], 67);
  // The 4th volley came at frame 198; the counter goes on to 5 and 6 before it wraps.
  t.BulletShotNum += 2;
  at = shotFrames(400);
  std::vector<int> gaps;
  for (size_t i = 1; i < at.size() && gaps.size() < 8; ++i) gaps.push_back(at[i] - at[i - 1]);
  EXPECT_EQ(gaps, (std::vector<int>{7, 67, 7, 7, 7, 7, 7, 67}));
}

TEST_F(TurretTest, TheRotatingMuzzleStepsFromItsStartAndResetsEachBurst) {
  turret({.SemiAuto = true, .RotationShot = true, .shotDelay = 0.05f, .SemiAutoShotTime = 0.5f, .BulletShotNum = 3,
          .RotationShotStart = 180, .RotationShotNum = 20});
  frames(70);
  std::vector<float> a = shotAngles();
  ASSERT_GE(a.size(), 4u);
  EXPECT_EQ(std::vector<float>(a.begin(), a.begin() + 4), (std::vector<float>{200, 220, 240, 200}));
}

TEST_F(TurretTest, ARingVolleyIsEightAndEightHalfWayBetween) {
  auto& t = turret({.canShot = false, .Shot360 = true, .shotDelay = 0.1f, .SemiAutoShotTime = 5, .BulletShotNum = 1});
  t.transform().setRotation(angleAxis(33, {0, 0, 1}));
  frames(3);
  EXPECT_EQ(copies("EnemyBullet"), 8);
  frames(10);
  EXPECT_EQ(copies("EnemyBullet"), 16);
  std::vector<float> a = shotAngles();
  std::sort(a.begin(), a.end());
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], 22.5f * static_cast<float>(i), 0.11f) << i;
  frames(120);
  EXPECT_EQ(copies("EnemyBullet"), 16) << "one pair per burst, then the long pause";
}

TEST_F(TurretTest, MuzzlesFireOnlyBehindTheirEldersAndSilenceHoldsFire) {
  auto& t = turret({.shotDelay = 1, .muzzles = 3});
  frames(2);
  EXPECT_EQ(copies("EnemyBullet"), 4);
  t.canShot = false;
  frames(120);
  EXPECT_EQ(copies("EnemyBullet"), 4);
  t.canShot = true;
  frames(3);
  EXPECT_EQ(copies("EnemyBullet"), 8);
}

TEST_F(TurretTest, OffAtSetUpNeverFiresWhateverIsSetLater) {
  auto& t = turret({.canShot = false});
  frames(2);
  t.canShot = true;
  t.Shot360 = true;
  frames(120);
  EXPECT_EQ(copies("EnemyBullet"), 0);
}

TEST_F(TurretTest, AimingSlerpsTowardTheTargetClampedToOne) {
  plane->transform().setPosition({5, 5, 0});  // due right of the turret: aim is -90
  auto& slow = turret({.canShot = false, .Guided = true});
  frame();
  const float first = eulerAngles(slow.transform().rotation()).z;
  EXPECT_NEAR(360 - first, 90.0f / 6, 0.5f) << "a sixth of the way at speed 10";
  auto& fast = turret({.canShot = false, .Guided = true});
  fast.RotationSpeed = 600;
  frame();
  EXPECT_NEAR(eulerAngles(fast.transform().rotation()).z, 270, 0.01f);
  slow.Guided = false;
  const glm::quat held = slow.transform().rotation();
  frames(5);
  EXPECT_EQ(slow.transform().rotation(), held);
}

TEST_F(TurretTest, TheMuzzleFlashIsDarkOnlyInTheFrameBeforeEachVolley) {
  Object& flash = world.createObject("Flash");
  auto& t = turret({.SemiAuto = true, .MuzzleFire = true, .shotDelay = 0.2f, .SemiAutoShotTime = 1, .BulletShotNum = 2});
  t.shotEff = &flash;
  flash.setActive(false);
  std::vector<int> dark, shots;
  int last = 0;
  for (int f = 1; f <= 200; ++f) {
    frame();
    if (copies("EnemyBullet") != last) shots.push_back(f);
    last = copies("EnemyBullet");
    if (!flash.activeSelf()) dark.push_back(f + 1);
  }
  ASSERT_GE(shots.size(), 3u);
  shots.erase(shots.begin());  // dark before the first volley too
  dark.erase(dark.begin());
  if (!dark.empty() && dark.back() == 201) dark.pop_back();
  EXPECT_EQ(dark, shots);
}

TEST_F(TurretTest, PauseHoldsFireAndAimAndASilentVolumeMutesForGood) {
  gm->SFXVol = 0;
  plane->transform().setPosition({5, 5, 0});
  auto& t = turret({.Guided = true, .shotDelay = 0.2f});
  t.gameObject().addComponent<AudioSource>();
  frames(2);
  EXPECT_TRUE(t.AS->mute());
  gm->SFXVol = 1;
  const int fired = copies("EnemyBullet");
  Time::setTimeScale(0);
  const float aim = eulerAngles(t.transform().rotation()).z;
  frames(60);
  EXPECT_EQ(copies("EnemyBullet"), fired);
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, aim, 1e-3f);
  Time::setTimeScale(1);
  frames(30);
  EXPECT_GT(copies("EnemyBullet"), fired);
  EXPECT_TRUE(t.AS->mute());
}

TEST_F(TurretTest, ASwappedTemplateFliesAtItsOwnSpeed) {
  gm->EBulletSpeed = 2;
  Object& fast = world.createAsset("FastBullet");
  auto& fb = fast.addComponent<Bullet>();
  fb.EOriginSpeed = 3;
  fb.speed = 9;
  auto& t = turret({.shotDelay = 0.5f});
  frame();
  t.bullet = &fast;
  frames(40);
  EXPECT_GT(copies("FastBullet"), 0);
  EXPECT_FLOAT_EQ(fb.speed, 9) << "only the template found at set-up is scaled";
}

}  // namespace
}  // namespace zv::test
