#include "content/Content.h"
#include "engine/Scene.h"
#include "play/SceneFlow.h"

namespace zv::content {

void registerStartScene() {
  SceneManager::define("Start", [](SceneBuilder& b) {
    b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    auto logo = b.object("Logo").at(0, 3);
    auto title = b.object("Title").at(0, 1);
    auto startBtn = b.object("StartButton").at(0, -5).active(false);
    auto& flow = b.object("SceneMove").add<SceneMove_GameTitle>();
    flow.LogoOBJ = &logo.object();
    flow.TitleOBJ = &title.object();
    flow.StartBtnOBJ = &startBtn.object();
    for (int i = 0; i < 7; ++i)
      flow.PlayOBJ.emplace_back(&b.object("Play" + std::to_string(i)).at(-3.f + i, -2).object());
  });
}

}  // namespace zv::content
