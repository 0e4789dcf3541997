// Player missiles flying into enemies through the physics: the hit takes the missile's
// power and spends it, and a missile at the fastest speed the game gives still meets the
// smallest enemy wherever that enemy stands between two of its steps.
#include <cmath>

#include "EnemiesFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// The smallest enemy trigger of the game's enemies (the flyer's).
constexpr float kSmallestEnemy = 0.4f;

class PlayerMissileHitTest : public EnemiesTest {
 protected:
  PlayerMissileHitTest() {
    missile = &world.createAsset("PlayerMissile");
    missile->setLayer(kLayerMissilePlayer);
    missile->addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {0.2f, 0.5f}, .isTrigger = true});
    missile->addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    missile->addComponent<MissilePlayer>();
  }
  void step() { world.step(Time::fixedDeltaTime()); }

  Object* missile = nullptr;
};

}  // namespace

TEST_F(PlayerMissileHitTest, AMissileThatFliesIntoAnEnemyDealsItsPowerAndIsSpent) {
  Enemy& e = enemy({.at = {0, 3}});
  step();
  const float hp = e.hp;
  auto& m = *missile->getComponent<MissilePlayer>();
  m.MissilePower = 35;
  m.speed = -10;
  Ref<Object> copy = &world.instantiate(*missile, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  for (int i = 0; i < 60 && copy; ++i) step();
  EXPECT_FALSE(copy) << "spent on the enemy";
  EXPECT_FLOAT_EQ(e.hp, hp - 35);
  EXPECT_EQ(copies("MissileHitFx"), 1);
}

TEST_F(PlayerMissileHitTest, AtTheFastestSpeedAMissileNeverPassesAnEnemyWithoutAHit) {
  struct Row {
    const char* name;
    bool OneGuided;
    float speed;
    bool continuous;  // the sweep left on, as every missile has it
    bool everyPhaseHits;
  };
  // Aimed once, a missile flies at speed squared: 13 (plane 23's side missiles) gives 169 a
  // second, 3.4 units a step. An unguided one gains 0.2 x 13 a step: at the end of a 5 s
  // life, 250 steps, 650 a second, 13 units a step.
  const Row rows[] = {
      {"aimed once at -13", true, -13, true, true},
      {"unguided at the end of its life", true, -std::sqrt(650.0f), true, true},
      {"the same without the sweep", true, -std::sqrt(650.0f), false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int hits = 0, runs = 0;
    for (float phase = 0; phase < 13; phase += 0.5f)
      for (float side : {0.0f, 0.45f}) {
        Enemy& e = enemy({.at = {side, 20 + phase}});
        e.getComponent<CircleCollider2D>()->setRadius(kSmallestEnemy);
        e.transform().setPosition({side, 20 + phase, 0});
        auto& m = *missile->getComponent<MissilePlayer>();
        m.OneGuided = r.OneGuided;
        m.speed = r.speed;
        m.MissilePower = 1;
        step();
        const float hp = e.hp;
        Object& copy = world.instantiate(*missile, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        Ref<Object> alive = &copy;
        step();
        if (!r.continuous) copy.getComponent<Rigidbody2D>()->setContinuous(false);
        for (int i = 0; i < 30 && alive; ++i) step();
        hits += e.hp < hp ? 1 : 0;
        ++runs;
        world.destroy(e.gameObject());
        if (alive) world.destroy(*alive);
        step();
      }
    if (r.everyPhaseHits)
      EXPECT_EQ(hits, runs);
    else
      EXPECT_LT(hits, runs) << "stepped without the sweep, it jumps over some";
  }
}
