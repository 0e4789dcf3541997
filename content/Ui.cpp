/*
 * Builders that nest: a canvas is the root, rect() hangs a child under it, and the widget
 * functions add components to that child and return them for the caller to bind. The rectangle
 * comes first, because button() sizes its caption from it. A bar is a slider with a fill child.
 */
#include "content/Ui.h"

namespace zv::content {

ObjectBuilder canvas(SceneBuilder& b, std::string name, int sortingOrder) {
  ObjectBuilder c = b.object(std::move(name)).layer("UI");
  c.add<Canvas>({.sortingOrder = sortingOrder});
  return c;
}

ObjectBuilder rect(ObjectBuilder parent, std::string name, Place at) {
  ObjectBuilder o = parent.child(std::move(name)).layer("UI");
  // Both anchors are the same point, so sizeDelta is the widget's real size and does not stretch
  // with the parent.
  o.add<RectTransform>(
      {.anchoredPosition = at.pos, .sizeDelta = at.size, .anchorMin = at.anchor, .anchorMax = at.anchor});
  return o;
}

Image& image(ObjectBuilder& o, Color color, std::string sprite) {
  return o.add<Image>({.sprite = std::move(sprite), .color = color});
}

Text& text(ObjectBuilder& o, std::string s, int size, Color color, TextAnchor align) {
  return o.add<Text>({.text = std::move(s), .fontSize = size, .color = color, .alignment = align});
}

Button& button(ObjectBuilder& o, std::string caption, Color color, Ref<Component> target, std::string method) {
  image(o, color);
  auto& b = o.add<Button>();
  // Binds only when both target and method name are given; otherwise the caller can add a listener
  // to the returned button.
  if (target && !method.empty()) b.addBinding(target, std::move(method));
  if (!caption.empty()) {
    RectTransform* r = o.object().getComponent<RectTransform>();
    ObjectBuilder label = rect(o, "Text", {kCenter, {0, 0}, r ? r->sizeDelta() : glm::vec2(100, 100)});
    text(label, std::move(caption), 40);
  }
  return b;
}

Slider& slider(ObjectBuilder& o, float min, float max, float value, bool whole) {
  image(o, rgb(40, 40, 40, 160));
  return o.add<Slider>({.minValue = min, .maxValue = max, .value = value, .wholeNumbers = whole});
}

Slider& bar(ObjectBuilder& o, float min, float max, float value, Color fill, bool whole) {
  Slider& s = slider(o, min, max, value, whole);
  ObjectBuilder f = o.child("Fill").layer("UI");
  // With a zero sizeDelta the fill is exactly as large as the span between its anchors.
  auto& r = f.add<RectTransform>({.anchoredPosition = glm::vec2(0), .sizeDelta = {0, 0}});
  f.add<Image>({.color = fill, .raycastTarget = false});
  s.setFillRect(&r);
  return s;
}

}  // namespace zv::content
