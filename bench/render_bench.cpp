// What a picture of a busy play field costs: the draw list, the pixels, the PNG.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

using namespace zv;

namespace {

// A play field of n sprites (enemies and shots) under a HUD of 40 widgets.
void populate(World& w, int n) {
  auto& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>(Camera::Def{.orthographicSize = 9.6f});
  Sprites::define("bench_enemy", {Shape::Circle, {0.8f, 0.8f}, rgb(200, 60, 60)});
  Sprites::define("bench_shot", {Shape::Rectangle, {0.15f, 0.5f}, rgb(255, 240, 120)});
  // The columns run from -5 to 5 and the rows from -9 to 9, inside the camera's half height of
  // 9.6. 11 and 19 share no factor, so positions repeat only after 209 sprites: with n = 1000 each
  // cell holds four or five on top of each other, which is overdraw for the rasterizer.
  for (int i = 0; i < n; ++i) {
    auto& o = w.createObject("s");
    o.transform().setPosition({static_cast<float>(i % 11) - 5.0f, static_cast<float>(i % 19) - 9.0f, 0});
    // Two sprites in three are shots. The sorting order cycles through 0 to 3, so creation order
    // is not drawing order.
    o.addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = i % 3 ? "bench_shot" : "bench_enemy", .sortingOrder = i % 4});
  }
  auto& canvas = w.createObject("Canvas");
  canvas.addComponent<Canvas>();
  for (int i = 0; i < 40; ++i) {
    auto& o = w.createObject("hud", &canvas.transform());
    // x goes from -400 to 380 in steps of 20 while a widget is 120 wide, so neighbours overlap.
    o.addComponent<RectTransform>(RectTransform::Def{.anchoredPosition = glm::vec2(i * 20 - 400, 800), .sizeDelta = {120, 60}});
    if (i % 2)
      o.addComponent<Text>(Text::Def{.text = "12,345", .fontSize = 40});
    else
      o.addComponent<Image>();
  }
}

void BM_DrawList(benchmark::State& state) {
  World w;
  populate(w, static_cast<int>(state.range(0)));
  DrawList list;
  for (auto _ : state) {
    RenderSystem::current().buildDrawList(list);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_DrawList)->Arg(100)->Arg(1000);

void BM_Rasterize(benchmark::State& state) {
  World w;
  populate(w, static_cast<int>(state.range(0)));
  DrawList list;
  // Built once, ahead of the loop, so that the timing covers the pixels and not the list.
  RenderSystem::current().buildDrawList(list);
  for (auto _ : state) benchmark::DoNotOptimize(rasterize(list, 1080, 1920).rgba.data());
}
BENCHMARK(BM_Rasterize)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Screenshot(benchmark::State& state) {
  World w;
  populate(w, 300);
  // Each iteration writes to this same path, and the file is removed once after the loop.
  auto path = std::filesystem::temp_directory_path() / "zv_bench_shot.png";
  for (auto _ : state) benchmark::DoNotOptimize(screenshot(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

}  // namespace
