#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace zv {

namespace {

// A shape in the widget's local space.
struct LocalShape {
  bool ellipse = false;
  std::vector<glm::vec2> pts;  // polygon corners, or centre and two half-axes
  const Text* text = nullptr;  // the box of this text
  RectTransform::Rect rect{};  // a text's widget rectangle
  std::string_view sprite{};   // the sprite an image shows whole, drawn in `rect`
  Color tint = Color::white(); // the image's own colour, which multiplies the drawing
};

// Keeps the part of a convex polygon where dot(n, p - o) >= 0.
std::vector<glm::vec2> clipHalfPlane(const std::vector<glm::vec2>& poly, glm::vec2 o, glm::vec2 n) {
  std::vector<glm::vec2> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    float da = glm::dot(n, a - o), db = glm::dot(n, b - o);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

std::vector<glm::vec2> rectCorners(glm::vec2 lo, glm::vec2 hi) {
  return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
}

std::vector<glm::vec2> circleCorners(glm::vec2 c, glm::vec2 half) {
  constexpr int kSides = 48;
  std::vector<glm::vec2> out;
  for (int i = 0; i < kSides; ++i) {
    float a = static_cast<float>(i) * 6.2831853f / kSides;
    out.push_back(c + glm::vec2(std::cos(a) * half.x, std::sin(a) * half.y));
  }
  return out;
}

// The image's shape with its fill applied.
void imageShapes(const Image& img, const RectTransform::Rect& r, const SpriteDef* def,
                 std::vector<LocalShape>& out) {
  glm::vec2 lo = r.min, hi = r.max(), c = r.center(), half = r.size * 0.5f;
  Shape shape = def ? def->shape : Shape::Rectangle;
  bool filled = img.type() == ImageType::Filled && img.fillAmount() < 1.0f;
  if (img.type() == ImageType::Filled && img.fillAmount() <= 0.0f) return;
  if (!filled && shape == Shape::Circle) {
    out.push_back({true, {c, {half.x, 0}, {0, half.y}}, nullptr, r, img.sprite(), img.color()});
    return;
  }
  std::vector<glm::vec2> base = shape == Shape::Circle     ? circleCorners(c, half)
                                : shape == Shape::Triangle ? std::vector<glm::vec2>{{c.x, hi.y}, lo, {hi.x, lo.y}}
                                                           : rectCorners(lo, hi);
  if (!filled) {
    out.push_back({false, std::move(base), nullptr, r, img.sprite(), img.color()});
    return;
  }
  float f = img.fillAmount();
  int origin = img.fillOrigin();
  switch (img.fillMethod()) {
    case FillMethod::Horizontal:
      out.push_back({false, origin == 1 ? clipHalfPlane(base, {hi.x - r.size.x * f, 0}, {1, 0})
                                        : clipHalfPlane(base, {lo.x + r.size.x * f, 0}, {-1, 0})});
      return;
    case FillMethod::Vertical:
      out.push_back({false, origin == 1 ? clipHalfPlane(base, {0, hi.y - r.size.y * f}, {0, 1})
                                        : clipHalfPlane(base, {0, lo.y + r.size.y * f}, {0, -1})});
      return;
    case FillMethod::Radial360: {
      // From the origin's side round the centre; in pieces of at most a quarter turn so
      // each piece of the shape stays convex.
      constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      float start = glm::radians(kStart[((origin % 4) + 4) % 4]);
      float sweep = 6.2831853f * f * (img.fillClockwise() ? -1.0f : 1.0f);
      int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 1.5707964f)));
      for (int i = 0; i < pieces; ++i) {
        float a0 = start + sweep * static_cast<float>(i) / pieces;
        float a1 = start + sweep * static_cast<float>(i + 1) / pieces;
        if (a1 < a0) std::swap(a0, a1);
        glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        // left of the ray at a0, right of the ray at a1
        auto piece = clipHalfPlane(base, c, {-d0.y, d0.x});
        piece = clipHalfPlane(piece, c, {d1.y, -d1.x});
        if (piece.size() >= 3) out.push_back({false, std::move(piece)});
      }
      return;
    }
  }
}

void textShapes(const Text& t, const RectTransform::Rect& r, std::vector<LocalShape>& out) {
  glm::vec2 box = glm::min(t.preferredSize(), r.size);
  if (box.x <= 0 || box.y <= 0) return;
  int a = static_cast<int>(t.alignment());
  int col = a % 3, row = a / 3;  // row 0 is the top
  glm::vec2 lo;
  lo.x = col == 0 ? r.min.x : col == 1 ? r.center().x - box.x * 0.5f : r.max().x - box.x;
  lo.y = row == 0 ? r.max().y - box.y : row == 1 ? r.center().y - box.y * 0.5f : r.min.y;
  out.push_back({false, rectCorners(lo, lo + box), &t, r});
}

const SpriteDef* spriteOf(const Image& img) {
  if (img.sprite().empty()) return nullptr;
  return &Sprites::resolve(img.sprite(), "Image on \"" + img.name() + "\"");
}

// Walks root canvases in paint order and hands each visible graphic over.
// The screen rectangle a widget is seen and pressed in; everywhere when off.
struct Clip {
  bool on = false;
  glm::vec2 lo{0}, hi{0};
  Clip within(const RectTransform& rt) const {
    glm::vec3 c[4];
    rt.getWorldCorners(c);
    Clip out;
    out.on = true;
    out.lo = glm::min(glm::min(glm::vec2(c[0]), glm::vec2(c[1])), glm::min(glm::vec2(c[2]), glm::vec2(c[3])));
    out.hi = glm::max(glm::max(glm::vec2(c[0]), glm::vec2(c[1])), glm::max(glm::vec2(c[2]), glm::vec2(c[3])));
    if (on) {
      out.lo = glm::max(out.lo, lo);
      out.hi = glm::max(glm::min(out.hi, hi), out.lo);
    }
    return out;
  }
  bool contains(glm::vec2 p) const { return !on || (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y); }
};

template <class F>
void forEachGraphic(F&& f) {
  std::vector<Canvas*> canvases;
  for (const auto& o : world().objects()) {
    if (!o->activeInHierarchy() || o->isDestroyed()) continue;
    Canvas* c = o->getComponent<Canvas>();
    if (c && c->enabled() && c->isRootCanvas()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  auto visit = [&](auto& self, const Transform& t, int order, const Clip& clip) -> void {
    const Object& o = t.gameObject();
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    // A canvas inside another draws its part only while it is on: switched off, what it
    // holds is neither seen nor pressed, though its objects stay active.
    if (const Canvas* inner = o.getComponent<Canvas>(); inner && !inner->enabled()) return;
    for (Graphic* g : o.getComponents<Graphic>())
      if (g->enabled()) f(*g, order, clip);
    // What a scroll view holds shows, and is pressed, inside its own rectangle only.
    Clip inner = clip;
    if (const ScrollRect* sr = o.getComponent<ScrollRect>(); sr && sr->enabled())
      if (const RectTransform* rt = o.getComponent<RectTransform>()) inner = clip.within(*rt);
    for (const Transform* child : t.children()) self(self, *child, order, inner);
  };
  for (Canvas* c : canvases) {
    c->fit();
    visit(visit, c->transform(), c->sortingOrder(), Clip{});
  }
}

void shapesOf(const Graphic& g, std::vector<LocalShape>& shapes, Color& color) {
  const RectTransform* rt = g.rectTransform();
  if (!rt) return;
  RectTransform::Rect r = rt->rect();
  if (r.size.x <= 0 || r.size.y <= 0) return;
  color = g.color();
  if (auto* img = dynamic_cast<const Image*>(&g)) {
    const SpriteDef* def = spriteOf(*img);
    if (def) color = def->color * color;
    imageShapes(*img, r, def, shapes);
  } else if (auto* txt = dynamic_cast<const Text*>(&g)) {
    textShapes(*txt, r, shapes);
  }
}

// An image shown whole carries its sprite's box, so a front end with the drawing paints
// that; an outline's copies and an image cut by its scroll view stay shapes.
void tagSprite(DrawList& out, const Transform& t, const LocalShape& s, glm::vec2 shift, const Clip& clip) {
  if (s.sprite.empty() || shift != glm::vec2(0, 0)) return;
  auto toScreen = [&](glm::vec2 p) { return glm::vec2(t.transformPoint({p, 0})); };
  glm::vec2 mid = s.rect.center(), half = s.rect.size * 0.5f;
  glm::vec2 c = toScreen(mid), u = toScreen(mid + glm::vec2(half.x, 0)) - c, v = toScreen(mid + glm::vec2(0, half.y)) - c;
  if (clip.on) {
    glm::vec2 ext = glm::abs(u) + glm::abs(v);
    if (!clip.contains(c - ext) || !clip.contains(c + ext)) return;
  }
  out.tagSprite({std::string(s.sprite), c, u, v, s.tint});
}

void emit(DrawList& out, const Transform& t, const LocalShape& s, glm::vec2 shift, Color color, int order,
          const Clip& clip) {
  auto toScreen = [&](glm::vec2 p) { return glm::vec2(t.transformPoint({p + shift, 0})); };
  if (s.text) {
    std::vector<glm::vec2> box;
    for (glm::vec2 p : s.pts) box.push_back(toScreen(p));
    DrawText dt;
    dt.text = s.text->text();
    dt.font = s.text->font().name;
    glm::vec2 up = toScreen({0, 1}) - toScreen({0, 0});
    dt.pixelSize = static_cast<float>(std::max(s.text->fontSize(), 0)) * std::sqrt(up.x * up.x + up.y * up.y);
    dt.lineSpacing = s.text->lineSpacing();
    dt.alignment = static_cast<int>(s.text->alignment());
    glm::vec2 a = toScreen(s.rect.min), b = toScreen(s.rect.max());
    glm::vec2 c = toScreen({s.rect.min.x, s.rect.max().y}), d = toScreen({s.rect.max().x, s.rect.min.y});
    dt.rectMin = glm::min(glm::min(a, b), glm::min(c, d));
    dt.rectMax = glm::max(glm::max(a, b), glm::max(c, d));
    // A line half out of its scroll view goes with the part of the list that left.
    if (!clip.contains((dt.rectMin + dt.rectMax) * 0.5f)) return;
    dt.clipped = clip.on;
    dt.clipMin = clip.lo;
    dt.clipMax = clip.hi;
    out.addText(box, std::move(dt), color, DrawPass::Overlay, order);
    return;
  }
  if (s.ellipse) {
    glm::vec2 c = toScreen(s.pts[0]);
    glm::vec2 u = glm::vec2(t.transformPoint({s.pts[0] + shift + s.pts[1], 0})) - c;
    glm::vec2 v = glm::vec2(t.transformPoint({s.pts[0] + shift + s.pts[2], 0})) - c;
    if (!clip.contains(c)) return;
    out.addEllipse(c, u, v, color, DrawPass::Overlay, order);
    tagSprite(out, t, s, shift, clip);
    return;
  }
  std::vector<glm::vec2> pts;
  pts.reserve(s.pts.size());
  for (glm::vec2 p : s.pts) pts.push_back(toScreen(p));
  if (clip.on) {
    pts = clipHalfPlane(pts, clip.lo, {1, 0});
    pts = clipHalfPlane(pts, clip.lo, {0, 1});
    pts = clipHalfPlane(pts, clip.hi, {-1, 0});
    pts = clipHalfPlane(pts, clip.hi, {0, -1});
    if (pts.size() < 3) return;
  }
  size_t before = out.size();
  out.addPolygon(pts, color, DrawPass::Overlay, order);
  if (out.size() > before) tagSprite(out, t, s, shift, clip);
}

bool insideQuad(const glm::vec3 (&q)[4], glm::vec2 p) {
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 a(q[i]), b(q[(i + 1) % 4]);
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross == 0) continue;
    if (sign == 0) sign = cross;
    if ((cross > 0) != (sign > 0)) return false;
  }
  return sign != 0;
}

}  // namespace

void appendUiDrawItems(DrawList& out) {
  std::vector<LocalShape> shapes;
  forEachGraphic([&](const Graphic& g, int order, const Clip& clip) {
    shapes.clear();
    Color color;
    shapesOf(g, shapes, color);
    if (shapes.empty()) return;
    const Transform& t = g.transform();
    if (const Outline* ol = g.getComponent<Outline>(); ol && ol->enabled()) {
      glm::vec2 d = ol->effectDistance();
      const glm::vec2 shifts[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
      for (glm::vec2 sh : shifts)
        for (const LocalShape& s : shapes) emit(out, t, s, sh, ol->effectColor(), order, clip);
    }
    for (const LocalShape& s : shapes) emit(out, t, s, {0, 0}, color, order, clip);
  });
}

PressHit pressAt(glm::vec2 screen) {
  Graphic* top = nullptr;
  forEachGraphic([&](Graphic& g, int, const Clip& clip) {
    if (!g.raycastTarget() || !clip.contains(screen)) return;
    const RectTransform* rt = g.rectTransform();
    if (!rt) return;
    glm::vec3 corners[4];
    rt->getWorldCorners(corners);
    if (insideQuad(corners, screen)) top = &g;
  });
  if (!top) return {};
  // A switched-off button hands the press to the next one up, as it would to none.
  for (const Transform* t = &top->transform(); t; t = t->parent())
    for (Button* b : t->gameObject().getComponents<Button>())
      if (b->enabled()) return {top, b};
  return {top, nullptr};
}

Button* buttonAt(glm::vec2 screen) { return pressAt(screen).button; }

std::optional<glm::vec2> pressPointOf(const Object& widget) {
  const RectTransform* rt = widget.getComponent<RectTransform>();
  if (!rt) return std::nullopt;
  // The canvases are fitted to the screen as the picture would be before a press.
  for (const auto& o : world().objects())
    if (Canvas* c = o->getComponent<Canvas>(); c && !o->isAsset() && c->isRootCanvas()) c->fit();
  glm::vec3 c[4];
  rt->getWorldCorners(c);
  return glm::vec2(c[0] + c[2]) * 0.5f;
}

PressHit tapAt(glm::vec2 screen) {
  PressHit hit = pressAt(screen);
  if (hit.button) hit.button->click();
  return hit;
}

void UiPress::down(glm::vec2 screen) {
  pressed_ = Ref<Button>(buttonAt(screen));
  downAt_ = screen;
}

bool UiPress::up(glm::vec2 screen) {
  Button* b = pressed_.get();
  pressed_ = {};
  if (!b || buttonAt(screen) != b) return false;
  // A finger that dragged a list along is no press on the button it started on.
  const glm::vec2 moved = screen - downAt_;
  if (glm::dot(moved, moved) > kDragDistance * kDragDistance)
    for (const Transform* t = &b->transform(); t; t = t->parent())
      if (const ScrollRect* sr = t->gameObject().getComponent<ScrollRect>(); sr && sr->enabled()) return false;
  return b->click();
}

}  // namespace zv
