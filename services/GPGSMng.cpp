/*
 * Signs the player in and out of the platform's game service, reports the best score and keeps a
 * button's label in step with the signed-in state. A press goes from the button to the scene's
 * manager, which asks the service; the sign-in answer arrives later in a callback that stores it
 * and, on success, starts the achievement sync. The button does not hear that answer, so it polls
 * the service from a routine instead. Decisions here rest on what the service reports, while the
 * stored flag only mirrors the last answer.
 */
#include "services/GPGSMng.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/platform/GameService.h"
#include "engine/ui/Graphics.h"
#include "services/Achievements.h"
#include "services/AdManager.h"

namespace zv {

namespace {
GameService& games() { return platform().games(); }
}  // namespace

// ---------------------------------------------------------------- GPGSMng

void GPGSMng::onStart() { EncryptedPlayerPrefs::configure(); }

void GPGSMng::InitializeGPGS() { bLogin_ = false; }

void GPGSMng::LoginCallBackGPGS(bool result) { bLogin_ = result; }

std::optional<std::string> GPGSMng::GetImageGPGS() const {
  if (!games().isSignedIn()) return std::nullopt;
  return games().userImage();
}

std::optional<std::string> GPGSMng::GetNameGPGS() const {
  if (!games().isSignedIn()) return std::nullopt;
  return games().userName();
}

void GPGSMng::BestScoreRankingSave() {
  const int best = EncryptedPlayerPrefs::GetInt("BestScore");
  // A failed report is only logged: the leaderboard check sends the best score again
  // while the board holds less.
  games().reportScore(best, LeaderboardId(false), Callback<bool>::detached([](bool ok) {
    Log::info(ok ? "리더보드점수저장 성공!" : "리더보드점수저장 실패!");
  }));
}

void GPGSMng::LoginGPGS() {
  games().signIn(Callback<bool>(*this, [this](bool ok) {
    LoginCallBackGPGS(ok);
    if (ok) SyncAchievements();
  }));
}

void GPGSMng::SyncAchievements() {
  if (!games().isSignedIn()) return;
  AdManager::GetInstance()->CheckGPGS_Achievement(Callback<int>(*this, [](int code) {
    if (code == AdManager::kSyncEmpty)
      Log::info("GPGSMng: the game service listed no achievements; the earned ones wait for the next sync");
  }));
}

void GPGSMng::LogoutGPGS() {
  games().signOut();
  bLogin_ = false;
}

// ---------------------------------------------------------------- GPGSBtn

void GPGSBtn::onStart() { RefreshLabel(); }
void GPGSBtn::onEnable() { RefreshLabel(); }
void GPGSBtn::LoginStartcheck() { RefreshLabel(); }

void GPGSBtn::RefreshLabel() {
  if (LoginText) LoginText->setText(games().isSignedIn() ? kSignOut : kSignIn);
}

void GPGSBtn::ClickEvent() {
  if (games().isSignedIn())
    LogoutGPGS();
  else
    LoginGPGS();
}

void GPGSBtn::LoginGPGS() {
  // A repeated press ends the running poll before a new one starts, so presses do not pile up
  // routines.
  stopRoutine(&GPGSBtn::LoginCheck);
  Ref<GPGSMng> mng = Singleton<GPGSMng>::GetInstance();
  if (!mng) {
    Log::error("GPGSBtn: no GPGSMng in the scene, so no sign-in; put one on the scene's \"Ads\" object");
    return;
  }
  mng->LoginGPGS();
  // The platform answers later; the label follows it.
  startRoutine(&GPGSBtn::LoginCheck);
}

void GPGSBtn::LogoutGPGS() {
  // The poll ends before the early return below, so it stops even when nobody is signed in.
  stopRoutine(&GPGSBtn::LoginCheck);
  if (!games().isSignedIn()) return;
  Ref<GPGSMng> mng = Singleton<GPGSMng>::GetInstance();
  if (!mng) {
    Log::error("GPGSBtn: no GPGSMng in the scene, so no sign-out; put one on the scene's \"Ads\" object");
    return;
  }
  mng->LogoutGPGS();
  AdManager::GetInstance()->firebaseLogout();
  RefreshLabel();
}

Routine GPGSBtn::LoginCheck() {
  // The loop has no exit of its own: LoginGPGS and LogoutGPGS stop it through stopRoutine.
  for (;;) {
    RefreshLabel();
    co_await seconds(0.5f);
    co_await nextFrame();
  }
}

Routine GPGSBtn::LogoutCheck() {
  while (games().isSignedIn()) co_await nextFrame();
  if (LoginText) LoginText->setText(kSignIn);
}

}  // namespace zv
