#pragma once
// The widgets the title scene's builders share: colours, decorations, labels and the
// screen with its dim backdrop.
#include <string>

#include "content/Ui.h"

namespace zv::content::title_widgets {

constexpr Color kPanel = rgb(18, 28, 52);
constexpr Color kDim = rgb(0, 0, 0, 170);
constexpr Color kButton = rgb(70, 110, 170);
constexpr Color kIcon = rgb(50, 80, 130);
constexpr Color kGold = rgb(255, 215, 60);

// A picture that never takes a press, so it never hides a button under it.
inline Image& deco(ObjectBuilder& o, Color c) { return o.add<Image>({.color = c, .raycastTarget = false}); }
// The outline a tutorial blinks on a button: off until then.
inline void blinkOutline(ObjectBuilder& o) {
  o.add<Outline>(Outline::Def{.effectColor = rgb(255, 236, 120), .effectDistance = {6, -6}}).setEnabled(false);
}
inline Text& label(ObjectBuilder parent, const std::string& name, Place at, const std::string& s, int size,
            Color c = Color::white(), TextAnchor align = TextAnchor::MiddleCenter) {
  auto o = rect(parent, name, at);
  Text& t = text(o, s, size, c, align);
  t.setRaycastTarget(false);
  return t;
}
// A screen over the whole view: a dim backdrop that takes the presses, so nothing under
// it can be worked, and a panel in the middle.
struct Screen {
  ObjectBuilder root, panel;
};
inline Screen screen(ObjectBuilder ui, const std::string& name, glm::vec2 panelSize, const std::string& caption) {
  auto s = rect(ui, name, {kCenter, {0, 0}, {1080, 1920}}).active(false);
  s.add<Image>({.color = kDim});
  auto panel = rect(s, "Panel", {kCenter, {0, 0}, panelSize});
  deco(panel, kPanel);
  label(panel, "Caption", {kTop, {0, -70}, {panelSize.x - 200, 100}}, caption, 64, kGold);
  return {s, panel};
}

}  // namespace zv::content::title_widgets
