// The credits: the ground strip rolls under the names; the back key returns to the title.
#include "content/Content.h"
#include "content/Ui.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "play/BlockLoop.h"

namespace zv::content {

void registerCreditsScene() {
  SceneManager::define("Credits", [](SceneBuilder& b) {
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(28, 66, 84, 5)});
    auto light = b.object("Directional Light").euler(50, -30, 0);
    auto& mainLight = light.add<Light>({.intensity = 0.8f});

    auto ground = b.object("Ground");
    auto& loop = ground.add<Block_Loop_Credit>();
    loop.MainLight = &mainLight;
    // Loaded before the strips are made, since both are instantiated from this field.
    loop.Block = Resources::load("Prefab/GroundBlock");
    // Three ticks a frame: the strip slows at 4, 4.7 and 5.3 seconds.
    loop.checkTime1 = 12;
    loop.checkTime2 = 14;
    loop.checkTime = 16;
    // The two strips start 47.5 units apart, one centred on the view and the other above it. At z
    // 21 they lie 31 units in front of the camera, which is orthographic, so that distance does
    // not shrink them.
    Object& blockA = instantiate(*loop.Block, {0, 0, 21}, glm::quat(1, 0, 0, 0));
    Object& blockB = instantiate(*loop.Block, {0, 47.5f, 21}, glm::quat(1, 0, 0, 0));
    loop.A_Zone = &blockA;
    loop.B_Zone = &blockB;

    auto ui = canvas(b, "CreditsUI");
    const char* lines[] = {"ZARVOLINE", "", "Game design and code", "The Zarvoline team", "", "Thanks for playing!"};
    int i = 0;
    for (const char* line : lines) {
      // Rows step down by 110 pixels from y 400: row 0 sits at 400, row 5 at -150. An empty string
      // still takes its row, which makes the gaps between the blocks of text.
      auto row = rect(ui, "Line" + std::to_string(i), {kCenter, {0, 400.0f - 110.0f * static_cast<float>(i)}, {900, 100}});
      text(row, line, i == 0 ? 96 : 48);
      ++i;
    }
  });
}

}  // namespace zv::content
