/*
 * Steps through the fight as a chain of routines that first watch parts and then a life. Each
 * change of side follows one order: wait until the old parts are gone, shake, pause the player's
 * gun, move, switch on the next weapons and resume the gun. The holders are what gets switched on,
 * while the matching Obj references are what the next watcher waits for. From BossLastMissile on,
 * the main gun's life takes over.
 */
#include "bosses/BossPattern_45.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

namespace zv {

void BossPattern_45::onStart() { startRoutine(&BossPattern_45::Start); }

void BossPattern_45::weaponOn(const Ref<Object>& holder) {
  weapon(holder, true);
  weaponOnEffect(WeaponOnEff, holder);
}

Routine BossPattern_45::Start() {
  GM = GameMnger::find();
  PM = GM ? GM->PM : nullptr;
  std::vector<Ref<Object>> parts{MainWeapon1L1, MainWeapon1L2};
  co_await untilGone(std::move(parts));
  if (GM) GM->GunFire = false;
  shakeCamera(kShakeShort);
  startRoutine(&BossPattern_45::LeftWeaponstart);
  // Released by LeftWeaponstart 3.5 s into its run (3 + 0.5), once the last left pod is on.
  gunPause(GM.get(), PM.get());
}

Routine BossPattern_45::LeftWeaponstart() {
  issue(kToLeft45);
  co_await seconds(3);
  weaponOn(SniperL);
  weaponOn(SniperL2);
  co_await seconds(0.5f);
  weaponOn(Missile1L);
  weaponOn(Missile2L);
  gunResume(GM.get(), PM.get());
  startRoutine(&BossPattern_45::RightWeaponstart);
}

Routine BossPattern_45::RightWeaponstart() {
  std::vector<Ref<Object>> parts{SniperLObj, SniperL2Obj, Missile1LObj, Missile2LObj};
  co_await untilGone(std::move(parts));
  shakeCamera(kShakeShort);
  gunPause(GM.get(), PM.get());
  issue(kToRight45);
  co_await seconds(4);
  weaponOn(SniperR);
  weaponOn(SniperR2);
  co_await seconds(0.5f);
  weaponOn(Missile1R);
  weaponOn(Missile2R);
  // The watcher for the right pods starts 1 s before the gun resumes, so pods lost in that second
  // already count.
  startRoutine(&BossPattern_45::MainWeaponstart);
  co_await seconds(1);
  // Also when the main phase's cut-scene has begun in that second.
  gunResume(GM.get(), PM.get());
}

Routine BossPattern_45::MainWeaponstart() {
  std::vector<Ref<Object>> parts{SniperRObj, SniperR2Obj, Missile1RObj, Missile2RObj};
  co_await untilGone(std::move(parts));
  shakeCamera(kShakeShort);
  gunPause(GM.get(), PM.get());
  issue(kToMiddle45);
  weapon(MainGun, true);
  co_await seconds(2);
  weaponOn(Gat);
  weaponOn(Gat2);
  co_await seconds(1);
  gunResume(GM.get(), PM.get());
  startRoutine(&BossPattern_45::BossLastMissile);
}

// The main gun may have been shot away (by the bomb, say) while the player's gun was
// paused: a gun that is gone counts as a life of 0, so the death sequence follows at once.
Routine BossPattern_45::BossLastMissile() {
  MainGunObjEN = enemyOf(MainGunObj);
  TargetHP = fractionOf(MainGunObjEN, kLastMissileAt);
  co_await untilLife(MainGunObjEN, TargetHP);
  effectOffset(ExplosionEff, {0, 0, 0});
  weapon(LastMissile, true);
  startRoutine(&BossPattern_45::BossShotOFF);
}

Routine BossPattern_45::BossShotOFF() {
  MainGunObjEN = enemyOf(MainGunObj);
  co_await untilLife(MainGunObjEN, 0);
  stopMoves();
  // Silenced but not switched off: the big blast further down still takes its place from this
  // launcher.
  silence(turretOf(LastMissile));
  MissileDEL();
  if (GM) GM->BulletDEL();
  startRoutine(&BossPattern_45::BombExplosion);
  effectAt(ExplosionEff, Gat);
  effectAt(ExplosionEff, Gat2);
  reportStageAchievement(GM.get(), kStage);
  // Counted from the shot-off, the waits put the drift at 1 s, DestroyEff at 2 s and the last
  // blasts at 3, 3.4 and 4.4 s.
  co_await seconds(1);
  deathDrift(ParentsOBJ, kCarrierGoesAfter);
  // The gatlings go 0.1 s after this call, so their own blasts are placed a second earlier.
  destroyLinked(Gat, kGatlingsGoAfter);
  destroyLinked(Gat2, kGatlingsGoAfter);
  co_await seconds(1);
  weapon(DestroyEff, true);
  co_await seconds(1);
  effectAt(ExplosionEff, SniperR);
  co_await seconds(0.4f);
  effectAt(BigExplosionEff, LastMissile);
  co_await seconds(1);
  effectAt(ExplosionEff, SniperL);
}

Routine BossPattern_45::BombExplosion() { co_await blasts(kShipBlasts, ExplosionEff, BigExplosionEff); }

Routine BossPattern_45::Canshot() { co_await holdGun(GM, PM, canshot); }

}  // namespace zv
