// The shot component's services: burst counter, straight move, removal of all shots,
// effects, and templates written in place.
#include "WeaponsFixture.h"
#include "content/Content.h"
#include "engine/Scene.h"

using namespace zv;
using namespace zv::test;

namespace {

// Stands where the enemy sits: after the shot component in the start order, starting the
// straight move from its own start hook.
struct MoveStarter : Behaviour {
  ZV_CLASS(MoveStarter)
  static constexpr int executionOrder = -100;
  // The object must carry a Spaceship too, since the pointer is used without a check.
  void onStart() override { getComponent<Spaceship>()->EmoveStart(); }
};

class SpaceshipTest : public WeaponsTest {};

}  // namespace

TEST_F(SpaceshipTest, TheBurstCounterRunsFromOneToTheBurstSizeAndStartsOver) {
  struct Case {
    int BulletShotNum;
    std::vector<int> counts;
  };
  // A burst size below one acts like one: the counter reads 1 after every call. With 3 it goes 1,
  // 2, 3 and then back to 1.
  const Case cases[] = {{3, {1, 2, 3, 1, 2, 3}}, {0, {1, 1, 1}}, {1, {1, 1}}, {-2, {1, 1}}};
  for (const Case& c : cases) {
    // The same ship serves all the cases, so the counter must be set back or a case would begin
    // where the last one ended.
    ship->BulletNumber = 0;
    ship->BulletShotNum = c.BulletShotNum;
    std::vector<int> got;
    for (size_t i = 0; i < c.counts.size(); ++i) {
      ship->BulletCount();
      got.push_back(ship->BulletNumber);
    }
    EXPECT_EQ(got, c.counts) << "BulletShotNum " << c.BulletShotNum;
  }
}

TEST_F(SpaceshipTest, TheStraightMoveFollowsTheCurrentDownDirectionEveryFrame) {
  Object& enemy = world.createObject("Enemy");
  enemy.addComponent<MoveStarter>();  // attached first, started second
  enemy.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
  auto& ss = enemy.addComponent<Spaceship>();
  ss.speed = 2;
  enemy.transform().setRotation(turned(90));  // up is -x, so it moves along +x
  frame();
  ASSERT_TRUE(ss.ERigid);
  glm::vec2 v = ss.ERigid->velocity();
  EXPECT_NEAR(v.x, 2, 1e-5f);
  EXPECT_NEAR(v.y, 0, 1e-5f);
  // Half a turn makes the object's down point up the screen. The velocity must change with no
  // second call to EmoveStart, which shows that the routine reads the direction again each frame.
  enemy.transform().setRotation(turned(180));
  frame();
  v = ss.ERigid->velocity();
  EXPECT_NEAR(v.x, 0, 1e-5f);
  EXPECT_NEAR(v.y, 2, 1e-5f);
  // Once the body is gone the move ends quietly.
  world.destroy(*ss.ERigid.get());
  // The routine is still running when the body goes, so these frames take it through the point
  // where ERigid is empty.
  frames(3);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(SpaceshipTest, WithoutARigidBodyTheStraightMoveEndsAtOnce) {
  Object& enemy = world.createObject("Enemy");
  enemy.addComponent<MoveStarter>();
  auto& ss = enemy.addComponent<Spaceship>();
  ss.speed = 2;
  frame();
  EXPECT_FALSE(ss.ERigid);
  // A body added later is never driven: the routine is over.
  auto& rb = enemy.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
  // Set by hand, so that a routine still waiting for a body would find one and drive it at speed 2
  // in the next frames.
  ss.ERigid = &rb;
  frames(2);
  EXPECT_EQ(rb.velocity(), glm::vec2(0, 0));
  // Each component is multiplied by the speed and the direction is not normalised: (1, 1) at speed
  // 2 gives (2, 2).
  ss.Move(1, 1);
  EXPECT_EQ(rb.velocity(), glm::vec2(2, 2)) << "Move itself drives the body it is given";
}

TEST_F(SpaceshipTest, BulletdelRemovesEveryShotTaggedBulletWhoeverFiredIt) {
  Object& enemyShot = world.createObject("EnemyShot");
  enemyShot.setTag("Bullet");
  // The two shots share the tag but sit on different layers, so removal by layer would leave one
  // behind. The missile differs by its tag and must stay.
  enemyShot.setLayer(kLayerBulletEnemy);
  Object& playerShot = world.createObject("PlayerShot");
  playerShot.setTag("Bullet");
  playerShot.setLayer(kLayerBulletPlayer);
  Object& missile = world.createObject("Missile");
  missile.setTag("Missile");
  // A Ref turns empty when its object is destroyed, so it can be tested after the removal, where a
  // plain pointer would dangle.
  Ref<Object> a = &enemyShot, b = &playerShot, m = &missile;
  ship->bulletdel();
  frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(m);
}

TEST_F(SpaceshipTest, EffectsStandWhereTheObjectWasAndOutliveIt) {
  ship->explosion = &makeTemplate("Boom", false);
  ship->hiteffect = &makeTemplate("Spark", false);
  ship->Mhiteffect = &makeTemplate("MSpark", false);
  // The depth of 0.5 and the turn of 45 degrees are not defaults, so an effect placed without them
  // would be noticed.
  shooter->transform().setPosition({2, 3, 0.5f});
  shooter->transform().setRotation(turned(45));
  ship->HitEffect();
  ship->MHitEffect();
  ship->Explosion();
  world.destroy(*shooter);
  frame();
  ASSERT_EQ(placed().size(), 3u);
  // In the order of the calls above, since the placements are recorded as they happen.
  const char* names[] = {"Spark(Clone)", "MSpark(Clone)", "Boom(Clone)"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(placed()[i].name, names[i]);
    EXPECT_EQ(placed()[i].position, glm::vec3(2, 3, 0.5f));
    EXPECT_NEAR(placed()[i].degrees, 45, 1e-4f);
    EXPECT_TRUE(world.find(names[i])) << "outlives the object";
  }
}

TEST_F(SpaceshipTest, TheSwitchesAndTheMethodsByNameAreThere) {
  ship->Attack();
  EXPECT_TRUE(ship->canShot);
  // These methods are looked up by their text, so a renamed one would still compile and be missed
  // only at run time. The match is exact: "BossExplosion" and "bossExplosion" are two entries.
  for (const char* m : {"Explosion", "HitEffect", "MHitEffect", "BossExplosion", "BulletCount", "bulletdel",
                        "EmoveStart", "EMove", "Attack", "EnemiesCheck", "bossExplosion"})
    EXPECT_NE(Spaceship::methodTable().find(m), nullptr) << m;
  // The names come from the sequence definitions themselves, so a definition whose name has no
  // entry in the table fails here.
  for (const BombSequenceDef* s : {&kBombExplosionSeq, &kP3BombExplosionSeq, &kP4BombExplosionSeq,
                                   &kP5BombExplosionSeq, &kP6BombExplosionSeq, &kP7BombShotSeq, &kP9BombShotSeq,
                                   &kP11BombExplosionSeq, &kP19BombShotSeq, &kP25BombExplosionSeq,
                                   &kP26BombExplosionSeq})
    EXPECT_NE(Spaceship::methodTable().find(s->name), nullptr) << s->name;
}

// Power and speed are written into the template's own Bullet: every later copy carries
// them, copies already made keep theirs.
TEST_F(SpaceshipTest, WhatIsWrittenIntoALoadedTemplateIsCarriedByEveryLaterCopy) {
  // The shot templates must be registered before Resources::load can find them by path.
  content::registerShotTemplates();
  Ref<Object> tmpl = Resources::load("Prefab/Bullet/PlayerBullet");
  ASSERT_TRUE(tmpl);
  ship->bullet = tmpl;
  ship->bullet2 = Resources::load("Prefab/Bullet/PlayerPowerBullet");
  Object& muzzle = world.createObject("ShotPosition");
  tmpl->getComponent<Bullet>()->power = 77;
  tmpl->getComponent<Bullet>()->speed = 3;
  ship->FirePattern(ShotPattern::P3PowerShot3, muzzle.transform());  // bullet2, bullet, bullet
  frame();
  std::vector<Bullet*> first = world.findObjectsOfType<Bullet>();
  // The loaded templates are not among the objects found, only the three copies, and these come in
  // the order they were fired: bullet2 first.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->power, 15) << "bullet2 is a template of its own";
  for (int i : {1, 2}) {
    EXPECT_EQ(first[i]->power, 77);
    // The three-way shot may send its copies in different directions, so the length of the
    // velocity is compared with the speed, not its components.
    EXPECT_NEAR(glm::length(first[i]->getComponent<Rigidbody2D>()->velocity()), 3, 1e-5f);
  }
  EXPECT_EQ(Resources::load("Prefab/Bullet/PlayerBullet").get(), tmpl.get()) << "one template per path";
  tmpl->getComponent<Bullet>()->power = 88;
  // This pattern adds a single shot, which comes last in the list, at index 3.
  ship->FirePattern(ShotPattern::P3Shot, muzzle.transform());
  frame();
  std::vector<Bullet*> all = world.findObjectsOfType<Bullet>();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1]->power, 77) << "a copy already made keeps its value";
  EXPECT_EQ(all[3]->power, 88);
  // The shots are not children of the muzzle, so moving or destroying it later does not carry them
  // along.
  for (Bullet* b : all) EXPECT_EQ(b->transform().parent(), nullptr);
}
