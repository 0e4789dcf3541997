#include "enemies/Enemy.h"

#include "enemies/BossControl.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "play/GameMnger.h"

namespace zv {

void Enemy::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (!GM) return;
  Playerobj = GM->Playerobj_Target;
  // The combo multiplier of this moment fixes what the enemy pays.
  ScoreNember *= GM->ScoreNember;
  ComboScor = ScoreNember * GM->ComboScor;
  GM->EnemyMaxScore += ComboScor;
  hp = GM->EHpPoint * AddHp;
  HpPoint = GM->EHpPoint;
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
