/*
 * Draws a jittered beam along the object's forward axis and holds the weapon's hit test.
 * RenderLaser first has the length worked out from a ray cast, then places that many points one
 * unit apart. The 3D ray cast here returns no hits, so by that path the beam has its full length;
 * the functions that take a hit list can be given hits directly.
 */
#include "weapons/LaserBeam.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"

namespace zv {

std::vector<RayHit3D> raycastAll3D(glm::vec3, glm::vec3, float) { return {}; }

// A hit at 4.5 rounds to 4 and gives 6 points, one at 5.5 rounds to 6 and gives 8. Without a hit
// the maximum length is cut to a whole number: 12.9 gives 12.
int beamPoints(const float* distance, float maxLength) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  if (distance) return static_cast<int>(std::nearbyint(*distance)) + 2;
  return static_cast<int>(maxLength);
}

// ---------------------------------------------------------------- LaserBeam

void LaserBeam::onStart() {
  lineRenderer = getComponent<LineRenderer>();
  if (!lineRenderer) {
    Log::error("LaserBeam on \"" + name() + "\": no LineRenderer on the object; the beam draws nothing");
    return;
  }
  lineRenderer->setStartWidth(laserWidth);
  lineRenderer->setEndWidth(laserWidth);
  myTransform = &transform();
  offset = glm::vec3(0);
  endEffect = getComponentInChildren<ParticleSystem>();
  if (endEffect) endEffectTransform = &endEffect->transform();
}

// False until onStart has found a line renderer; the beam's methods then do nothing. The end
// effect is not required.
bool LaserBeam::ready() const { return lineRenderer && myTransform; }

void LaserBeam::UpdateLength() {
  if (!ready()) return;
  lengthFromHits(raycastAll3D(myTransform->position(), myTransform->forward(), maxLength));
}

void LaserBeam::lengthFromHits(const std::vector<RayHit3D>& hits) {
  if (!ready()) return;
  for (const RayHit3D& h : hits) {
    // Triggers do not stop the beam. The first other hit in list order ends it; distances are not
    // compared.
    if (h.trigger) continue;
    length = beamPoints(&h.distance, maxLength);
    // Kept at the same count as `length`, because RenderLaser indexes it up to that; a negative
    // length gives an empty list.
    position.assign(static_cast<size_t>(std::max(length, 0)), glm::vec3(0));
    if (ParticleSystem* fx = endEffect.get()) {
      if (Transform* t = endEffectTransform.get()) t->setPosition(h.point);
      // Started only when idle, so repeated calls do not restart the effect.
      if (!fx->isPlaying()) fx->play();
    }
    lineRenderer->setPositionCount(length);
    return;
  }
  if (ParticleSystem* fx = endEffect.get(); fx && fx->isPlaying()) fx->stop();
  length = beamPoints(nullptr, maxLength);
  position.assign(static_cast<size_t>(std::max(length, 0)), glm::vec3(0));
  lineRenderer->setPositionCount(length);
}

void LaserBeam::RenderLaser() {
  if (!ready()) return;
  UpdateLength();
  lineRenderer->setStartColor(color);
  lineRenderer->setEndColor(color);
  const glm::vec3 at = myTransform->position();
  const glm::vec3 forward = myTransform->forward();
  for (int i = 0; i < length; ++i) {
    const float k = static_cast<float>(i);
    // Drawn x first, then z, for every point: a seeded run replays the same jitter.
    offset.x = at.x + k * forward.x + Random::range(-noise, noise);
    offset.z = k * forward.z + Random::range(-noise, noise) + at.z;
    position[static_cast<size_t>(i)] = offset;
    // Puts the first point back on the object before it is sent, so the beam's start does not
    // jitter.
    position[0] = at;
    lineRenderer->setPosition(i, position[static_cast<size_t>(i)]);
  }
}

// ---------------------------------------------------------------- Weapon

void Weapon::LaserFire(Collider2D&) {
  const Object* barrel = gunBarrel.get();
  if (!barrel) {
    Log::error("Weapon on \"" + name() + "\": no gunBarrel to fire from");
    return;
  }
  LaserFire(raycastAll3D(barrel->transform().position(), barrel->transform().up(),
                         std::numeric_limits<float>::infinity()));
}

void Weapon::LaserFire(const std::vector<RayHit3D>& hits) {
  // Only the first hit in the list is looked at, and an enemy there is just logged.
  if (hits.empty()) return;
  if (const Object* o = hits.front().object.get(); o && o->compareTag("Enemy")) Log::info("hit : " + o->name());
}

}  // namespace zv
