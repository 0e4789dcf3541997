#pragma once
// A play scene cut down to what enemies lean on: the game's layers, a main camera, the
// in-game manager on "Canvas" as plain data (its own start never runs), a plane whose
// controller is plain data too, and the coin, item, effect and floating-score templates.
// Enemies are built on demand with their shot component and shot template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "engine/EngineFixture.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv::test {

// What an enemy is made of in a test.
struct EnemySpec {
  float AddHp = 1;
  bool shield = false;
  bool boss = false;
  bool canShot = false;
  bool semiAuto = false;
  float shotDelay = 1;
  int BulletShotNum = 0;
  float ShotTime = 0;
  float speed = 0;
  int muzzles = 0;  // extra muzzles after "ShotPosition"
  int CoinNumber = 0;
  int CoinNumber2 = 0;
  int CoinNumber3 = 0;
  bool ItemDropcheck = false;
  glm::vec2 at{0, 0};
  Object* shotTemplate = nullptr;  // the fixture's bullet template when null
};

class EnemiesTest : public EngineTest {
 protected:
  EnemiesTest() {
    installGameCollisionMatrix();
    Time::setTimeScale(1);
    Random::initState(11);

    camera = &world.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>();
    camera->transform().setPosition({0, 0, -10});

    Object& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    gm = &canvas.addComponent<GameMnger>();
    gm->setEnabled(false);  // plain data: the play's own set-up is not under test here
    gm->GS = GameState::Play;
    gm->EHpPoint = 100;
    gm->ComboScor = 1;
    gm->ScoreNember = 1;

    plane = &world.createObject("Plane");
    plane->setTag("Player");
    plane->setLayer(kLayerPlayer);
    pm = &plane->addComponent<PlayerMove>();
    pm->setEnabled(false);
    pm->GM = gm;
    gm->Playerobj = plane;
    gm->Playerobj_Target = plane;
    gm->PM = pm;

    for (int i = 0; i < kCoinTemplates; ++i) gm->coins.emplace_back(&world.createAsset("Coin" + std::to_string(i)));
    for (int i = 0; i < kItemCount; ++i) gm->Items.emplace_back(&world.createAsset("Item" + std::to_string(i)));
    gm->MhitEffect = &world.createAsset("MissileHitFx");
    Object& score = world.createAsset("ScoreCanvas");
    Object& label = world.createObject("ScoreLabel");
    label.transform().setParent(&score.transform());
    gm->ScoreText = &label.addComponent<Text>();
    gm->Score_Canvas = &score;
    Object& bar = world.createObject("BossBar");
    gm->UIBossSlider = &bar.addComponent<Slider>();
    gm->UIBossHP = &bar;

    bulletTemplate = &world.createAsset("EnemyBullet");
    bulletTemplate->setTag("Bullet");
    auto& b = bulletTemplate->addComponent<Bullet>();
    b.EOriginSpeed = 5;
    b.speed = 5;
    explosion = &world.createAsset("Explosion");
    hitFx = &world.createAsset("HitFx");
  }
  ~EnemiesTest() override {
    Physics2D::resetLayerCollisions();
    Time::setTimeScale(1);
  }

  Enemy& enemy(const EnemySpec& s = {}) {
    Object& o = world.createObject("Enemy_" + std::to_string(made_++));
    o.setTag("Enemy");
    o.setLayer(kLayerEnemy);
    o.transform().setPosition({s.at.x, s.at.y, 0});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.5f, .isTrigger = true});
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    auto& ss = o.addComponent<Spaceship>();
    ss.bullet = s.shotTemplate ? s.shotTemplate : bulletTemplate;
    ss.explosion = explosion;
    ss.hiteffect = hitFx;
    ss.canShot = s.canShot;
    ss.shotDelay = s.shotDelay;
    ss.BulletShotNum = s.BulletShotNum;
    ss.speed = s.speed;
    Object& muzzle = world.createObject("ShotPosition");
    muzzle.transform().setParent(&o.transform(), false);
    for (int i = 1; i <= s.muzzles; ++i) {
      Object& m = world.createObject("ShotPosition" + std::to_string(i));
      m.transform().setParent(&o.transform(), false);
      m.transform().setLocalPosition({0.5f * static_cast<float>(i), 0, 0});
    }
    auto& e = o.addComponent<Enemy>();
    e.AddHp = s.AddHp;
    e.Shield = s.shield;
    e.Boss = s.boss;
    e.SemiAuto = s.semiAuto;
    e.ShotTime = s.ShotTime;
    e.CoinNumber = s.CoinNumber;
    e.CoinNumber2 = s.CoinNumber2;
    e.CoinNumber3 = s.CoinNumber3;
    e.ItemDropcheck = s.ItemDropcheck;
    return e;
  }

  // A player shot on a layer, with the power its component carries; it starts far from
  // everything, so only the contacts a test makes reach the enemies.
  Object& shot(int layer, float power, glm::vec2 at = {100, 100}) {
    Object& o = world.createObject("Shot_" + std::to_string(made_++));
    o.setLayer(layer);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.1f, .isTrigger = true});
    if (layer == kLayerMissilePlayer)
      o.addComponent<MissilePlayer>().MissilePower = power;
    else
      o.addComponent<Bullet>().power = power;
    return o;
  }

  void hit(Enemy& e, Object& by) { e.onTriggerEnter(*by.getComponent<Collider2D>()); }

  // Live copies of a template (named "<name>(Clone)"), not counting those being removed.
  int copies(const std::string& templateName) const {
    int n = 0;
    for (const auto& o : world.objects())
      if (o->name() == templateName + "(Clone)" && !o->isBeingDestroyed()) ++n;
    return n;
  }

  Object* camera = nullptr;
  GameMnger* gm = nullptr;
  Object* plane = nullptr;
  PlayerMove* pm = nullptr;
  Object* bulletTemplate = nullptr;
  Object* explosion = nullptr;
  Object* hitFx = nullptr;

 private:
  int made_ = 0;
};

}  // namespace zv::test
