#pragma once
// The title's buff menu: a random buff for ten minutes of wall-clock time, for the plays
// started meanwhile. It is bought for 1,000 coins, granted for a watched video, or given
// free by the first-run tutorial, to plane 22's owners and by the daily reward. The hub
// draws the buff (`Title_LevelSelect::GoBuff`); this controller starts it, keeps its start
// in "BuffTime", counts it down on the title and ends it.
//
// Every way of getting a buff writes the draw, its start and the menu's mode in one save,
// and the coin way pays in that same save. A video that does not come (none to show, no
// network) grants nothing, says so, and the video button takes the next press.
#include <cstdint>

#include "engine/Format.h"
#include "engine/Object.h"
#include "services/RewardedOffer.h"

namespace zv {

class Button;
class Text;
class Title_LevelSelect;

class VideoAdsManager_Buff : public Behaviour {
  ZV_METHODS(VideoAdsManager_Buff, BufferStatusCheck, OnBtnVideoAds, Buff_Coin, Buff_Tuto, Buff_DailyReward,
             UpdateButton, ShowRewardAD, BuffTimer)

  static constexpr int kTag = 3;
  static constexpr int kPrice = 1000;
  // The menu's modes: a coin or free buff runs (a video grants nothing then), or not.
  static constexpr int kModeFree = 1, kModeVideo = 2;
  static constexpr const char* kNoVideoText = offer::kNoVideoText;
  static constexpr const char* kNoNetworkText = offer::kNoNetworkText;

  Ref<Title_LevelSelect> TL;
  int m_nBufferMode = kModeVideo;
  bool m_bBufferTimerOn = false;  // the countdown runs
  int BuffTime = 600;             // a buff's length, in seconds
  DateTime startTime;             // the running buff's start
  std::int64_t compareTime = 0;   // seconds of it gone at the last look
  // The menu's two offer panels: the free one, and the first run's video panel.
  Ref<Object> m_uiBufferFree, m_uiBufferAd;
  Ref<Button> m_BtnBuffer_Coin, m_BtnBuffer_Ad;
  Ref<Button> _BtnVideoAds;  // the first run's video button, on m_uiBufferAd
  Ref<Text> BuffTimerText, BuffButtonTimerText;
  // The menu's line that says why no video came (scene data; may be absent).
  Ref<Text> FailText;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;

  void onStart() override;
  // Half a second after the title opens: a buff still running counts down on, one that
  // ran out is cleared; the first run offers its video.
  void BufferStatusCheck();
  // The video buttons.
  void OnBtnVideoAds();
  Routine ShowRewardAD();
  // Applies the video's answer.
  void UpdateButton();
  // The coin button: 1,000 coins, or the small shop when they are short.
  void Buff_Coin();
  // Free buffs: the first-run tutorial's and plane 22's button, and the daily reward's prize.
  void Buff_Tuto();
  void Buff_DailyReward();
  // The time left on the title, each second, until the buff runs out.
  Routine BuffTimer();

 private:
  enum class Way { Video, Coins, Tutorial, Daily };
  // The draw and its writes, paid for in the coin way; false when nothing was granted.
  bool StartBuff(Way way);
  // A buff's ten minutes are over.
  void BuffEnded();
  void VideoButtons(bool usable);
  void CoinButton(bool usable);
  void ShowTimeLeft(std::int64_t seconds);
  // The number of the facade's request still waiting for its answer, 0 when none.
  int request_ = 0;
};

}  // namespace zv
