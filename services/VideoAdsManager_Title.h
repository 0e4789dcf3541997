#pragma once
// The upgrade screen's coins-for-a-video button: a watched video pays the player coins
// by stage progress, then the button rests for ten minutes of wall-clock time, its
// countdown in the button's text.
//
// The coins, the goal counter they raise and the start of the rest are written together
// and saved at once; the count-up on the coin display only shows them arriving. A video
// that does not come pays nothing, says so, and the button can be pressed again.
#include <cstdint>

#include "engine/Format.h"
#include "engine/Object.h"
#include "services/RewardedOffer.h"

namespace zv {

class Button;
class Text;
class Title_LevelSelect;
class Title_Upgrade;

class VideoAdsManager_Title : public Behaviour {
  ZV_METHODS(VideoAdsManager_Title, OnBtnVideoAds, UpdateButton, UpgradeText, ShowRewardAD, ADSTimer, AdsReturn)

  static constexpr int kTag = 6, kSecondTag = 16;
  static constexpr const char* kNoVideoText = offer::kNoVideoText;
  // The coins of a video at stage progress `stage`: 2,200 at stage 1, 4,600 at stage 13.
  static constexpr int Amount(int stage) { return stage * 200 + 2000; }

  // The object that carries the title hub and the upgrade screen (scene data).
  Ref<Object> UpgradeCoin;
  Ref<Title_LevelSelect> TL;
  Ref<Title_Upgrade> TU;
  Ref<Button> _BtnVideoAds;
  // The line that says why no video came (scene data; may be absent).
  Ref<Text> FailText;
  bool FirstADS = true;  // the button may be made usable: no rest runs
  int StageID = 1;
  int TargetTime = 600;  // the rest after a reward, in seconds
  DateTime startTime;
  std::int64_t compareTime = 0;  // seconds of the rest gone at the last look
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;

  void onStart() override;
  void OnBtnVideoAds();
  Routine ShowRewardAD();
  void UpdateButton();
  // The amount on the button while it can be used.
  void UpgradeText();
  Routine ADSTimer();
  // The rest is over: the button takes presses again.
  void AdsReturn();
  // A rest is running.
  bool Resting() const { return resting_; }

 private:
  void SayFailure(bool on);
  bool resting_ = false;
};

}  // namespace zv
