// How enemies take damage: contacts by layer against the shield, the hit effects and the
// flash, beams, the bomb, and a piercing shot that crosses two enemies.
#include "EnemiesFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// A row varies only the layer and the shield; the power stays 30, so an unshielded hit by a
// player-side layer leaves 70 of 100. The outcomes are listed separately because they don't go
// together: a shielded missile does no damage yet is still gone afterwards.
struct LayerCase {
  const char* name;
  int layer;
  bool shield;
  // expected
  float hpAfter;
  bool shotGone;
  // True expects one gain of gm->SpNum, false expects the gauge to stay at 0.
  bool gauge;
  const char* effect;  // the template whose copy shows the hit, or null
};

// Power 30 against an enemy of 100.
const LayerCase kLayerCases[] = {
    {"PlayerBullet", kLayerBulletPlayer, false, 70, true, true, "HitFx"},
    {"PlayerBulletShielded", kLayerBulletPlayer, true, 100, false, false, nullptr},
    {"PassBullet", kLayerPassBulletPlayer, false, 70, false, true, "MissileHitFx"},
    {"PassBulletShielded", kLayerPassBulletPlayer, true, 100, false, false, nullptr},
    {"Missile", kLayerMissilePlayer, false, 70, true, false, "MissileHitFx"},
    {"MissileShielded", kLayerMissilePlayer, true, 100, true, false, nullptr},
    {"DronBullet", kLayerBulletDron, false, 70, true, false, "HitFx"},
    {"DronBulletShielded", kLayerBulletDron, true, 100, false, false, nullptr},
    {"EnemyBullet", kLayerBulletEnemy, false, 100, false, false, nullptr},
    {"Zone", kLayerZone, false, 100, false, false, nullptr},
};

class LayerDamageTest : public EnemiesTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerDamageTest, TheLayerAndTheShieldDecideTheHit) {
  const LayerCase& c = GetParam();
  gm->PowUpSlider = &world.createObject("Gauge").addComponent<Slider>(Slider::Def{.maxValue = 100});
  Enemy& e = enemy({.shield = c.shield});
  frame();
  Object& s = shot(c.layer, 30);
  // The Ref tests false once the shot has been destroyed, so its fate can be checked without
  // touching s again.
  Ref<Object> alive = &s;
  hit(e, s);
  frame();
  EXPECT_FLOAT_EQ(e.hp, c.hpAfter);
  EXPECT_EQ(!alive, c.shotGone);
  // The layer name is recorded on every contact, even when the shield holds or the layer does no
  // harm, as with Zone.
  EXPECT_EQ(e.layerName, Layers::name(c.layer));
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), c.gauge ? gm->SpNum : 0);
  // Both templates are counted in every row, so a wrong or additional effect fails too. The null
  // check comes first because std::string can't be built from a null pointer.
  for (const char* fx : {"HitFx", "MissileHitFx"})
    EXPECT_EQ(copies(fx), c.effect && std::string(c.effect) == fx ? 1 : 0) << fx;
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layers, LayerDamageTest, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(EnemiesTest, PlayerShotsChargeTheSpecialGaugeAndDroneShotsDoNot) {
  gm->PowUpSlider = &world.createObject("Gauge").addComponent<Slider>(Slider::Def{.maxValue = 100});
  gm->SpNum = 2;
  // A life of 10000 keeps the enemy alive through all the hits below.
  Enemy& e = enemy({.AddHp = 100});
  frame();
  for (int layer : {kLayerBulletPlayer, kLayerPassBulletPlayer}) hit(e, shot(layer, 1));
  // Two charging hits at 2 each make 4; the hits that follow must leave that number unchanged.
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), 4);
  hit(e, shot(kLayerBulletDron, 1));
  hit(e, shot(kLayerMissilePlayer, 1));
  e.OnDamage({0, 0, 0}, 60);
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), 4);
  // The four shots take 1 each, so a life below 9996 also proves that the beam call did damage.
  EXPECT_LT(e.hp, 10000 - 4);  // they all did their damage
}

TEST_F(EnemiesTest, TheBulletHitEffectRestsForATenthOfASecond) {
  Enemy& e = enemy();
  frame();
  hit(e, shot(kLayerBulletPlayer, 30));
  EXPECT_FLOAT_EQ(e.hp, 70);
  EXPECT_EQ(copies("HitFx"), 1);
  frames(3);  // 0.05 s
  // Only the effect rests: this hit still takes its 10, but the count of copies stays at 1.
  hit(e, shot(kLayerBulletPlayer, 10));
  EXPECT_FLOAT_EQ(e.hp, 60);
  EXPECT_EQ(copies("HitFx"), 1);
  frames(4);  // past 0.1 s since the first
  // Seven frames, about 0.117 s, have passed since the first hit, so the effect may show again.
  hit(e, shot(kLayerBulletPlayer, 10));
  EXPECT_EQ(copies("HitFx"), 2);
}

TEST_F(EnemiesTest, APiercingShotShowsItsEffectAtEveryHit) {
  Enemy& e = enemy();
  frame();
  Object& s = shot(kLayerPassBulletPlayer, 5);
  // The three hits come with no frame between them, so any rest time like the one HitFx has would
  // leave fewer than three copies.
  for (int i = 0; i < 3; ++i) hit(e, s);
  EXPECT_EQ(copies("MissileHitFx"), 3);  // the piercing effect is the missile-hit one unless plane 23 flies
}

TEST_F(EnemiesTest, Plane23ShowsTheShotComponentsEffectForPiercingHits) {
  gm->playerNum = 23;
  Enemy& e = enemy();
  frame();
  hit(e, shot(kLayerPassBulletPlayer, 5));
  EXPECT_EQ(copies("HitFx"), 1);
  // The other effect replaces the usual one and isn't added to it.
  EXPECT_EQ(copies("MissileHitFx"), 0);
}

TEST_F(EnemiesTest, AFlashTakesTheTextureOffForAFewFrames) {
  Enemy& e = enemy();
  e.HitColorOn = true;
  // The renderer has to be there before the first frame, in which the enemy picks up its texture.
  auto& rd = e.gameObject().addComponent<SpriteRenderer>();
  rd.material().mainTexture = {"enemy_skin"};
  frame();
  EXPECT_EQ(e.texture.name, "enemy_skin");  // taken from the renderer when the scene names none
  hit(e, shot(kLayerBulletPlayer, 10));
  // Checked with no frame in between: the texture goes off within the hit itself.
  EXPECT_FALSE(rd.material().mainTexture);
  frames(4);
  EXPECT_EQ(rd.material().mainTexture.name, "enemy_skin");
}

TEST_F(EnemiesTest, APiercingShotCrossesTwoEnemiesAndFliesOn) {
  Enemy& a = enemy({.at = {0, 2}});
  Enemy& b = enemy({.at = {0, 4}});
  frame();
  Object& s = shot(kLayerPassBulletPlayer, 25, {0, 0});
  s.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
  s.getComponent<Bullet>()->speed = 20;  // it flies up its own axis
  Ref<Object> alive = &s;
  // Here the contacts come from stepping the world, not from hit(). Half a second at 20 units a
  // second is a path of about 10, well past both enemies; each must lose 25 just once while the
  // shot passes through it.
  frames(30);
  EXPECT_FLOAT_EQ(a.hp, 75);
  EXPECT_FLOAT_EQ(b.hp, 75);
  EXPECT_TRUE(alive);
  EXPECT_GT(s.transform().position().y, 5.f);
}

TEST_F(EnemiesTest, ABulletIsSpentOnTheFirstEnemyItTouches) {
  Enemy& a = enemy({.at = {0, 2}});
  Enemy& b = enemy({.at = {0, 4}});
  frame();
  Object& s = shot(kLayerBulletPlayer, 25, {0, 0});
  s.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
  s.getComponent<Bullet>()->speed = 20;  // it flies up its own axis
  frames(30);
  EXPECT_FLOAT_EQ(a.hp, 75);
  // An unspent shot would have covered about 10 units and reached y = 4 as well, so full life here
  // shows that it stopped at the first enemy.
  EXPECT_FLOAT_EQ(b.hp, 100);
}

TEST_F(EnemiesTest, ABeamTakesItsRatePerSecondOfTheFrame) {
  Enemy& e = enemy();
  e.EnemyHPSlider = &world.createObject("Bar").addComponent<Slider>();
  Object& bar = world.createObject("BarObject");
  // The bar starts hidden, so finding it active at the end shows that damage turned it on.
  bar.setActive(false);
  e.EnemyHP = &bar;
  world.step(1 / 30.f);
  for (int i = 0; i < 3; ++i) {
    world.step(1 / 30.f);
    // Each call takes 60 * 1/30 = 2, so three calls lead from 100 to 94. The step is not the usual
    // 1/60 so that a loss fixed per call, or tied to 60 frames a second, would show up.
    e.OnDamage({0, 0, 0}, 60);
  }
  EXPECT_NEAR(e.hp, 94, 1e-4f);
  EXPECT_NEAR(e.EnemyHPSlider->value(), 94, 1e-4f);
  EXPECT_TRUE(bar.activeSelf());
}

TEST_F(EnemiesTest, AShieldedEnemyStillShowsItsBarUnderABeam) {
  Enemy& e = enemy({.shield = true});
  e.EnemyHPSlider = &world.createObject("Bar").addComponent<Slider>();
  Object& bar = world.createObject("BarObject");
  bar.setActive(false);
  e.EnemyHP = &bar;
  frame();
  // Without the shield this would take 600 / 60 = 10.
  e.OnDamage({0, 0, 0}, 600);
  EXPECT_FLOAT_EQ(e.hp, 100);
  EXPECT_TRUE(bar.activeSelf());
}

TEST_F(EnemiesTest, TheBombKillsAtExactlyItsPowerAndLeavesOneAbove) {
  Enemy& exact = enemy();
  // A life of about 101, so a bomb of 100 leaves 1.
  Enemy& above = enemy({.AddHp = 1.01f});
  frame();
  exact.BombPower = above.BombPower = 100;
  exact.BombCtrl();
  above.BombCtrl();
  EXPECT_TRUE(exact.Edestroyed);
  EXPECT_FALSE(above.Edestroyed);
  EXPECT_NEAR(above.hp, 1, 1e-4f);
  EXPECT_EQ(copies("HitFx"), 1);  // the survivor's hit effect
  // The killed enemy leaves an explosion and no hit effect, the survivor the reverse, hence one
  // copy of each.
  EXPECT_EQ(copies("Explosion"), 1);
}

TEST_F(EnemiesTest, AMissileHitsThroughItsMissilePower) {
  Enemy& e = enemy();
  frame();
  Object& m = shot(kLayerMissilePlayer, 45);
  Ref<Object> alive = &m;
  hit(e, m);
  frame();
  EXPECT_FLOAT_EQ(e.missilePower, 45);
  EXPECT_FLOAT_EQ(e.hp, 55);
  EXPECT_FALSE(alive);
  // A shot on the missile layer without a missile component does nothing.
  Object& bare = world.createObject("Bare");
  bare.setLayer(kLayerMissilePlayer);
  auto& col = bare.addComponent<CircleCollider2D>();
  // missilePower still holds 45 from the hit before, and this contact must not apply it a second
  // time.
  e.onTriggerEnter(col);
  EXPECT_FLOAT_EQ(e.hp, 55);
}

// ---------------------------------------------------------------- the boss bar

namespace {

enum class Path { Shot, Beam, Bomb };
// The loss is written out per row, not computed from the amount: a beam of 120 a second takes 2 in
// one frame, and one of 60000 takes exactly the whole 1000.
struct BarCase {
  const char* name;
  Path path;
  // Beam and bomb rows put 0 here, and take() doesn't read it for them.
  int layer;     // for shots
  float amount;  // a shot's power, a beam's rate per second, the bomb's power
  bool shield;
  // expected: what both bars lose
  float loss;
};

// A boss of 1000 under one hit of each kind; a beam at 60 frames a second.
const BarCase kBarCases[] = {
    {"PlayerBullet", Path::Shot, kLayerBulletPlayer, 30, false, 30},
    {"PassBullet", Path::Shot, kLayerPassBulletPlayer, 35, false, 35},
    {"Missile", Path::Shot, kLayerMissilePlayer, 45, false, 45},
    {"DronBullet", Path::Shot, kLayerBulletDron, 20, false, 20},
    {"Beam", Path::Beam, 0, 120, false, 2},
    {"Bomb", Path::Bomb, 0, 250, false, 250},
    {"ShotOnTheShield", Path::Shot, kLayerBulletPlayer, 30, true, 0},
    {"MissileOnTheShield", Path::Shot, kLayerMissilePlayer, 45, true, 0},
    {"BeamOnTheShield", Path::Beam, 0, 120, true, 0},
    {"BombOnTheShield", Path::Bomb, 0, 250, true, 0},
    {"EnemyBullet", Path::Shot, kLayerBulletEnemy, 30, false, 0},
    {"AKillingShot", Path::Shot, kLayerBulletPlayer, 1000, false, 1000},
    {"AKillingBeam", Path::Beam, 0, 60000, false, 1000},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BarCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BossBarTest : public EnemiesTest, public ::testing::WithParamInterface<BarCase> {
 protected:
  // A beam's loss depends on the length of the last frame, so a frame must have run before this is
  // called. The bomb takes no argument; its power has to be set on the enemy first.
  void take(Enemy& e, const BarCase& c) {
    switch (c.path) {
      case Path::Shot: hit(e, shot(c.layer, c.amount)); break;
      case Path::Beam: e.OnDamage({0, 0, 0}, c.amount); break;
      case Path::Bomb:
        e.BombPower = c.amount;
        e.BombCtrl();
        break;
    }
  }
};

TEST_P(BossBarTest, EveryDamagePathTakesItsLossFromTheBossBar) {
  const BarCase& c = GetParam();
  Enemy& boss = enemy({.AddHp = 10, .shield = c.shield, .boss = true});
  boss.EnemyHPSlider = &world.createObject("SmallBar").addComponent<Slider>();
  frame();
  // The bar must be full at 1000 first, or the losses below would mean nothing; the ASSERT ends
  // the row here if it isn't.
  ASSERT_FLOAT_EQ(gm->UIBossSlider->value(), 1000);
  take(boss, c);
  // No frame runs after the hit, so each path has to lower both bars within its own call. The
  // killing rows expect 0 on both.
  EXPECT_NEAR(gm->UIBossSlider->value(), 1000 - c.loss, 1e-3f);
  EXPECT_NEAR(boss.EnemyHPSlider->value(), 1000 - c.loss, 1e-3f);
  EXPECT_NEAR(boss.hp, 1000 - c.loss, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Paths, BossBarTest, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(EnemiesTest, TheBossBarFollowsTheLifeThroughHitsOfEveryKind) {
  Enemy& boss = enemy({.AddHp = 10, .boss = true});
  frame();
  hit(boss, shot(kLayerBulletPlayer, 30));
  hit(boss, shot(kLayerMissilePlayer, 45));
  hit(boss, shot(kLayerPassBulletPlayer, 25));
  hit(boss, shot(kLayerBulletDron, 10));
  for (int i = 0; i < 30; ++i) {
    frame();
    // Each call follows a frame of its own and takes 120 / 60 = 2.
    boss.OnDamage({0, 0, 0}, 120);  // half a second of a beam: 60
  }
  boss.BombPower = 200;
  boss.BombCtrl();
  // The losses add up to 370, which leaves 630. The tolerance is wider than for single hits
  // because thirty small float steps add up.
  EXPECT_NEAR(boss.hp, 1000 - 30 - 45 - 25 - 10 - 60 - 200, 1e-2f);
  EXPECT_NEAR(gm->UIBossSlider->value(), boss.hp, 1e-2f);
}

TEST_F(EnemiesTest, APartThatIsNoBossLeavesTheBossBarAlone) {
  // This boss is never hit; it is there to fill the shared bar to 1000.
  enemy({.AddHp = 10, .boss = true});
  Enemy& part = enemy({.AddHp = 2});
  frame();
  hit(part, shot(kLayerBulletPlayer, 30));
  hit(part, shot(kLayerMissilePlayer, 30));
  part.OnDamage({0, 0, 0}, 600);
  part.BombPower = 50;
  part.BombCtrl();
  // The part starts at 200 and loses 30 + 30 + 10 + 50 = 120, so about 80 is left: the hits
  // landed, and the boss bar still didn't move.
  EXPECT_LT(part.hp, 200 - 100);
  EXPECT_FLOAT_EQ(gm->UIBossSlider->value(), 1000);
}
