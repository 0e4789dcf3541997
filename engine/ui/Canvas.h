#pragma once
// The UI's frame: canvases laid over the screen and the rectangles of the widgets in
// them. A root canvas sits at the screen's centre, scaled from its reference
// resolution, so a widget's world position is its place on the screen in pixels.
#include <glm/glm.hpp>
#include <optional>

#include "engine/Object.h"

namespace zv {

class Canvas : public Behaviour {
  ZV_CLASS(Canvas)
  struct Def {
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080, 1920};
    // 0 scales with the screen's width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0.5f;
  };
  Canvas() = default;
  explicit Canvas(const Def& d) : def_(d) {}

  int sortingOrder() const { return def_.sortingOrder; }
  void setSortingOrder(int order) { def_.sortingOrder = order; }
  glm::vec2 referenceResolution() const { return def_.referenceResolution; }
  void setReferenceResolution(glm::vec2 r) { def_.referenceResolution = r; }
  float matchWidthOrHeight() const { return def_.matchWidthOrHeight; }
  void setMatchWidthOrHeight(float m) { def_.matchWidthOrHeight = m; }

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's own size in canvas units (the screen divided by the scale).
  glm::vec2 size() const;
  // True unless an ancestor holds a canvas too; only root canvases are fitted and drawn.
  bool isRootCanvas() const;
  // Puts a root canvas over the screen (done every frame and before drawing).
  void fit();

  void onEnable() override { fit(); }
  void onLateUpdate() override { fit(); }

 private:
  Def def_;
};

// A widget's rectangle inside its parent's: anchors (fractions of the parent), a pivot
// (fraction of itself), a size beyond what the anchors span, and the anchored position,
// which is the pivot's offset from the anchors' reference point. The position lives in
// the object's Transform, so moving the transform (a tween) moves the rectangle.
class RectTransform : public Component {
  ZV_CLASS(RectTransform)
  struct Def {
    // When not given, the object's transform says where the widget is.
    std::optional<glm::vec2> anchoredPosition{};
    glm::vec2 sizeDelta{100, 100};
    glm::vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
  };
  struct Rect {
    glm::vec2 min{0}, size{0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool contains(glm::vec2 p) const {
      return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
  };
  RectTransform() = default;
  explicit RectTransform(const Def& d);

  glm::vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(glm::vec2 a);
  glm::vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(glm::vec2 a);
  glm::vec2 pivot() const { return pivot_; }
  void setPivot(glm::vec2 p);
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(glm::vec2 s) { sizeDelta_ = s; }
  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 p);

  // The rectangle's size in its own units; a root canvas's is the canvas size.
  glm::vec2 size() const;
  // The rectangle in the object's local space (the pivot at the origin).
  Rect rect() const;
  // The four corners in world space (on an overlay canvas: screen pixels), counter-
  // clockwise from the bottom-left.
  void getWorldCorners(glm::vec3 (&corners)[4]) const;

  // The widget's rectangle of any UI object (also a bare canvas); null-safe helpers.
  static glm::vec2 sizeOf(const Object& o);
  static glm::vec2 pivotOf(const Object& o);

  void onCreate() override;

 private:
  // The anchors' reference point relative to the parent's pivot.
  glm::vec2 anchorOffset() const;
  // Keeps the anchored position the same when anchors or pivot change.
  template <class F>
  void keepAnchored(F&& change);
  void applyPending() const;

  glm::vec2 sizeDelta_{100, 100};
  glm::vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  // A position given before the object was placed under its parent.
  mutable std::optional<glm::vec2> pending_;
};

}  // namespace zv
