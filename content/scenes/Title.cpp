#include "content/Content.h"
#include "engine/Scene.h"

namespace zv::content {

// The title hub's menus arrive with the title issue; the scene already stands so the
// chain from the logo reaches it.
void registerTitleScene() {
  SceneManager::define("Title", [](SceneBuilder& b) {
    b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
  });
}

}  // namespace zv::content
