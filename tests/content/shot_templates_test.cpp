// The shot and effect templates: layers, colliders, bodies, sprites and the references
// their components need.
#include "content/Content.h"
#include "content/templates/SideWeapons.h"
#include "engine/PhysicsFixture.h"
#include "engine/Scene.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "weapons/Bullet.h"

using namespace zv;
using namespace zv::test;

namespace {

// Registering in the constructor puts the templates in Resources before a test body runs, so each
// test here can load them by path.
class ShotTemplatesTest : public PhysicsTest {
 protected:
  ShotTemplatesTest() { content::registerShotTemplates(); }

  // Copies out the registered paths that start with the prefix. A prefix that matches nothing
  // gives an empty list, not a failure, so the tests check a minimum count themselves.
  static std::vector<std::string> pathsUnder(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& p : Resources::paths())
      if (p.starts_with(prefix)) out.push_back(p);
    return out;
  }
};

// The plain drone layer is not among these; the caller accepts kLayerDron separately.
bool isPlayerShotLayer(int l) { return l == kLayerBulletPlayer || l == kLayerPassBulletPlayer || l == kLayerBulletDron; }

}  // namespace

// Walks the folder instead of a fixed list, so a newly registered shot is held to the same rules
// without a change here.
TEST_F(ShotTemplatesTest, EveryShotIsATriggerWithABodyASpriteAndABulletOnItsLayer) {
  const auto paths = pathsUnder("Prefab/Bullet/");
  // Without this floor an empty folder would pass, as the loop would check nothing.
  ASSERT_GE(paths.size(), 15u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    const int layer = t->layer();
    EXPECT_NE(layer, kLayerEnemy);
    EXPECT_NE(layer, kLayerEnemyPart);
    auto* col = t->getComponent<Collider2D>();
    ASSERT_NE(col, nullptr);
    EXPECT_TRUE(col->isTrigger());
    // The erase area shares the folder but is no shot: it needs its trigger collider, the zone
    // layer and DestroyBullet, and skips the body, Bullet and sprite checks below.
    if (path == "Prefab/Bullet/ShotEraseArea") {
      EXPECT_EQ(layer, kLayerZone);
      EXPECT_NE(t->getComponent<DestroyBullet>(), nullptr);
      continue;
    }
    EXPECT_NE(t->getComponent<Rigidbody2D>(), nullptr);
    auto* b = t->getComponent<Bullet>();
    ASSERT_NE(b, nullptr) << "every shot carries a Bullet";
    auto* sr = t->getComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_TRUE(Sprites::exists(sr->sprite())) << sr->sprite();
    if (layer == kLayerBulletEnemy) {
      EXPECT_EQ(t->tag(), "Bullet") << "the boss's death and the bomb find enemy shots by tag";
      EXPECT_GT(b->EOriginSpeed, 0) << "the enemy scales its shot's speed from it";
    } else {
      // The tag rule holds both ways: a player's shot tagged "Bullet" would be found by the same
      // search as the enemy's.
      EXPECT_NE(t->tag(), "Bullet");
      EXPECT_TRUE(isPlayerShotLayer(layer) || layer == kLayerDron) << layer;
    }
  }
}

TEST_F(ShotTemplatesTest, TheCompanionsHaveWhatTheyNeed) {
  auto load = [](const char* p) { return Resources::load(p); };
  auto* orbit = load("Prefab/Bullet/OrbitBullet")->getComponent<Bullet_RotationAround>();
  ASSERT_NE(orbit, nullptr);
  EXPECT_TRUE(orbit->obj_DestroyEff);
  auto* cancel = load("Prefab/Bullet/CancelBullet")->getComponent<Bullet_HitBullet>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(cancel->BulletHitEff);
  auto* bounce = load("Prefab/Bullet/BounceBullet")->getComponent<Bullet_Bounce>();
  ASSERT_NE(bounce, nullptr);
  EXPECT_TRUE(Sprites::exists(bounce->BounceSprite));
  auto* trail = load("Prefab/Bullet/TrailBullet")->getComponent<Bullet_TrailRenderDestroy>();
  ASSERT_NE(trail, nullptr);
  ASSERT_TRUE(trail->trail);
  // Compares addresses, so it relies on a second load of the path giving the same template object,
  // not a fresh copy.
  EXPECT_EQ(trail->trail->transform().parent(), &load("Prefab/Bullet/TrailBullet")->transform());
  auto* sparks = load("Prefab/Bullet/ParticleBullet")->getComponent<Bullet_ParticleDestroy>();
  ASSERT_NE(sparks, nullptr);
  ASSERT_TRUE(sparks->ParticleObj);
  EXPECT_NE(sparks->ParticleObj->getComponent<ParticleSystem>(), nullptr);
  EXPECT_NE(load("Prefab/Bullet/EnemySlowBullet")->getComponent<Bullet_DownSpeed>(), nullptr);
}

TEST_F(ShotTemplatesTest, CopiesFlyAtTheirSpeedAndEffectsRemoveThemselves) {
  std::vector<std::pair<Ref<Object>, float>> shots;
  for (const std::string& path : pathsUnder("Prefab/Bullet/")) {
    // Skipped because the Bullet read below would be a null pointer on a template that has none.
    if (path == "Prefab/Bullet/ShotEraseArea") continue;
    Ref<Object> t = Resources::load(path);
    // The turn of 30 degrees shows that heading does not change speed: a shot of speed 10 may
    // split into 5 and 8.66 along the axes, yet its length stays 10.
    Object& copy = world.instantiate(*t, {0, 0, 0}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    shots.emplace_back(&copy, t->getComponent<Bullet>()->speed);
  }
  // The velocity is read only after one frame, which gives the copies' components their chance to
  // set it.
  frame();
  for (auto& [s, speed] : shots) {
    SCOPED_TRACE(s->name());
    EXPECT_NEAR(glm::length(s->getComponent<Rigidbody2D>()->velocity()), speed, 1e-4f);
  }
  // Held as Ref, which tests false once its object is destroyed; the last loop depends on that.
  std::vector<Ref<Object>> effects;
  for (const std::string& path : pathsUnder("Prefab/Effect/")) {
    // The side laser's beam sits under the same folder once the whole content is
    // registered (an earlier test may have): a weapon, not a particle effect.
    if (path == content::kLaserBeamPath) continue;
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    auto* ps = t->getComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr) << path;
    // This setting is what removes the copy at the end; with another stop action the final check
    // would find it still there.
    EXPECT_EQ(ps->stopAction(), StopAction::Destroy) << path;
    // Particles draw as dots; an effect that also shows a sprite must name a known one.
    if (auto* sprite = t->getComponent<SpriteRenderer>()) {
      EXPECT_TRUE(Sprites::exists(sprite->sprite())) << path;
    }
    effects.emplace_back(&world.instantiate(*t, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
  }
  ASSERT_GE(effects.size(), 7u);
  // An effect whose particles outlast these 180 frames fails below, so a longer one needs a larger
  // count.
  frames(180);
  for (auto& e : effects) EXPECT_FALSE(e) << "an effect goes once its particles are over";
}
