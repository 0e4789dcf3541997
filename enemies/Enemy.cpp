#include "enemies/Enemy.h"

#include "enemies/BossControl.h"
#include "enemies/EnemyShots.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "play/GameMnger.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv {

void Enemy::onStart() {
  spaceship = getComponent<Spaceship>();
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (GM) {
    Playerobj = GM->Playerobj_Target;
    // The combo multiplier of this moment fixes what the enemy pays.
    ScoreNember *= GM->ScoreNember;
    ComboScor = ScoreNember * GM->ComboScor;
    GM->EnemyMaxScore += ComboScor;
    hp = GM->EHpPoint * AddHp;
    HpPoint = GM->EHpPoint;
  }
  if (!spaceship) return;
  hiteffect = spaceship->hiteffect;
  bullet = spaceship->bullet;
  if (GM) {
    // The speed goes into the shot template itself: every copy made from now on flies at it.
    if (Bullet* b = bullet ? bullet->getComponent<Bullet>() : nullptr) {
      Ebullet = b;
      EBulletSpeed = b->EOriginSpeed;
      b->speed = b->EOriginSpeed * GM->EBulletSpeed;
    } else if (MissileEnemy* m = bullet ? bullet->getComponent<MissileEnemy>() : nullptr) {
      EMissileSpeed = m->EOriginSpeed;
      m->speed = m->EOriginSpeed * (GM->EBulletSpeed * 0.8f);
    }
    spaceship->shotDelay *= GM->shotDelay;
    SemiAutoShotTime *= GM->SemiAutoShotTime;
    spaceship->BulletShotNum += GM->BulletShotNum;
  }
  spaceship->EmoveStart();
}

void Enemy::OnDamage(glm::vec3, float damage) {
  if (EnemyHP) EnemyHP->setActive(true);
  if (Shield || Edestroyed) return;
  hp -= damage * Time::deltaTime();
  if (hp <= 0) Die();
}

void Enemy::BombCtrl() {
  if (Shield || Edestroyed) return;
  if (hp > BombPower)
    hp -= BombPower;
  else
    Die();
}

void Enemy::EnemyDestroyEvent() { Die(); }

void Enemy::Die() {
  if (Edestroyed) return;
  Edestroyed = true;
  if (GM) {
    GM->EnemyCount += 1;
    GM->EnemiesCount -= 1;
    if (!GM->InfinityMode && !Boss && GM->EnemiesCount <= 0 && GM->BossCtrl) GM->BossCtrl->EnemyAllDestroyBossOn();
    Score();
  }
  destroy(gameObject());
}

void Enemy::Score() {
  if (!GM) return;
  GM->gamescore += ComboScor;
  GM->GmaeScore();
}

void Enemy::ClearEnemiesDEL() {
  for (Object* o : world().findAllWithTag("Enemy")) {
    auto* e = o->getComponent<Enemy>();
    if (!e || e == this || e->Boss || e->Edestroyed) continue;
    e->Die();
  }
}

void Enemy::onDestroy() {
  if (EnemyHP) destroy(*EnemyHP);
}

}  // namespace zv
