// The start screen: the name, its line and a row of planes, while a line at the bottom
// fills for the time the screen waits before the title loads.
#include "content/Content.h"
#include "content/HudLabels.h"
#include "content/Ui.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "play/SceneFlow.h"

namespace zv::content {

namespace {
// As long as SceneMove_GameTitle waits before it loads "Title".
constexpr float kStartWait = 1.5f;
}  // namespace

void registerStartScene() {
  SceneManager::define("Start", [](SceneBuilder& b) {
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(10, 24, 40)});
    auto logo = b.object("Logo").at(0, 3);
    auto title = b.object("Title").at(0, 1);
    auto startBtn = b.object("StartButton").at(0, -5).active(false);
    auto& flow = b.object("SceneMove").add<SceneMove_GameTitle>();
    flow.LogoOBJ = &logo.object();
    flow.TitleOBJ = &title.object();
    flow.StartBtnOBJ = &startBtn.object();
    for (int i = 0; i < 7; ++i) {
      auto plane = b.object("Play" + std::to_string(i)).at(-3.f + i, -2);
      plane.add<SpriteRenderer>({.sprite = "plane", .sortingOrder = 1});
      plane.object().transform().setLocalScale(glm::vec3(0.6f));
      flow.PlayOBJ.emplace_back(&plane.object());
    }

    auto ui = canvas(b, "StartUI");
    auto name = rect(ui, "Name", {kCenter, {0, 420}, {960, 200}});
    text(name, "ZARVOLINE", 150, rgb(255, 226, 110));
    auto sub = rect(ui, "Subtitle", {kCenter, {0, 280}, {900, 80}});
    text(sub, "a vertical shooter", 48, rgb(170, 200, 230));
    auto loading = rect(ui, "Loading", {kBottom, {0, 300}, {700, 60}});
    text(loading, "Loading...", 40, rgb(200, 210, 230));
    auto track = rect(ui, "LoadingLine", {kBottom, {0, 240}, {700, 16}});
    Slider& bar = content::bar(track, 0, 1, 0, rgb(255, 226, 110));
    bar.setInteractable(false);
    track.add<TimedFill>().seconds = kStartWait;
  });
}

}  // namespace zv::content
