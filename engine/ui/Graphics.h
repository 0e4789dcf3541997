#pragma once
// What the UI shows: images, texts and their outlines. Colours are plain fields with a
// getter and a setter, so tweens can fade any of them the same way.
#include <string>

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/ColorTarget.h"

namespace zv {

class RectTransform;

// A font by name; the empty name is the default font.
struct Font {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Font&) const = default;
};

// Base of the visible widgets.
class Graphic : public Behaviour, public ColorTarget {
  ZV_CLASS(Graphic)
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  glm::vec4 tweenColor() const override { return {color_.r, color_.g, color_.b, color_.a}; }
  void setTweenColor(glm::vec4 c) override { color_ = {c.r, c.g, c.b, c.a}; }
  // Whether a press can land on it (and so block what lies under it).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  RectTransform* rectTransform() const;

 protected:
  Color color_{};
  bool raycastTarget_ = true;
};

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  ZV_CLASS(Image)
  struct Def {
    std::string sprite{};  // empty: a plain rectangle
    Color color{};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool raycastTarget = true;
  };
  Image() = default;
  explicit Image(const Def& d);

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) { sprite_ = std::move(name); }
  ImageType type() const { return type_; }
  void setType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on) { fillClockwise_ = on; }
  // Kept in 0..1 (a bad value reads as the nearest end; not-a-number as 0).
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
};

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
  ZV_CLASS(Text)
  struct Def {
    std::string text{};
    Font font{};
    int fontSize = 14;
    Color color = rgb(50, 50, 50);
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool raycastTarget = true;
  };
  Text() : Text(Def{}) {}
  explicit Text(const Def& d);

  const std::string& text() const { return text_; }
  void setText(std::string s) { text_ = std::move(s); }
  const Font& font() const { return font_; }
  void setFont(Font f) { font_ = std::move(f); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s) { lineSpacing_ = s; }

  // The box the text takes up, in canvas units: a fixed width per character and a
  // line height per line (placeholder metrics: there are no glyphs). Drawing clips it
  // to the widget's rectangle.
  glm::vec2 preferredSize() const;

 private:
  std::string text_;
  Font font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
};

// A copy of the object's graphic, shifted by the distance each way, under it.
class Outline : public Behaviour {
  ZV_CLASS(Outline)
  struct Def {
    Color effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
  };
  Outline() = default;
  explicit Outline(const Def& d) : effectColor_(d.effectColor), effectDistance_(d.effectDistance) {}

  Color effectColor() const { return effectColor_; }
  void setEffectColor(Color c) { effectColor_ = c; }
  glm::vec2 effectDistance() const { return effectDistance_; }
  void setEffectDistance(glm::vec2 d) { effectDistance_ = d; }

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  glm::vec2 effectDistance_{1, -1};
};

}  // namespace zv
