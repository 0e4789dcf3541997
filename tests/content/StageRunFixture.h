#pragma once
// Sub-stage 1-x opened headless from "Play_01" with a simple pilot in the player's seat:
// it steers the plane under the lowest enemy it can hurt and fires while the gun may fire.
// It flies shielded, so a run reaches the boss whatever it meets on the way.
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
#include "engine/platform/PlayerPrefs.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

namespace zv::test {

// Stands in for the player: flies under the lowest enemy it can hurt and keeps firing.
// It flies shielded, so the run reaches the boss whatever it meets on the way.
struct TestPilot : Behaviour {
  ZV_CLASS(TestPilot)
  Ref<GameMnger> GM;
  Ref<Object> shotTemplate;
  float cooldown = 0;
  int medalsAtGo = 0;     // medals it picks up once the gun first goes on
  bool ownShots = true;   // false leaves the shooting to the plane's own guns

  void onUpdate() override {
    if (!GM || !GM->Playerobj) return;
    if (GM->PM) GM->PM->Shield = true;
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
    at.y = -6.5f;
    if (target) {
      const float dx = target->transform().position().x - at.x;
      const float step = 9 * Time::deltaTime();
      at.x += std::clamp(dx, -step, step);
    }
    plane.setPosition(at);
    cooldown -= Time::deltaTime();
    if (cooldown > 0 || !GM->GunFire || !shotTemplate || !ownShots) return;
    cooldown = 0.08f;
    for (float x : {-0.3f, 0.0f, 0.3f}) instantiate(*shotTemplate, at + glm::vec3(x, 0.7f, 0), glm::quat(1, 0, 0, 0));
  }
};

// Opens sub-stage 1-`subStage` for the plane of that index (the saved "PlayerNum") in the
// current world, seeded, with the pilot at the controls; the play's manager, or null.
inline GameMnger* openStageOne(uint32_t seed, int subStage, int planeIndex = 0) {
  Log::setQuiet(true);
  static bool registered = false;
  if (!registered) {
    content::registerContent();
    registered = true;
  }
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::SetInt("Level", 1);
  EncryptedPlayerPrefs::SetInt("SubLevel", subStage);
  EncryptedPlayerPrefs::SetInt("Difficult", 0);
  EncryptedPlayerPrefs::SetInt("infinityON", 0);
  EncryptedPlayerPrefs::SetInt("PlayerNum", planeIndex);
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 260);
  Random::initState(seed);
  Time::setTimeScale(1);
  SceneManager::loadNow("Play_01");

  GameMnger* gm = world().findObjectOfType<GameMnger>();
  if (!gm) return nullptr;
  Object& pilotObj = world().createObject("TestPilot");
  auto& pilot = pilotObj.addComponent<TestPilot>();
  pilot.GM = gm;
  pilot.shotTemplate = Resources::load("Prefab/Bullet/PlayerBullet");
  pilot.shotTemplate->getComponent<Bullet>()->power = 60;
  return gm;
}

}  // namespace zv::test
