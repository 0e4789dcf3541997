#pragma once
// The continue screen's watch-a-video button, on the play scene's main camera.
#include "engine/Object.h"

namespace zv {

class Button;
class GameMnger;

class VideoAdsManager : public Behaviour {
  ZV_METHODS(VideoAdsManager, VideoColorStart, VideoColorDisable)
  Ref<GameMnger> GM;
  Ref<Button> VideoBtn;

  void onStart() override;
  // The button may be pressed, and blinks to say so.
  void VideoColorStart();
  void VideoColorDisable();

 private:
  void SetReady(bool ready);
};

}  // namespace zv
