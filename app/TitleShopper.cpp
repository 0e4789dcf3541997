#include "app/TitleShopper.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "core/EncryptedPlayerPrefs.h"
#include "hangar/DronCatalogue.h"
#include "hangar/PlaneCatalogue.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv::app {

namespace {
using upgrade_rules::Ability;

// The rows worth a step, with their buttons on the upgrade screen.
struct UpgradeRow {
  Ability ability;
  const char* button;
};
constexpr std::array<UpgradeRow, 3> kRows{{{Ability::Gun, "GunRow"},
                                           {Ability::Missile, "MissileRow"},
                                           {Ability::Skill, "SkillRow"}}};
// Planes 2 to 17 sell for coins; the rest in the store only.
constexpr int kLastCoinPlane = 17;

Title_LevelSelect* hub() {
  Camera* cam = Camera::main();
  return cam ? cam->gameObject().getComponent<Title_LevelSelect>() : nullptr;
}

bool owned(const PlayerSelect& ps, int plane) { return plane == 1 || ps.LockOpen(plane) != 0; }

// The cheapest plane above the best one owned that sells for coins, or 0.
int nextPlane(const PlayerSelect& ps) {
  int best = 1;
  for (int p = 2; p <= kLastCoinPlane; ++p)
    if (owned(ps, p)) best = p;
  for (int p = best + 1; p <= kLastCoinPlane; ++p)
    if (hangar::coinPrice(p, 1) > 0 && !owned(ps, p)) return p;
  return 0;
}
}  // namespace

// The upgrade help's step, saved once the first step is bought.
constexpr int kUpgradeHelp = 4, kBuffHelp = 5;

bool TitleGuide::step() {
  Title_LevelSelect* tl = hub();
  if (!tl) return false;
  // The daily screen, whenever it is up: the prize claimed, its popup and the screen closed.
  if (hud_.shown("RewardPopup")) {
    hud_.press("RewardPopupOK");
    return true;
  }
  if (hud_.shown("DailyMenu")) {
    if (!hud_.press("GetRewardBtn")) hud_.press("DailyClose");
    return true;
  }
  // The gift box: opened, its coins counted, then taken.
  if (hud_.shown("FreeBoxONBtn") || hud_.shown("GetCoinBtn")) {
    if (!hud_.press("FreeBoxONBtn")) hud_.press("GetCoinBtn");
    return true;
  }
  if (tl->TutorialCheck2 == kUpgradeHelp) {
    // The help's popup, then the upgrade screen (it opens after a moment) with its finger.
    if (hud_.press("GoUpgradeBtn")) return true;
    Title_Upgrade* tu = tl->TU.get();
    if (tu && hud_.shown("UpTutoFinger")) {
      if (!tu->Selected(Ability::Gun)) hud_.press("GunRow");
      else {
        const int before = coins::balance();
        if (hud_.press("UpgradeCoinBtn")) spent_ += std::max(0, before - coins::balance());
      }
    }
    return true;
  }
  return false;
}

bool TitleGuide::buffHelp() {
  Title_LevelSelect* tl = hub();
  if (!tl) return false;
  if (tl->TutorialCheck2 == kBuffHelp && tl->RandomBuffNum <= 0) {
    // The finger goes to the back button; then the buff menu, where the help hands out its
    // buff once it has come round.
    if (hud_.shown("Upgrade")) {
      hud_.press("UpBackIMG");
      return true;
    }
    if (!hud_.shown("BuffMenu")) {
      hud_.press("ReadyButton");
      return true;
    }
    hud_.press("BuffButton");
    return true;
  }
  // A free buff on offer in the buff menu is taken.
  if (hud_.shown("BuffMenu") && hud_.press("FreeBuffButton")) return true;
  return false;
}

bool TitleGuide::buffStart() { return hud_.press("BuffStartButton"); }

bool TitleGuide::closeOne() {
  static constexpr const char* kCloses[] = {
      "RewardPopupOK", "DailyClose",   "GetCoinBtn",      "CloudCompleteOK", "ExitNo",     "CloseHeartPopUp",
      "AbilityClose",  "ShopMiniClose", "ShopClose",      "AchieveClose",    "InfiWarpClose", "BuffClose",
      "CreditBackIMG", "UpBackIMG"};
  for (const char* name : kCloses)
    if (hud_.press(name)) return true;
  return hud_.pressIn("DronMenu", "CloseButton") || hud_.pressIn("PlaneHangar", "BackButton");
}

int TitleShopper::wantedStep(const Title_Upgrade& tu) const {
  const int balance = coins::balance();
  const PlayerSelect* ps = hub() ? hub()->PS.get() : nullptr;
  const int plane = ps ? nextPlane(*ps) : 0;
  const int cap = plane ? hangar::coinPrice(plane, 1) / kPlaneShare : balance;
  int want = -1, cheapest = 0;
  for (size_t i = 0; i < kRows.size(); ++i) {
    const Ability a = kRows[i].ability;
    if (!upgrade_rules::canBuy(a, tu.Steps(a), tu.MaxUpradeLevel)) continue;
    const int price = tu.NeedCoins(a);
    if (price + kContinueReserve > balance || price > cap) continue;
    if (want < 0 || price < cheapest) want = static_cast<int>(i), cheapest = price;
  }
  return want;
}

int TitleShopper::wantedPlane(const PlayerSelect& ps) const {
  const int plane = nextPlane(ps);
  return plane && coins::balance() >= hangar::coinPrice(plane, 1) ? plane : 0;
}

bool TitleShopper::droneWanted(const Title_LevelSelect& tl) {
  const PlayerDronSelect* pd = tl.PDron.get();
  if (!pd || pd->DronOnOff == 1 || !hangar::isDronIndex(pd->DronLastSelect)) return false;
  // What the drone screen would show: a drone a star key opens, with its star.
  const hangar::DronRow& row = hangar::kDronCatalogue[static_cast<size_t>(pd->DronLastSelect)];
  return row.need == hangar::DronNeed::StarKey && EncryptedPlayerPrefs::GetInt(std::string(row.starKey)) >= row.at;
}

bool TitleShopper::tap(const char* name) {
  if (!hud_.press(name)) return false;
  wait_ = 0;
  return true;
}

void TitleShopper::pay(int before) {
  const int after = coins::balance();
  if (after < before) {
    spent_ += before - after;
    wait_ = 0;
  }
}

bool TitleShopper::step() {
  Title_LevelSelect* tl = hub();
  Title_Upgrade* tu = tl ? tl->TU.get() : nullptr;
  PlayerSelect* ps = tl ? tl->PS.get() : nullptr;
  if (!tu || !ps) stage_ = Stage::Done;
  if (stage_ != Stage::Done && ++wait_ > kPatience) {
    Log::info("Campaign: the title's shops did not answer; on to the play");
    stage_ = Stage::Done;
  }
  switch (stage_) {
    case Stage::Upgrades: {
      const int want = wantedStep(*tu);
      if (want < 0) {
        stage_ = Stage::LeaveUpgrades;
        wait_ = 0;
        return false;
      }
      if (!hud_.shown("Upgrade")) {
        tap("GoUpgradBtn");
        return false;
      }
      const UpgradeRow& row = kRows[static_cast<size_t>(want)];
      if (!tu->Selected(row.ability)) {
        tap(row.button);
        return false;
      }
      const int before = coins::balance();
      if (tap("UpgradeCoinBtn")) pay(before);
      return false;
    }
    case Stage::LeaveUpgrades:
      if (hud_.shown("Upgrade")) {
        tap("UpBackIMG");
        return false;
      }
      stage_ = Stage::Plane;
      wait_ = 0;
      return false;
    case Stage::Plane: {
      if (!plane_) plane_ = wantedPlane(*ps);
      if (!plane_ || owned(*ps, plane_)) {
        stage_ = Stage::LeavePlanes;
        wait_ = 0;
        return false;
      }
      if (!hud_.shown("PlaneHangar")) {
        tap("HangarButton");
        return false;
      }
      if (ps->playerIndex != plane_ - 1) {
        if (hud_.pressIn("PlaneHangar", "RightArrow")) wait_ = 0;
        return false;
      }
      const int before = coins::balance();
      if (hud_.press("PlayerBuyCoin")) {
        pay(before);
        if (owned(*ps, plane_)) Log::info("Campaign: bought plane " + std::to_string(plane_));
      }
      return false;
    }
    case Stage::LeavePlanes:
      if (hud_.shown("PlaneHangar")) {
        hud_.pressIn("PlaneHangar", "BackButton");
        return false;
      }
      stage_ = Stage::Drone;
      wait_ = 0;
      return false;
    case Stage::Drone:
      if (!hud_.shown("DronMenu")) {
        if (!droneWanted(*tl)) {
          stage_ = Stage::Done;
          return true;
        }
        tap("DronBtnR");
        return false;
      }
      if (hud_.pressIn("DronMenu", "UnLockBtn")) {
        wait_ = 0;
        return false;
      }
      if (hud_.pressIn("DronMenu", "ReadyBtn")) Log::info("Campaign: drone " + std::to_string(tl->PDron->DronIndex + 1) + " equipped");
      stage_ = Stage::LeaveDrones;
      wait_ = 0;
      return false;
    case Stage::LeaveDrones:
      if (hud_.shown("DronMenu")) {
        if (hud_.pressIn("DronMenu", "CloseButton")) wait_ = 0;
        return false;
      }
      // The drone screen closes onto the upgrade screen; the start is on the main screen.
      if (hud_.shown("Upgrade")) {
        tap("UpBackIMG");
        return false;
      }
      stage_ = Stage::Done;
      return true;
    case Stage::Done: return true;
  }
  return true;
}

}  // namespace zv::app
