/*
 * Runs three skill drones that fire or draw fire for a limited time beside the plane. Each onStart
 * gathers its references, passes EndTime through specialLaserTime, starts its routines and
 * schedules EndMove, which leaves an effect behind and destroys the drone. Drones 15 and 21 turn
 * EndTime into a gun level that picks a row of their gun table, while drone 22 carries no gun and
 * lives for EndTime itself. Drones 21 and 22 share the special gauge with the plane through
 * GameMnger, so what they hold at the start has to be released in EndMove.
 */
#include "player/SkillDrones.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Controls.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "player/SkillKit.h"
#include "player/SkillObjects.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv {

using skill::copyAt;
using skill::show;

namespace {

Bullet* shotOf(const Ref<Object>& tmpl) { return tmpl ? tmpl->getComponent<Bullet>() : nullptr; }

// A child effect that outlives the drone: shown, then on its own in the scene.
void letGo(const Ref<Object>& effect) {
  if (Object* e = effect.get()) {
    e->setActive(true);
    // Detaching has to come before the drone is destroyed, because a child still attached would go
    // with it. The true keeps the effect where it stands in the world.
    e->transform().setParent(nullptr, true);
  }
}

}  // namespace

// The halved gain lasts only until the next WeaponPower call, which writes 0 while b_DuringSkill
// is set.
void holdSpecialGauge(GameMnger& gm) {
  gm.b_DuringSkill = true;
  gm.SpNum *= 0.5f;
}

// The old gain is not saved but worked out again, so a power level gained meanwhile counts. At
// level 1 on stage 1, outside InfinityMode and without a gauge perk, 3 is halved to 1.5 and comes
// back as 1 x 3. The flag must be cleared first, or WeaponPower would write 0.
void releaseSpecialGauge(GameMnger& gm) {
  gm.b_DuringSkill = false;
  if (PlayerMove* pm = gm.PM.get()) pm->WeaponPower();
}

// ---------------------------------------------------------------- plane 15

void PlayerDron_15::onStart() {
  GM = GameMnger::find();
  AS = getComponent<AudioSource>();
  ERigid = getComponent<Rigidbody2D>();
  // Here EndTime only decides the gun level; the drone's life is kLife, whatever the level.
  EndTime = specialLaserTime(GM.get(), EndTime);
  bullet = shotOf(SideWeapons);
  // Written on the template: every later copy carries it.
  if (Bullet* b = bullet.get(); b && GM && GM->PM) b->power = GM->PM->BulletPower * kPowerShare;
  switch (dronGunLevel(EndTime)) {
    case 2: startRoutine(&PlayerDron_15::SideWeaponFire2); break;
    case 3: startRoutine(&PlayerDron_15::SideWeaponFire3); break;
    default: startRoutine(&PlayerDron_15::SideWeaponFire); break;
  }
  startRoutine(&PlayerDron_15::FindEnemies);
  startRoutine(&PlayerDron_15::DronXMoving);
  callLater(&PlayerDron_15::EndMove, kLife);
}

Routine PlayerDron_15::SideWeaponFire() { return guns(1); }
Routine PlayerDron_15::SideWeaponFire2() { return guns(2); }
Routine PlayerDron_15::SideWeaponFire3() { return guns(3); }

Routine PlayerDron_15::guns(int level) {
  const DronGunLevel& g = kDron15Guns[static_cast<size_t>(level - 1)];
  for (size_t i = 0; i < 3; ++i)
    if (g.shown[i]) show(DronLevel[i], true);
  for (;;) {
    // The wait comes first, so the first volley leaves one ShotTime after the start. The sound
    // plays even when no template is set.
    co_await seconds(ShotTime);
    if (AudioSource* a = AS.get()) a->play();
    for (int k = 0; k < g.shots; ++k) {
      const int m = g.muzzles[static_cast<size_t>(k)];
      // A negative muzzle index stands for the drone itself. Shots take the drone's turn in either
      // case, not the gun's.
      const Object* gun = m >= 0 ? DronLevel[static_cast<size_t>(m)].get() : &gameObject();
      if (gun && SideWeapons) instantiate(*SideWeapons, gun->transform().position(), transform().rotation());
    }
    co_await nextFrame();
  }
}

// Picks one random enemy and stays with it until it is gone, then rests and picks again. The box
// is tested only at the pick, so a target that later leaves it is still followed.
Routine PlayerDron_15::FindEnemies() {
  for (;;) {
    EnemiesOBJ.clear();
    for (Object* o : world().findAllWithTag("Enemy")) EnemiesOBJ.emplace_back(o);
    if (EnemiesOBJ.empty()) {
      co_await seconds(kSearchRest);
      co_await nextFrame();
      continue;
    }
    EnemyOBJ = EnemiesOBJ[static_cast<size_t>(Random::range(0, static_cast<int>(EnemiesOBJ.size())))];
    Target = &EnemyOBJ->transform();
    const glm::vec3 at = Target->position();
    if (at.x >= kBoxX || at.x <= -kBoxX || at.y >= kBoxY || at.y <= -kBoxY) {
      // Outside the field's box: not worth the chase.
      EnemyOBJ = {};
      co_await nextFrame();
      co_await seconds(kSearchRest);
      co_await nextFrame();
      continue;
    }
    while (EnemyOBJ && Target) {
      const glm::vec3 goal = Target->position() + glm::vec3(0, kBelowEnemyY, kNearerCamera);
      const glm::vec3 here = transform().position();
      // The step grows with the distance left: from 4 units away the drone moves twice as fast as
      // from 2, and it slows as it arrives.
      transform().setPosition(moveTowards(here, goal, kChasePull * glm::distance(here, goal) * Time::deltaTime()));
      co_await nextFrame();
    }
    co_await nextFrame();
    co_await seconds(kSearchRest);
    co_await nextFrame();
  }
}

Routine PlayerDron_15::DronXMoving() {
  Tween::moveBy(gameObject(), {{"x", -0.5f}, {"speed", 0.5f}, {"easetype", "linear"}});
  // Half a unit at speed 0.5 takes this one second. The swing of 1 unit then starts at the left
  // end, so it runs from -0.5 to +0.5 around the starting point.
  co_await seconds(1);
  Tween::moveBy(gameObject(), {{"x", 1}, {"speed", 1}, {"easetype", "easeInOutQuad"}, {"looptype", "pingPong"}});
}

void PlayerDron_15::EndMove() {
  copyAt(EndEffect, transform().position(), transform().rotation());
  destroy(gameObject(), kGoneAfterEnd);
}

// ---------------------------------------------------------------- plane 21

void PlayerDron_21::onStart() {
  GM = GameMnger::find();
  AS = getComponent<AudioSource>();
  ERigid = getComponent<Rigidbody2D>();
  EndTime = specialLaserTime(GM.get(), EndTime);
  if (GM) holdSpecialGauge(*GM);
  const PlayerMove* pm = GM ? GM->PM.get() : nullptr;
  // Read once, so a later change of the plane's shotDelay does not reach this drone. Without a
  // plane or its shot component, ShotTime keeps the value it had.
  if (const Spaceship* ss = pm ? pm->spaceship.get() : nullptr) ShotTime = ss->shotDelay * kPeriodShare;
  bullet = shotOf(SideWeapons);
  if (Bullet* b = bullet.get(); b && pm) b->power = pm->BulletPower * kPowerShare;
  switch (dronGunLevel(EndTime)) {
    case 2: startRoutine(&PlayerDron_21::SideWeaponFire2); break;
    case 3: startRoutine(&PlayerDron_21::SideWeaponFire3); break;
    default: startRoutine(&PlayerDron_21::SideWeaponFire); break;
  }
  callLater(&PlayerDron_21::EndMove, kLife);
}

Routine PlayerDron_21::SideWeaponFire() { return guns(1); }
Routine PlayerDron_21::SideWeaponFire2() { return guns(2); }
Routine PlayerDron_21::SideWeaponFire3() { return guns(3); }

Routine PlayerDron_21::guns(int level) {
  const DronGunLevel& g = kDron21Guns[static_cast<size_t>(level - 1)];
  for (size_t i = 0; i < 3; ++i) {
    if (!g.shown[i]) continue;
    show(DronLevel[i], true);
    show(EnemiesEffect[i], true);
  }
  for (;;) {
    co_await seconds(ShotTime);
    if (AudioSource* a = AS.get()) a->play();
    for (int k = 0; k < g.shots; ++k) {
      // Unlike drone 15, there is no index for the drone itself: every muzzle used in this table
      // must be 0 or more.
      const size_t m = static_cast<size_t>(g.muzzles[static_cast<size_t>(k)]);
      const Object* muzzle = EnemiesShotPos[m].get();
      const Object* gun = DronLevel[m].get();
      if (muzzle && gun && SideWeapons)
        instantiate(*SideWeapons, muzzle->transform().position(), gun->transform().rotation());
    }
    co_await nextFrame();
  }
}

void PlayerDron_21::EndMove() {
  if (GM) releaseSpecialGauge(*GM);
  letGo(EndEffect);
  destroy(gameObject(), kGoneAfterEnd);
}

// ---------------------------------------------------------------- plane 22

void PlayerDron_22::onStart() {
  skill::sway(gameObject());
  GM = GameMnger::find();
  EndTime = specialLaserTime(GM.get(), EndTime);
  // Must follow the line above, which settles the EndTime that serves as both the drone's life and
  // the slider's length.
  callLater(&PlayerDron_22::EndMove, EndTime);
  if (GM) {
    // The two tags trade places, so a look-up of "Player" finds the decoy instead of the plane.
    // EndMove trades them back.
    if (Object* plane = GM->Playerobj.get()) plane->setTag("PlayerPet");
    gameObject().setTag("Player");
    holdSpecialGauge(*GM);
    GM->Playerobj_Target = &gameObject();
  }
  startRoutine(&PlayerDron_22::SkillTimer);
}

Routine PlayerDron_22::SkillTimer() {
  if (Slider* s = TimerSlider.get()) {
    s->setMaxValue(EndTime);
    s->setValue(s->maxValue());
  }
  // This loop only drives the slider; the end itself comes from the EndMove call scheduled in
  // onStart. A missing slider does not stop the count.
  for (float passed = 0; passed < EndTime;) {
    const float dt = Time::deltaTime();
    if (Slider* s = TimerSlider.get()) s->setValue(s->value() - dt);
    passed += dt;
    co_await nextFrame();
  }
}

void PlayerDron_22::hitFlash() {
  skill::flashWhite(RD);
  callLater(&PlayerDron_22::HitColorOriginal, skill::kFlashTime);
}

void PlayerDron_22::onTriggerEnter(Collider2D& other) {
  layerName = Layers::name(other.layer());
  if (skill::isEnemyShot(layerName)) {
    // The decoy draws the fire; what hits it flies on.
    hitFlash();
    copyAt(hiteffect, transform().position(), transform().rotation());
    skill::hitShake(transform());
  } else if (layerName == skill::kEnemy) {
    // Touching an enemy's body flashes and leaves the effect like a shot does, but without the
    // shake.
    hitFlash();
    copyAt(hiteffect, transform().position(), transform().rotation());
  }
}

// Undoes onStart's changes before the decoy goes: the tags, the gauge and the target, which must
// not stay on a destroyed object.
void PlayerDron_22::EndMove() {
  if (GM) {
    if (Object* plane = GM->Playerobj.get()) plane->setTag("Player");
    gameObject().setTag("PlayerPet");
    releaseSpecialGauge(*GM);
    GM->Playerobj_Target = GM->Playerobj;
  }
  letGo(EndEffect);
  destroy(gameObject());
}

void PlayerDron_22::HitColorOriginal() { skill::flashBack(RD, Basetexture); }

// The hit point and the amount are ignored: damage only shows, and does not shorten the decoy's
// life.
void PlayerDron_22::OnDamage(glm::vec3, float) {
  hitFlash();
  copyAt(hiteffect, transform().position(), transform().rotation());
}

void PlayerDron_22::EndMove2() {
  if (PolygonCollider2D* c = Coll.get()) c->setEnabled(false);
}

void PlayerDron_22::FindPlayerObj() {
  for (Object* o : world().findAllWithTag("Enemy")) {
    if (Enemy* e = o->getComponent<Enemy>()) e->Playerobj = &gameObject();
    // Turrets are repointed even when the tagged object has no Enemy component of its own.
    for (EnemyTurret* t : o->getComponentsInChildren<EnemyTurret>(true)) t->PlayerObj = &gameObject();
  }
}

}  // namespace zv
