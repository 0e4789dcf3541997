// How an enemy takes damage and dies: contacts by layer, beams, the bomb, the hit flash
// and effects, the ordinary death with its drops, and the boss's finale.
#include <string>

#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "engine/Format.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv {

namespace {
constexpr float kFlashTime = 0.05f;
constexpr float kHitEffectRest = 0.1f;
constexpr float kBossSlowMotion = 0.5f;
// At half speed, 1.95 scaled seconds last 1.95 / 0.5 = 3.9 real seconds.
constexpr float kBossSlowMotionTime = 1.95f;  // scaled seconds
constexpr float kClearFieldAfter = 1;
// Slow motion covers the first 1.95 of these 4 scaled seconds, so the music returns after about
// 3.9 + 2.05 = 5.95 real seconds.
constexpr float kEndlessMusicAfter = 4;
// Drone indices count from zero: 7 is the drone that the log text in DronePerkDrop calls number 8,
// and 3 is its number 4.
constexpr int kMedalOnlyDron = 7;
constexpr int kSecondMedalDron = 3;

void lower(const Ref<Slider>& s, float amount) {
  if (Slider* p = s.get()) p->setValue(p->value() - amount);
}
}  // namespace

// ---------------------------------------------------------------- contacts

void Enemy::onTriggerEnter(Collider2D& other) {
  // The layer name selects the rule for the hit. The rule then decides which component holds the
  // power, whether the shot is used up, whether the gauge moves and which reaction a surviving
  // enemy shows.
  layerName = Layers::name(other.layer());
  Object& shot = other.gameObject();

  if (layerName == "Player") {
    // Touching the unshielded plane when nothing is left to fight also calls the boss.
    if (GM && GM->PM && !GM->PM->Shield && GM->EnemiesCount <= 0 && !GM->InfinityMode && GM->BossCtrl)
      GM->BossCtrl->EnemyAllDestroyBossOn();
    return;
  }
  const LayerHit* rule = layerHit(layerName);
  if (!rule) return;

  // Tested before the power is read, so a shielded enemy loses no health; the rule alone decides
  // whether the shot is used up on it.
  if (Shield) {
    if (rule->spentOnShield) destroy(shot);
    return;
  }

  float power = 0;
  // A shot on a known layer that lacks the expected component is ignored: it does no damage and is
  // not destroyed here.
  if (rule->power == HitPower::MissilePower) {
    const MissilePlayer* m = shot.getComponent<MissilePlayer>();
    if (!m) return;
    power = missilePower = m->MissilePower;
  } else {
    const Bullet* b = shot.getComponent<Bullet>();
    if (!b) return;
    power = bulletPower = b->power;
  }

  if (EnemyHPSlider && EnemyHP) EnemyHP->setActive(true);
  hp -= power;
  // The slider is lowered by the same amount as hp rather than set from it, so each place that
  // takes health has to lower the bars as well.
  lower(EnemyHPSlider, power);
  if (rule->gauge && GM) GM->EnemyHitSlider();
  if (Boss && GM) lower(GM->UIBossSlider, power);
  if (rule->destroysShot) destroy(shot);

  if (hp > 0) {
    if (HitColorOn) HitColorChange();
    switch (rule->reaction) {
      case HitReaction::BulletHit:
        // Allows one hit effect per 0.1 s however many bullets land; hitingOff opens the gate
        // again. The damage above is not limited by it.
        if (!Hiting) {
          if (const Object* fx = hiteffect.get()) instantiate(*fx, transform().position(), transform().rotation());
          Hiting = true;
          callLater(&Enemy::hitingOff, kHitEffectRest);
        }
        break;
      case HitReaction::PassHit: PassHitEffect(); break;
      case HitReaction::MissileHit: EMHitEffect(); break;
    }
    return;
  }
  Die(DeathPath::Trigger);
}

void Enemy::OnDamage(glm::vec3, float damage) {
  if (EnemyHPSlider && EnemyHP) EnemyHP->setActive(true);
  if (Shield) return;
  // Beam damage is a rate per second, so the loss follows the frame time: 50 over a 0.02 s frame
  // takes 1 point. The method has to be called each frame the beam touches.
  const float loss = Time::deltaTime() * damage;
  hp -= loss;
  lower(EnemyHPSlider, loss);
  if (Boss && GM) lower(GM->UIBossSlider, loss);
  if (hp <= 0) {
    Die(DeathPath::Laser);
    return;
  }
  if (HitColorOn) HitColorChange();
}

void Enemy::BombCtrl() {
  if (Shield) return;
  // An enemy with exactly BombPower left dies: with a power of 100, hp 150 drops to 50, while hp
  // 100 goes straight to Die with hp and the bars untouched.
  if (hp > BombPower) {
    if (EnemyHPSlider && EnemyHP) EnemyHP->setActive(true);
    hp -= BombPower;
    if (spaceship) spaceship->HitEffect();
    lower(EnemyHPSlider, BombPower);
    if (Boss && GM) lower(GM->UIBossSlider, BombPower);
    return;
  }
  Die(DeathPath::Bomb);
}

void Enemy::Die(DeathPath path) {
  // Each death runs once; and the finale once per stage (or endless wave): a boss that
  // falls after the first one, to a shot, a beam or the bomb alike, runs none.
  if (Edestroyed) return;
  if (!Boss)
    OrdinaryDeath(true, true);
  else if (!GM || !GM->BossKilled)
    BossDeath(path);
}

// ---------------------------------------------------------------- hit reactions

void Enemy::HitColorChange() {
  if (!RD) return;
  RD->material().mainTexture = Texture{};
  // The restore is a separate delayed call, so under rapid hits the restore of an earlier hit can
  // end the flash of a later one.
  callLater(&Enemy::HitColorOriginal, kFlashTime);
}

void Enemy::HitColorOriginal() {
  if (RD) RD->material().mainTexture = texture;
}

void Enemy::PassHitEffect() {
  if (const Object* fx = Passhiteffect.get()) instantiate(*fx, transform().position(), transform().rotation());
}

void Enemy::EMHitEffect() {
  if (const Object* fx = Mhiteffect.get()) instantiate(*fx, transform().position(), transform().rotation());
}

void Enemy::hitingOff() { Hiting = false; }

Routine Enemy::HitColor() {
  if (RD) RD->material().mainTexture = Texture{};
  co_await seconds(kFlashTime);
  if (RD) RD->material().mainTexture = texture;
}

Routine Enemy::LaserHitColor() {
  if (RD) RD->material().color = Color{1, 0, 0, 1};
  co_await seconds(0.1f);
  if (RD) RD->material().color = color;
}

void Enemy::EnemiesHPCtrl() {
  if (EnemyHP) EnemyHP->setActive(true);
  callLater(&Enemy::EnemiesHPOff, 2);
}

void Enemy::EnemiesHPOff() {
  if (EnemyHP) EnemyHP->setActive(false);
}

// ---------------------------------------------------------------- the ordinary death

void Enemy::OrdinaryDeath(bool dropItem, bool requestBoss) {
  // Set before anything else, so that a further hit or a chained kill finds the enemy already dead
  // and cannot pay out twice.
  Edestroyed = true;
  // The drops and the score text below still read this object's transform, so the order relies on
  // destroy leaving the object usable until this method is done.
  destroy(gameObject());
  if (spaceship) spaceship->Explosion();
  CoinDrop();
  if (CoinNumber2 > 0) CoinDrop2();
  if (dropItem && ItemDropcheck) RandomItemDrop();
  if (GM) {
    GM->EnemyCount += 1;
    GM->EnemiesCount -= 1;
    // The kill that brings the live count to zero calls the boss, for example from 1 to 0. Endless
    // mode does not call it here, nor does clearing the field, which passes requestBoss as false.
    if (requestBoss && GM->EnemiesCount <= 0 && !GM->InfinityMode && GM->BossCtrl)
      GM->BossCtrl->EnemyAllDestroyBossOn();
  }
  Score();
}

// The kill used by the chained break-up in EnemyBoss111: coins and score are given but no item,
// and it can still be the kill that calls the boss.
void Enemy::EnemyDestroyEvent() {
  if (Edestroyed || Boss) return;
  OrdinaryDeath(false, true);
}

void Enemy::ClearEnemyDestroy() {
  if (Edestroyed || Boss) return;
  // The field is cleared after the boss has fallen: the count goes down, the boss stays.
  OrdinaryDeath(false, false);
}

void Enemy::ClearEnemiesDEL() {
  // The search by tag can also return the boss and enemies already dying; ClearEnemyDestroy passes
  // over both.
  for (Object* o : world().findAllWithTag("Enemy"))
    if (auto* e = o->getComponent<Enemy>()) e->ClearEnemyDestroy();
  if (GM) GM->BulletDEL();
}

void Enemy::Score() {
  if (!GM) return;
  GM->gamescore += ComboScor;
  GM->Score();
  ScoreTextDrop();
}

void Enemy::ScoreTextDrop() {
  // The text is written on the template, so the copy made next shows it.
  if (ScoreText) {
    std::string shown = "+";
    shown += formatNumber(std::int64_t{ComboScor});
    ScoreText->setText(std::move(shown));
  }
  if (const Object* t = Score_Canvas.get()) instantiate(*t, transform().position(), glm::quat(1, 0, 0, 0));
}

// ---------------------------------------------------------------- drops

const Ref<Object>* Enemy::coinTemplate(int index, const char* what) const {
  // An index out of range and an empty entry are treated alike: logged, then null, and the callers
  // drop nothing.
  if (index >= 0 && index < static_cast<int>(coin.size()) && coin[static_cast<size_t>(index)])
    return &coin[static_cast<size_t>(index)];
  Log::error("Enemy \"" + name() + "\": no coin template " + std::to_string(index) + " for " + what);
  return nullptr;
}

void Enemy::Drop(const Ref<Object>& tmpl, glm::vec3 at, glm::quat rotation) {
  if (const Object* t = tmpl.get()) instantiate(*t, at, rotation);
}

void Enemy::CoinDrop() {
  const Ref<Object>* t = coinTemplate(0, "CoinDrop");
  if (!t) return;
  const glm::vec3 at = transform().position() + glm::vec3(0, 0, 0.5f);
  for (int i = 0; i < CoinNumber; ++i) Drop(*t, at, (*t)->transform().rotation());
}

void Enemy::CoinDrop2() {
  const Ref<Object>* t = coinTemplate(1, "CoinDrop2");
  if (!t) return;
  for (int i = 0; i < CoinNumber2; ++i) Drop(*t, transform().position(), (*t)->transform().rotation());
}

Routine Enemy::CoinShower(int index, int count, float gap, bool scatter) {
  const Ref<Object>* t = coinTemplate(index, "the boss's coin shower");
  if (!t) co_return;
  // The pointer refers into the coin list and is held across the waits, so the list must not be
  // resized while a shower runs. The template is tested for each coin because it may go away in
  // between.
  for (int i = 0; i < count && *t; ++i) {
    // Read anew for each coin, so the shower follows a boss that is still moving.
    glm::vec3 at = transform().position();
    if (scatter) {
      // One draw for both axes: the coins spread along a diagonal.
      const float r = Random::range(-1.0f, 1.0f);
      at += glm::vec3(r, r, 0.5f);
    }
    Drop(*t, at, (*t)->transform().rotation());
    co_await seconds(gap);
  }
}

Routine Enemy::BossCoinDrop() {
  if (PM) PM->MagnetMeter += 10;
  // The kinds fall one after another: 10 coins at 0.05 s hold back the second kind for 0.5 s. The
  // third is started from the second, so a CoinNumber2 of 0 skips both.
  co_await CoinShower(0, CoinNumber, 0.05f, true);
  if (CoinNumber2 > 0) co_await BossCoinDrop2();
}

Routine Enemy::BossCoinDrop2() {
  co_await CoinShower(1, CoinNumber2, 0.03f, false);
  if (CoinNumber3 > 0) co_await BossCoinDrop3();
}

Routine Enemy::BossCoinDrop3() { co_await CoinShower(2, CoinNumber3, 0.03f, false); }

void Enemy::DropItem(int index) {
  if (!GM) return;
  if (index < 0 || index >= static_cast<int>(GM->Items.size()) || !GM->Items[static_cast<size_t>(index)]) {
    Log::error("Enemy \"" + name() + "\": no item template " + std::to_string(index) + " in GameMnger.Items");
    return;
  }
  Drop(GM->Items[static_cast<size_t>(index)], transform().position(), glm::quat(1, 0, 0, 0));
}

int Enemy::NormalPick() {
  // Coin items are capped per stage play; after the cap every pick is the medal.
  if (GM->GetCoinItemNum < kCoinItemCap) {
    // GM is used without a test here, so callers must have checked it, as RandomItemDrop and
    // RandomItemDrop_Infi do. The cap counts picks of the coin item, not pickups by the player.
    RandomItem = Random::range(0, kItemCount);
    if (RandomItem == kCoinItem) GM->GetCoinItemNum += 1;
    return RandomItem;
  }
  return kMedalItem;
}

void Enemy::DronePerkDrop(bool endless) {
  auto pick = [&] {
    if (!endless) return NormalPick();
    RandomItem = Random::range(0, 4);
    return RandomItem;
  };
  if (GM->DronON && GM->DronIndex == kMedalOnlyDron) {
    DropItem(kMedalItem);
    Log::info("8번드론:메달만 드랍");
    return;
  }
  DropItem(pick());
  if (GM->DronON && GM->DronIndex == kSecondMedalDron && Random::range(0, 10) == 0 && RandomItem != kCoinItem) {
    DropItem(kMedalItem);
    Log::info("4번드론:메달2개(10%확률)");
  }
}

void Enemy::RandomItemDrop() {
  if (!GM) return;
  if (GM->InfinityMode) {
    // Endless mode drops on about one kill in three, whereas a stage drops on each call.
    if (Random::range(0, 3) == 0) RandomItemDrop_Infi();
    return;
  }
  DronePerkDrop(false);
}

void Enemy::RandomItemDrop_Infi() {
  if (GM) DronePerkDrop(true);
}

void Enemy::HPItemDrop() { DropItem(kCoinItem); }
void Enemy::PowItemDrop() { DropItem(kMedalItem); }

// ---------------------------------------------------------------- the boss's finale

void Enemy::BossDeath(DeathPath path) {
  // Unlike OrdinaryDeath, this does not destroy the object: the delayed calls and the coin routine
  // started below still run on it.
  Edestroyed = true;
  // The plane to shield is the one the boss aimed at, or the manager's when a decoy
  // stood in for it.
  PlayerMove* plane = PM ? PM.get() : (GM ? GM->PM.get() : nullptr);
  if (GM) {
    // Die tests this flag, which keeps a second boss from running the finale again.
    GM->BossKilled = true;
    GM->GS = GameState::End;
  }
  if (plane) plane->Shield = true;

  // An endless run hides the boss bar, stops the firing and brings the music back later; a stage
  // hands over to StageClear, but only if the plane survived.
  if (GM && GM->InfinityMode) {
    if (GM->UIBossHP) GM->UIBossHP->setActive(false);
    GM->GunFire = false;
    if (plane && plane->FireEffect) plane->FireEffect->setActive(false);
    callLater(&Enemy::StageBGM, kEndlessMusicAfter);
  } else if (GM && !GM->PlayerDestroyed && plane) {
    plane->StageClear();
  }
  // BombCtrl comes here without subtracting its power, so hp would still be above zero; the other
  // two paths have already brought it to zero or below.
  if (path == DeathPath::Bomb) hp = 0;

  if (spaceship) spaceship->BossExplosion();
  callLater(&Enemy::ClearEnemiesDEL, kClearFieldAfter);
  startRoutine(BossCoinDrop());
  if (WeaponCol) WeaponCol->setEnabled(false);
  if (path == DeathPath::Trigger && GM && GM->playerNum == 4) GM->LaserFire = false;
  if (spaceship) {
    spaceship->bulletdel();
    spaceship->canShot = false;
  }

  Time::setTimeScale(kBossSlowMotion);
  // Time scale is global, so this call is what returns the whole game to normal speed.
  callLater(&Enemy::BaseTime, kBossSlowMotionTime);
  if (Camera* cam = Camera::main()) tw::shakePosition(cam->transform(), 2, {0.5f, 0.5f, 0}, 500, 90, false, true);
  Score();
}

void Enemy::BaseTime() { Time::setTimeScale(1); }

void Enemy::StageBGM() {
  if (GM) GM->StartBGMPlay();
}

}  // namespace zv
