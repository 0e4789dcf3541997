// The enemy's start and its fire. Damage, death and rewards are in EnemyDamage.cpp.
#include "enemies/Enemy.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "enemies/EnemyShots.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv {

namespace {
// The muzzles after "ShotPosition", counted while they follow one another without a gap.
constexpr const char* kExtraMuzzles[] = {"ShotPosition1", "ShotPosition2", "ShotPosition3"};
}  // namespace

const LayerHit* layerHit(std::string_view layer) {
  for (const LayerHit& h : kLayerHits)
    if (h.layer == layer) return &h;
  return nullptr;
}

// ---------------------------------------------------------------- set-up

void Enemy::onStart() {
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (!GM) {
    Log::error("Enemy \"" + name() + "\": no GameMnger on the object tagged \"Canvas\"; it stays as placed");
    return;
  }
  Playerobj = GM->Playerobj_Target;

  spaceship = getComponent<Spaceship>();
  RD = getComponent<Renderer>();
  AS = getComponent<AudioSource>();
  if (AS && GM->SFXVol == 0) {
    AS->setMute(true);
    AS->stop();
  }
  // A template that names no normal texture keeps the one it was drawn with, so a flash
  // never leaves it flat for good.
  if (!texture && RD) texture = RD->material().mainTexture;

  ERigid = getComponent<Rigidbody2D>();
  shotPosition = transform().find("ShotPosition");
  Ref<Transform>* extra[] = {&shotPosition1, &shotPosition2, &shotPosition3};
  for (int i = 0; i < 3; ++i) *extra[i] = transform().find(kExtraMuzzles[i]);
  for (int i = 0; i < 3 && *extra[i]; ++i) shotNum += 1;

  coin = GM->coins;
  CoinNumber += 1;
  if (!Boss && CoinNumber > 5) CoinNumber = 5;

  ScoreNember *= GM->ScoreNember;
  // The combo multiplier of this moment fixes what the enemy pays.
  ComboScor = ScoreNember * GM->ComboScor;
  GM->EnemyMaxScore += ComboScor;

  Mhiteffect = GM->MhitEffect;
  if (spaceship) {
    hiteffect = spaceship->hiteffect;
    bullet = spaceship->bullet;
  }
  Passhiteffect = GM->playerNum == 23 && spaceship ? spaceship->hiteffect : GM->MhitEffect;

  // The template is shared: whoever starts last sets the speed of every shot made from
  // it from then on. Computed from the base speed, it only moves when the factor has.
  if (Object* shot = bullet.get())
    scaleShotTemplate(*shot, GM->EBulletSpeed, GM->EBulletSpeed * 0.8f,
                      {Ebullet, EBulletSpeed, Emissile, EMissileSpeed});

  if (spaceship) {
    spaceship->shotDelay *= GM->shotDelay;
    spaceship->BulletShotNum += GM->BulletShotNum;
  }
  SemiAutoShotTime *= GM->SemiAutoShotTime;

  hp = GM->EHpPoint * AddHp;
  HpPoint = GM->EHpPoint;
  if (EnemyHPSlider) {
    EnemyHPSlider->setMaxValue(hp);
    EnemyHPSlider->setValue(hp);
  }

  if (Boss) {
    if (GM->UIBossSlider) {
      GM->UIBossSlider->setMaxValue(hp);
      GM->UIBossSlider->setValue(hp);
    }
    WeaponCol = getComponent<PolygonCollider2D>();
    if (Playerobj) PM = Playerobj->getComponent<PlayerMove>();
  }

  Score_Canvas = GM->Score_Canvas;
  ScoreText = GM->ScoreText;

  if (Playerobj && ItemDropcheck) PM = Playerobj->getComponent<PlayerMove>();

  if (OneGuided && Playerobj) {
    Target = &Playerobj->transform();
    OneRotateToTarget();
  }

  if (RotationOn) {
    RAngle *= 360;
    tw::rotate(transform(), {0, 0, RAngle}, RSpeed).ease(Ease::InOutBack).delay(RDelay).relative();
  } else if (RotationPing) {
    Tween::rotateBy(gameObject(), {{"z", RAngle},
                                   {"time", RSpeed},
                                   {"easeType", "easeInSine"},
                                   {"loopType", "pingPong"},
                                   {"delay", RDelay}});
  } else if (Rotation2On) {
    RAngle *= 360;
    tw::rotate(transform(), {0, 0, RAngle}, RSpeed).ease(Ease::InSine).delay(RDelay).relative();
  }

  if (XLoofmove)
    tw::moveX(transform(), XLoofMeter, XLoofSpeed)
        .ease(Ease::InOutQuad)
        .loops(-1, Loop::Yoyo)
        .delay(XLoofDelayTime)
        .relative();
  if (Xmove) tw::moveLocalX(transform(), XMeter, XSpeed).ease(Ease::InOutQuad).delay(XDelayTime).relative();
  if (Ymove) {
    if (YBounce) YSpeed *= 6;
    tw::moveY(transform(), YMeter, YSpeed).ease(YBounce ? Ease::InOutBack : Ease::InOutQuad).delay(YDelayTime);
  }

  ShotCtr();
  if (spaceship) spaceship->EmoveStart();
}

void Enemy::onDestroy() {
  if (EnemyHP) destroy(*EnemyHP);
}

// ---------------------------------------------------------------- fire

void Enemy::ShotCtr() {
  if (!spaceship || !spaceship->canShot) return;
  // The routines are told apart by their muzzle count; each fires the first muzzles of
  // the row, in order.
  using Starter = Routine (Enemy::*)();
  static constexpr Starter kSingle[] = {&Enemy::Shot, &Enemy::Shot2, &Enemy::Shot3, &Enemy::Shot4};
  static constexpr Starter kBurst[] = {&Enemy::SemiAutoShot, &Enemy::SemiAutoShot2, &Enemy::SemiAutoShot3,
                                       &Enemy::SemiAutoShot4};
  const int row = shotNum < 0 ? 0 : (shotNum > 3 ? 3 : shotNum);
  startRoutine((this->*(SemiAuto ? kBurst : kSingle)[row])());
}

Routine Enemy::Shot() { return Volleys(1, false); }
Routine Enemy::Shot2() { return Volleys(2, false); }
Routine Enemy::Shot3() { return Volleys(3, false); }
Routine Enemy::Shot4() { return Volleys(4, false); }
Routine Enemy::SemiAutoShot() { return Volleys(1, true); }
Routine Enemy::SemiAutoShot2() { return Volleys(2, true); }
Routine Enemy::SemiAutoShot3() { return Volleys(3, true); }
Routine Enemy::SemiAutoShot4() { return Volleys(4, true); }

Routine Enemy::Volleys(int muzzles, bool burst) {
  co_await seconds(ShotTime);
  // canShot is read anew every cycle: the silencing zone and the boss scripts switch it.
  while (spaceship && spaceship->canShot) {
    if (AS) AS->play();
    if (burst) spaceship->BulletCount();
    FireVolley(muzzles);
    if (burst && spaceship->BulletNumber >= spaceship->BulletShotNum) co_await seconds(SemiAutoShotTime);
    co_await seconds(spaceship ? spaceship->shotDelay : 0.f);
    co_await nextFrame();
  }
}

void Enemy::FireVolley(int muzzles) {
  const Ref<Transform>* row[] = {&shotPosition, &shotPosition1, &shotPosition2, &shotPosition3};
  for (int i = 0; i < muzzles && i < 4; ++i) {
    if (const Transform* m = row[i]->get())
      Shot(*m);
    else if (i == 0)
      Log::error("Enemy \"" + name() + "\" fires without a \"ShotPosition\" child");
  }
}

void Enemy::Shot(const Transform& origin) {
  if (const Object* t = bullet.get())
    instantiate(*t, origin.position(), origin.rotation());
  else
    Log::error("Enemy \"" + name() + "\" fires without a shot template");
}

// ---------------------------------------------------------------- aim and movement

void Enemy::OneRotateToTarget() {
  if (!Target) return;
  const glm::vec3 d = Target->position() - transform().position();
  if (d.x == 0 && d.y == 0) return;
  // The turn about z alone that points the up axis at the target.
  const float a = std::atan2(-d.x, d.y);
  transform().setRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
}

void Enemy::xloofmove() { tw::moveX(transform(), XLoofMeter, XLoofSpeed).ease(Ease::InOutQuad).loops(-1, Loop::Yoyo); }

void Enemy::xmove() { tw::moveX(transform(), XMeter, XSpeed).ease(Ease::InOutQuad); }

void Enemy::ymove() {
  if (YBounce) YSpeed *= 8;
  tw::moveY(transform(), YMeter, YSpeed).ease(YBounce ? Ease::InOutBack : Ease::InOutQuad);
}

Routine Enemy::EMove() {
  while (ERigid && spaceship) {
    const glm::vec3 down = -transform().up() * spaceship->speed;
    ERigid->setVelocity({down.x, down.y});
    co_await nextFrame();
  }
}

}  // namespace zv
