#pragma once
// Two small components of the weapon set that only a template or a scene object carries:
// `LaserBeam`, a jittery beam drawn by a line renderer as long as a 3D ray along the
// object's forward axis reaches, with a particle effect at its end; and `Weapon`, a
// debugging gun whose one method logs the enemy a ray from its barrel hits.
//
// Both cast 3D rays. The game's physics is 2D: no collider lives in 3D space, so those
// rays meet nothing and the beam stays at its full length. The rules for what they would
// do with hits take the hits as input, so they hold whatever a ray one day reports.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Color.h"

namespace zv {

class Collider2D;
class LineRenderer;
class ParticleSystem;

struct RayHit3D {
  Ref<Object> object;
  float distance = 0;
  glm::vec3 point{0};
  bool trigger = false;
};

// Every 3D hit along the ray in the order found; none in a world of 2D colliders.
std::vector<RayHit3D> raycastAll3D(glm::vec3 origin, glm::vec3 direction, float maxDistance);

class LaserBeam : public Behaviour {
  ZV_METHODS(LaserBeam, UpdateLength, RenderLaser)
  float laserWidth = 1;
  float noise = 1;       // the largest random offset of a point, in world units
  float maxLength = 50;  // of the ray, and of the beam when nothing is hit
  Color color{1, 0, 0, 1};
  Ref<LineRenderer> lineRenderer;
  int length = 0;  // points this frame
  std::vector<glm::vec3> position;
  Ref<Transform> myTransform;
  Ref<Transform> endEffectTransform;
  Ref<ParticleSystem> endEffect;
  glm::vec3 offset{0};

  void onStart() override;
  void onUpdate() override { RenderLaser(); }
  // The beam's length from the ray this frame.
  void UpdateLength();
  // From these hits: the first that is not a trigger ends the beam there.
  void lengthFromHits(const std::vector<RayHit3D>& hits);
  void RenderLaser();

 private:
  bool ready() const;
};

class Weapon : public Behaviour {
  ZV_CLASS(Weapon)
  Ref<Object> gunBarrel;  // its position and up axis aim the ray

  // Casts the ray, without limit; the collider given is not used.
  void LaserFire(Collider2D& col);
  // Logs "hit : <name>" when the nearest hit (the first given) is an object tagged "Enemy".
  void LaserFire(const std::vector<RayHit3D>& hits);
};

// The point count of a beam whose ray hit at `distance` (none: nothing hit): the distance
// rounded to the nearest whole number, halves to the even one, plus 2; or maxLength cut
// to a whole number.
int beamPoints(const float* distance, float maxLength);

}  // namespace zv
