// The daily reward: the start-up, the date watch, the claims and their prizes, the video
// claim; and the social rewards with the return to the game that pays them.
#include "title/Title_DailyReward.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/TitleUi.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

using hud::show;
using namespace daily_rules;
using EPP = EncryptedPlayerPrefs;

namespace {
constexpr float kBlink = 0.3f;
// The buff offer's grant of the buff days, reached by name (the offer sits in the scene).
constexpr const char* kBuffGrant = "Buff_DailyReward";
// A day without the video claim: the buff days but the last, and the plane.
bool videoOffered(int r) { return r >= 0 && r < kDays && kTable[static_cast<size_t>(r)].video; }
std::string today() { return formatDay(Clock::now()); }
}  // namespace

Title_Upgrade* Title_DailyReward::Upgrade() const { return TL ? TL->TU.get() : nullptr; }

// ---------------------------------------------------------------- start-up

void Title_DailyReward::onStart() {
  if (!EPP::configured()) EPP::configure();
  if (!TL)
    if (Camera* cam = Camera::main()) TL = cam->gameObject().getComponent<Title_LevelSelect>();
  StartDailyAttend();
}

void Title_DailyReward::StartDailyAttend() {
  ReadSavedDays();
  if (RewardNum >= kDays) return;
  // The first title of a new claim day after the start-up opens the menu by itself.
  if (EPP::GetInt("fromLogo") > 0 && CheckDateChange()) callLater(&Title_DailyReward::GoDailyMenu, 1.5f);
}

void Title_DailyReward::ReadSavedDays() {
  RewardNum = EPP::GetInt("dailyrewardNum");
  Log::info("StartDailyAttend========================================");
  Log::info("RewardNum:" + std::to_string(RewardNum) + " strLastday:" + EPP::GetString("Attend_Date"));
  if (RewardNum >= kDays) {
    if (TL) show(TL->DailyIconOBJ, false);
    stopRoutine(&Title_DailyReward::DailyTimer);
    stopRoutine(&Title_DailyReward::DailyBtnOuline);
    show(AlarmEff, false);
    ClaimButtons(false);
    return;
  }
  // A save that went below 0 starts the table from its first day.
  if (RewardNum < 0) RewardNum = 0;
  if (DailyScrollRect) DailyScrollRect->setVerticalNormalizedPosition(scrollPosition(RewardNum));
  stopRoutine(&Title_DailyReward::DailyTimer);
  if (RewardNum < static_cast<int>(DayButtonOBJ.size()) && DayButtonOBJ[static_cast<size_t>(RewardNum)])
    outline = DayButtonOBJ[static_cast<size_t>(RewardNum)]->getComponent<Outline>();
  if (CheckDateChange())
    Claimable();
  else
    startRoutine(&Title_DailyReward::DailyTimer);
  LivesLine();
  LockClearBtn();
  const bool facebookPaid = EPP::GetInt("facebookReward") > 0;
  show(FaceBookBtnOBJ, !facebookPaid);
  show(FaceBookDoneOBJ, facebookPaid);
  const bool twitterPaid = EPP::GetInt("twitterReward") > 0;
  show(TwitterBtnOBJ, !twitterPaid);
  show(TwitterDoneOBJ, twitterPaid);
}

bool Title_DailyReward::CheckDateChange() const {
  if (EPP::GetInt("tutorialCheck2") < 5) return false;
  const std::string last = EPP::GetString("Attend_Date");
  if (last.empty() || last == "0") return true;
  const std::optional<DateTime> lastDay = parseDay(last);
  if (!lastDay) {
    // Not a date this game writes: the next claim writes a good one.
    Log::error("Title_DailyReward: the saved \"Attend_Date\" " + Log::quoted(last) +
               " is no date; today counts as a new day");
    return true;
  }
  return *parseDay(today()) > *lastDay;
}

void Title_DailyReward::LockClearBtn() {
  for (int i = 0; i < static_cast<int>(RewardClearOBJ.size()); ++i) show(RewardClearOBJ[static_cast<size_t>(i)], i < RewardNum);
}

void Title_DailyReward::Claimable() {
  stopRoutine(&Title_DailyReward::DailyBtnOuline);
  startRoutine(&Title_DailyReward::DailyBtnOuline);
  show(AlarmEff, true);
  ClaimButtons(true);
}

void Title_DailyReward::ClaimButtons(bool on) {
  on = on && RewardNum < kDays && !VideoWaiting();
  if (GetRewardBtn) GetRewardBtn->setInteractable(on);
  if (GetRewardADBtn) GetRewardADBtn->setInteractable(on && videoOffered(RewardNum));
}

void Title_DailyReward::OutlineOn(bool on) {
  if (outline) outline->setEnabled(on);
}

void Title_DailyReward::LivesLine() {
  const int lives = EPP::GetInt("playerlifeDaily");
  if (lives <= 0) return;
  show(AddLifeIcon, true);
  hud::setText(AddLifeTxt, std::to_string(lives) + "/1");
}

// ---------------------------------------------------------------- the menu

void Title_DailyReward::GoDailyMenu() {
  if (TL) {
    TL->SoundPlay(0);
    TL->DailyRewardMenuOn = true;
  }
  if (DailyMenuOBJ) {
    Object& o = *DailyMenuOBJ;
    const float z = title_ui::unitsOf(o).z;
    // A drop-in still running (the menu opened twice at once) gives way to this one.
    Tween::stop(o);
    o.setActive(true);
    title_ui::placeAtUnits(o, {0, 1, z});
    Tween::moveBy(o, {{"y", -title_ui::unitScale(o)},
                      {"time", 0.8f},
                      {"easetype", "easeOutElastic"},
                      {"ignoretimescale", true}});
  }
  // Closing the menu stopped the date watch: the menu looks at the date again, so a day
  // that began while it was closed is there to take.
  stopRoutine(&Title_DailyReward::DailyTimer);
  if (RewardNum >= kDays) {
    stopRoutine(&Title_DailyReward::DailyBtnOuline);
    show(AlarmEff, false);
    ClaimButtons(false);
  } else if (CheckDateChange()) {
    Claimable();
  } else {
    startRoutine(&Title_DailyReward::DailyTimer);
  }
}

void Title_DailyReward::CloseDailyMenu() {
  if (TL) {
    TL->SoundPlay(0);
    TL->DailyRewardMenuOn = false;
  }
  stopRoutine(&Title_DailyReward::DailyTimer);
  stopRoutine(&Title_DailyReward::DailyBtnOuline);
  if (RewardNum <= kDays - 1) OutlineOn(false);
  if (DailyMenuOBJ) {
    DailyMenuOBJ->setActive(false);
    Tween::stop(*DailyMenuOBJ);
  }
}

void Title_DailyReward::CloseRewardPopup() {
  if (TL) TL->DailyRewardPopupOn = false;
  show(RewardPopup, false);
}

// ---------------------------------------------------------------- the watch and the blink

Routine Title_DailyReward::DailyBtnOuline() {
  if (RewardNum >= kDays) co_return;
  co_await seconds(0.1f);
  if (RewardNum < static_cast<int>(DayButtonOBJ.size()) && DayButtonOBJ[static_cast<size_t>(RewardNum)])
    outline = DayButtonOBJ[static_cast<size_t>(RewardNum)]->getComponent<Outline>();
  for (;;) {
    OutlineOn(true);
    co_await seconds(kBlink);
    OutlineOn(false);
    co_await seconds(kBlink);
  }
}

Routine Title_DailyReward::DailyTimer() {
  stopRoutine(&Title_DailyReward::DailyBtnOuline);
  show(AlarmEff, false);
  OutlineOn(false);
  ClaimButtons(false);
  co_await seconds(0.2f);
  // After the last day there is nothing to wait for: the buttons stay off.
  if (RewardNum >= kDays) co_return;
  while (!CheckDateChange()) {
    co_await seconds(1.0f);
    co_await nextFrame();
  }
  Log::error("Date is changed!!!");
  Claimable();
  LivesLine();
  Log::info("DailyTimer");
}

// ---------------------------------------------------------------- claims

void Title_DailyReward::GetReward_NoAD() {
  AdsBonus = 1;
  GetReward();
}

void Title_DailyReward::GetReward_AD() { OnBtnVideoAds(); }

void Title_DailyReward::OnBtnVideoAds() {
  if (!m_bReadyToPush) return;
  // A video is only worth asking for while today's prize is there and it doubles.
  if (RewardNum >= kDays || !videoOffered(RewardNum) || !CheckDateChange()) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  // Neither claim takes a press while the video is on its way: the prize comes with its
  // answer, once.
  ClaimButtons(false);
  if (Device::inEditor()) {
    m_bReadyToPush = true;
    AdsBonus = 2;
    GetReward();
    return;
  }
  startRoutine(&Title_DailyReward::ShowRewardAD);
}

Routine Title_DailyReward::ShowRewardAD() {
  if (Ref<AdManager> ads = AdManager::GetInstance()) {
    ads->ShowRewardAD(kVideoTag, {*this, [this](int code) {
                                    m_nResult = code;
                                    m_bReadyToPush = true;
                                    m_bResultOut = true;
                                  }});
  } else {
    m_nResult = AdManager::kAdNotAvailable;
    m_bReadyToPush = true;
    m_bResultOut = true;
  }
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

void Title_DailyReward::UpdateButton() {
  if (!m_bResultOut) return;
  m_bResultOut = false;
  if (TL) TL->SetAdMobSoundMode(false);
  if (m_nResult == AdManager::kAdWatched) {
    AdsBonus = 2;
    GetReward();
    return;
  }
  // No video came (or it was not watched to its end): the prize waits, and both claims
  // take presses again.
  Log::info("Title_DailyReward: no video (result " + std::to_string(m_nResult) + "); the prize waits");
  if (RewardNum < kDays && CheckDateChange()) ClaimButtons(true);
}

bool Title_DailyReward::Owned(int r) const {
  if (r < 0 || r >= kDays) return false;
  const Day& d = kTable[static_cast<size_t>(r)];
  const PlayerSelect* ps = TL ? TL->PS.get() : nullptr;
  switch (d.owned) {
    case daily_rules::Owned::Never: return false;
    case daily_rules::Owned::Plane: return EPP::GetInt(lockOpenKey(d.target)) != 0;
    case daily_rules::Owned::Plane22: return ps ? ps->Player22LockOpen != 0 : EPP::GetInt(lockOpenKey(22)) != 0;
    case daily_rules::Owned::BoughtLife: return EPP::GetInt("playerlife") != 0;
    case daily_rules::Owned::UnlimitedDrone: return EPP::GetInt(dronLockKey(d.target)) >= 100;
  }
  return false;
}

void Title_DailyReward::ShowPictures(const Pictures& p) {
  auto at = [&](int i) -> const Ref<Object>* {
    if (i < 0 || i >= static_cast<int>(RewardImg.size())) return nullptr;
    return &RewardImg[static_cast<size_t>(i)];
  };
  if (auto* o = at(p.shown)) show(*o, true);
  for (int h : {p.hide1, p.hide2})
    if (auto* o = at(h)) show(*o, false);
}

void Title_DailyReward::GetReward() {
  // One prize a day, whichever way it was asked for: a second claim of the same day (a
  // press beside a video, or a video's answer after a claim without one) gives nothing.
  if (!CheckDateChange()) {
    Log::info("Title_DailyReward: today's prize is taken; the next one waits for tomorrow");
    return;
  }
  // After the last day there is nothing to give, and nothing is said to be given.
  if (RewardNum >= kDays) {
    ClaimButtons(false);
    return;
  }
  if (TL) TL->SoundPlay(1);
  const int r = RewardNum;
  const Given g = give(r, AdsBonus, Owned(r));
  ShowPictures(g.pictures);
  PlayerSelect* ps = TL ? TL->PS.get() : nullptr;
  PlayerDronSelect* dron = TL ? TL->PDron.get() : nullptr;
  const Localizing_Language* lang = TL ? TL->LLang.get() : nullptr;
  RewardCoins = g.amount;
  switch (g.prize) {
    case Prize::Coins:
      CoinsGetCount();
      return;
    case Prize::TestFlights: {
      const std::string key = testFlightKey(g.target);
      const int flights = EPP::GetInt(key) + RewardCoins;
      // The hangar's count is of the plane on view: it shows this count only when that is
      // the plane of the flights (any other plane's count stays its own).
      if (ps && ps->playerIndex + 1 == g.target && lang)
        hud::setText(ps->TestFlightNumText, lang->FreePlayStr + " : " + formatNumber(std::int64_t{flights}));
      RewardGet(0, [key, flights] { EPP::SetInt(key, flights); });
      break;
    }
    case Prize::DroneUses: {
      const int had = dron ? dron->LockOpen(g.target) : EPP::GetInt(dronLockKey(g.target));
      const int uses = had + RewardCoins;
      if (dron) {
        Text* t = g.target == 10 ? dron->Dron10NumTxt.get() : dron->Dron11NumTxt.get();
        if (t) t->setText(std::to_string(uses) + "/5");
      }
      const std::string key = dronLockKey(g.target);
      const int target = g.target;
      // The hangar keeps its own count of the uses and writes it back when one is spent or
      // bought: it takes the new count too, or the prize would be lost at its next write.
      RewardGet(0, [dron, key, uses, target] {
        EPP::SetInt(key, uses);
        if (dron) dron->SetLockOpen(target, uses);
      });
      break;
    }
    case Prize::Lives: {
      // Lives not yet flown stay: the prize adds to them.
      const int lives = std::max(0, EPP::GetInt("playerlifeDaily")) + RewardCoins;
      show(AddLifeIcon, true);
      hud::setText(AddLifeTxt, std::to_string(lives) + "/1");
      RewardGet(0, [lives] { EPP::SetInt("playerlifeDaily", lives); });
      break;
    }
    case Prize::Buff:
      RewardCoins = 0;
      GrantBuff();
      RewardGet();
      break;
    case Prize::Plane11:
      RewardCoins = 0;
      RewardGet(0, [ps] {
        EPP::SetInt(lockOpenKey(11), 1);
        if (ps) ps->Player11LockOpen = 1;
      });
      if (ps) ps->PlayerSelectCtr();
      if (TL) TL->PlayerLockButton();
      break;
  }
  if (RewardGetEff) instantiate(*RewardGetEff, transform().position(), transform().rotation());
}

void Title_DailyReward::GrantBuff() {
  if (AdBuff && AdBuff->methods().find(kBuffGrant)) {
    AdBuff->callMethod(kBuffGrant);
    return;
  }
  // Without the offer in the scene the hub draws the buff, and its time starts now.
  Log::info("Title_DailyReward: no buff offer in the scene; the hub draws the day's buff");
  EPP::SetInt("buffmode", 1);
  EPP::SetString("BuffTime", formatDateTime(Clock::now()));
  if (TL) TL->GoBuff();
}

void Title_DailyReward::CoinsGetCount() {
  Title_Upgrade* tu = Upgrade();
  // The count-up first, so the display goes from the old balance; the balance itself is
  // final with the booking. Every amount is a multiple of 20: twenty ticks.
  if (tu) tu->startRoutine(tu->CoinCountUp(coins::balance(), RewardCoins, RewardCoins / 20, 0.02f, -1, false));
  RewardGet(RewardCoins);
  if (TL && TL->GetCoinsEff_OBJ && tu && tu->CurrentCoinsUI)
    instantiate(*TL->GetCoinsEff_OBJ, tu->CurrentCoinsUI->transform().position(), transform().rotation());
}

void Title_DailyReward::RewardGet(int coins, const std::function<void()>& prize) {
  if (TL) TL->DailyRewardPopupOn = true;
  startTime = Clock::now();
  stopRoutine(&Title_DailyReward::DailyTimer);
  startRoutine(&Title_DailyReward::DailyTimer);
  stopRoutine(&Title_DailyReward::DailyBtnOuline);
  OutlineOn(false);
  ClaimButtons(false);
  const int r = RewardNum;
  if (r < static_cast<int>(RewardClearOBJ.size())) show(RewardClearOBJ[static_cast<size_t>(r)], true);
  show(AlarmEff, false);
  hud::setText(RewardPopupTxt, RewardCoins != 0 ? "+" + formatNumber(std::int64_t{RewardCoins}) : std::string());
  RewardNum = r + 1;
  // The day, its date, the count and the prize, with the coins, in one save.
  const std::string day = today();
  const std::string when = formatDateTime(startTime);
  const int next = RewardNum;
  coins::grant(Upgrade(), coins, [&] {
    EPP::SetString("Attend_Date", day);
    EPP::SetString("DailycheckTime", when);
    EPP::SetInt("dailyrewardNum", next);
    if (prize) prize();
  });

  if (RewardPopup) {
    Object& o = *RewardPopup;
    const glm::vec3 at = title_ui::unitsOf(o);
    Tween::stop(o);
    title_ui::placeAtUnits(o, {0, at.y, at.z});
    o.setActive(true);
    title_ui::placeAtUnits(o, {-2, at.y, at.z});
    Tween::moveTo(o, {{"x", title_ui::worldOf(o, {0, at.y, at.z}).x},
                      {"time", 0.8f},
                      {"easetype", "easeOutElastic"},
                      {"delay", 0},
                      {"ignoretimescale", true}});
  }
}

void Title_DailyReward::saveCurrentTime() {
  startTime = Clock::now();
  EPP::SetString("DailycheckTime", formatDateTime(startTime));
}

// ---------------------------------------------------------------- social rewards

void Title_DailyReward::OpenPage(int type, const char* setting, const char* fallback) {
  // A page that could not be opened was not visited: there is no return to pay for.
  if (!platform().urls().open(Settings::get(setting, fallback))) return;
  m_nSNSType = type;
  m_bSNSCheckStart = true;
  startTime = Clock::now();
}

void Title_DailyReward::GoFacebook() { OpenPage(1, "urls.facebook", kFacebookPage); }
void Title_DailyReward::GoTwitter() { OpenPage(2, "urls.twitter", kTwitterPage); }

void Title_DailyReward::onApplicationFocus(bool focused) {
  if (!focused || !m_bSNSCheckStart) return;
  m_bSNSCheckStart = false;
  nowTime = Clock::now();
  compareTime = nowTime.secondsSince(startTime);
  if (compareTime > m_nSNSCheckTime) {
    if (m_nSNSType == 2)
      GetTwitterReward();
    else if (m_nSNSType == 1)
      GetFacebookReward();
  } else {
    m_nSNSType = 0;
  }
}

void Title_DailyReward::GetFacebookReward() {
  SocialReward("facebookReward", "Facebook rewared.", FaceBookBtnOBJ, FaceBookDoneOBJ);
}

void Title_DailyReward::GetTwitterReward() {
  SocialReward("twitterReward", "Twitter rewared.", TwitterBtnOBJ, TwitterDoneOBJ);
}

void Title_DailyReward::SocialReward(const char* key, const char* said, const Ref<Object>& button,
                                     const Ref<Object>& done) {
  if (EPP::GetInt(key) != 0) return;
  Title_Upgrade* tu = Upgrade();
  if (tu) tu->startRoutine(tu->CoinCountUp(coins::balance(), kSocialCoins, 100, 0.01f));
  coins::grant(tu, kSocialCoins, [key] { EPP::SetInt(key, 1); });
  if (TL && TL->GetCoinsEff_OBJ && tu && tu->CurrentCoinsUI)
    instantiate(*TL->GetCoinsEff_OBJ, tu->CurrentCoinsUI->transform().position(), transform().rotation());
  Log::error(said);
  show(button, false);
  show(done, true);
}

}  // namespace zv
