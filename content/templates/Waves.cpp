// The wave templates under "Prefab/": the fallback stage "Prefab/WaveStage1000", which
// every stage without a template of its own plays, and the ground block.
#include "content/Content.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySetActive.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "play/BlockLoop.h"
#include "play/Difficulty.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {
// One enemy flying straight down the field on its shot component's move; it holds its
// fire until the enemies' own guns are in the templates.
void enemy(ObjectBuilder group, int i, float x, float y) {
  auto e = group.child("Enemy_A" + std::to_string(i)).tag("Enemy").layer("Enemy").at(x, y);
  e.add<SpriteRenderer>({.sprite = "enemy_a", .sortingOrder = 5});
  e.add<CircleCollider2D>({.radius = 0.45f, .isTrigger = true});
  e.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  auto& ship = e.add<Spaceship>();
  ship.speed = kWaveEnemySpeed;
  ship.shotDelay = 1;
  auto& en = e.add<Enemy>();
  en.AddHp = 1;
  en.ScoreNember = 50;
  e.child("ShotPosition").at(0, -0.5f);
}

// The ground block: a long strip with cross stripes, so its scrolling shows.
void groundBlock(ObjectBuilder& root) {
  root.add<SpriteRenderer>({.sprite = "ground_block", .sortingOrder = -100});
  for (int i = 0; i < 5; ++i)
    root.child("Stripe" + std::to_string(i))
        .at(0, -19.0f + 9.5f * static_cast<float>(i), 0)
        .add<SpriteRenderer>({.sprite = "ground_stripe", .sortingOrder = -99});
}

// The stage's ground with its lighting preset: the fallback stage looks like stage 1-1.
void ground(ObjectBuilder parent) {
  auto g = parent.child("Ground");
  auto& loop = g.add<Block_Loop>();
  loop.Block = Resources::load("Prefab/GroundBlock");
  auto a = g.child("Block_A").at(0, 0, 23);
  groundBlock(a);
  auto b = g.child("Block_B").at(0, 47.5f, 23);
  groundBlock(b);
  loop.A_Zone = &a.object();
  loop.B_Zone = &b.object();
  loop.Stage11 = true;
}
}  // namespace

void registerWaveTemplates() {
  Resources::define(kFallbackWaveTemplate, [](ObjectBuilder& root) {
    root.tag("WaveStage");
    root.add<BossControl>();  // no boss: the stage clears once the wave is gone
    auto group = root.child("EnemyGroup1");
    auto& g = group.add<EnemySetActive>();
    g.StartTime = kWaveStartTime;
    g.EnemiesGroup = kWaveEnemies;
    for (int i = 0; i < kWaveEnemies; ++i) enemy(group, i, -3.2f + 1.6f * static_cast<float>(i), 10.5f + (i % 2));
    ground(root);
  });

  Resources::define("Prefab/GroundBlock", groundBlock);
}

}  // namespace zv::content
