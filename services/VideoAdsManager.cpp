#include "services/VideoAdsManager.h"

#include "engine/World.h"
#include "engine/tween/Chain.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"

namespace zv {

void VideoAdsManager::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
}

void VideoAdsManager::VideoColorStart() {
  if (!VideoBtn) return;
  VideoBtn->setInteractable(true);
  if (auto* img = VideoBtn->getComponent<Image>()) {
    tw::kill(*img);
    img->setColor(img->color().withAlpha(1));
    tw::fade(*img, 0.4f, 0.4f).loops(-1, Loop::Yoyo).unscaled();
  }
}

void VideoAdsManager::VideoColorDisable() {
  if (!VideoBtn) return;
  VideoBtn->setInteractable(false);
  if (auto* img = VideoBtn->getComponent<Image>()) {
    tw::kill(*img);
    img->setColor(img->color().withAlpha(0.4f));
  }
}

}  // namespace zv
