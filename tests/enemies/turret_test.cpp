/*
 * Checks how an enemy turret turns its flags into firing, aiming and template speeds, by running
 * it in a simulated world and counting shot copies frame by frame. A test describes the turret in
 * a TurretSpec and turret() builds it; set-up happens in the first frame, so fields written
 * between the two still count. The choice of routine is also tested alone, through turretMode.
 * Frame numbers assume 60 frames a second, and a wait between volleys ends one frame after its
 * time: 0.1 s gives gaps of 7 frames.
 */
#include <cmath>

#include "EnemiesFixture.h"
#include "enemies/EnemyTurret.h"
#include "engine/Math.h"

namespace zv::test {
namespace {

// The defaults describe a turret that fires single shots from one muzzle every 0.5 s, so a test
// names only what it changes. Designated initialisers have to follow the order of these members.
struct TurretSpec {
  bool canShot = true, Shot360 = false, SemiAuto = false, MuzzleFire = false, RotationShot = false;
  bool Guided = false;
  float ShotTime = 0, shotDelay = 0.5f, SemiAutoShotTime = 2;
  // muzzles counts the ones added to the main muzzle, so 3 of them give volleys of 4 shots.
  int BulletShotNum = 0, RotationShotStart = 0, RotationShotNum = 0, muzzles = 0;
};

class TurretTest : public EnemiesTest {
 protected:
  EnemyTurret& turret(const TurretSpec& s, glm::vec2 at = {0, 5}) {
    Object& o = world.createObject("Turret");
    o.transform().setPosition({at.x, at.y, 0});
    // The muzzles hang under the turret before the component is added. The main one has no number
    // and the extra ones count from 1.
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
    // Turrets of one test share this template, so a speed that one set-up writes into it is seen
    // by the others.
    t.bullet = bulletTemplate;
    return t;
  }
  // Frames until the shot count changes again, with the count it reached.
  std::vector<int> shotFrames(int frames) {
    std::vector<int> at;
    // Starts from the copies already there, so a second call in the same test notes only later
    // volleys. Frames count from 1 in each call, and a drop in the count would be noted like a
    // rise.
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
    // Keeps the order of the world's objects, which the rotating muzzle's tests read as the order
    // of firing. Rounding to a tenth of a degree lets them compare whole lists exactly.
    std::vector<float> a;
    for (const auto& o : world.objects())
      if (o->name() == "EnemyBullet(Clone)") a.push_back(std::round(eulerAngles(o->transform().rotation()).z * 10) / 10);
    return a;
  }
};

TEST(TurretModes, TheFlagsPickOneRoutine) {
  // The flags stand in the order of turretMode's parameters. The rows show which flag wins: in
  // bursts RotationShot beats MuzzleFire, and Shot360 counts only when canShot is off.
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
  // The manager's factors multiply the two times (1 x 0.5 and 2 x 0.75), but its shot number is
  // added: 3 + 1 = 4.
  auto& a = turret({.shotDelay = 1, .SemiAutoShotTime = 2, .BulletShotNum = 3});
  auto& b = turret({.shotDelay = 1});
  frame();
  EXPECT_FLOAT_EQ(a.shotDelay, 0.5f);
  EXPECT_FLOAT_EQ(a.SemiAutoShotTime, 1.5f);
  EXPECT_EQ(a.BulletShotNum, 4);
  // The turret keeps the base speed 5 while the template gets 5 x 1.4 = 7. Scaling the written
  // speed again for the second turret would give 9.8.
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
  // 0.1 s and 1 s together are 66 frames, and the wait ends one frame later.
  EXPECT_EQ(at[4] - at[3], 67);
  // The 4th volley came at frame 198; the counter goes on to 5 and 6 before it wraps.
  t.BulletShotNum += 2;
  at = shotFrames(400);
  std::vector<int> gaps;
  for (size_t i = 1; i < at.size() && gaps.size() < 8; ++i) gaps.push_back(at[i] - at[i - 1]);
  // The running burst gets its two extra volleys, 7 frames apart, and then the long gap. The next
  // burst has the full six volleys, so five gaps of 7 stand before the next 67.
  EXPECT_EQ(gaps, (std::vector<int>{7, 67, 7, 7, 7, 7, 7, 67}));
}

TEST_F(TurretTest, TheRotatingMuzzleStepsFromItsStartAndResetsEachBurst) {
  turret({.SemiAuto = true, .RotationShot = true, .shotDelay = 0.05f, .SemiAutoShotTime = 0.5f, .BulletShotNum = 3,
          .RotationShotStart = 180, .RotationShotNum = 20});
  frames(70);
  std::vector<float> a = shotAngles();
  ASSERT_GE(a.size(), 4u);
  // The muzzle turns before it fires, so the first shot goes out at 180 + 20 = 200 and not at 180.
  // The fourth shot opens the second burst and is back at 200.
  EXPECT_EQ(std::vector<float>(a.begin(), a.begin() + 4), (std::vector<float>{200, 220, 240, 200}));
}

TEST_F(TurretTest, ARingVolleyIsEightAndEightHalfWayBetween) {
  auto& t = turret({.canShot = false, .Shot360 = true, .shotDelay = 0.1f, .SemiAutoShotTime = 5, .BulletShotNum = 1});
  // The odd angle shows that the rings ignore the turret's own rotation: the shots still lie on
  // whole multiples of 22.5 degrees.
  t.transform().setRotation(angleAxis(33, {0, 0, 1}));
  frames(3);
  EXPECT_EQ(copies("EnemyBullet"), 8);
  // The second ring follows 0.1 s after the first, well within these 10 frames.
  frames(10);
  EXPECT_EQ(copies("EnemyBullet"), 16);
  std::vector<float> a = shotAngles();
  std::sort(a.begin(), a.end());
  // Eight shots lie 45 degrees apart and the second eight are shifted by 22.5, so the sorted
  // angles rise in even steps.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], 22.5f * static_cast<float>(i), 0.11f) << i;
  frames(120);
  EXPECT_EQ(copies("EnemyBullet"), 16) << "one pair per burst, then the long pause";
}

TEST_F(TurretTest, MuzzlesFireOnlyBehindTheirEldersAndSilenceHoldsFire) {
  auto& t = turret({.shotDelay = 1, .muzzles = 3});
  frames(2);
  EXPECT_EQ(copies("EnemyBullet"), 4);
  // Clearing canShot after set-up holds the fire but does not end the routine, since setting it
  // again brings the next volley.
  t.canShot = false;
  frames(120);
  EXPECT_EQ(copies("EnemyBullet"), 4);
  t.canShot = true;
  // Three frames are far less than the 1 s delay, so the volley comes at once and not after a
  // fresh wait.
  frames(3);
  EXPECT_EQ(copies("EnemyBullet"), 8);
}

TEST_F(TurretTest, OffAtSetUpNeverFiresWhateverIsSetLater) {
  auto& t = turret({.canShot = false});
  frames(2);
  // With both flags off, set-up picked no routine. The mode is not chosen again, so there is
  // nothing for these flags to start.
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
  // The share turned in a frame is speed x frame time: 10 / 60 is a sixth, or 15 of the 90
  // degrees. The turn is clockwise, so the angle reads 345 and is taken from 360.
  EXPECT_NEAR(360 - first, 90.0f / 6, 0.5f) << "a sixth of the way at speed 10";
  auto& fast = turret({.canShot = false, .Guided = true});
  // 600 / 60 would be ten times the way. Held to one, the turret lands on its aim in a single
  // frame and does not swing past it.
  fast.RotationSpeed = 600;
  frame();
  EXPECT_NEAR(eulerAngles(fast.transform().rotation()).z, 270, 0.01f);
  slow.Guided = false;
  // Once Guided is cleared the rotation must stay exactly as it is, so no tolerance is used.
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
    // Stores the frame after the dark one. If the flash goes dark just before each volley, this
    // list is the same as the list of volleys.
    if (!flash.activeSelf()) dark.push_back(f + 1);
  }
  ASSERT_GE(shots.size(), 3u);
  // The flash starts switched off by the test, so the first entry says nothing about the routine
  // and is dropped from both lists.
  shots.erase(shots.begin());  // dark before the first volley too
  dark.erase(dark.begin());
  // A dark frame 200 points to a volley in frame 201, which the loop no longer records.
  if (!dark.empty() && dark.back() == 201) dark.pop_back();
  EXPECT_EQ(dark, shots);
}

TEST_F(TurretTest, PauseHoldsFireAndAimAndASilentVolumeMutesForGood) {
  // Has to be 0 before the first frame: the mute is decided at set-up, and raising the volume
  // later does not lift it.
  gm->SFXVol = 0;
  plane->transform().setPosition({5, 5, 0});
  auto& t = turret({.Guided = true, .shotDelay = 0.2f});
  t.gameObject().addComponent<AudioSource>();
  frames(2);
  EXPECT_TRUE(t.AS->mute());
  gm->SFXVol = 1;
  const int fired = copies("EnemyBullet");
  // With the time scale at 0 frames still run but no time passes, so neither the wait for the next
  // volley nor the aim may move on.
  Time::setTimeScale(0);
  const float aim = eulerAngles(t.transform().rotation()).z;
  frames(60);
  EXPECT_EQ(copies("EnemyBullet"), fired);
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, aim, 1e-3f);
  Time::setTimeScale(1);
  // 30 frames are 0.5 s, more than the 0.2 s delay, so at least one volley falls due after the
  // pause.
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
  // Swapped after set-up has run, so the new template is fired but its speed is left alone.
  // Scaling it would have given 3 x 2 = 6.
  t.bullet = &fast;
  frames(40);
  EXPECT_GT(copies("FastBullet"), 0);
  EXPECT_FLOAT_EQ(fb.speed, 9) << "only the template found at set-up is scaled";
}

// Every combination of the five set-up flags, with the routine the set-up table gives it.
TEST(TurretModes, EveryCombinationOfTheFlagsPicksItsRoutine) {
  using M = TurretMode;
  struct Case {
    const char* name;
    bool canShot, SemiAuto, MuzzleFire, RotationShot, Shot360;
    TurretMode want;
  } cases[] = {
      // canShot, bursts: the flash without the rotating muzzle, the rotating muzzle, or plain.
      {"burst flash", true, true, true, false, false, M::AutoShotFire},
      {"burst flash ring", true, true, true, false, true, M::AutoShotFire},
      {"burst flash rotating", true, true, true, true, false, M::RotateShot},
      {"burst flash rotating ring", true, true, true, true, true, M::RotateShot},
      {"burst rotating", true, true, false, true, false, M::RotateShot},
      {"burst rotating ring", true, true, false, true, true, M::RotateShot},
      {"burst", true, true, false, false, false, M::AutoShot},
      {"burst ring", true, true, false, false, true, M::AutoShot},
      // canShot, single: the flash makes it the sniper, whatever else is set.
      {"single flash", true, false, true, false, false, M::SniperShot},
      {"single flash ring", true, false, true, false, true, M::SniperShot},
      {"single flash rotating", true, false, true, true, false, M::SniperShot},
      {"single flash rotating ring", true, false, true, true, true, M::SniperShot},
      {"single", true, false, false, false, false, M::Shot},
      {"single ring", true, false, false, false, true, M::Shot},
      {"single rotating", true, false, false, true, false, M::Shot},
      {"single rotating ring", true, false, false, true, true, M::Shot},
  };
  for (const Case& c : cases)
    EXPECT_EQ(turretMode(c.canShot, c.SemiAuto, c.MuzzleFire, c.RotationShot, c.Shot360), c.want) << c.name;
  // Without canShot only the ring flag counts, whatever the other three say.
  for (int bits = 0; bits < 8; ++bits) {
    // Three bits run through all eight settings of the flags that should not matter here. Together
    // with the sixteen rows above, this covers all 32 combinations.
    const bool a = bits & 1, b = bits & 2, r = bits & 4;
    EXPECT_EQ(turretMode(false, a, b, r, true), M::AutoShot360) << bits;
    EXPECT_EQ(turretMode(false, a, b, r, false), M::None) << bits;
  }
}

// What each routine the set-up starts looks like from outside: shots per volley, the
// gaps between volleys, the flash, the directions.
struct RoutineCase {
  const char* name;
  // This order differs from turretMode's parameters: Shot360 comes second here and last there.
  bool canShot, Shot360, SemiAuto, MuzzleFire, RotationShot;
  // expected
  TurretMode mode;
  int perVolley;              // shots of one volley
  // Its length also sets how many volleys a run has to show, at least one more than there are
  // gaps.
  std::vector<int> gaps;      // frames between the first volleys
  bool flashes;
  // Left empty where the directions are not checked.
  std::vector<float> angles;  // of the first shots, where the routine sets them
};
// GoogleTest finds this function by its name and prints the case's name in messages, not the raw
// bytes of the struct.
void PrintTo(const RoutineCase& c, std::ostream* os) { *os << c.name; }

// Two muzzles, 0.1 s between volleys, bursts of 2 and a pause of 0.5 s: a volley follows
// the last after 0.1 s and a frame (7 frames), a burst's end after 0.6 s and a frame (37).
const RoutineCase kRoutines[] = {
    {"Shot", true, false, false, false, false, TurretMode::Shot, 2, {7, 7, 7, 7}, false, {}},
    {"AutoShot", true, false, true, false, false, TurretMode::AutoShot, 2, {7, 37, 7, 37}, false, {}},
    {"AutoShotFire", true, false, true, true, false, TurretMode::AutoShotFire, 2, {7, 37, 7, 37}, true, {}},
    {"SniperShot", true, false, false, true, false, TurretMode::SniperShot, 2, {7, 37, 7, 37}, true, {}},
    {"RotateShot", true, false, true, false, true, TurretMode::RotateShot, 1, {7, 37, 7, 37}, false, {40, 70, 40, 70}},
    // A ring volley is two rings of 8, the second 0.1 s after the first.
    {"AutoShot360", false, true, false, false, false, TurretMode::AutoShot360, 8, {6, 7, 6, 37}, false, {}},
    {"None", false, false, true, true, true, TurretMode::None, 0, {}, false, {}},
};

class TurretRoutineTest : public TurretTest, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(TurretRoutineTest, TheSetUpStartsTheRoutineItsFlagsName) {
  const RoutineCase& c = GetParam();
  Object& flash = world.createObject("Flash");
  flash.setActive(false);
  auto& t = turret({.canShot = c.canShot, .Shot360 = c.Shot360, .SemiAuto = c.SemiAuto, .MuzzleFire = c.MuzzleFire,
                    .RotationShot = c.RotationShot, .shotDelay = 0.1f, .SemiAutoShotTime = 0.5f, .BulletShotNum = 2,
                    .RotationShotStart = 10, .RotationShotNum = 30, .muzzles = 1});
  t.shotEff = &flash;
  std::vector<int> volleys, sizes;
  // The flash starts inactive, so a lit frame can only come from the turret.
  bool lit = false;
  int last = 0;
  for (int f = 1; f <= 200; ++f) {
    frame();
    lit = lit || flash.activeSelf();
    const int now = copies("EnemyBullet");
    if (now != last) {
      volleys.push_back(f);
      sizes.push_back(now - last);
    }
    last = now;
  }
  EXPECT_EQ(t.mode, c.mode);
  EXPECT_EQ(lit, c.flashes);
  // The routine that never fires has no gaps or sizes to compare, so the test ends before the
  // checks that need volleys.
  if (c.perVolley == 0) {
    EXPECT_TRUE(volleys.empty());
    return;
  }
  ASSERT_GT(volleys.size(), c.gaps.size());
  for (int n : sizes) EXPECT_EQ(n, c.perVolley);
  std::vector<int> gaps;
  for (size_t i = 1; i <= c.gaps.size(); ++i) gaps.push_back(volleys[i] - volleys[i - 1]);
  // A ring pair is 6 frames apart, with no extra frame, unlike the 7 between volleys. That gives
  // 6, 7, 6 and then 37 for two pairs and the pause.
  EXPECT_EQ(gaps, c.gaps);
  // From a start of 10 in steps of 30 the shots go out at 40 and 70, and the next burst begins at
  // 40 again.
  if (!c.angles.empty()) {
    const std::vector<float> a = shotAngles();
    EXPECT_EQ(std::vector<float>(a.begin(), a.begin() + 4), c.angles);
  }
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, TurretRoutineTest, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

// A turret fires a missile template at the shot factor itself, where an enemy ship takes
// four fifths of it; the template is shared, so the last set-up wins.
TEST_F(TurretTest, AMissileTemplateTakesTheWholeShotFactor) {
  gm->EBulletSpeed = 1.2f;
  Object& missile = world.createAsset("EnemyMissile");
  auto& m = missile.addComponent<MissileEnemy>();
  m.EOriginSpeed = 5;
  m.speed = 5;
  // A delay of 10 s keeps the turret to one shot while the template's speed is checked.
  auto& t = turret({.shotDelay = 10});
  t.bullet = &missile;
  frame();
  // 5 x 1.2. The missile component fills Emissile and EMissileSpeed, and the bullet fields stay
  // empty.
  EXPECT_FLOAT_EQ(m.speed, 6);
  EXPECT_FLOAT_EQ(t.EMissileSpeed, 5);
  EXPECT_EQ(t.Emissile.get(), &m);
  EXPECT_FALSE(t.Ebullet);
  EXPECT_FLOAT_EQ(t.EBulletSpeed, 0);
  frame();
  ASSERT_EQ(copies("EnemyMissile"), 1);
  EXPECT_FLOAT_EQ(world.find("EnemyMissile(Clone)")->getComponent<MissileEnemy>()->speed, 6);

  enemy({.shotTemplate = &missile});
  frame();
  // Four fifths of the factor: 5 x 1.2 x 0.8 = 4.8, written over the turret's 6 in the same
  // template.
  EXPECT_FLOAT_EQ(m.speed, 4.8f) << "an enemy ship started after it";
  auto& again = turret({.shotDelay = 10});
  again.bullet = &missile;
  gm->EBulletSpeed = 1.4f;
  frame();
  // 5 x 1.4. Starting from the 4.8 left in the template would give 6.72.
  EXPECT_FLOAT_EQ(m.speed, 7) << "from the base speed, not the last write";
}

TEST_F(TurretTest, ATemplateWithNeitherShotComponentKeepsItsSpeed) {
  gm->EBulletSpeed = 1.4f;
  Object& plain = world.createAsset("PlainShot");
  auto& t = turret({.shotDelay = 10});
  // Replaced before the first frame, so set-up never meets the usual bullet, and that template
  // keeps its 5 despite the factor of 1.4.
  t.bullet = &plain;
  frames(2);
  EXPECT_EQ(copies("PlainShot"), 1);
  EXPECT_FALSE(t.Ebullet);
  EXPECT_FALSE(t.Emissile);
  EXPECT_FLOAT_EQ(bulletTemplate->getComponent<Bullet>()->speed, 5);
}

// The turret follows the manager's aim target: the decoy while one is out, the plane again
// once it is gone; without a plane it only looks for one.
TEST_F(TurretTest, ItAimsAtTheDecoyWhileOneIsOutAndAtThePlaneAgainAfter) {
  plane->transform().setPosition({5, 5, 0});  // due right of the turret: -90
  Object& decoy = world.createObject("Decoy");
  decoy.transform().setPosition({0, 0, 0});  // straight below it: 180
  auto& t = turret({.canShot = false, .Guided = true});
  t.RotationSpeed = 600;  // the whole way each frame
  frame();
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 270, 0.01f);
  EXPECT_EQ(t.Target.get(), &plane->transform());

  // The turret compares against the manager's target in flight, not only at set-up: Target changes
  // within the next frame.
  gm->Playerobj_Target = &decoy;
  frame();
  EXPECT_EQ(t.Target.get(), &decoy.transform());
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 180, 0.01f);
  decoy.transform().setPosition({-5, 5, 0});  // the decoy moves: the aim follows it
  frame();
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 90, 0.01f);

  // The test hands the target back itself, and the turret follows without a new set-up.
  gm->Playerobj_Target = plane;
  frame();
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 270, 0.01f);
}

TEST_F(TurretTest, WithoutAPlaneItLooksEveryFrameAndTurnsOnlyOnceOneIsFound) {
  // The plane is looked up by its tag, so taking the tag away hides it although it is still active
  // and in place.
  plane->setTag("Untagged");
  plane->transform().setPosition({5, 5, 0});
  auto& t = turret({.canShot = false, .Guided = true});
  t.RotationSpeed = 600;
  frames(5);
  EXPECT_FALSE(t.PlayerObj);
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 0, 0.01f);
  plane->setTag("Player");
  frame();
  EXPECT_EQ(t.PlayerObj.get(), plane);
  EXPECT_EQ(t.Target.get(), &plane->transform());
  // Finding the plane takes up this frame's aiming, so even a speed that covers the whole way
  // leaves the angle at 0 until the next one.
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 0, 0.01f) << "found this frame, turns from the next";
  frame();
  EXPECT_NEAR(eulerAngles(t.transform().rotation()).z, 270, 0.01f);
}

}  // namespace
}  // namespace zv::test
