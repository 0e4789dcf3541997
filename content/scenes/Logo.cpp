// The logo: the game's name on the title's sky colour for the second before the start
// scene.
#include "content/Content.h"
#include "content/Ui.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "play/SceneFlow.h"
#include "services/StartupHooks.h"

namespace zv::content {

void registerLogoScene() {
  SceneManager::define("Logo", [](SceneBuilder& b) {
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(10, 24, 40)});
    auto logo = b.object("Logo");
    logo.add<SceneMoveLogo>().SceneName = "Start";
    b.object("QybInit").add<QybInit>();

    auto ui = canvas(b, "LogoUI");
    auto name = rect(ui, "Name", {kCenter, {0, 80}, {960, 200}});
    text(name, "ZARVOLINE", 150, rgb(255, 226, 110));
    auto line = rect(ui, "Line", {kCenter, {0, -40}, {700, 8}});
    image(line, rgb(255, 226, 110, 160)).setRaycastTarget(false);
  });
}

}  // namespace zv::content
