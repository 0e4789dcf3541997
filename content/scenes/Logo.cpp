#include "content/Content.h"
#include "engine/Scene.h"
#include "play/SceneFlow.h"
#include "services/StartupHooks.h"

namespace zv::content {

void registerLogoScene() {
  SceneManager::define("Logo", [](SceneBuilder& b) {
    b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    auto logo = b.object("Logo");
    logo.add<SceneMoveLogo>().SceneName = "Start";
    b.object("QybInit").add<QybInit>();
  });
}

}  // namespace zv::content
