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

void VideoAdsManager::VideoColorStart() { SetReady(true); }
void VideoAdsManager::VideoColorDisable() { SetReady(false); }

// A ready button blinks on real time, as the play crawls while the offer runs; a greyed
// one stands still.
void VideoAdsManager::SetReady(bool ready) {
  if (!VideoBtn) return;
  VideoBtn->setInteractable(ready);
  auto* img = VideoBtn->getComponent<Image>();
  if (!img) return;
  tw::kill(*img);
  img->setColor(img->color().withAlpha(ready ? 1 : 0.4f));
  if (ready) tw::fade(*img, 0.4f, 0.4f).loops(-1, Loop::Yoyo).unscaled();
}

}  // namespace zv
