/*
 * Gives boss scripts their shared parts: life and part checks, routines that wait on them, weapon
 * switches, effects, timed moves, shields and the achievement report. The waiting routines test
 * their condition once a frame or at a set gap and simply end when it holds, so a script awaits
 * one and then carries on with its next phase. Parts are passed as Refs that may have become
 * empty, and the helpers treat an empty one as a case of its own, mostly by doing nothing. Timed
 * moves come as tables of steps, which play runs with their waits and issue starts all at once,
 * both through runStep. The readLife methods turn the life at the time of the call into
 * thresholds, so they have to run before the enemy takes damage.
 */
#include "bosses/BossKit.h"

#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

namespace zv {

// Stages count from 1 and difficulties from 0, so stage 1 on difficulty 2 reads row 0, column 2.
// The range check has to come before the table is indexed.
std::optional<std::string_view> stageAchievementKey(int stage, int difficulty) {
  if (stage < 1 || stage > kAchievementStages || difficulty < 0 || difficulty > 2) return std::nullopt;
  return kStageAchievements[stage - 1].byDifficulty[difficulty];
}

// ---------------------------------------------------------------- conditions and watchers

bool BossScript::lifeAtOrBelow(const Ref<Enemy>& en, float threshold) {
  // A missing enemy counts as having 0 life, so a phase waiting for a threshold of 0 or more also
  // starts when the enemy is gone.
  return en ? en->hp <= threshold : 0 <= threshold;
}

// Strictly below: at threshold 0 a missing enemy does not pass here, though it does in
// lifeAtOrBelow.
bool BossScript::lifeBelow(const Ref<Enemy>& en, float threshold) { return en ? en->hp < threshold : 0 < threshold; }

// True for an empty list, while anyGone is false for one.
bool BossScript::allGone(std::initializer_list<Ref<Object>> parts) {
  for (const Ref<Object>& p : parts)
    if (p) return false;
  return true;
}

bool BossScript::anyGone(std::initializer_list<Ref<Object>> parts) {
  for (const Ref<Object>& p : parts)
    if (!p) return true;
  return false;
}

// A part can be beaten while its object still exists, so the Edestroyed mark counts as well as an
// empty Ref. A part without an Enemy retires only when its object is gone.
bool BossScript::retired(const Ref<Object>& part) {
  const Object* o = part.get();
  if (!o) return true;
  const Enemy* e = o->getComponent<Enemy>();
  return e && e->Edestroyed;
}

// The condition is tested before the first wait, so one that already holds costs no frame.
Routine BossScript::watch(std::function<bool()> holds) {
  while (!holds()) co_await nextFrame();
}

// The Ref is taken by value because the routine outlives the call: its copy is kept in the
// coroutine's frame between resumes.
Routine BossScript::untilLife(Ref<Enemy> en, float threshold) {
  while (!lifeAtOrBelow(en, threshold)) co_await nextFrame();
}

Routine BossScript::untilLifeBelow(Ref<Enemy> en, float threshold) {
  while (!lifeBelow(en, threshold)) co_await nextFrame();
}

// Takes a vector where allGone takes an initializer_list: a list's backing array would be gone by
// the time the routine resumes.
Routine BossScript::untilGone(std::vector<Ref<Object>> parts) {
  auto any = [&] {
    for (const Ref<Object>& p : parts)
      if (p) return true;
    return false;
  };
  while (any()) co_await nextFrame();
}

Routine BossScript::untilAnyGone(std::vector<Ref<Object>> parts) {
  auto none = [&] {
    for (const Ref<Object>& p : parts)
      if (!p) return false;
    return true;
  };
  while (none()) co_await nextFrame();
}

// With first = 1 and gap = 0.5 the condition is tested after 1 s, then after each further 0.5 s
// plus a frame. frameFirst decides whether a test follows the timed wait or the frame wait.
Routine BossScript::poll(std::function<bool()> holds, float first, float gap, bool frameFirst) {
  co_await seconds(first);
  while (!holds()) {
    if (frameFirst) {
      co_await nextFrame();
      co_await seconds(gap);
    } else {
      co_await seconds(gap);
      co_await nextFrame();
    }
  }
}

Ref<Enemy> BossScript::enemyOf(const Ref<Object>& part) {
  const Object* o = part.get();
  return o ? o->getComponent<Enemy>() : nullptr;
}

Ref<EnemyTurret> BossScript::turretOf(const Ref<Object>& part) {
  const Object* o = part.get();
  return o ? o->getComponent<EnemyTurret>() : nullptr;
}

// A share of the life left now, not of the full life: 0.5 of 800 is 400, and a later call gives
// less once the enemy is hurt.
float BossScript::fractionOf(const Ref<Enemy>& en, float fraction) { return en ? fraction * en->hp : 0; }

// ---------------------------------------------------------------- switches

void BossScript::weapon(const Ref<Object>& obj, bool on) {
  if (Object* o = obj.get()) o->setActive(on);
}

void BossScript::weapons(std::initializer_list<Ref<Object>> objs, bool on) {
  for (const Ref<Object>& o : objs) weapon(o, on);
}

// canShot is set first, so that ShotCtr already finds the gun enabled.
void BossScript::gunOn(Object& part) {
  if (auto* gun = part.getComponent<Spaceship>()) gun->canShot = true;
  if (auto* en = part.getComponent<Enemy>()) en->ShotCtr();
}

void BossScript::silence(const Ref<EnemyTurret>& turret) {
  if (EnemyTurret* t = turret.get()) t->canShot = false;
}

void BossScript::retune(const Ref<EnemyTurret>& turret, const Retune& r) {
  EnemyTurret* t = turret.get();
  if (!t) return;
  if (r.bullet) t->bullet = r.bullet;
  t->SemiAutoShotTime -= r.pauseLess;
  t->BulletShotNum += r.moreVolleys;
  if (r.guided) t->Guided = *r.guided;
}

void BossScript::longerBursts(const Ref<Spaceship>& own, std::initializer_list<Ref<EnemyTurret>> turrets) {
  if (Spaceship* gun = own.get()) gun->BulletShotNum += 1;
  for (const Ref<EnemyTurret>& t : turrets) retune(t, {.moreVolleys = 2});
}

void BossScript::stopMoves() { Tween::stop(gameObject()); }

// Stopping the tweens does not end the BossMovePattern routine, whose later steps could start new
// ones, so the sway has a switch of its own.
void BossScript::shotOff(const ShotOff& what) {
  for (const Ref<EnemyTurret>& t : what.silence) silence(t);
  for (const Ref<Object>& o : what.off) weapon(o, false);
  if (what.stopMoves) stopMoves();
  if (what.stopSway) stopRoutine(&BossScript::BossMovePattern);
}

// ---------------------------------------------------------------- effects

void BossScript::nextGunEffect(const Ref<Object>& effect, float dz) const {
  const glm::vec3 p = transform().position();
  // The parameter hides the method of the same name, hence this->. A positive dz lowers z: from z
  // = 0 a dz of 2 places the effect at -2.
  this->effect(effect, {p.x, p.y, p.z - dz});
}

void BossScript::nextGunEffectAt(const Ref<Object>& effect, const Ref<Object>& at, float dz) const {
  const Object* a = at.get();
  if (!a) return;
  const glm::vec3 p = a->transform().position();
  this->effect(effect, {p.x, p.y, p.z - dz});
}

// The copy takes the boss's rotation, also when effectAt places it on another part. weaponOnEffect
// uses the weapon's rotation instead.
void BossScript::effect(const Ref<Object>& tmpl, glm::vec3 position) const {
  if (const Object* t = tmpl.get()) instantiate(*t, position, transform().rotation());
}

void BossScript::effectOffset(const Ref<Object>& tmpl, glm::vec3 offset) const {
  effect(tmpl, transform().position() + offset);
}

void BossScript::effectAt(const Ref<Object>& tmpl, const Ref<Object>& at) const {
  if (const Object* a = at.get()) effect(tmpl, a->transform().position());
}

void BossScript::weaponOnEffect(const Ref<Object>& tmpl, const Ref<Object>& weapon) {
  const Object* t = tmpl.get();
  const Object* w = weapon.get();
  if (t && w) instantiate(*t, w->transform().position(), w->transform().rotation());
}

// ---------------------------------------------------------------- the player's gun, the camera

void BossScript::gunPause(GameMnger* gm, PlayerMove* pm) {
  if (gm) gm->GunFire = false;
  if (pm && pm->FireEffect) pm->FireEffect->setActive(false);
}

void BossScript::gunResume(GameMnger* gm, PlayerMove* pm) {
  if (gm) gm->GunFire = true;
  if (pm && pm->FireEffect) pm->FireEffect->setActive(true);
}

// Pauses the gun again each frame, so that anything that switches it on in the meantime is
// overruled. release is a reference: the caller's flag must outlive this routine. The gun stays
// off at the end until gunResume is called.
Routine BossScript::holdGun(Ref<GameMnger> gm, Ref<PlayerMove> pm, const bool& release) {
  while (!release) {
    gunPause(gm.get(), pm.get());
    co_await nextFrame();
  }
}

void BossScript::shakeCamera(const ShakeDef& shake) {
  // The strength on z is 0, so the camera shakes in the picture plane and keeps its depth.
  if (Camera* cam = Camera::main())
    tw::shakePosition(cam->transform(), shake.seconds, {shake.strength, shake.strength, 0}, 500, 90, false, true);
}

// ---------------------------------------------------------------- clearing

void BossScript::MissileDEL() {
  for (Object* o : world().findAllWithTag("Missile")) destroy(*o);
}

void BossScript::destroyLinked(const Ref<Object>& obj, float after) {
  if (Object* o = obj.get()) destroy(*o, after);
}

// ---------------------------------------------------------------- timed sequences

void BossScript::runStep(const SeqStep& s, std::span<const Ref<Object>> objects) {
  Object* target = &gameObject();
  if (s.target != SeqStep::kSelf) {
    // An index outside the list and a part that is gone both give null, and the step is then
    // skipped without stopping the sequence.
    target = s.target >= 0 && static_cast<size_t>(s.target) < objects.size() ? objects[s.target].get() : nullptr;
    if (!target) return;
  }
  auto request = [&](RequestKind kind) {
    TweenArgs args{{std::string(1, s.axis), s.amount}};
    // A speed above 0 takes precedence over the time, and only one of the two is sent. This path
    // uses loopType; loops, loop and relative matter only to the chained kinds.
    if (s.speed > 0)
      args.push_back({"speed", s.speed});
    else
      args.push_back({"time", s.time});
    args.push_back({"easeType", std::string(easeName(s.ease))});
    if (s.loopType) args.push_back({"loopType", s.loopType});
    args.push_back({"delay", s.delay});
    Tween::request(kind, target, args);
  };
  auto chained = [&](TweenHandle h) {
    h.ease(s.ease).delay(s.delay).loops(s.loops, s.loop).relative(s.relative);
  };
  Transform& t = target->transform();
  switch (s.kind) {
    case SeqStep::MoveBy: request(RequestKind::MoveBy); break;
    case SeqStep::MoveTo: request(RequestKind::MoveTo); break;
    case SeqStep::RotateBy: request(RequestKind::RotateBy); break;
    case SeqStep::RotateTo: request(RequestKind::RotateTo); break;
    case SeqStep::TweenMove:
      // An axis other than 'x' or 'y' is taken as z, here and in the two cases below.
      chained(s.axis == 'x' ? tw::moveX(t, s.amount, s.time)
                            : s.axis == 'y' ? tw::moveY(t, s.amount, s.time) : tw::moveZ(t, s.amount, s.time));
      break;
    case SeqStep::TweenMoveLocal:
      chained(s.axis == 'x'   ? tw::moveLocalX(t, s.amount, s.time)
              : s.axis == 'y' ? tw::moveLocalY(t, s.amount, s.time)
                              : tw::moveLocalZ(t, s.amount, s.time));
      break;
    case SeqStep::TweenTurnLocal: {
      // Only the chosen axis turns: 'z' with 90 gives {0, 0, 90}.
      glm::vec3 by{0};
      by[s.axis == 'x' ? 0 : s.axis == 'y' ? 1 : 2] = s.amount;
      chained(tw::rotateLocal(t, by, s.time));
      break;
    }
    case SeqStep::On: target->setActive(true); break;
    case SeqStep::Off: target->setActive(false); break;
    case SeqStep::Nothing: break;
  }
}

// The objects are copied into the routine but the steps are only viewed, so the step table must
// outlive it.
Routine BossScript::play(std::span<const SeqStep> steps, std::vector<Ref<Object>> objects, int repeatFrom) {
  size_t i = 0;
  while (i < steps.size()) {
    const SeqStep& s = steps[i];
    runStep(s, objects);
    // A 0 s wait would still hold a frame; a step without a wait runs on in this one.
    if (s.wait > 0) co_await seconds(s.wait);
    if (s.thenFrame) co_await nextFrame();
    // With four steps and repeatFrom = 1 the order is 0, 1, 2, 3, 1, 2, 3 and so on. A negative
    // repeatFrom, or one past the end, gives a single pass. s still refers to the last step after
    // i has been moved back.
    if (++i == steps.size() && repeatFrom >= 0 && static_cast<size_t>(repeatFrom) < steps.size()) {
      i = static_cast<size_t>(repeatFrom);
      // A loop that never waits would hold the frame for good.
      if (s.wait <= 0 && !s.thenFrame) co_await nextFrame();
    }
  }
}

// Ignores wait and thenFrame: the steps all start in this frame, and only their own delay sets
// them apart.
void BossScript::issue(std::span<const SeqStep> steps, std::span<const Ref<Object>> objects) {
  for (const SeqStep& s : steps) runStep(s, objects);
}

// A named routine, so that shotOff can stop it through its method pointer.
Routine BossScript::BossMovePattern() { co_await play(kSway); }

void BossScript::deathDrift(const Ref<Object>& carrier, float removeAfter) {
  // The carrier is the only entry, so steps reach it as target 0.
  const Ref<Object> objects[] = {carrier};
  issue(kDeathDrift, objects);
  if (Object* c = carrier.get()) destroy(*c, removeAfter);
}

Routine BossScript::blasts(const BlastSequence& seq, Ref<Object> small, Ref<Object> big) {
  co_await seconds(0);
  // The points are fixed in the world here, so the blasts do not follow the boss if it moves
  // during the sequence.
  const glm::vec3 at = transform().position();
  std::vector<glm::vec3> points;
  points.reserve(seq.points.size());
  for (const BlastPoint& p : seq.points) points.push_back(at + glm::vec3(p.dx, p.dy, p.dz));
  // An index out of range, such as -1, means no blast of that size in the step.
  auto point = [&](int i) { return i >= 0 && static_cast<size_t>(i) < points.size(); };
  co_await seconds(1);
  for (size_t i = 0; i < seq.steps.size(); ++i) {
    const BlastStep& s = seq.steps[i];
    if (point(s.big)) effect(big, points[static_cast<size_t>(s.big)]);
    if (point(s.small)) effect(small, points[static_cast<size_t>(s.small)]);
    // The last step's wait is skipped, so the routine ends together with the last blast.
    if (i + 1 < seq.steps.size()) co_await seconds(s.wait);
  }
}

// Each loop goes on from where the last one ended, so the turn never jumps back: 90 degrees per
// period reaches 90, 180, 270. Negative degrees turn the other way, and the tween runs until it is
// stopped.
TweenHandle BossScript::spin(Transform& t, float degrees, float period, float delay) {
  return tw::rotateLocal(t, {0, 0, degrees}, period)
      .ease(Ease::Linear)
      .loops(-1, Loop::Incremental)
      .relative()
      .delay(delay);
}

// Swings between the starting angle and that angle plus degrees, not to both sides of it. One way
// takes the given seconds, so 1.5 makes a full cycle of 3 s.
TweenHandle BossScript::swing(Transform& t, float degrees, float seconds, float delay) {
  return tw::rotateLocal(t, {0, 0, degrees}, seconds).ease(Ease::InSine).loops(-1, Loop::Yoyo).relative().delay(delay);
}

// ---------------------------------------------------------------- shields

Routine BossScript::keepShielded(Ref<Enemy> en) {
  // Has no end of its own: the caller has to stop it. Setting the flag each frame restores a
  // shield that something else took down.
  for (;;) {
    if (Enemy* e = en.get()) e->Shield = true;
    co_await nextFrame();
  }
}

// Waits for a shield that is already up to fall, raises it one time and ends. It also ends if the
// enemy goes first.
Routine BossScript::shieldOnce(Ref<Enemy> en) {
  for (;;) {
    Enemy* e = en.get();
    if (!e) co_return;
    if (!e->Shield) {
      e->Shield = true;
      co_return;
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- lives at start

void LifeBoss::readLife(const Ref<Enemy>& watched) {
  // Enemyhp is a snapshot that later damage does not change. Without an enemy it is 0, and so are
  // the thresholds made from it.
  EN = watched;
  Enemyhp = EN ? EN->hp : 0;
}

void LifeBoss::readLife() { readLife(getComponent<Enemy>()); }

void OneThresholdBoss::readLife(float first, const Ref<Enemy>& watched) {
  // The base call fills Enemyhp, so it must come before the product: 0.5 of 1200 sets TargetHP to
  // 600.
  LifeBoss::readLife(watched);
  TargetHP = first * Enemyhp;
}

void OneThresholdBoss::readLife(float first) { readLife(first, getComponent<Enemy>()); }

void TwoThresholdBoss::readLife(float first, float second, const Ref<Enemy>& watched) {
  LifeBoss::readLife(watched);
  TargetHP = first * Enemyhp;
  TargetHP2 = second * Enemyhp;
}

void TwoThresholdBoss::readLife(float first, float second) { readLife(first, second, getComponent<Enemy>()); }

void ThreeThresholdBoss::readLife(float first, float second, float third) {
  // Reads the boss's own Enemy and sets the first two thresholds. The third needs the Enemyhp it
  // leaves behind.
  TwoThresholdBoss::readLife(first, second);
  TargetHP3 = third * Enemyhp;
}

// ---------------------------------------------------------------- the report

void BossScript::reportStageAchievement(const GameMnger* gm, int stage) {
  // Endless play earns nothing. A null gm does not count as endless, so the report goes on.
  if (gm && gm->InfinityMode) return;
  GameService& games = platform().games();
  const bool signedIn = games.isSignedIn();
  const auto key = stageAchievementKey(stage, EncryptedPlayerPrefs::GetInt("Difficult", 0));
  if (!key) return;
  const std::string name(*key);
  if (!signedIn) {
    // Only a key without an entry is marked pending, so that a boss beaten again while signed out
    // does not undo an achievement already reported.
    if (!EncryptedPlayerPrefs::HasKey(name)) EncryptedPlayerPrefs::SetInt(name, kAchievementPending);
    return;
  }
  // The platform's identifier for the key is a setting; the key stands for itself.
  const std::string id = Settings::get("games.achievement." + name, name);
  // The answer may come after the boss is gone, so the callback holds nothing of it. A
  // failed report stays pending for the service's sync to send again.
  games.reportProgress(id, 100, Callback<bool>::detached([name](bool ok) {
    if (ok)
      EncryptedPlayerPrefs::SetInt(name, kAchievementReported);
    else if (EncryptedPlayerPrefs::GetInt(name, 0) != kAchievementReported)
      EncryptedPlayerPrefs::SetInt(name, kAchievementPending);
  }));
}

}  // namespace zv
