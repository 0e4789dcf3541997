/*
 * Sets up sprite, line and trail renderers and keeps the points that strips are drawn from. A
 * line's points change only through its setters, while a trail maintains its own in onLateUpdate:
 * it drops expired points, lays new ones as the object moves, and may destroy the object. onEnable
 * resets the position and time which that step compares against.
 */
#include "engine/render/Renderers.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace zv {

SpriteRenderer::SpriteRenderer(const Def& d)
    : sprite_(d.sprite), color_(d.color), flipX_(d.flipX), flipY_(d.flipY) {
  setSortingOrder(d.sortingOrder);
}

LineRenderer::LineRenderer(const Def& d)
    : StripRenderer(d.startWidth, d.endWidth, d.startColor, d.endColor, d.sortingOrder),
      positions_(d.positions),
      useWorldSpace_(d.useWorldSpace),
      sprite_(d.sprite) {}

// A negative count becomes 0; cast directly to size_t it would ask for a huge array.
void LineRenderer::setPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

void LineRenderer::setPosition(int index, glm::vec3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::error("LineRenderer.setPosition: index " + std::to_string(index) + " is out of range (" +
               std::to_string(positionCount()) + " points) on \"" + name() + "\"");
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0);
  return positions_[static_cast<size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace_) return positions_;
  std::vector<glm::vec3> out;
  out.reserve(positions_.size());
  for (const glm::vec3& p : positions_) out.push_back(transform().transformPoint(p));
  return out;
}

TrailRenderer::TrailRenderer(const Def& d)
    : StripRenderer(d.startWidth, d.endWidth, d.startColor, d.endColor, d.sortingOrder),
      time_(d.time),
      minVertexDistance_(d.minVertexDistance),
      autodestruct_(d.autodestruct),
      emitting_(d.emitting) {}

// Without this reset, movement made while disabled would count as travel and a new trail would
// begin at the old place.
void TrailRenderer::onEnable() {
  lastPosition_ = transform().position();
  stillSince_ = Time::timeExact();
}

void TrailRenderer::onLateUpdate() {
  // Points are appended in time order, so the expired ones sit at the front and the loop may stop
  // at the first fresh one.
  double now = Time::timeExact();
  while (!points_.empty() && now - points_.front().born >= time_) points_.erase(points_.begin());

  glm::vec3 here = transform().position();
  if (here != lastPosition_) stillSince_ = now;
  if (emitting_) {
    // The first point marks where the trail begins; later ones wait for enough travel.
    float d2 = minVertexDistance_ * minVertexDistance_;
    // Compares squared distances, 0.01 for a spacing of 0.1. The empty case must be tested first,
    // since back() needs a point.
    if (points_.empty() ? here != lastPosition_ : glm::dot(here - points_.back().position,
                                                            here - points_.back().position) >= d2) {
      if (points_.empty()) points_.push_back({lastPosition_, now});
      points_.push_back({here, now});
    }
  }
  // Kept current even while not emitting, so a trail begun later starts from the last step's
  // position.
  lastPosition_ = here;

  if (autodestruct_ && points_.empty() && now - stillSince_ >= time_ &&
      !gameObject().isBeingDestroyed())
    world().destroy(gameObject());
}

}  // namespace zv
