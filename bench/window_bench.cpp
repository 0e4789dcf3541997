// What one window frame of a busy play scene costs: the frame's list from the engine,
// then the painting on SDL's software renderer (the slowest the window uses) at the
// window's 540 x 960, texts through SDL2_ttf included.
#ifdef ZV_HAVE_WINDOW
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/SdlPainter.h"
#include "app/SdlText.h"
#include "app/WindowFrame.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

using namespace zv;

namespace {

// Scrolling ground, 150 enemies, 400 shots, 8 missiles with trails, 3 lasers, 6 bursts
// of sparks, and a HUD of 14 texts and 12 images. `drawn`: the enemies and shots are
// sprites with drawings in content/art (the same shapes and sizes), so the window paints
// the drawings in place of the shapes, over stage 3's ground picture.
void busyPlay(World& w, bool drawn = false) {
  const char* enemy = drawn ? "enemy_flyer" : "wb_enemy";
  const char* wing = drawn ? "enemy_hunter" : "wb_wing";
  const char* shot = drawn ? "shot_player" : "wb_shot";
  const char* ball = drawn ? "shot_enemy" : "wb_ball";
  auto& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>(Camera::Def{.orthographicSize = 9.6f, .backgroundColor = rgb(20, 30, 70)});
  Sprites::define("wb_ground", {Shape::Rectangle, {10.8f, 4}, rgb(40, 110, 60)});
  // Drawn, the ground is a stage's picture: two blocks, their seam across the screen.
  Sprites::define("ground_block_3", {Shape::Rectangle, {16.0f, 47.5f}, rgb(150, 120, 70)});
  Sprites::define(enemy, {Shape::Circle, {0.9f, 0.9f}, rgb(200, 60, 60)});
  Sprites::define(wing, {Shape::Triangle, {1.0f, 0.8f}, rgb(160, 60, 200)});
  Sprites::define(shot, {Shape::Rectangle, {0.15f, 0.5f}, rgb(255, 240, 120)});
  Sprites::define(ball, {Shape::Circle, {0.25f, 0.25f}, rgb(255, 120, 200)});
  for (int i = 0; i < (drawn ? 2 : 6); ++i) {
    auto& o = w.createObject("ground");
    o.transform().setPosition({0, drawn ? 20.0f - 47.5f * static_cast<float>(i) : static_cast<float>(i) * 4 - 10, 1});
    o.addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = drawn ? "ground_block_3" : "wb_ground", .sortingOrder = -10});
  }
  for (int i = 0; i < 150; ++i) {
    auto& o = w.createObject("enemy");
    o.transform().setPosition({std::fmod(static_cast<float>(i) * 1.37f, 10.0f) - 5, std::fmod(static_cast<float>(i) * 0.71f, 18.0f) - 8, 0});
    o.addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = i % 2 ? enemy : wing, .sortingOrder = 5});
  }
  for (int i = 0; i < 400; ++i) {
    auto& o = w.createObject("shot");
    o.transform().setPosition({std::fmod(static_cast<float>(i) * 0.53f, 10.0f) - 5, std::fmod(static_cast<float>(i) * 0.29f, 19.0f) - 9.5f, 0});
    o.addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = i % 3 ? shot : ball, .sortingOrder = 8});
  }
  std::vector<Object*> missiles;
  for (int i = 0; i < 8; ++i) {
    auto& o = w.createObject("missile");
    o.addComponent<TrailRenderer>(TrailRenderer::Def{.time = 0.5f, .startWidth = 0.3f, .endWidth = 0.05f,
                                                    .startColor = rgb(255, 200, 80), .endColor = rgb(255, 80, 0, 0),
                                                    .sortingOrder = 7});
    missiles.push_back(&o);
  }
  for (int i = 0; i < 3; ++i) {
    auto& o = w.createObject("laser");
    o.addComponent<LineRenderer>(LineRenderer::Def{.positions = {{static_cast<float>(i) - 1, -8, 0}, {static_cast<float>(i) - 1, 9, 0}},
                                                  .startWidth = 0.4f, .endWidth = 0.4f,
                                                  .startColor = rgb(120, 220, 255), .endColor = rgb(255, 255, 255),
                                                  .sortingOrder = 9});
  }
  for (int i = 0; i < 6; ++i) {
    auto& o = w.createObject("sparks");
    o.transform().setPosition({static_cast<float>(i) * 1.5f - 4, static_cast<float>(i) - 2, 0});
    auto& ps = o.addComponent<ParticleSystem>(ParticleSystem::Def{.startLifetime = 10, .startSpeed = 1.5f, .startSize = 0.12f,
                                                                  .startColor = rgb(255, 230, 150), .rateOverTime = 0,
                                                                  .sortingOrder = 12});
    ps.emit(80);
  }
  auto& canvas = w.createObject("Canvas");
  canvas.addComponent<Canvas>();
  canvas.addComponent<RectTransform>();
  const char* texts[] = {"SCORE", "1,234,560", "COIN", "12,345", "STAGE 3-2", "x 3", "BOMB", "2", "SHIELD", "READY",
                         "COMBO 42", "BEST 9,876,543", "MISSION: destroy 30 enemies", "HARD"};
  for (int i = 0; i < 14; ++i) {
    auto& o = w.createObject("text", &canvas.transform());
    o.addComponent<RectTransform>(RectTransform::Def{.anchoredPosition = glm::vec2((i % 2) * 500 - 250, 900 - (i / 2) * 70),
                                                     .sizeDelta = {480, 70}});
    o.addComponent<Text>(Text::Def{.text = texts[i], .fontSize = 44, .color = Color::white()});
  }
  for (int i = 0; i < 12; ++i) {
    auto& o = w.createObject("image", &canvas.transform());
    o.addComponent<RectTransform>(RectTransform::Def{.anchoredPosition = glm::vec2(i * 80 - 440, -880), .sizeDelta = {70, 70}});
    o.addComponent<Image>(Image::Def{.color = rgb(80, 160, 255, 200), .type = i % 3 ? ImageType::Simple : ImageType::Filled,
                                     .fillAmount = 0.6f});
  }
  // A few frames, so trails have their points and sparks have spread.
  for (int f = 0; f < 30; ++f) {
    for (size_t i = 0; i < missiles.size(); ++i)
      missiles[i]->transform().setPosition({static_cast<float>(i) - 4 + 0.5f * std::sin(f * 0.2f), static_cast<float>(f) * 0.3f - 6, 0});
    w.step(1.0f / 60.0f);
  }
}

struct Painter {
  Painter() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    text = std::make_unique<app::SdlText>(renderer);
    std::string why;
    text->open(why);
    painter = std::make_unique<app::SdlPainter>(renderer, text.get());
    mapping.view = app::fitViewport(540, 960, 1080, 1920);
  }
  ~Painter() {
    painter.reset();
    text.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<app::SdlText> text;
  std::unique_ptr<app::SdlPainter> painter;
  app::ScreenMapping mapping;
};

void BM_WindowFrameList(benchmark::State& state) {
  World w;
  busyPlay(w);
  DrawList list;
  for (auto _ : state) {
    app::buildWindowFrame(list, nullptr);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_WindowFrameList)->Unit(benchmark::kMillisecond);

void BM_WindowFramePaint(benchmark::State& state) {
  World w;
  busyPlay(w);
  DrawList list;
  app::buildWindowFrame(list, nullptr);
  Painter p;
  for (auto _ : state) {
    p.painter->paint(list, p.mapping, app::worldTint());
    p.text->endFrame();
  }
  state.counters["triangles"] = static_cast<double>(p.painter->lastTriangles());
}
BENCHMARK(BM_WindowFramePaint)->Unit(benchmark::kMillisecond);

// Builds and paints the window's frame of the world as it stands, once per iteration.
void paintFrames(benchmark::State& state) {
  DrawList list;
  Painter p;
  for (auto _ : state) {
    app::buildWindowFrame(list, nullptr);
    p.painter->paint(list, p.mapping, app::worldTint());
    p.text->endFrame();
  }
  state.counters["drawings"] = static_cast<double>(p.painter->lastDrawings());
}

// The whole of a frame's picture, as the window makes it every frame.
void BM_WindowFrame(benchmark::State& state) {
  World w;
  busyPlay(w);
  paintFrames(state);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// The same frame with its 550 enemies and shots shown as their drawings.
void BM_WindowFrameDrawn(benchmark::State& state) {
  World w;
  busyPlay(w, true);
  paintFrames(state);
}
BENCHMARK(BM_WindowFrameDrawn)->Unit(benchmark::kMillisecond);

// The busy frame at its heaviest light: the shield and the magnet's ring on the plane, a
// bomb's flash over the field, plane 25's column, a boss's explosion and plane 16's field,
// all see-through drawings over the rest.
void BM_WindowFrameDrawnWithLight(benchmark::State& state) {
  World w;
  busyPlay(w, true);
  const struct {
    const char* name;
    Shape shape;
    glm::vec2 size;
    Color color;
    glm::vec3 at;
  } lights[] = {
      {"shield", Shape::Circle, {1.4f, 1.4f}, rgb(120, 220, 255, 90), {0, -6, 0}},
      {"magnet_ring", Shape::Circle, {2.0f, 2.0f}, rgb(160, 160, 255, 60), {0, -6, 0}},
      {"bomb_flash", Shape::Circle, {9.0f, 9.0f}, rgb(255, 250, 220, 110), {0, 0, 0}},
      {"bomb_column", Shape::Rectangle, {1.6f, 20.0f}, rgb(255, 230, 160, 120), {0, 4, 0}},
      {"fx_boss_explosion", Shape::Circle, {4.0f, 4.0f}, rgb(255, 240, 200), {1, 5, 0}},
      {"skill_field", Shape::Circle, {5.0f, 5.0f}, rgb(120, 180, 160, 70), {-2.5f, -2, 0}},
  };
  for (const auto& l : lights) {
    Sprites::define(l.name, {l.shape, l.size, l.color});
    auto& o = w.createObject(l.name);
    o.transform().setPosition(l.at);
    o.addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = l.name, .sortingOrder = 11});
  }
  paintFrames(state);
}
BENCHMARK(BM_WindowFrameDrawnWithLight)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
