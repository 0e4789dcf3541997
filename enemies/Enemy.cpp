#include "enemies/Enemy.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace zv {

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
  destroy(gameObject());
}

void Enemy::onDestroy() {
  if (EnemyHP) destroy(*EnemyHP);
}

}  // namespace zv
