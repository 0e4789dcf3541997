#pragma once
// A simple pilot in the player's seat for the headless plays of "Play_01", and sub-stage
// 1-x opened with it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

namespace zv::test {

// Stands in for the player: flies under the lowest enemy it can hurt and keeps firing the
// plane's bullets while the gun may fire. By default it flies shielded, so a run reaches the
// boss whatever it meets on the way; told to ram, it stops firing and flies into the lowest
// enemy instead.
struct TestPilot : Behaviour {
  ZV_CLASS(TestPilot)
  Ref<GameMnger> GM;
  Ref<Object> shotTemplate;
  float cooldown = 0;
  int medalsAtGo = 0;     // medals it picks up once the gun first goes on
  bool ownShots = true;   // false leaves the shooting to the plane's own guns
  bool shielded = true;
  bool ram = false;
  // The power of each shot it fires; 0 leaves the template's.
  float power = 0;

  void onUpdate() override {
    if (!GM || !GM->Playerobj) return;
    if (GM->PM && shielded) GM->PM->Shield = true;
    if (GM->GunFire && GM->PM)
      for (; medalsAtGo > 0; --medalsAtGo) GM->PM->PowerUPGet();
    Transform& plane = GM->Playerobj->transform();
    const Enemy* target = nullptr;
    for (Object* o : world().findAllWithTag("Enemy")) {
      const Enemy* e = o->getComponent<Enemy>();
      if (!e || e->Edestroyed || e->Shield) continue;
      const glm::vec3 p = o->transform().position();
      if (p.y > 9.2f || p.y < -7 || std::abs(p.x) > 5.4f) continue;
      if (!target || p.y < target->transform().position().y) target = e;
    }
    glm::vec3 at = plane.position();
    if (ram && target) {
      plane.setPosition(target->transform().position());
      return;
    }
    at.y = -6.5f;
    if (target) {
      const float dx = target->transform().position().x - at.x;
      const float step = 9 * Time::deltaTime();
      at.x += std::clamp(dx, -step, step);
    }
    plane.setPosition(at);
    cooldown -= Time::deltaTime();
    if (ram || cooldown > 0 || !GM->GunFire || !shotTemplate || !ownShots) return;
    cooldown = 0.08f;
    for (float x : {-0.3f, 0.0f, 0.3f}) {
      Object& shot = instantiate(*shotTemplate, at + glm::vec3(x, 0.7f, 0), glm::quat(1, 0, 0, 0));
      if (power > 0)
        if (auto* b = shot.getComponent<Bullet>()) b->power = power;
    }
  }
};

// Opens "Play_01" in the current world, seeded, on a fresh save into which `choose` has
// written the choice keys, with the pilot at the controls; the pilot, or null without a
// play's manager.
template <class Choose>
TestPilot* openPlay(uint32_t seed, Choose choose) {
  Log::setQuiet(true);
  content::registerContent();
  PlayerPrefs::deleteAll();
  choose();
  Random::initState(seed);
  Time::setTimeScale(1);
  SceneManager::loadNow("Play_01");

  GameMnger* gm = world().findObjectOfType<GameMnger>();
  if (!gm) return nullptr;
  Object& pilotObj = world().createObject("TestPilot");
  auto& pilot = pilotObj.addComponent<TestPilot>();
  pilot.GM = gm;
  pilot.shotTemplate = Resources::load("Prefab/Bullet/PlayerBullet");
  return &pilot;
}

// Opens sub-stage `stage`-`subStage` on easy for the plane of that index (the saved
// "PlayerNum"), seeded, at the life base given, with the pilot at the controls; the play's
// manager, or null.
inline GameMnger* openStage(uint32_t seed, int stage, int subStage, float enemyHP, int planeIndex = 0,
                            int difficulty = 0) {
  TestPilot* pilot = openPlay(seed, [&] {
    EncryptedPlayerPrefs::SetInt("Level", stage);
    EncryptedPlayerPrefs::SetInt("SubLevel", subStage);
    EncryptedPlayerPrefs::SetInt("Difficult", difficulty);
    EncryptedPlayerPrefs::SetInt("infinityON", 0);
    EncryptedPlayerPrefs::SetInt("PlayerNum", planeIndex);
    EncryptedPlayerPrefs::SetFloat("EnemyHP", enemyHP);
    // A fourth sub-stage from a fresh save would open with the mission tutorial, which
    // holds the play until its pages are read: these runs play as a player past it.
    if (subStage == 4 && stage > 1) EncryptedPlayerPrefs::SetInt("missionTuto", 1);
  });
  if (!pilot) return nullptr;
  pilot->shotTemplate->getComponent<Bullet>()->power = 60;
  return pilot->GM.get();
}

// Sub-stage 1-`subStage` at the life base stage 1's runs have always used.
inline GameMnger* openStageOne(uint32_t seed, int subStage, int planeIndex = 0) {
  return openStage(seed, 1, subStage, 260, planeIndex);
}

}  // namespace zv::test
