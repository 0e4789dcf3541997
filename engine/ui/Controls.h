#pragma once
// The widgets a player works: buttons, sliders and scroll views, and the calls they
// make. A call is bound by method name on a target (the same method tables as delayed
// calls) or given as a function.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace zv {

class RectTransform;

// The calls one widget event makes, in the order they were added. Function listeners
// receive the event's arguments; methods bound by name take none.
template <class... Args>
class UiEvent {
 public:
  // On an object: the first of its components whose class has the method.
  void addBinding(Ref<Object> target, std::string method) {
    calls_.push_back({std::move(target), {}, std::move(method), {}});
  }
  // On one component.
  void addBinding(Ref<Component> target, std::string method) {
    calls_.push_back({{}, std::move(target), std::move(method), {}});
  }
  void addListener(std::function<void(Args...)> fn) { calls_.push_back({{}, {}, {}, std::move(fn)}); }
  // Drops the functions; bindings are part of the scene and stay.
  void removeAllListeners() {
    std::erase_if(calls_, [](const Call& c) { return static_cast<bool>(c.fn); });
  }
  int bindingCount() const {
    int n = 0;
    for (const Call& c : calls_) n += !c.fn;
    return n;
  }
  // Each binding whose live target has no such method, as "Target.Method".
  std::vector<std::string> missingMethods() const;
  // A bound method that is unknown is logged (naming the widget) and skipped; a dead
  // target is skipped quietly, as the object it stood for is gone.
  void invoke(const std::string& widget, Args... args) const;

 private:
  struct Call {
    Ref<Object> object;
    Ref<Component> component;
    std::string method;
    std::function<void(Args...)> fn;
  };
  std::vector<Call> calls_;
};

namespace detail {
// The component of the object whose table has the method; null when none has.
Component* findMethodOwner(const Object& o, std::string_view method);
void logMissingBinding(const std::string& widget, const std::string& target, const std::string& method);
void callBound(Component& c, const std::string& method);
void callListener(const std::string& widget, const std::function<void()>& fn);
}  // namespace detail

template <class... Args>
std::vector<std::string> UiEvent<Args...>::missingMethods() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) {
    if (c.fn) continue;
    if (Object* o = c.object.get()) {
      if (!detail::findMethodOwner(*o, c.method)) out.push_back(o->name() + "." + c.method);
    } else if (Component* comp = c.component.get()) {
      if (!comp->methods().find(c.method)) out.push_back(std::string(comp->typeName()) + "." + c.method);
    }
  }
  return out;
}

template <class... Args>
void UiEvent<Args...>::invoke(const std::string& widget, Args... args) const {
  // A call may add or drop listeners of this very event; work on a copy.
  std::vector<Call> calls = calls_;
  for (const Call& c : calls) {
    if (c.fn) {
      detail::callListener(widget, [&] { c.fn(args...); });
    } else if (Object* o = c.object.get()) {
      if (Component* owner = detail::findMethodOwner(*o, c.method))
        detail::callBound(*owner, c.method);
      else
        detail::logMissingBinding(widget, "\"" + o->name() + "\"", c.method);
    } else if (Component* comp = c.component.get()) {
      if (comp->methods().find(c.method))
        detail::callBound(*comp, c.method);
      else
        detail::logMissingBinding(widget, comp->typeName(), c.method);
    }
  }
}

// Base of the widgets that can be worked: off when not interactable.
class Selectable : public Behaviour {
  ZV_CLASS(Selectable)
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

 protected:
  bool interactable_ = true;
};

class Button : public Selectable {
  ZV_CLASS(Button)
  struct Def {
    bool interactable = true;
  };
  Button() = default;
  explicit Button(const Def& d) { interactable_ = d.interactable; }

  UiEvent<>& onClick() { return onClick_; }
  const UiEvent<>& onClick() const { return onClick_; }
  void addBinding(Ref<Object> target, std::string method) { onClick_.addBinding(std::move(target), std::move(method)); }
  void addBinding(Ref<Component> target, std::string method) { onClick_.addBinding(std::move(target), std::move(method)); }
  void addListener(std::function<void()> fn) { onClick_.addListener(std::move(fn)); }

  // What a tap on the button does; ignored (false) unless interactable.
  bool click();

 private:
  UiEvent<> onClick_;
};

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  ZV_CLASS(Slider)
  struct Def {
    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
  };
  Slider() = default;
  explicit Slider(const Def& d);

  float value() const { return value_; }
  // Clamped to min..max (rounded when whole numbers); listeners hear a real change.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection d) { direction_ = d; updateVisuals(); }
  // 0..1 across the range; 0 when the range is empty.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  UiEvent<float>& onValueChanged() { return onValueChanged_; }
  // The bar that grows with the value, and the knob; either may be missing.
  void setFillRect(Ref<RectTransform> r) { fillRect_ = std::move(r); updateVisuals(); }
  void setHandleRect(Ref<RectTransform> r) { handleRect_ = std::move(r); updateVisuals(); }
  Ref<RectTransform> fillRect() const { return fillRect_; }
  Ref<RectTransform> handleRect() const { return handleRect_; }

  void onEnable() override { updateVisuals(); }

 private:
  float constrain(float v) const;
  void set(float v, bool notify);
  void updateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  UiEvent<float> onValueChanged_;
  Ref<RectTransform> fillRect_, handleRect_;
};

// A view over a larger content. Positions run 0..1: horizontal 0 is the left end,
// vertical 1 is the top, as a list starts.
class ScrollRect : public Behaviour {
  ZV_CLASS(ScrollRect)
  struct Def {
    bool horizontal = false, vertical = true;
  };
  ScrollRect() = default;
  explicit ScrollRect(const Def& d) : horizontal_(d.horizontal), vertical_(d.vertical) {}

  glm::vec2 normalizedPosition() const { return pos_; }
  // Kept in 0..1 (not-a-number reads as 0), so a stored position from anywhere is safe.
  void setNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return pos_.x; }
  void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, pos_.y}); }
  float verticalNormalizedPosition() const { return pos_.y; }
  void setVerticalNormalizedPosition(float y) { setNormalizedPosition({pos_.x, y}); }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }

  // The content moves inside the viewport (the scroll view's own rectangle when unset).
  void setContent(Ref<RectTransform> c) { content_ = std::move(c); apply(); }
  void setViewport(Ref<RectTransform> v) { viewport_ = std::move(v); apply(); }
  Ref<RectTransform> content() const { return content_; }

  UiEvent<glm::vec2>& onValueChanged() { return onValueChanged_; }

  // A finger that goes down inside the view drags the content along with it.
  void onUpdate() override;

 private:
  void apply();

  glm::vec2 pos_{0, 1};
  bool dragging_ = false;
  glm::vec2 last_{0};
  bool horizontal_ = false, vertical_ = true;
  Ref<RectTransform> content_, viewport_;
  UiEvent<glm::vec2> onValueChanged_;
};

}  // namespace zv
