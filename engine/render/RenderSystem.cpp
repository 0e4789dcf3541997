/*
 * Turns the world's enabled renderers and the UI into a sorted list of flat 2D shapes, and writes
 * that list as PNG pictures on request. buildDrawList walks the live objects and hands their
 * sprites, lines, trails and particles to a WorldPainter, which projects them through the main
 * camera into the list. UI items are added next and sorting comes last. Captures wait in pending_
 * until draw writes them, while screenshot builds and writes its own picture at once.
 */
#include "engine/render/RenderSystem.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UiDraw.h"

namespace zv {

namespace {

// Projects world geometry through the main camera and culls what lies outside its depth.
struct WorldPainter {
  const Camera& cam;
  DrawList& out;

  // Both clip planes count as inside. Only depth is tested, so a shape beyond the screen's edges
  // still enters the list.
  bool visible(float z) const { return z >= cam.nearClipPlane() && z <= cam.farClipPlane(); }
  glm::vec2 screen(glm::vec3 w) const { return glm::vec2(cam.worldToScreenPoint(w)); }

  // Corners must come in order around the outline. The mean of their depths both culls and sorts
  // the quad: depths 4, 4, 6 and 6 give 5. The quad is kept or dropped whole, never cut at a clip
  // plane.
  void quad(const glm::vec3 (&w)[4], Color color, int order) {
    float depth = 0;
    for (const glm::vec3& p : w) depth += cam.worldToScreenPoint(p).z;
    depth *= 0.25f;
    if (!visible(depth)) return;
    glm::vec2 s[4] = {screen(w[0]), screen(w[1]), screen(w[2]), screen(w[3])};
    out.addPolygon(s, color, DrawPass::World, order, depth);
  }

  void sprite(const SpriteRenderer& r) {
    if (r.sprite().empty()) return;
    const SpriteDef* def = &Sprites::resolve(r.sprite(), "SpriteRenderer on \"" + r.name() + "\"");
    const Material& m = r.material();
    // Without its texture a shape shows flat in the tint, the way a flash whitens a plane.
    Color color = m.mainTexture ? def->color * r.color() * m.color : r.color() * m.color;
    glm::mat4 toWorld = r.transform().localToWorldMatrix();
    // A flip negates the half extent, so the corners swap sides: a width of 0.8 flipped gives hx =
    // -0.4. The filled rectangle looks the same, but the axes handed to tagSprite below turn round
    // with it.
    float hx = def->size.x * 0.5f * (r.flipX() ? -1.0f : 1.0f);
    float hy = def->size.y * 0.5f * (r.flipY() ? -1.0f : 1.0f);
    auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
    // The object's origin alone decides culling and sort depth for the whole shape, however large
    // or tilted it is.
    glm::vec3 centre = cam.worldToScreenPoint(at(0, 0));
    if (!visible(centre.z)) return;
    switch (def->shape) {
      case Shape::Rectangle: {
        glm::vec2 s[4] = {screen(at(-hx, -hy)), screen(at(hx, -hy)), screen(at(hx, hy)),
                          screen(at(-hx, hy))};
        out.addPolygon(s, color, DrawPass::World, r.sortingOrder(), centre.z);
        break;
      }
      case Shape::Triangle: {
        // The apex sits at the middle of the top edge; with flipY hy is negative, so it points
        // down.
        glm::vec2 s[3] = {screen(at(0, hy)), screen(at(-hx, -hy)), screen(at(hx, -hy))};
        out.addPolygon(s, color, DrawPass::World, r.sortingOrder(), centre.z);
        break;
      }
      case Shape::Circle: {
        glm::vec2 c(centre);
        // The ellipse is given as a centre and two half-axis vectors, so the object's rotation and
        // uneven scale carry over to the screen.
        out.addEllipse(c, screen(at(hx, 0)) - c, screen(at(0, hy)) - c, color, DrawPass::World,
                       r.sortingOrder(), centre.z);
        break;
      }
    }
    // A flat flash (no texture) shows the shape in its colour; otherwise the drawing, if any.
    if (m.mainTexture) {
      glm::vec2 c(centre);
      // The tag goes in right after its shape. Its tint leaves out def->color, which only the
      // plain shape uses.
      out.tagSprite({r.sprite(), c, screen(at(hx, 0)) - c, screen(at(0, hy)) - c, r.color() * m.color});
    }
  }

  // Quads between successive points; t runs 0..1 along the strip for width and colour.
  // With a sprite each quad is tagged with its drawing laid along the segment: across it
  // the segment's mean width, its top at the segment's first point.
  void strip(const StripRenderer& r, const std::vector<glm::vec3>& pts, const std::vector<float>& t,
             const std::string& sprite = {}) {
    const bool drawn = !sprite.empty() && r.material().mainTexture;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      glm::vec3 a = pts[i], b = pts[i + 1];
      glm::vec2 d(b.x - a.x, b.y - a.y);
      // Length is measured in XY only. A segment that runs purely along z, or repeats a point, has
      // no direction to widen across and is skipped, which also avoids dividing by zero.
      float len = std::sqrt(d.x * d.x + d.y * d.y);
      if (len < 1e-6f) continue;
      // The unit normal, a quarter turn left of the direction of travel: from (0, 0) to (3, 4) the
      // length is 5 and n is (-0.8, 0.6).
      glm::vec3 n(-d.y / len, d.x / len, 0);
      float wa = r.widthAt(t[i]) * 0.5f, wb = r.widthAt(t[i + 1]) * 0.5f;
      const glm::vec3 q[4] = {a + n * wa, b + n * wb, b - n * wb, a - n * wa};
      // quad may drop the segment for its depth. An unchanged size shows that, and then there is
      // no new shape for the drawing to belong to.
      const size_t before = out.size();
      const Color color = r.colorAt((t[i] + t[i + 1]) * 0.5f);
      quad(q, color, r.sortingOrder());
      if (!drawn || out.size() == before) continue;
      // The drawing has its own hues: the material's colour tints it, the line's alpha fades it.
      glm::vec2 mid = screen((a + b) * 0.5f);
      glm::vec2 across = screen((a + b) * 0.5f + n * ((wa + wb) * 0.5f)) - mid;
      glm::vec2 along = screen(a) - screen((a + b) * 0.5f);
      // The strip's start and end hues reach only the plain quad; the drawing takes just the alpha
      // found at the segment's middle.
      const Color tint = r.material().color.withAlpha(color.a);
      out.tagSprite({sprite, mid, across, along, tint, true});
    }
  }

  void line(const LineRenderer& r) {
    std::vector<glm::vec3> pts = r.worldPositions();
    // One point makes no segment, and it would make the division below 0 / 0.
    if (pts.size() < 2) return;
    std::vector<float> t(pts.size());
    // Spaced by index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1 however far apart
    // they lie.
    for (size_t i = 0; i < pts.size(); ++i) t[i] = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    strip(r, pts, t, r.sprite());
  }

  void trail(const TrailRenderer& r) {
    // Newest first: the head is the object itself, the far end is the oldest point.
    std::vector<glm::vec3> pts{r.transform().position()};
    std::vector<float> t{0.0f};
    double now = Time::timeExact();
    for (auto it = r.points().rbegin(); it != r.points().rend(); ++it) {
      pts.push_back(it->position);
      // Age as a share of the trail's lifetime: 2 seconds into a time of 5 gives 0.4. A time of
      // zero or less counts as fully aged instead of dividing by it.
      float age = r.time() > 0 ? static_cast<float>((now - it->born) / r.time()) : 1.0f;
      // Expired points are removed only in onLateUpdate, so one may be past its time here; without
      // the clamp the width would run beyond endWidth.
      t.push_back(std::clamp(age, 0.0f, 1.0f));
    }
    strip(r, pts, t);
  }

  void particles(const ParticleSystem& ps) {
    // Offsets along the camera's own axes keep each particle facing the camera. Positions are used
    // as world coordinates, without the system's transform.
    glm::vec3 right = cam.transform().right(), up = cam.transform().up();
    for (const Particle& p : ps.particles()) {
      glm::vec3 c = cam.worldToScreenPoint(p.position);
      if (!visible(c.z)) continue;
      float r = p.size * 0.5f;
      glm::vec2 cs(c);
      out.addEllipse(cs, screen(p.position + right * r) - cs, screen(p.position + up * r) - cs,
                     p.color, DrawPass::World, ps.sortingOrder(), c.z);
    }
  }
};

}  // namespace

void RenderSystem::buildDrawList(DrawList& out) const {
  out.clear();
  out.background = Color::black();
  if (const Camera* cam = Camera::main()) {
    out.background = cam->backgroundColor();
    WorldPainter painter{*cam, out};
    for (const auto& o : world().objects()) {
      if (!o->activeInHierarchy() || o->isDestroyed()) continue;
      for (const auto& c : o->components()) {
        if (c->isDestroyed() || !c->enabledSelf()) continue;
        // The first matching type wins, so a new kind of renderer stays undrawn until it gets a
        // branch here.
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
          painter.sprite(*s);
        else if (auto* l = dynamic_cast<const LineRenderer*>(c.get()))
          painter.line(*l);
        else if (auto* t = dynamic_cast<const TrailRenderer*>(c.get()))
          painter.trail(*t);
        else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
          painter.particles(*p);
      }
    }
  }
  // Outside the camera test, so the UI is added even when there is no main camera.
  appendUiDrawItems(out);
  out.sort();
}

bool RenderSystem::screenshot(const std::filesystem::path& path) const {
  DrawList list;
  buildDrawList(list);
  return writePng(path, rasterize(list, screenWidth, screenHeight));
}

void RenderSystem::draw() {
  if (pending_.empty()) return;
  std::vector<std::filesystem::path> paths;
  // The queue is emptied before any work, so each request is served once; all paths then share one
  // rasterized picture.
  paths.swap(pending_);
  DrawList list;
  buildDrawList(list);
  Bitmap picture = rasterize(list, screenWidth, screenHeight);
  for (const auto& p : paths) writePng(p, picture);
}

bool screenshot(const std::filesystem::path& path) { return RenderSystem::current().screenshot(path); }

void ScreenCapture::captureScreenshot(const std::string& fileName) {
  std::filesystem::path p(fileName);
  // "shot.png" lands under the data folder, while an absolute path is used as given. Nothing is
  // written here: the path only joins the queue.
  if (p.is_relative()) {
    DataDir::ensure();
    p = DataDir::path() / p;
  }
  RenderSystem::current().requestCapture(std::move(p));
}

}  // namespace zv
