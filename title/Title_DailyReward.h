#pragma once
// The daily reward and the two social rewards of the title.
//
// Attendance: one prize a calendar day from a fixed table of 30, in order (a day away
// skips no prize), most of them doubled by a watched video; after the 30th it is over for
// good. A day counts when the phone's local date is later than that of the last claim, so
// a clock set back waits until the date has passed the last claim again. Every claim
// books itself (the day, its date, the count) and its prize in one save of the store.
//
// Social: the maker's page on one of two networks, opened from the menu; coming back to
// the game more than five seconds later pays 3,000 coins, once per network.
//
// The rules of the 30 days are DailyRules below, so the menu and its tests read one table.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Format.h"
#include "engine/Object.h"

namespace zv {

class Button;
class Outline;
class ScrollRect;
class Text;
class Title_LevelSelect;
class Title_Upgrade;

namespace daily_rules {

inline constexpr int kDays = 30;
inline constexpr int kNoPicture = -1;
// The pictures of the reward pop-up: coins, the buff, the extra life, drones 10 and 11,
// plane 11, then the test flights of planes 7, 10, 13, 15 and 20.
inline constexpr int kPictures = 11;

enum class Prize { Coins, TestFlights, DroneUses, Lives, Buff, Plane11 };
// What turns a day's item into coins when the player has it already.
enum class Owned {
  Never,
  Plane,           // the plane's saved "P<n>LockOpen" is not 0
  Plane22,         // the hangar owns plane 22 (it makes the buff days pay coins)
  BoughtLife,      // the bought extra life, "playerlife", is not 0
  UnlimitedDrone,  // the drone's saved uses "Dron<n>Lock" are 100 or more
};

// The picture a claim shows, and the ones it hides.
struct Pictures {
  int shown = kNoPicture;
  int hide1 = kNoPicture, hide2 = kNoPicture;
};

struct Day {
  Prize prize;
  int amount;  // coins, flights, uses or lives; 0 for the buff and the plane
  int target;  // the plane of the test flights, the drone of the uses; 0 otherwise
  Owned owned;
  int ownedCoins;     // the coins in its place when owned
  bool ownedDoubled;  // a watched video doubles those coins too
  bool video;         // the claim with a video is offered
  Pictures pictures, ownedPictures;
};

using P = Prize;
using O = Owned;
// Row r is the prize of the (r + 1)th day; r is the saved "dailyrewardNum" before the claim.
inline constexpr std::array<Day, kDays> kTable{{
    {P::Coins, 1000, 0, O::Never, 0, false, true, {0}, {}},
    {P::TestFlights, 5, 7, O::Plane, 3000, false, true, {6, 0}, {0}},
    {P::Coins, 1200, 0, O::Never, 0, false, true, {0, 6}, {}},
    {P::Buff, 0, 0, O::Plane22, 1000, true, false, {1, 0}, {0}},
    {P::Coins, 1400, 0, O::Never, 0, false, true, {0, 1}, {}},
    {P::Lives, 1, 0, O::BoughtLife, 3000, true, true, {2, 0}, {0}},
    {P::Coins, 1600, 0, O::Never, 0, false, true, {0, 2}, {}},
    {P::DroneUses, 5, 10, O::UnlimitedDrone, 3000, false, true, {3, 0}, {0}},
    {P::Coins, 1800, 0, O::Never, 0, false, true, {0, 3}, {}},
    {P::TestFlights, 5, 10, O::Plane, 3000, false, true, {7, 0}, {0}},
    {P::Coins, 2000, 0, O::Never, 0, false, true, {0, 7}, {}},
    {P::Buff, 0, 0, O::Plane22, 1000, true, false, {1, 0}, {0}},
    {P::Coins, 2200, 0, O::Never, 0, false, true, {0, 1}, {}},
    {P::Lives, 1, 0, O::BoughtLife, 3000, true, true, {2, 0}, {0}},
    {P::Coins, 2400, 0, O::Never, 0, false, true, {0, 2}, {}},
    {P::DroneUses, 5, 11, O::UnlimitedDrone, 3000, false, true, {4, 0}, {0}},
    {P::Coins, 2600, 0, O::Never, 0, false, true, {0, 4}, {}},
    {P::TestFlights, 5, 13, O::Plane, 3000, false, true, {8, 0}, {0}},
    {P::Coins, 2800, 0, O::Never, 0, false, true, {0, 8}, {}},
    {P::Buff, 0, 0, O::Plane22, 1000, true, false, {1, 0}, {0}},
    {P::Coins, 3000, 0, O::Never, 0, false, true, {0, 1}, {}},
    {P::Lives, 1, 0, O::BoughtLife, 3000, true, true, {2, 0}, {0}},
    {P::Coins, 3200, 0, O::Never, 0, false, true, {0, 2}, {}},
    {P::TestFlights, 5, 15, O::Plane, 3000, false, true, {9, 0}, {0}},
    {P::Coins, 3400, 0, O::Never, 0, false, true, {0, 9}, {}},
    {P::TestFlights, 5, 20, O::Plane, 3000, false, true, {10, 0}, {0}},
    {P::Coins, 3600, 0, O::Never, 0, false, true, {0, 10}, {}},
    {P::Buff, 0, 0, O::Plane22, 1000, true, true, {1, 0}, {0}},
    {P::Lives, 3, 0, O::BoughtLife, 3000, true, true, {2, 0, 1}, {0, 7}},
    {P::Plane11, 0, 11, O::Plane, 30000, false, false, {5, 0, 2}, {0, 2}},
}};

// What a claim of row r gives, for the ad factor (2 after a watched video, else 1) and
// whether the player has the day's item already.
struct Given {
  Prize prize;
  int amount;  // the coins, flights, uses or lives given; 0 for the buff and the plane
  int target;
  Pictures pictures;
};
inline Given give(int r, int adsBonus, bool owned) {
  const Day& d = kTable[static_cast<size_t>(r)];
  if (owned && d.owned != Owned::Never)
    return {Prize::Coins, d.ownedCoins * (d.ownedDoubled ? adsBonus : 1), 0, d.ownedPictures};
  return {d.prize, d.amount * adsBonus, d.target, d.pictures};
}

// The day list's scroll position that shows day r + 1.
inline float scrollPosition(int r) {
  if (r <= 3) return 1.0f;
  if (r <= 7) return 0.82f;
  if (r <= 11) return 0.65f;
  if (r <= 15) return 0.45f;
  if (r <= 19) return 0.25f;
  if (r <= 23) return 0.075f;
  return 0.0f;
}

}  // namespace daily_rules

class Title_DailyReward : public Behaviour {
  ZV_METHODS(Title_DailyReward, StartDailyAttend, LockClearBtn, GoDailyMenu, CloseDailyMenu, CloseRewardPopup,
             GetReward_NoAD, GetReward_AD, OnBtnVideoAds, UpdateButton, GetReward, saveCurrentTime, GoFacebook,
             GoTwitter, GetFacebookReward, GetTwitterReward, DailyTimer, DailyBtnOuline, ShowRewardAD)

  static constexpr int kVideoTag = 70;
  static constexpr int kSocialCoins = 3000;
  // The maker's pages, unless the settings "urls.facebook" and "urls.twitter" name others.
  static constexpr const char* kFacebookPage = "https://www.facebook.com/zarvoline";
  static constexpr const char* kTwitterPage = "https://twitter.com/zarvoline";

  Ref<Title_LevelSelect> TL;
  // The buff offer (scene data), reached by name: it grants the buff days' timed buff.
  Ref<Component> AdBuff;
  int AdsBonus = 1;  // the ad factor: 2 after a watched video
  int RewardNum = 0;  // r: the prizes claimed so far, and the row of the next one
  Ref<Object> DailyMenuOBJ;
  std::vector<Ref<Object>> DayButtonOBJ;    // 30, each with an outline
  std::vector<Ref<Object>> RewardClearOBJ;  // 30 stamps on the days claimed
  std::vector<Ref<Object>> RewardImg;       // 11 pictures of the pop-up (daily_rules)
  int RewardCoins = 0;  // the amount of the prize being given
  Ref<Object> RewardPopup;
  Ref<Text> RewardPopupTxt;
  Ref<Button> GetRewardBtn, GetRewardADBtn;
  Ref<Outline> outline;  // the outline of the day to claim
  Ref<Object> AlarmEff;
  Ref<Object> RewardGetEff;  // a template
  Ref<Object> AddLifeIcon;
  Ref<Text> AddLifeTxt;
  Ref<Object> DailyTimerObj;
  Ref<Text> DailyTimerTxt;
  Ref<ScrollRect> DailyScrollRect;
  float DailyScrollPos = 0;
  Ref<Object> FaceBookBtnOBJ, TwitterBtnOBJ;
  Ref<Object> FaceBookDoneOBJ, TwitterDoneOBJ;
  int m_nResult = 0;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  DateTime nowTime, startTime;
  std::int64_t compareTime = 0;  // seconds away from the game
  std::string _startTime;
  int TargetTime = 5;
  int m_nSNSCheckTime = 5;
  int m_nSNSType = 0;  // 0 none, 1 Facebook, 2 Twitter
  bool m_bSNSCheckStart = false;

  void onStart() override;
  void onApplicationFocus(bool focused) override;

  // The menu as the saved state leaves it, at the title's start; the first title of a
  // claim day after the start-up opens it by itself.
  void StartDailyAttend();
  // The menu as the saved state leaves it, without opening: also after a cloud load has
  // rewritten the saved days, so that the next claim counts on from them.
  void ReadSavedDays();
  // A prize may be claimed today.
  bool CheckDateChange() const;
  void LockClearBtn();
  void GoDailyMenu();
  void CloseDailyMenu();
  void CloseRewardPopup();
  void GetReward_NoAD();
  void GetReward_AD();
  void OnBtnVideoAds();
  void UpdateButton();
  // Gives today's prize, when today has one.
  void GetReward();
  // Books the claim of the day with `coins` and `prize`, the writes of what it gives, in
  // one save, and shows the pop-up.
  void RewardGet(int coins = 0, const std::function<void()>& prize = {});
  void saveCurrentTime();
  void GoFacebook();
  void GoTwitter();
  void GetFacebookReward();
  void GetTwitterReward();

  Routine DailyTimer();
  Routine DailyBtnOuline();
  Routine ShowRewardAD();

  // The day's item is had already (daily_rules::Owned), for row r.
  bool Owned(int r) const;
  // A video for the prize has been asked for and its answer is not in.
  bool VideoWaiting() const { return !m_bReadyToPush; }

 private:
  // Today's prize is there to take: the blink, the mark and the buttons.
  void Claimable();
  // The two claim buttons; the video one only on the days that offer it, and neither
  // while a video is on its way.
  void ClaimButtons(bool on);
  void OutlineOn(bool on);
  void LivesLine();
  void ShowPictures(const daily_rules::Pictures& p);
  // Starts the coin count-up of the day's coins, with the booking.
  void CoinsGetCount();
  void SocialReward(const char* key, const char* said, const Ref<Object>& button, const Ref<Object>& done);
  void OpenPage(int type, const char* setting, const char* fallback);
  void GrantBuff();
  Title_Upgrade* Upgrade() const;
};

}  // namespace zv
