#include "content/Content.h"

namespace zv::content {

void registerContent() {
  registerLogoScene();
  registerStartScene();
  registerTitleScene();
}

}  // namespace zv::content
