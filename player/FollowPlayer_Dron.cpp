#include "player/FollowPlayer_Dron.h"

#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "play/GameMnger.h"

namespace zv {

void FollowPlayer_Dron::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (GM && GM->Playerobj) player = &GM->Playerobj->transform();
  if (DronOBJ) {
    glm::vec3 p = DronOBJ->transform().localPosition();
    DronOBJ->transform().setLocalPosition({Left ? -0.8f : 0.8f, p.y, -0.8f});
  }
}

// A plain follow until the drones' own work brings their easing.
void FollowPlayer_Dron::onUpdate() {
  if (leaving_ || !player) return;
  if (Left && GM && GM->DronOnOff == 1) return;  // carried by the right drone
  transform().setPosition(player->position());
}

void FollowPlayer_Dron::GameOVerMoving() {
  leaving_ = true;
  Tween::moveTo(gameObject(), {{"y", 11}, {"speed", 8}, {"easeType", "easeInBack"}, {"delay", 0.5f}});
}

}  // namespace zv
