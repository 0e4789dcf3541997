#include "content/Content.h"

namespace zv::content {

void registerContent() {
  registerShotTemplates();
  registerLogoScene();
  registerStartScene();
  registerTitleScene();
}

}  // namespace zv::content
