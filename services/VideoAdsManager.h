#pragma once
// The continue screen's watch-a-video button, on the play scene's main camera: the press,
// the video request, what each answer does to the play, and the button's blink.
//
// The countdown is held only while the video is on screen, never before: a request that
// no video answers (none loaded, no network, a failed show) leaves the offer running, says
// so on the continue screen, and the button can be pressed again.
#include "engine/Object.h"
#include "services/RewardedOffer.h"

namespace zv {

class Button;
class Text;
class GameMnger;

class VideoAdsManager : public Behaviour {
  ZV_METHODS(VideoAdsManager, OnBtnVideoAds, VideoColorStart, VideoColorDisable, UpdateButton, ShowRewardAD,
             VideoBtnOuline)
  Ref<GameMnger> GM;
  Ref<Button> _BtnVideoAds;
  // The continue screen's line that says why no video came (scene data; may be absent).
  Ref<Text> VideoFailText;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;
  // 0 the continue; 1, 2 a replay or the title after a video; 11, 12, 21, 22 the same
  // after an interstitial video.
  int m_nContiuneADType = 0;

  // What the failure line says.
  static constexpr const char* kNoNetworkText = offer::kNoNetworkText;
  static constexpr const char* kNoVideoText = offer::kNoVideoText;

  void onStart() override;
  // The button's handler.
  void OnBtnVideoAds();
  // The offer opened with a video to be had: the button blinks (one blink, however often
  // the offer opens).
  void VideoColorStart();
  // No video to be had: the button greys out.
  void VideoColorDisable();
  void ShowContinueAD(int nType);
  // A result handed in from outside the request: applied 0.1 s later.
  void Result(int value);
  // Applies a delivered result.
  void UpdateButton();
  Routine ShowRewardAD();
  Routine VideoBtnOuline();
  // The continue video is of no use any more (a revive or the game over came first):
  // its answer, whenever it comes, reaches nobody.
  void DropRequest();
  // A continue video was asked for and has not answered yet.
  bool Waiting() const { return request_ != 0; }

 private:
  void SetReady(bool ready);
  void SayFailure(const char* text);
  void Deliver(int code);
  // The facade's number of the request waiting for its answer, 0 when none is.
  int request_ = 0;
  bool blinking_ = false;
};

}  // namespace zv
