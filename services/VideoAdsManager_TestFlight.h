#pragma once
// The hangar's free-play button: a watched video gives the locked plane on view three
// test flights. The plays spend them.
//
// The plane is the one on view when the button is pressed: the grant goes to it, in one
// save, and to nothing else. A video that does not come (none loaded, a failed show, one
// closed early) grants nothing, says so, and the button takes presses again.
#include <string>

#include "engine/Object.h"
#include "services/RewardedOffer.h"

namespace zv {

class Button;
class Text;
class PlayerSelect;
class Title_LevelSelect;
class Title_Upgrade;

class VideoAdsManager_TestFlight : public Behaviour {
  ZV_METHODS(VideoAdsManager_TestFlight, OnBtnVideoAds, UpdateButton, ShowRewardAD)

  static constexpr int kTag = 5, kSecondTag = 15;
  static constexpr int kFlights = 3;
  static constexpr const char* kNoVideoText = offer::kNoVideoText;

  Ref<PlayerSelect> PS;
  Ref<Title_LevelSelect> TL;
  Ref<Title_Upgrade> TU;
  Ref<Button> _BtnAdsTestFlight;
  // The line under the button that says why no video came (scene data; may be absent).
  Ref<Text> FailText;
  // The plane on view may have the video (a locked plane with no flight left), as the
  // hangar panel's last refresh found it.
  bool FirstADS = true;
  std::string m_strSelectedAirPlane;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;

  void onStart() override;
  void OnBtnVideoAds();
  Routine ShowRewardAD();
  void UpdateButton();
  // The product word of the plane on view, kept for the next call; for plane 1 the word
  // kept from before.
  std::string getSelectedAirplaneName();

 private:
  void SayFailure(bool on);
  // The hangar index of the plane the waiting video is for; -1 when none waits.
  int forIndex_ = -1;
};

}  // namespace zv
