/*
 * Runs the behaviour of buttons, sliders and scroll views: it corrects incoming values, lays out
 * the parts and calls the bound events. Slider::set and ScrollRect::setNormalizedPosition are the
 * gates for later changes; each drops a call that changes nothing, then stores, lays out and
 * notifies last, so listeners find the new state in place. Sliders show their value through the
 * anchors of the fill and handle, scroll views through the content's anchored position. The detail
 * helpers serve the UiEvent templates in the header.
 */
#include "engine/ui/Controls.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace zv {

namespace detail {

// Components are tried in the object's own order and destroyed ones are passed over, so the first
// live match wins.
Component* findMethodOwner(const Object& o, std::string_view method) {
  for (const auto& c : o.components())
    if (!c->isDestroyed() && c->methods().find(method)) return c.get();
  return nullptr;
}

void logMissingBinding(const std::string& widget, const std::string& target, const std::string& method) {
  Log::error(widget + ": " + target + " has no method named \"" + method + "\"");
}

void callBound(Component& c, const std::string& method) {
  callHook(c, "onClick", [&] { c.callMethod(method); });
}

// Exceptions stop here, so one failing listener does not keep UiEvent::invoke from making the
// calls after it.
void callListener(const std::string& widget, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::error(widget + " listener: " + e.what());
  } catch (...) {
    Log::error(widget + " listener: unknown exception");
  }
}

}  // namespace detail

namespace {
std::string widgetName(const Component& c) { return std::string(c.typeName()) + " \"" + c.name() + "\""; }
}  // namespace

// ---------------------------------------------------------------- Button

bool Button::click() {
  // True means the click was accepted, even if nothing is bound to it.
  if (!isInteractable()) return false;
  onClick_.invoke(widgetName(*this));
  return true;
}

// ---------------------------------------------------------------- Slider

Slider::Slider(const Def& d) : min_(d.minValue), max_(d.maxValue), whole_(d.wholeNumbers), direction_(d.direction) {
  interactable_ = d.interactable;
  // constrain reads the limits and whole_, so they must be set first. Assigning directly notifies
  // nobody.
  value_ = constrain(d.value);
}

float Slider::constrain(float v) const {
  // NaN fails both comparisons below and would pass through unclamped; in set it would also never
  // equal the stored value.
  if (std::isnan(v)) v = min_;
  // Below the minimum wins, as the engine's clamp has it, so a range set upside down
  // still gives one answer.
  if (v < min_)
    v = min_;
  else if (v > max_)
    v = max_;
  // Halves go to the even neighbour.
  if (whole_) v = std::nearbyint(v);
  return v;
}

void Slider::set(float v, bool notify) {
  float next = constrain(v);
  // Compared after constraining: a 0..1 slider already at 1 stays silent when given 5.
  if (next == value_) return;
  value_ = next;
  updateVisuals();
  if (notify) onValueChanged_.invoke(widgetName(*this), value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  // set returns early when the value still fits, yet its share of the range has moved: 5 in 0..10
  // sits at 0.5, but at 0.375 once the minimum is 2.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }

void Slider::updateVisuals() {
  float t = normalizedValue();
  bool reverse = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  int axis = (direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft) ? 0 : 1;
  if (RectTransform* fill = fillRect_.get()) {
    // At t = 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when reversed; the other
    // axis stays fully stretched.
    glm::vec2 lo(0, 0), hi(1, 1);
    if (reverse)
      lo[axis] = 1 - t;
    else
      hi[axis] = t;
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    glm::vec2 lo(0, 0), hi(1, 1);
    // Both anchors share one point on this axis, so the handle's length along it comes from its
    // sizeDelta alone.
    lo[axis] = hi[axis] = reverse ? 1 - t : t;
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
  }
}

// ---------------------------------------------------------------- ScrollRect

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
  auto unit = [](float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; };  // NaN fails >= 0
  glm::vec2 next(unit(p.x), unit(p.y));
  if (next == pos_) return;
  pos_ = next;
  apply();
  onValueChanged_.invoke(widgetName(*this), pos_);
}

void ScrollRect::apply() {
  RectTransform* content = content_.get();
  if (!content) return;
  const RectTransform* view = viewport_ ? viewport_.get() : getComponent<RectTransform>();
  glm::vec2 viewSize = view ? view->size() : glm::vec2(0);
  // Content smaller than the view has no overflow and so does not scroll.
  glm::vec2 overflow = glm::max(content->size() - viewSize, glm::vec2(0));
  glm::vec2 at = content->anchoredPosition();
  // Content hangs from the view's top-left: scrolling down lifts it, right shifts it left.
  if (horizontal_) at.x = -pos_.x * overflow.x;
  // Content 1000 high in a view of 400 overflows by 600: position 1 puts it at 0, 0.5 at 300 and 0
  // at 600.
  if (vertical_) at.y = (1 - pos_.y) * overflow.y;
  content->setAnchoredPosition(at);
}

void ScrollRect::onUpdate() {
  if (Input::touchCount() == 0) {
    // Also ends a drag whose final phase was not seen here.
    dragging_ = false;
    return;
  }
  const Touch t = Input::getTouch(0);
  const RectTransform* view = viewport_ ? viewport_.get() : getComponent<RectTransform>();
  RectTransform* content = content_.get();
  if (!view || !content) return;
  glm::vec3 c[4];
  view->getWorldCorners(c);
  if (t.phase == TouchPhase::Began) {
    // Taking min and max of opposite corners keeps lo below hi even when the view is mirrored.
    const glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2])), hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2]));
    dragging_ = t.position.x >= lo.x && t.position.x <= hi.x && t.position.y >= lo.y && t.position.y <= hi.y;
    last_ = t.position;
    return;
  }
  if (!dragging_) return;
  // Only later frames are cut off; the movement of this last one is still applied below.
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) dragging_ = false;
  const glm::vec2 moved = t.position - last_;
  last_ = t.position;
  // Screen points to the view's own units, so the content keeps under the finger.
  const glm::vec2 size = view->size();
  const glm::vec2 onScreen = glm::abs(glm::vec2(c[2]) - glm::vec2(c[0]));
  const glm::vec2 scale(size.x > 0 ? onScreen.x / size.x : 1, size.y > 0 ? onScreen.y / size.y : 1);
  const glm::vec2 overflow = glm::max(content->size() - size, glm::vec2(0));
  glm::vec2 next = pos_;
  // The overflow test avoids dividing by zero. With overflow 600 and scale 2, a move of 60 pixels
  // is 30 units, or 0.05 of the range.
  if (horizontal_ && overflow.x > 0) next.x -= moved.x / scale.x / overflow.x;
  if (vertical_ && overflow.y > 0) next.y -= moved.y / scale.y / overflow.y;
  // Clamps at the ends and notifies only on a change. last_ has advanced regardless, so a finger
  // turning back past an end moves the content at once.
  setNormalizedPosition(next);
}

}  // namespace zv
