/*
 * Builds images and texts from their Def records and estimates the space a text takes. Colour and
 * the raycast flag belong to the Graphic base, so the constructors assign them in the body, not in
 * the initializer list.
 */
#include "engine/ui/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace zv {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Image::Image(const Def& d)
    : sprite_(d.sprite),
      type_(d.type),
      fillMethod_(d.fillMethod),
      fillOrigin_(d.fillOrigin),
      fillClockwise_(d.fillClockwise) {
  color_ = d.color;
  raycastTarget_ = d.raycastTarget;
  setFillAmount(d.fillAmount);
}

// Not-a-number fails the comparison and so becomes 0.
void Image::setFillAmount(float f) { fillAmount_ = f >= 0 ? std::min(f, 1.0f) : 0.0f; }

Text::Text(const Def& d)
    : text_(d.text), font_(d.font), fontSize_(d.fontSize), alignment_(d.alignment), lineSpacing_(d.lineSpacing) {
  color_ = d.color;
  raycastTarget_ = d.raycastTarget;
}

glm::vec2 Text::preferredSize() const {
  // Code points per line; UTF-8 continuation bytes do not start a character.
  int lines = 1, longest = 0, current = 0;
  for (unsigned char ch : text_) {
    if (ch == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((ch & 0xC0) != 0x80) longest = std::max(longest, ++current);
  }
  if (text_.empty()) return {0, 0};
  float size = static_cast<float>(std::max(fontSize_, 0));
  // At size 20 and spacing 1, "ab" over "cde" has 2 lines, the longest of 3 characters: 33 by 46.
  return {static_cast<float>(longest) * size * 0.55f,
          static_cast<float>(lines) * size * 1.15f * std::max(lineSpacing_, 0.0f)};
}

}  // namespace zv
