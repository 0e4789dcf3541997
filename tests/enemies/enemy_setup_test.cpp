// What an enemy takes from the play when it starts: life, fire rate, burst size, the
// shared shot template's speed, coins, score value, muzzles, aim and movement.
#include <cmath>

#include "EnemiesFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// One row pairs the manager's factors with what the enemy should hold after its start. In the hard
// row, life is 600 times 2.5, or 1500; the period is 2 times 0.8, or 1.6; the burst is 3 plus 1,
// or 4; and the shot speed is 5 times 1.4, or 7.
struct Factors {
  const char* what;
  float EHpPoint, AddHp;
  float shotDelay, SemiAutoShotTime, EBulletSpeed;
  int BulletShotNum;
  // expected
  float hp, period, pause;
  int burst;
  float shotSpeed;
};

// The scene's shooter: period 2 s, burst of 3, pause 2 s; its bullet's base speed is 5.
const Factors kFactors[] = {
    {"easy", 260, 1, 1.3f, 1.2f, 1.0f, 0, 260, 2.6f, 2.4f, 3, 5},
    {"normal", 400, 1, 1.0f, 1.0f, 1.2f, 1, 400, 2.0f, 2.0f, 4, 6},
    {"hard, a tough one", 600, 2.5f, 0.8f, 0.9f, 1.4f, 1, 1500, 1.6f, 1.8f, 4, 7},
    {"endless wave", 1000, 0.5f, 1.2f, 1.0f, 1.4f, 4, 500, 2.4f, 2.0f, 7, 7},
};

// Runs the tests below once for each row of factors.
class EnemySetupTest : public EnemiesTest, public ::testing::WithParamInterface<Factors> {};

TEST_P(EnemySetupTest, LifeFireAndShotSpeedComeFromTheFactorsOnce) {
  const Factors& f = GetParam();
  gm->EHpPoint = f.EHpPoint;
  gm->shotDelay = f.shotDelay;
  gm->SemiAutoShotTime = f.SemiAutoShotTime;
  gm->EBulletSpeed = f.EBulletSpeed;
  gm->BulletShotNum = f.BulletShotNum;
  Enemy& e = enemy({.AddHp = f.AddHp, .semiAuto = true, .shotDelay = 2, .BulletShotNum = 3});
  // Attached before the start, which is when the bar receives its maximum and its value.
  e.EnemyHPSlider = &world.createObject("Bar").addComponent<Slider>();
  frame();

  EXPECT_FLOAT_EQ(e.hp, f.hp);
  // The enemy keeps the plain factor here; only hp carries the product with AddHp.
  EXPECT_FLOAT_EQ(e.HpPoint, f.EHpPoint);
  EXPECT_FLOAT_EQ(e.EnemyHPSlider->maxValue(), f.hp);
  EXPECT_FLOAT_EQ(e.EnemyHPSlider->value(), f.hp);
  EXPECT_FLOAT_EQ(e.spaceship->shotDelay, f.period);
  EXPECT_FLOAT_EQ(e.SemiAutoShotTime, f.pause);
  EXPECT_EQ(e.spaceship->BulletShotNum, f.burst);
  // The enemy remembers the base speed, while the product goes to the shared template.
  EXPECT_FLOAT_EQ(e.EBulletSpeed, 5);
  EXPECT_FLOAT_EQ(bulletTemplate->getComponent<Bullet>()->speed, f.shotSpeed);

  // A later change of the factors reaches only enemies that start later.
  gm->EHpPoint *= 3;
  // The new factors are in force for three more frames; the enemy must not read them again.
  gm->shotDelay *= 3;
  frames(3);
  EXPECT_FLOAT_EQ(e.hp, f.hp);
  EXPECT_FLOAT_EQ(e.spaceship->shotDelay, f.period);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EnemySetupTest, ::testing::ValuesIn(kFactors),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           // Test names may hold only letters, digits and underscores, so "hard, a
                           // tough one" becomes "hard__a_tough_one". The cast to unsigned char
                           // matters because isalnum is undefined for negative values.
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace

TEST_F(EnemiesTest, TheSharedShotTemplateFliesAtTheSpeedTheLastStarterWrote) {
  Enemy& first = enemy();
  frame();
  Bullet& b = *bulletTemplate->getComponent<Bullet>();
  EXPECT_FLOAT_EQ(b.speed, 5);
  gm->EBulletSpeed = 1.2f;
  Enemy& second = enemy();
  frame();
  // Written from the base speed, not compounded on the last write.
  EXPECT_FLOAT_EQ(b.speed, 6);
  gm->EBulletSpeed = 1.2f;
  // A third starter under the same factor: compounding would give 7.2 instead of 6.
  enemy();
  frame();
  EXPECT_FLOAT_EQ(b.speed, 6);
  // Both shooters' shots are copies of the one template.
  EXPECT_EQ(first.bullet.get(), second.bullet.get());
  // The enemy points at the template's own component, so each start changes the speed of later
  // shots from enemies already in play.
  EXPECT_EQ(first.Ebullet.get(), &b);
}

TEST_F(EnemiesTest, AMissileTemplateGetsFourFifthsOfTheShotFactor) {
  Object& missile = world.createAsset("EnemyMissile");
  auto& m = missile.addComponent<MissileEnemy>();
  m.EOriginSpeed = 5;
  gm->EBulletSpeed = 1.2f;
  Enemy& e = enemy({.shotTemplate = &missile});
  frame();
  // 5 times 1.2 is 6, and four fifths of that is 4.8.
  EXPECT_FLOAT_EQ(m.speed, 4.8f);
  EXPECT_FLOAT_EQ(e.EMissileSpeed, 5);
  // The component on the template decides which handle is filled; a missile leaves the bullet's
  // empty.
  EXPECT_FALSE(e.Ebullet);
  EXPECT_EQ(e.Emissile.get(), &m);
}

TEST_F(EnemiesTest, CoinsAreOneMoreThanTheSceneSaysAndCappedAtFiveBelowABoss) {
  struct Case {
    int scene;
    bool boss;
    int dropped;
  };
  // The one is added before the cap: a scene value of 4 just reaches five, and 7 becomes 8 and is
  // cut to five unless the enemy is a boss.
  for (const Case c : {Case{7, false, 5}, Case{0, false, 1}, Case{4, false, 5}, Case{5, false, 5}, Case{3, false, 4},
                       Case{7, true, 8}, Case{0, true, 1}, Case{4, true, 5}}) {
    Enemy& e = enemy({.boss = c.boss, .CoinNumber = c.scene});
    frame();
    EXPECT_EQ(e.CoinNumber, c.dropped) << c.scene << (c.boss ? " boss" : "");
  }
}

TEST_F(EnemiesTest, TheComboOfTheStartFixesWhatTheEnemyPays) {
  gm->ComboScor = 3;
  Enemy& early = enemy();
  frame();
  EXPECT_EQ(early.ComboScor, 150);
  // The best possible score grows at each start by what that enemy will pay, 150 and then 50.
  // Deaths add nothing to it.
  EXPECT_EQ(gm->EnemyMaxScore, 150);

  gm->ComboScor = 1;  // the combo breaks before it dies
  Enemy& late = enemy();
  frame();
  EXPECT_EQ(late.ComboScor, 50);

  // Pays at the combo of 3 it started under, although the combo is now 1.
  early.EnemyDestroyEvent();
  EXPECT_EQ(gm->gamescore, 150);
  EXPECT_EQ(gm->EnemyMaxScore, 200);
}

TEST_F(EnemiesTest, TheHardEndlessScoreFactorDoublesTheBase) {
  gm->ScoreNember = 2;
  gm->ComboScor = 2;
  Enemy& e = enemy();
  frame();
  // The base of 50 is doubled first and the combo of 2 applied after, which gives the 200 below.
  EXPECT_EQ(e.ScoreNember, 100);
  EXPECT_EQ(e.ComboScor, 200);
}

TEST_F(EnemiesTest, ExtraMuzzlesCountOnlyWhileTheyFollowWithoutAGap) {
  Enemy& three = enemy({.muzzles = 3});
  Enemy& gap = enemy();
  // A second extra muzzle without a first: counting stops at the missing one, so the total stays
  // 0.
  Object& second = world.createObject("ShotPosition2");
  second.transform().setParent(&gap.transform(), false);
  frame();
  EXPECT_EQ(three.shotNum, 3);
  EXPECT_EQ(gap.shotNum, 0);
  EXPECT_TRUE(gap.shotPosition2);  // found, but not counted
}

TEST_F(EnemiesTest, ABossTakesTheBossBarAndThePlane) {
  Enemy& boss = enemy({.AddHp = 30, .boss = true});
  // Added before the start so that the boss can find it as its WeaponCol. The boss's life is 30
  // times 100, the 3000 on the shared bar.
  boss.gameObject().addComponent<PolygonCollider2D>(
      PolygonCollider2D::Def{.points = {{-1, -1}, {1, -1}, {0, 1}}, .isTrigger = true});
  frame();
  EXPECT_FLOAT_EQ(gm->UIBossSlider->maxValue(), 3000);
  EXPECT_FLOAT_EQ(gm->UIBossSlider->value(), 3000);
  EXPECT_TRUE(boss.WeaponCol);
  EXPECT_EQ(boss.PM.get(), pm);
}

TEST_F(EnemiesTest, OneGuidedTurnsItsUpAxisAtThePlaneOnceAndOnlyAboutZ) {
  plane->transform().setPosition({3, -4, 0});
  Enemy& e = enemy({.at = {0, 0}});
  e.OneGuided = true;
  // Starts upside down, so the result must be an absolute heading and not a turn added to the old
  // one. The plane at (3, -4) is 5 away, giving (0.6, -0.8).
  e.transform().setEulerAngles({0, 0, 180});
  frame();
  const glm::vec3 up = e.transform().up();
  EXPECT_NEAR(up.x, 0.6f, 1e-5f);
  EXPECT_NEAR(up.y, -0.8f, 1e-5f);
  EXPECT_NEAR(up.z, 0, 1e-6f);
  plane->transform().setPosition({-3, 4, 0});
  frames(5);
  EXPECT_NEAR(e.transform().up().x, 0.6f, 1e-5f);  // once
}

TEST_F(EnemiesTest, WithoutAPlaneTheAimIsSkipped) {
  // Emptied before the start, which must then leave the heading alone and both handles empty.
  gm->Playerobj_Target = {};
  Enemy& e = enemy();
  e.OneGuided = true;
  e.ItemDropcheck = true;
  frame();
  EXPECT_FALSE(e.Target);
  EXPECT_FALSE(e.PM);
  EXPECT_NEAR(e.transform().up().y, 1, 1e-6f);
}

TEST_F(EnemiesTest, TheShotComponentsDriftCarriesTheEnemyDownItsAxis) {
  Enemy& e = enemy({.speed = 3, .at = {0, 5}});
  frames(2);
  EXPECT_FLOAT_EQ(e.ERigid->velocity().y, -3);
  e.transform().setEulerAngles({0, 0, 90});  // turned: the drift follows the new heading
  frames(2);
  // After a quarter turn the up axis points to negative x, so its downward side is positive x.
  EXPECT_NEAR(e.ERigid->velocity().x, 3, 1e-5f);
  EXPECT_NEAR(e.ERigid->velocity().y, 0, 1e-5f);
}

TEST_F(EnemiesTest, AVerticalMoveWithBounceTakesSixTimesAsLong) {
  Enemy& e = enemy({.at = {0, 8}});
  e.Ymove = true;
  e.YBounce = true;
  e.YSpeed = 0.5f;
  e.YMeter = 2;
  frame();
  EXPECT_FLOAT_EQ(e.YSpeed, 3);
  // Half a second times six is three seconds. After two the enemy must still be on its way, and
  // the 62 frames that follow carry it just past the end.
  frames(60 * 2);
  EXPECT_GT(std::abs(e.transform().position().y - 2), 0.01f);
  frames(62);
  EXPECT_NEAR(e.transform().position().y, 2, 1e-4f);
}

TEST_F(EnemiesTest, TurnsAndSwaysStartWithTheirDelays) {
  Enemy& turner = enemy();
  turner.RotationOn = true;
  turner.RAngle = 0.25f;
  turner.RSpeed = 1;
  turner.RDelay = 0.5f;
  Enemy& sway = enemy({.at = {0, 0}});
  sway.XLoofmove = true;
  sway.XLoofMeter = 2;
  sway.XLoofSpeed = 1;
  frame();
  EXPECT_FLOAT_EQ(turner.RAngle, 90);  // full turns, stored as degrees
  // Delay and turn together take 1.5 s, or 90 frames, so the turn is over by now.
  frames(100);
  EXPECT_NEAR(turner.transform().eulerAngles().z, 90, 1e-3f);
  // The sway runs there and back without end.
  frames(20);
  EXPECT_GT(sway.transform().position().x, 0.f);
  float maxX = 0;
  // Four seconds cover the one-second legs in both directions, so the largest x seen is the far
  // end of the sway.
  for (int i = 0; i < 240; ++i) {
    frame();
    maxX = std::max(maxX, sway.transform().position().x);
  }
  EXPECT_NEAR(maxX, 2, 0.01f);
}

TEST_F(EnemiesTest, WithoutAManagerAnEnemyStaysAsPlacedAndSaysWhy) {
  // The manager is found through this tag, so retagging the object hides it from the enemy's
  // start.
  world.findWithTag("Canvas")->setTag("Untagged");
  Enemy& e = enemy({.canShot = true});
  // A marker value: the start must give up before it writes the life, and also before it begins
  // the fire that canShot asks for.
  e.hp = 42;
  frame();
  EXPECT_FLOAT_EQ(e.hp, 42);
  EXPECT_TRUE(log.contains("no GameMnger"));
  EXPECT_EQ(copies("EnemyBullet"), 0);
}

TEST_F(EnemiesTest, AnEffectsVolumeOfZeroMutesTheEnemysSource) {
  // Read when the enemy starts, so both the volume and the source must be in place before the
  // frame.
  gm->SFXVol = 0;
  Enemy& e = enemy();
  auto& as = e.gameObject().addComponent<AudioSource>();
  frame();
  EXPECT_TRUE(as.mute());
}

TEST_F(EnemiesTest, OneGuidedTurnsAtTheDecoyWhileOneStandsInForThePlane) {
  plane->transform().setPosition({3, 4, 0});
  Object& decoy = world.createObject("Decoy");
  // Placed opposite the plane, so aiming at the wrong one would flip both signs of the heading.
  decoy.transform().setPosition({-3, -4, 0});
  gm->Playerobj_Target = &decoy;
  Enemy& e = enemy({.at = {0, 0}});
  e.OneGuided = true;
  frame();
  EXPECT_EQ(e.Playerobj.get(), &decoy);
  EXPECT_EQ(e.Target.get(), &decoy.transform());
  EXPECT_NEAR(e.transform().up().x, -0.6f, 1e-5f);
  EXPECT_NEAR(e.transform().up().y, -0.8f, 1e-5f);
}
