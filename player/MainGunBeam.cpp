// Plane 17's main gun: a beam straight up from the plane, drawn with the special-attack
// component's line, cast against the enemies' two layers. A cycle is four ticks 0.01 s
// apart and a frame: damage on the first, second and fourth, one spark and one gauge gain
// on the first, and the width between 0.8 and 1 times the beam's size, so it flickers.
#include <glm/glm.hpp>

#include "enemies/Enemy.h"
#include "engine/World.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "play/GameMnger.h"
#include "player/MainGuns.h"
#include "player/PlayerMove.h"
#include "weapons/LaserScript.h"

namespace zv {

namespace {

constexpr std::uint32_t kBeamMask = (1u << kLayerEnemy) | (1u << kLayerEnemyPart);
constexpr float kBeamLength = 20;
constexpr float kBeamRaise = 0.5f;  // the beam starts this far above the plane's centre
constexpr float kBeamDamageScale = 40;
constexpr float kFlickerWidth = 0.8f;
constexpr float kTick = 0.01f;

struct BeamTick {
  glm::vec3 point{0};
  Ref<Enemy> enemy;  // empty when nothing, or something not an enemy, stopped the beam
};

void show(const Ref<LineRenderer>& line, bool on) {
  if (line) line->setEnabled(on);
}

// Draws the beam from the plane as it stands now and answers what it stopped at.
BeamTick cast(PlayerMove& pm, const Ref<LineRenderer>& line) {
  const glm::vec3 p = pm.transform().position();
  const glm::vec2 o{p.x, p.y + kBeamRaise};
  if (line) line->setPosition(0, {o, 0});
  const RaycastHit2D hit = Physics2D::raycast(o, {0, 1}, kBeamLength, kBeamMask);
  BeamTick t;
  if (!hit) {
    if (line) line->setPosition(1, {o.x, o.y + kBeamLength, 0});
    return t;
  }
  t.point = {hit.point, 0};
  if (line) line->setPosition(1, t.point);
  // Anything on these layers stops the beam; only an enemy takes its damage.
  t.enemy = hit.collider->gameObject().getComponent<Enemy>();
  return t;
}

void damage(const BeamTick& t, float power) {
  if (t.enemy) t.enemy->OnDamage(t.point, power);
}

void setWidth(const Ref<LineRenderer>& line, const Ref<LaserScript>& laser, float factor) {
  if (line && laser) line->setWidth(factor * laser->LaserSize);
}

}  // namespace

Routine MainGuns::P17StartFire(PlayerMove& pm) {
  Ref<LaserScript> PLaser;
  Ref<LineRenderer> line;
  if (pm.GM && pm.GM->Playerobj) {
    if (Transform* t = pm.GM->Playerobj->transform().find("ShotLaser")) {
      PLaser = t->gameObject().getComponent<LaserScript>();
      if (PLaser) line = PLaser->getComponent<LineRenderer>();
    }
  }
  const Ref<Object> LaserHit = PLaser ? PLaser->LaserHit : Ref<Object>();
  if (line && line->positionCount() < 2) line->setPositionCount(2);
  float LaserPower = 0;

  glm::vec3 p = pm.transform().position();
  p.x -= 0.001f;
  pm.transform().setPosition(p);
  co_await seconds(0);

  show(line, true);
  for (;;) {
    if (!pm.GM || !pm.GM->GunFire) {
      // Hidden, and shown again only for the instant before the next look at the switch.
      show(line, false);
      co_await nextFrame();
      co_await seconds(0);
      show(line, true);
      continue;
    }

    pm.SoundPlay(1);
    LaserPower = pm.BulletPower * kBeamDamageScale;
    const BeamTick first = cast(pm, line);
    if (first.enemy) {
      if (const Object* spark = LaserHit.get()) instantiate(*spark, first.point, glm::quat(1, 0, 0, 0));
      damage(first, LaserPower);
      if (pm.GM) pm.GM->EnemyHitSlider();
    }
    setWidth(line, PLaser, kFlickerWidth);
    co_await seconds(kTick);

    damage(cast(pm, line), LaserPower);
    co_await seconds(kTick);

    cast(pm, line);
    setWidth(line, PLaser, 1);
    co_await seconds(kTick);

    damage(cast(pm, line), LaserPower);
    co_await seconds(kTick);

    co_await nextFrame();
  }
}

}  // namespace zv
