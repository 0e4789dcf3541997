// The four shapes of special and each plane's special as one of them: the line laser with
// its narrowing and flicker, the stream that fires cycle after cycle until "LaserOff", the
// volley (or fan) fired at once, and the spawn of the plane's skill object or skill drone.
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"
#include "weapons/LaserScript.h"
#include "weapons/MissilePlayer.h"
#include "weapons/SpecialTables.h"
#include "weapons/Spaceship.h"

namespace zv {

using hud::show;
namespace sp = specials;

namespace {

// The enemies' two layers, the only ones a beam meets.
constexpr std::uint32_t kBeamMask = (1u << kLayerEnemy) | (1u << kLayerEnemyPart);
// The gun upgrade's start value, for a play before any was saved.
constexpr float kBulletPStart = 30;

// The base is multiplied before it is divided: base 30 with a = 2, b = 3 and div = 4 gives 45. div
// must not be 0.
float powerOf(const sp::Power& p, float base) { return base * p.a * p.b / p.div; }

}  // namespace

// ---------------------------------------------------------------- the specials by plane

Routine LaserScript::FireLaser() { return LineLaser(sp::kFireLaser, "FireLaser"); }
Routine LaserScript::P14FireLaser() { return LineLaser(sp::kP14FireLaser, "P14FireLaser"); }

// The name passed beside the table is used in the reports of missing parts and, unless the table
// fires PowUpBullet, to find the shot's template. Table and name must therefore belong to the same
// special.
Routine LaserScript::P2FireLaser() { return Stream(sp::kP2FireLaser, "P2FireLaser"); }
Routine LaserScript::P4FireLaser() { return Stream(sp::kP4FireLaser, "P4FireLaser"); }
Routine LaserScript::P6FireLaser() { return Stream(sp::kP6FireLaser, "P6FireLaser"); }
Routine LaserScript::P7FireLaser() { return Stream(sp::kP7FireLaser, "P7FireLaser"); }
Routine LaserScript::P10FireLaser() { return Stream(sp::kP10FireLaser, "P10FireLaser"); }
Routine LaserScript::P12FireLaser() { return Stream(sp::kP12FireLaser, "P12FireLaser"); }
Routine LaserScript::P19FireLaser() { return Stream(sp::kP19FireLaser, "P19FireLaser"); }
Routine LaserScript::P23FireLaser() { return Stream(sp::kP23FireLaser, "P23FireLaser"); }
Routine LaserScript::P24FireLaser() { return Stream(sp::kP24FireLaser, "P24FireLaser"); }
Routine LaserScript::P25FireLaser() { return Stream(sp::kP25FireLaser, "P25FireLaser"); }
Routine LaserScript::P26FireLaser() { return Stream(sp::kP26FireLaser, "P26FireLaser"); }

Routine LaserScript::P3FireLaser() { return Volley(sp::kP3FireLaser, "P3FireLaser"); }
Routine LaserScript::P9FireLaser() { return Volley(sp::kP9FireLaser, "P9FireLaser"); }
Routine LaserScript::P11FireLaser() { return Volley(sp::kP11FireLaser, "P11FireLaser"); }
Routine LaserScript::P17FireLaser() { return Volley(sp::kP17FireLaser, "P17FireLaser"); }

Routine LaserScript::P5FireLaser() { return Spawn(sp::kP5FireLaser, "P5FireLaser"); }
Routine LaserScript::P8FireLaser() { return Spawn(sp::kP8FireLaser, "P8FireLaser"); }
Routine LaserScript::P15FireLaser() { return Spawn(sp::kP15FireLaser, "P15FireLaser"); }
Routine LaserScript::P16FireLaser() { return Spawn(sp::kP16FireLaser, "P16FireLaser"); }
Routine LaserScript::P18FireLaser() { return Spawn(sp::kP18FireLaser, "P18FireLaser"); }
Routine LaserScript::P20FireLaser() { return Spawn(sp::kP20FireLaser, "P20FireLaser"); }
Routine LaserScript::P22FireLaser() { return Spawn(sp::kP22FireLaser, "P22FireLaser"); }

// ---------------------------------------------------------------- the line laser

void LaserScript::setBeamWidth(float w) {
  if (line) line->setWidth(w);
}

// The fade and the flicker belong to one beam: left running they would reshape the next.
void LaserScript::endBeamEffects() {
  stopRoutine(&LaserScript::LaserTimerCount);
  stopRoutine(&LaserScript::LaserCtrl);
}

Routine LaserScript::LineLaser(const sp::BeamDef& d, std::string_view name) {
  // The table and the name are used again after the waits, so both must outlive the routine.
  if (!ready(name)) co_return;
  preamble();
  if (line) {
    // Point 0 is the gun and point 1 the beam's end, so the renderer needs two. With no renderer
    // the beam is not drawn, but the raycast below still hits and damages.
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->setEnabled(true);
  } else {
    missing(name, "line renderer on \"ShotLaser\"");
  }
  show(LaserMuzzle, true);
  if (GM->LaserTouchON) {
    // A level with no table entry gives a negative index. LaserTime and LaserSize then keep their
    // earlier values and no fade starts, but consume() still runs.
    const int i = sp::levelIndex(GM->LaserLevel);
    if (i >= 0) {
      LaserTime = d.laserTime[static_cast<size_t>(i)];
      LaserSize = d.width[static_cast<size_t>(i)];
      setBeamWidth(LaserSize);
      startRoutine(&LaserScript::LaserTimerCount);
    }
    consume(sp::kConsumption);
  }
  // Taken once, so a change of the gun's power while the beam is on does not reach this beam.
  LaserPower = PM->BulletPower * sp::kBeamDamage;
  co_await seconds(0);

  while (GM->LaserFire) {
    GM->LaserTouchON = false;
    SoundPlay(0);
    const glm::vec3 p = transform().position();
    const glm::vec2 o{p.x, p.y};
    if (line) line->setPosition(0, {o, 0});
    // The ray goes straight up the world's y axis, whatever the turn of the gun.
    const RaycastHit2D hit = Physics2D::raycast(o, {0, 1}, sp::kBeamLength, kBeamMask);
    if (hit) {
      const glm::vec3 at{hit.point, 0};
      if (line) line->setPosition(1, at);
      // Anything on the enemies' layers stops the beam; only an enemy takes its damage and spark.
      Enemy* enemy = hit.collider->gameObject().getComponent<Enemy>();
      // ItemMove gates the spark and the damage together; while it is off the beam still stops at
      // the enemy.
      if (enemy && GM->ItemMove) {
        if (LaserHit) instantiate(*LaserHit, at, glm::quat(1, 0, 0, 0));
        // LaserPower is dealt whole on each pass of this loop: it is damage per pass, not per
        // second.
        enemy->OnDamage(at, LaserPower);
      }
    } else if (line) {
      line->setPosition(1, {o.x, o.y + sp::kBeamLength, 0});
    }
    co_await seconds(0);
    co_await nextFrame();
  }

  if (line) line->setEnabled(false);
  show(LaserMuzzle, false);
  // Must come after the loop and on this path too, because LaserTimerCount and LaserCtrl run as
  // separate routines and do not end with this one.
  endBeamEffects();
  ending();
  if (d.weaponPower) PM->WeaponPower();
}

Routine LaserScript::LaserTimerCount() {
  // A negative rate that takes the width from its full size to the thinnest in kBeamFadeSeconds.
  // If the size were 1, the thinnest 0.2 and the fade 2 seconds, it would be -0.4 a second.
  const float rate = (sp::kBeamThinnest - LaserSize) / sp::kBeamFadeSeconds;
  startRoutine(&LaserScript::LaserCtrl);
  // The fade is counted back from the end of LaserTime, so the beam is at its thinnest about when
  // its time runs out.
  co_await seconds(LaserTime - sp::kBeamFadeSeconds);
  while (LaserSize > sp::kBeamThinnest) {
    LaserSize += rate * Time::deltaTime();
    setBeamWidth(LaserSize);
    co_await nextFrame();
  }
  co_await nextFrame();
}

Routine LaserScript::LaserCtrl() {
  // Neither this loop nor the fade changes LaserTime, so once begun the flicker normally lasts
  // until endBeamEffects stops it. LaserSize is read afresh at each step, which lets the flicker
  // shrink along with the fade.
  while (LaserTime > sp::kBeamFlickerAbove) {
    setBeamWidth(sp::kBeamFlicker * LaserSize);
    co_await seconds(sp::kBeamFlickerStep);
    setBeamWidth(LaserSize);
    co_await seconds(sp::kBeamFlickerStep);
  }
  co_await nextFrame();
}

// ---------------------------------------------------------------- streams

Ref<Object> LaserScript::visual(sp::VisualSource source) {
  // A missing player, Spaceship or EventObj entry all come back as an empty reference, so callers
  // need just one test.
  Spaceship* ss = PM ? PM->spaceship.get() : nullptr;
  if (!ss) return {};
  switch (source) {
    case sp::VisualSource::EventObj0: return ss->EventObj.size() > 0 ? ss->EventObj[0] : Ref<Object>{};
    case sp::VisualSource::EventObj1: return ss->EventObj.size() > 1 ? ss->EventObj[1] : Ref<Object>{};
    case sp::VisualSource::PowUpBullet: return ss->PowUpBullet;
  }
  return {};
}

void LaserScript::visualsOut(const sp::VisualSet& v) {
  const glm::vec3 o = transform().position();
  for (const sp::Visual& item : v.items) {
    Ref<Object> e = visual(item.source);
    if (!e) {
      missing(SpecialName(GM->playerNum), "visual for its special (EventObj or PowUpBullet)");
      continue;
    }
    // Placed anew from the gun on each use, because the tweens that follow are relative moves and
    // would otherwise start from wherever the last use left the object.
    e->transform().setPosition(o + glm::vec3(item.dx, item.dy, item.dz));
    e->setActive(true);
    // The axis is a single character that becomes the tween's key: axis 'x' with out 2 moves the
    // object by 2 along x.
    Tween::moveBy(*e, {{std::string(1, item.axis), item.out}, {"speed", item.outSpeed}, {"easeType", "easeOutElastic"}});
  }
}

// Only starts the moves; the caller has to wait before hiding the objects, or the return would not
// be seen. A missing visual is passed over silently, as visualsOut has already reported it.
void LaserScript::visualsBack(const sp::VisualSet& v) {
  for (const sp::Visual& item : v.items)
    if (Ref<Object> e = visual(item.source))
      Tween::moveBy(*e, {{std::string(1, item.axis), item.back}, {"speed", item.backSpeed}, {"easeType", "easeInBack"}});
}

void LaserScript::visualsHide(const sp::VisualSet& v) {
  for (const sp::Visual& item : v.items) show(visual(item.source), false);
}

void LaserScript::stopOutsidePlay(const sp::StreamDef& d, bool hideVisuals) {
  // This ends Stream's loop only when its condition is next tested, so the remaining salvos of the
  // current cycle still play.
  GM->LaserFire = false;
  if (hideVisuals && d.visuals) visualsHide(*d.visuals);
  if (d.slowsTime) {
    // A pause holds the game at 0 and its countdown brings the speed back; a game over
    // keeps its own slow motion. Anything else returns to full speed here.
    if (GM->GS != GameState::Gameover && GM->GS != GameState::Pause) Time::setTimeScale(1);
    GM->P26SkillON = false;
  }
}

Routine LaserScript::Stream(const sp::StreamDef& d, std::string_view name) {
  // The routine first prepares the template, then takes the level's time and cost, fires cycles
  // while LaserFire is on, and at the end puts back what it changed. The table is read throughout,
  // so it must outlive the routine.
  if (!ready(name)) co_return;
  preamble();
  const Ref<Spaceship> ss = PM->spaceship;
  // Read once and kept, so a change of LaserLevel during the special does not mix the entries of
  // two levels.
  const int li = sp::levelIndex(GM->LaserLevel);
  Ref<Object> T;
  if (d.source == sp::Source::PowUpBullet) {
    if (ss) T = ss->PowUpBullet;
    if (!T) missing(name, "PowUpBullet template on its Spaceship");
  } else {
    T = specialTemplate(name);
  }

  // What this use writes on its template stays there for every later copy.
  const sp::Power* power = d.powerByLevel ? (li >= 0 ? &d.power[static_cast<size_t>(li)] : nullptr) : &d.power[0];
  // power is null when the table goes by level and this level has no entry; the template then
  // keeps the power it already has.
  if (T && power) {
    const float v = powerOf(*power, PM->BulletPower);
    if (d.target == sp::Target::Missile) {
      if (MissilePlayer* m = T->getComponent<MissilePlayer>())
        m->MissilePower = v;
      else
        missing(name, "MissilePlayer on its special shot");
    } else if (Bullet* b = T->getComponent<Bullet>()) {
      b->power = v;
    } else {
      missing(name, "Bullet on its special shot");
    }
  }
  // A speed of 0 in the table means that the template's own speed stays.
  if (T && d.speed > 0)
    if (Bullet* b = T->getComponent<Bullet>()) b->speed = d.speed;
  if (T && d.scales && li >= 0) {
    const sp::V3& s = (*d.scales)[static_cast<size_t>(li)];
    T->transform().setLocalScale({s.x, s.y, s.z});
  }
  if (d.zeroSpNum) GM->SpNum = 0;
  // The unit for salvos timed in ShotDelay: D = 0.1 with a wait of 3 gives 0.3 seconds. Without a
  // Spaceship it is 0.
  float D = ss ? ss->shotDelay : 0;
  if (d.slowsTime) {
    Time::setTimeScale(sp::kSlowTime);
    GM->P26SkillON = true;
  }
  // Settled here, while LaserTouchON still marks a fresh use; the flag may be cleared a few lines
  // below.
  const bool skillNow = d.skillAtCamera && GM->LaserTouchON && li >= 0;
  takeLevel(d.laserTime, *d.consumption);
  if (skillNow) {
    const Ref<Object> escort = ss ? ss->PowUpBullet : Ref<Object>{};
    Camera* cam = Camera::main();
    if (!escort)
      missing(name, "PowUpBullet template (its escort) on its Spaceship");
    else if (!cam)
      missing(name, "main camera to put its escort at");
    else
      instantiate(*escort, cam->transform().position(), cam->transform().rotation());
  }
  // The table chooses whether the touch flag and the charge effect change here, before the first
  // wait, or just after it.
  if (d.touchOff == sp::When::FirstStep) GM->LaserTouchON = false;
  if (d.chargeEff == sp::When::FirstStep) show(PM->ChargeShotEff, true);
  if (d.visuals) visualsOut(*d.visuals);
  co_await seconds(d.firstWait);

  if (d.touchOff == sp::When::FirstTick) GM->LaserTouchON = false;
  if (d.chargeEff == sp::When::FirstTick) show(PM->ChargeShotEff, true);
  // Read again because the Spaceship's shotDelay may have changed during the first wait.
  if (d.delayAtFirstTick && ss) D = ss->shotDelay;
  // Without an entry for the level the cycle is empty: the loop then fires nothing and just passes
  // frames until LaserFire goes off.
  const sp::Cycle cycle = d.cycleByLevel ? (li >= 0 ? d.cycles[static_cast<size_t>(li)] : sp::Cycle{}) : d.cycles[0];
  const Ref<Object> blink = d.blinksPowUpBullet && ss ? ss->PowUpBullet : Ref<Object>{};

  while (GM->LaserFire) {
    const glm::vec3 start = transform().position();
    show(blink, true);
    for (const sp::Salvo& s : cycle) {
      if (s.sound == sp::Sound::Hum) SoundPlay(0);
      // With pointsFixed all salvos of a cycle leave from where the gun was when the cycle began;
      // otherwise each salvo follows the plane.
      const glm::vec3 o = d.pointsFixed ? start : transform().position();
      for (const sp::Shot& shot : s.shots) place(T, shot, o, name);
      if (s.checksPlay && GM->GS != GameState::Play) stopOutsidePlay(d, s.hidesVisuals);
      if (s.sound == sp::Sound::Shot) PM->SoundPlay(1);
      co_await seconds(s.unit == sp::WaitUnit::ShotDelay ? D * s.wait : s.wait);
    }
    show(blink, false);
    // This wait also keeps an empty cycle from looping forever inside a single frame.
    co_await nextFrame();
  }

  if (d.leadingFrame) co_await nextFrame();
  // The escort is not kept in a variable but found again by name, so kP12SkillCopy must match the
  // name its copy bears in the scene.
  if (d.skillAtCamera)
    if (Object* escort = world().find(sp::kP12SkillCopy)) destroy(*escort);
  // Each cycle leaves the blinking object hidden, so it has to be shown again once the loop is
  // over.
  show(blink, true);
  ending();
  // The scale was written on the template itself, so without this reset later copies would keep
  // the special's size.
  if (T && d.scales) T->transform().setLocalScale({d.scaleAfter.x, d.scaleAfter.y, d.scaleAfter.z});
  // Both gives back bullet and bullet2; any other value except Kept gives back bullet2 alone. An
  // unset template leaves the plane's pointer null.
  if (d.takesGunBullets != sp::GunBullets::Kept && ss) {
    // Plane 6 fired its power bullet as the special's shot; the gun takes its own again.
    if (d.takesGunBullets == sp::GunBullets::Both)
      PM->bullet = ss->bullet ? ss->bullet->getComponent<Bullet>() : nullptr;
    PM->bullet2 = ss->bullet2 ? ss->bullet2->getComponent<Bullet>() : nullptr;
  }
  if (d.weaponPower) PM->WeaponPower();
  if (d.hidesChargeEff) show(PM->ChargeShotEff, false);
  if (d.slowsTime) GM->P26SkillON = false;
  // Outside a running play the gun stays off and the time scale is left alone, so a pause or a
  // game over keeps its own speed.
  if (d.gunBack && GM->GS == GameState::Play) {
    gunBack();
    if (d.slowsTime) Time::setTimeScale(1);
  }
  // Comes last because it waits: the gun is already back while the visuals withdraw.
  if (d.visuals) {
    visualsBack(*d.visuals);
    co_await seconds(d.visuals->backWait);
    visualsHide(*d.visuals);
  }
}

// ---------------------------------------------------------------- volleys

Routine LaserScript::Volley(const sp::VolleyDef& d, std::string_view name) {
  if (!ready(name)) co_return;
  preamble();
  const Ref<Object> T = specialTemplate(name);
  // With powerFromSavedBulletP the saved upgrade value is the base, and the plane's current
  // BulletPower plays no part.
  const float base =
      d.powerFromSavedBulletP ? EncryptedPlayerPrefs::GetFloat("BulletP", kBulletPStart) : PM->BulletPower;
  if (T) {
    const float v = powerOf(d.power, base);
    if (d.target == sp::Target::Missile) {
      if (MissilePlayer* m = T->getComponent<MissilePlayer>())
        m->MissilePower = v;
      else
        missing(name, "MissilePlayer on its special shot");
    } else if (Bullet* b = T->getComponent<Bullet>()) {
      b->power = v;
    } else {
      missing(name, "Bullet on its special shot");
    }
  }
  takeLevel(d.laserTime, sp::kConsumption);
  const int li = sp::levelIndex(GM->LaserLevel);
  if (li >= 0) {
    for (const sp::Shot& s : d.levels[static_cast<size_t>(li)]) {
      // A negative wait sends the shot out together with the one before it, with no suspension at
      // all; 0 still goes through seconds(0).
      if (s.waitBefore >= 0) co_await seconds(s.waitBefore);
      // The position is read for each shot, so a volley with waits follows the moving plane.
      place(T, s, transform().position(), name);
    }
    // Cleared only when the level has an entry; otherwise LaserFire is left as it was.
    if (d.endsFire) GM->LaserFire = false;
  }
  co_await seconds(0);
  // Awaited to its end, so ending() and the new weapon power come only after the release has
  // finished.
  co_await releaseTail();
  ending();
  if (d.weaponPower) PM->WeaponPower();
}

// ---------------------------------------------------------------- spawns

Routine LaserScript::Spawn(const sp::SpawnDef& d, std::string_view name) {
  if (!ready(name)) co_return;
  preamble();
  takeLevel(d.laserTime, sp::kConsumption);
  co_await seconds(0);

  const int li = sp::levelIndex(GM->LaserLevel);
  // A level without an entry fires the otherLevel shots and has no second wave.
  const sp::Shots first = li >= 0 ? d.first[static_cast<size_t>(li)] : d.otherLevel;
  const sp::Shots after = li >= 0 ? d.after[static_cast<size_t>(li)] : sp::Shots{};
  // With checksFire the special spawns only if LaserFire is still on after the wait above, and it
  // clears both flags before placing anything. Without it the special always spawns, and the flags
  // are cleared after the last wave.
  const bool spawns = !d.checksFire || GM->LaserFire;
  if (d.checksFire && spawns) {
    GM->LaserTouchON = false;
    GM->LaserFire = false;
  }
  if (spawns) {
    // The skill object or drone reads LaserTime itself when it starts.
    const Ref<Object> T = specialTemplate(name);
    // Taken once: the second wave leaves from the same point as the first, even if the plane has
    // moved during the wait.
    const glm::vec3 o = transform().position();
    for (const sp::Shot& s : first) place(T, s, o, name);
    if (!after.empty()) {
      co_await seconds(sp::kSpawnSecondWave);
      for (const sp::Shot& s : after) place(T, s, o, name);
    }
    if (!d.checksFire) {
      GM->LaserTouchON = false;
      GM->LaserFire = false;
    }
  }
  // Reached even when nothing was spawned, so the special is closed either way.
  ending();
  // AfterGun is looked at only inside the next branch, so a table that uses it needs
  // gunBackAfterHalf set as well.
  if (d.weaponPower == sp::Recompute::AtOnce) PM->WeaponPower();
  if (d.gunBackAfterHalf) {
    co_await seconds(sp::kSpawnGunBack);
    // Only into a running play: a stage cleared or a game ended meanwhile keeps its gun off.
    gunBackIfPlay();
    if (d.weaponPower == sp::Recompute::AfterGun) PM->WeaponPower();
  }
}

}  // namespace zv
