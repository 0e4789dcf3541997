/*
 * Scales and centres root canvases over the screen and works out where widget rectangles lie
 * inside their parents. Sizes resolve upwards: a rectangle asks its parent's size through sizeOf,
 * which climbs until it meets a root canvas, an object without a parent, or one with no rectangle.
 * The Transform holds the position, and the anchored position is derived from it by taking off
 * anchorOffset, except while a constructor-given value waits in pending_. That offset depends on
 * anchors and pivot, so their setters go through keepAnchored.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace zv {

float Canvas::scaleFactor() const {
  glm::vec2 ref = def_.referenceResolution;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Zero or negative sizes have no usable logarithm; falling back to 1 also keeps the division in
  // size() finite.
  if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1.0f;
  // Blend in log space, so a screen twice as wide and half as high comes out even.
  float m = std::clamp(def_.matchWidthOrHeight, 0.0f, 1.0f);
  // Reference 1080x1920 on a 2160x1920 screen gives lw = 1 and lh = 0; with m = 0.5 the factor is
  // 2^0.5, about 1.41.
  float lw = std::log2(w / ref.x), lh = std::log2(h / ref.y);
  return std::exp2(lw + (lh - lw) * m);
}

glm::vec2 Canvas::size() const {
  return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
         scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

void Canvas::fit() {
  if (!isRootCanvas()) return;
  float s = scaleFactor();
  Transform& t = transform();
  t.setLocalPosition({static_cast<float>(Screen::width()) * 0.5f,
                      static_cast<float>(Screen::height()) * 0.5f, 0});
  t.setLocalRotation(glm::quat(1, 0, 0, 0));
  t.setLocalScale({s, s, s});
}

// ---------------------------------------------------------------- RectTransform

RectTransform::RectTransform(const Def& d)
    : sizeDelta_(d.sizeDelta), anchorMin_(d.anchorMin), anchorMax_(d.anchorMax), pivot_(d.pivot),
      pending_(d.anchoredPosition) {}

glm::vec2 RectTransform::sizeOf(const Object& o) {
  if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRootCanvas()) return c->size();
  if (const RectTransform* rt = o.getComponent<RectTransform>()) return rt->size();
  return {0, 0};
}

glm::vec2 RectTransform::pivotOf(const Object& o) {
  if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRootCanvas()) return {0.5f, 0.5f};
  if (const RectTransform* rt = o.getComponent<RectTransform>()) return rt->pivot();
  return {0.5f, 0.5f};
}

glm::vec2 RectTransform::size() const {
  if (const Canvas* c = getComponent<Canvas>(); c && c->isRootCanvas()) return c->size();
  const Transform* p = transform().parent();
  if (!p) return sizeDelta_;
  // Anchors (0,0)-(1,0) with sizeDelta (-20, 50) in a 1080x1920 parent give 1060x50. Where both
  // anchors meet, sizeDelta alone is the size.
  return sizeDelta_ + (anchorMax_ - anchorMin_) * sizeOf(p->gameObject());
}

RectTransform::Rect RectTransform::rect() const {
  glm::vec2 s = size();
  glm::vec2 piv = pivotOf(gameObject());
  return {-piv * s, s};
}

glm::vec2 RectTransform::anchorOffset() const {
  const Transform* p = transform().parent();
  if (!p) return {0, 0};
  glm::vec2 ps = sizeOf(p->gameObject());
  // With spread anchors the pivot picks the point between them. In a 1000x500 parent with a
  // centred pivot, both anchors at (0,1) yield (-500, 250), the top-left corner.
  glm::vec2 reference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return -pivotOf(p->gameObject()) * ps + reference * ps;
}

void RectTransform::applyPending() const {
  if (!pending_) return;
  glm::vec2 p = *pending_;
  pending_.reset();
  glm::vec3 lp = transform().localPosition();
  glm::vec2 at = p + anchorOffset();
  transform().setLocalPosition({at.x, at.y, lp.z});
}

void RectTransform::onCreate() { applyPending(); }

glm::vec2 RectTransform::anchoredPosition() const {
  // Until the pending value is applied, the transform does not reflect it yet.
  if (pending_) return *pending_;
  return glm::vec2(transform().localPosition()) - anchorOffset();
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  pending_ = p;
  applyPending();
}

template <class F>
void RectTransform::keepAnchored(F&& change) {
  // Must be read before the change: afterwards anchorOffset would already use the new anchors or
  // pivot and give a different position.
  glm::vec2 ap = anchoredPosition();
  change();
  setAnchoredPosition(ap);
}

void RectTransform::setAnchorMin(glm::vec2 a) {
  keepAnchored([&] { anchorMin_ = a; });
}
void RectTransform::setAnchorMax(glm::vec2 a) {
  keepAnchored([&] { anchorMax_ = a; });
}
void RectTransform::setPivot(glm::vec2 p) {
  keepAnchored([&] { pivot_ = p; });
}

void RectTransform::getWorldCorners(glm::vec3 (&corners)[4]) const {
  Rect r = rect();
  glm::vec2 lo = r.min, hi = r.max();
  const Transform& t = transform();
  corners[0] = t.transformPoint({lo.x, lo.y, 0});
  corners[1] = t.transformPoint({hi.x, lo.y, 0});
  corners[2] = t.transformPoint({hi.x, hi.y, 0});
  corners[3] = t.transformPoint({lo.x, hi.y, 0});
}

}  // namespace zv
