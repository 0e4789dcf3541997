#include "enemies/EnemyShots.h"

#include "engine/World.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv {

void MissileEnemy::onStart() { target = world().findWithTag("Player"); }

void MissileEnemy::onUpdate() {
  if (auto* body = getComponent<Rigidbody2D>()) {
    glm::vec3 down = -transform().up() * speed;
    body->setVelocity({down.x, down.y});
  }
}

void MissileEnemy::MissileSpeedCtr() {
  speed = EOriginSpeed * Downspeed;
  if (auto* body = getComponent<Rigidbody2D>()) {
    glm::vec3 v = transform().up() * speed;
    body->setVelocity({v.x, v.y});
  }
}

}  // namespace zv
