/*
 * Applies the rules of the play field's edges when a collider enters or leaves a zone, and moves
 * the camera with the plane. The zones pick objects by layer name and change them directly, while
 * DestroyArea also keeps the enemy count and the combo in GameMnger up to date. The camera looks
 * up the plane once after its creation and then follows it in every update.
 */
#include "play/Zones.h"

#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

namespace zv {

namespace {
const std::string& layerOf(const Collider2D& c) { return Layers::name(c.gameObject().layer()); }

void silence(EnemyTurret& t) {
  t.canShot = false;
  t.Shot360 = false;
  t.SemiAuto = false;
}
}  // namespace

void ActiveArea::onTriggerEnter(Collider2D& other) {
  if (layerOf(other) != "Enemy") return;
  if (auto* e = other.gameObject().getComponent<Enemy>()) e->Shield = false;
}

void NoshotArea::onTriggerExit(Collider2D& other) {
  layerName = layerOf(other);
  if (layerName != "Enemy") return;
  Object& o = other.gameObject();
  auto* enemy = o.getComponent<Enemy>();
  // An object on the layer "Enemy" without an Enemy component counts as ordinary and is silenced.
  const bool boss = enemy && enemy->Boss;
  if (auto* ship = o.getComponent<Spaceship>()) {
    if (ship->canShot && !boss) ship->canShot = false;
    if (auto* own = getComponent<EnemyTurret>()) silence(*own);
  }
  if (!boss)
    for (EnemyTurret* t : o.getComponentsInChildren<EnemyTurret>(true)) silence(*t);
}

void DestroyArea::onStart() {
  // May stay empty: objects are still removed then, only the counting is left out.
  if (GameMnger* gm = GameMnger::find()) GM = gm;
}

void DestroyArea::onTriggerExit(Collider2D& other) {
  col = &other;
  layerName = layerOf(other);
  Object& o = other.gameObject();
  if (layerName == "Enemy") {
    auto* enemy = o.getComponent<Enemy>();
    if (enemy && enemy->Edestroyed) return;  // its death is already being handled
    if (enemy && enemy->EnemyHP) destroy(*enemy->EnemyHP);
    if (GM) {
      GM->EnemyMissing = true;
      // The best combo is taken before the reset: a combo of 12 over a best of 9 stores 12, then
      // starts again from 0.
      GM->Bestcombo = std::max(GM->Bestcombo, GM->combo);
      GM->combo = 0;
      if (GM->Text_Combo) GM->Text_Combo->setText("");
      GM->EnemiesCount -= 1;
      // Tested after the count goes down, so the escape that brings it from 1 to 0 calls the boss.
      // Endless play is left out.
      if (GM->EnemiesCount <= 0 && !GM->InfinityMode && GM->BossCtrl) GM->BossCtrl->EnemyAllDestroyBossOn();
    }
  }
  const bool late = layerName == "PassBullet(Player)" || layerName == "Missile(Enemy)";
  destroy(o, late ? 1.0f : 0.0f);
}

void DestroyArea_Title::onTriggerExit(Collider2D& other) { destroy(other.gameObject()); }

void CamerArea::onCreate() {
  Speed = {0.3f, 0.3f, 0};
  minPosX = -2;
  maxPosX = 2;
  // Delay 0 puts the search after this onCreate, when the plane may not exist yet; until it is
  // found, onUpdate does nothing.
  callLater(&CamerArea::target, 0);
  callLater(&CamerArea::PMoveSpeed, 0.5f);
}

void CamerArea::target() {
  if (Object* p = world().findWithTag("Player")) player_ = &p->transform();
}

void CamerArea::PMoveSpeed() {
  float f = 0.3f;
  // A ChangedUiPosX of 0.5 gives 0.3 + 0.11 = 0.41.
  if (auto* gm = GameMnger::find()) f = 0.3f + 0.22f * gm->ChangedUiPosX;
  Speed = {f, f, 0};
}

void CamerArea::onUpdate() {
  if (!player_) return;
  glm::vec3 p = transform().position();
  // Set from the plane's position, not added up: a plane at x 2 with factor 0.3 puts the camera at
  // 0.6.
  transform().setPosition({player_->position().x * Speed.x, p.y, p.z});
}

}  // namespace zv
