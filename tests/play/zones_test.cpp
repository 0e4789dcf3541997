// The play field's zones and the camera's sideways follow.
#include "PlayFixture.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "play/Zones.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

using namespace zv;
using namespace zv::test;

namespace {
// Zone crossings are produced by real motion: a helper places a moving trigger body near an edge
// and the test runs frames until the physics reports the contact.
class ZonesTest : public PlayTest {
 protected:
  // Something on a layer, placed at a point and flying at a velocity.
  Object& flier(const char* name, const char* layer, glm::vec2 at, glm::vec2 velocity) {
    Object& o = world.createObject(name);
    o.setLayer(Layers::nameToLayer(layer));
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.3f, .isTrigger = true});
    // Kinematic, so no gravity or push alters the given velocity and the position after a number
    // of frames can be worked out.
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic, .velocity = velocity});
    return o;
  }
  // An enemy just inside the bottom of the field, on its way out.
  Enemy& escaping(float speed = 10) {
    Object& o = flier("Escaper", "Enemy", {0, -11.5f}, {0, -speed});
    o.setTag("Enemy");
    auto& e = o.addComponent<Enemy>();
    e.AddHp = 1;
    return e;
  }
};
}  // namespace

TEST_F(ZonesTest, AnEnemyFlyingIntoTheFieldLosesItsStartShield) {
  GameMnger& g = openPlay();
  untilPlay();
  // At 6 units a second it falls about 0.2 in the first 2 frames, to 10.3, and about 1.2 after all
  // 12, to 9.3; the shield has to go between those two points.
  Object& o = flier("Incoming", "Enemy", {0, 10.5f}, {0, -6});
  auto& e = o.addComponent<Enemy>();
  EXPECT_TRUE(e.Shield);
  frames(2);
  EXPECT_TRUE(e.Shield) << "still above the zone";
  frames(10);
  EXPECT_FALSE(e.Shield);
  // Anything else crossing the zone is left alone.
  Object& coin = flier("Coin", "Coin", {2, 10.5f}, {0, -6});
  // The coin carries the same component as the enemy above and makes the same 12-frame fall, so
  // the layer is what keeps its shield on.
  auto& notAnEnemy = coin.addComponent<Enemy>();
  frames(12);
  EXPECT_TRUE(notAnEnemy.Shield);
  (void)g;
}

TEST_F(ZonesTest, AnEscapingEnemyBreaksTheComboAndCountsAsMissed) {
  GameMnger& g = openPlay();
  untilPlay();
  // The running combo is above the best one, so the best must take the 20 before the combo is
  // zeroed.
  g.combo = 20;
  g.Bestcombo = 12;
  g.Text_Combo->setText("X2");
  Enemy& e = escaping();
  // The bar is no child of the enemy, so it does not go with its owner; it has to be destroyed in
  // its own right.
  Object& bar = world.createObject("EnemyHP");
  e.EnemyHP = &bar;
  // These references turn empty when their objects are destroyed; the plain `e` and `bar` must not
  // be used after that.
  Ref<Object> enemy = &e.gameObject(), barRef = &bar;
  const int before = g.EnemiesCount;
  ASSERT_GT(framesUntil([&] { return !enemy; }, 60), 0) << "destroyed as it leaves";
  EXPECT_FALSE(barRef);
  EXPECT_EQ(g.Bestcombo, 20);
  EXPECT_EQ(g.combo, 0);
  EXPECT_EQ(g.Text_Combo->text(), "");
  EXPECT_TRUE(g.EnemyMissing);
  EXPECT_EQ(g.EnemiesCount, before - 1);
  EXPECT_EQ(g.GS, GameState::Play) << "other enemies are still to come";
}

TEST_F(ZonesTest, TheLastEscapingEnemyOfAStageBringsTheBossOrTheClear) {
  for (bool endless : {false, true}) {
    log.clear();
    // Wiping comes first, so the endless pass inherits nothing from the stage pass and the two
    // keys below are in place when the play opens.
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("infinityON", endless ? 1 : 0);
    EncryptedPlayerPrefs::SetInt("Level", 14);  // no template of its own: the fallback stage
    GameMnger& g = reopen();
    untilPlay();
    // With the count forced to 1, this single escape brings it to 0, whatever the stage itself
    // still holds.
    g.EnemiesCount = 1;
    Ref<Object> enemy = &escaping().gameObject();
    ASSERT_GT(framesUntil([&] { return !enemy; }, 60), 0);
    EXPECT_EQ(g.EnemiesCount, 0);
    // The fallback stage has no boss: the stage clears 2 s later.
    EXPECT_EQ(log.contains("Invoke_stageClear"), !endless);
    EXPECT_EQ(g.GS, endless ? GameState::Play : GameState::End);
    EXPECT_EQ(g.BossKilled, !endless);
    if (!endless) {
      // 110 frames are about 1.83 s, still short of the 2 s wait; the next 15 bring it to about
      // 2.08 s, just past it.
      frames(110);
      EXPECT_EQ(g.GS, GameState::End);
      frames(15);
      EXPECT_EQ(g.GS, GameState::Gameover) << "the plane's stage clear, 2 s later";
      EXPECT_TRUE(g.PM->Shield);
    }
  }
}

TEST_F(ZonesTest, AnEnemyKilledOnTheEdgeIsNeitherCountedNorDestroyedByTheZone) {
  GameMnger& g = openPlay();
  untilPlay();
  Enemy& e = escaping();
  // Set before any frame runs, so the zone meets an enemy that already counts as killed.
  e.Edestroyed = true;
  Ref<Object> enemy = &e.gameObject();
  const int before = g.EnemiesCount;
  g.combo = 5;
  // Half a second at 10 units a second carries it about 5 units, to near -16.5, through the same
  // edge that destroys a live enemy.
  frames(30);
  EXPECT_TRUE(enemy) << "its own death removes it";
  EXPECT_EQ(g.EnemiesCount, before);
  EXPECT_EQ(g.combo, 5);
  EXPECT_FALSE(g.EnemyMissing);
}

TEST_F(ZonesTest, WhatLeavesTheFieldGoesAtOnceOrASecondLaterByItsLayer) {
  openPlay();
  untilPlay();
  struct Case {
    const char* layer;
    bool late;
  };
  // Every shared layer name but "Enemy", which has its own test.
  const Case cases[] = {{"Bullet(Player)", false}, {"PassBullet(Player)", true}, {"Missile(Enemy)", true},
                        {"Bullet(Enemy)", false},  {"Missile(Player)", false},   {"Coin", false},
                        {"Bullet(Dron)", false},   {"Coin2", false},             {"Coin3", false},
                        {"PowerUP", false},        {"SuperPowerUp", false},      {"Item_Coin", false}};
  // Each reference is paired with its case, so the layer can still be named in a failure after the
  // object is gone.
  std::vector<std::pair<Ref<Object>, const Case*>> fliers;
  for (const Case& c : cases) fliers.emplace_back(&flier(c.layer, c.layer, {0, 13.6f}, {0, 30}), &c);
  // Each is out by the third fixed step.
  frames(4);
  for (auto& [o, c] : fliers) EXPECT_EQ(static_cast<bool>(o), c->late) << c->layer;
  // This makes 60 frames since launch. The one-second delay runs from the exit, which came a
  // little after launch, so the late ones must still exist.
  frames(56);
  for (auto& [o, c] : fliers) {
    if (c->late) {
      EXPECT_TRUE(o) << c->layer << " lasts its second";
    }
  }
  // At 70 frames, about 1.17 s, even an exit on the fourth frame is more than a second old.
  frames(10);
  for (auto& [o, c] : fliers) EXPECT_FALSE(o) << c->layer;
}

TEST_F(ZonesTest, LeavingTheShootingZoneSilencesAnEnemysTurretsButNotABosss) {
  openPlay();
  untilPlay();
  for (bool boss : {false, true}) {
    Object& o = flier("Shooter", "Enemy", {0, -3.6f}, {0, 0});
    auto& ship = o.addComponent<Spaceship>();
    ship.canShot = true;
    // The body has no velocity of its own; this speed takes it about 1 unit in the 6 frames below,
    // from -3.6 to about -4.6, across the zone's edge.
    ship.speed = 10;  // straight down the field, the shot component's move
    auto& e = o.addComponent<Enemy>();
    e.Boss = boss;
    // The turret sits on a child object, so silencing the ship alone would not be enough.
    Object& gun = world.createObject("Turret", &o.transform());
    auto& t = gun.addComponent<EnemyTurret>();
    // All the firing modes start on, so each one that ends up off was switched off by leaving the
    // zone.
    t.canShot = t.Shot360 = t.SemiAuto = true;
    frames(6);
    EXPECT_EQ(ship.canShot, boss) << (boss ? "a boss shoots on" : "an enemy behind the plane stops");
    EXPECT_EQ(t.canShot, boss);
    EXPECT_EQ(t.Shot360, boss);
    EXPECT_EQ(t.SemiAuto, boss);
  }
}

TEST_F(ZonesTest, TheCameraFollowsThePlaneSidewaysByAFactor) {
  GameMnger& g = openPlay();
  untilPlay();
  auto* follow = world.findObjectOfType<CamerArea>();
  ASSERT_NE(follow, nullptr);
  EXPECT_FLOAT_EQ(follow->minPosX, -2);
  EXPECT_FLOAT_EQ(follow->maxPosX, 2);
  g.Playerobj->transform().setPosition({4, -3, 0});
  frame();
  Transform& cam = Camera::main()->transform();
  // With a HUD shift of 0 the factor is 0.3, which puts the camera at 1.2 for a plane at 4.
  EXPECT_NEAR(cam.position().x, 4 * (0.3f + 0.22f * g.ChangedUiPosX), 1e-4f);
  EXPECT_FLOAT_EQ(cam.position().y, 0) << "never vertically";
  EXPECT_FLOAT_EQ(cam.position().z, -10);

  // Before the screen's factor arrives (0.5 s in), the follow is 0.3; a wider HUD shift raises it.
  openPlay();
  // Looked up again because the play was opened anew; `follow` and `g` belong to the earlier
  // opening.
  auto* early = world.findObjectOfType<CamerArea>();
  frames(2);
  EXPECT_FLOAT_EQ(early->Speed.x, 0.3f);
  // Set before the half second is up, so the factor takes it in: 0.3 + 0.22 * 1 = 0.52. The 2
  // frames before and 29 after make 31, about 0.517 s.
  gm().ChangedUiPosX = 1;
  frames(29);
  EXPECT_FLOAT_EQ(early->Speed.x, 0.52f);
  EXPECT_FLOAT_EQ(early->Speed.z, 0);
}
