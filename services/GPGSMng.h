#pragma once
// The platform game service as the game's screens meet it: the scene's manager
// (`GPGSMng`, reached through Singleton<GPGSMng>), the sign-in button whose label follows
// the signed-in state (`GPGSBtn`), and the other phone platform's empty component.
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/Object.h"

namespace zv {

class Text;

class GPGSMng : public Singleton<GPGSMng> {
  ZV_CLASS(GPGSMng)
  bool bLogin() const { return bLogin_; }

  void onStart() override;
  void InitializeGPGS();
  void LoginCallBackGPGS(bool result);
  // The signed-in player's picture and name; none while nobody is signed in.
  std::optional<std::string> GetImageGPGS() const;
  std::optional<std::string> GetNameGPGS() const;
  // Reports the saved "BestScore" to the leaderboard as it stands.
  void BestScoreRankingSave();
  // Ask the platform to sign the player in (the answer comes later) or out (at once). A
  // sign-in that takes runs the achievement sync.
  void LoginGPGS();
  void LogoutGPGS();
  // While signed in, the facade's bulk sync: every achievement earned signed out, or whose
  // report failed or never answered, is sent now. Run after a sign-in and when the title
  // starts, so an earned achievement is never lost.
  void SyncAchievements();
  void GoRankingMenu() {}
  void GoAchievement() {}

 private:
  bool bLogin_ = false;
};

class GPGSBtn : public Behaviour {
  ZV_METHODS(GPGSBtn, ClickEvent, LoginStartcheck, LoginGPGS, LogoutGPGS, LoginCheck, LogoutCheck)
  static constexpr const char* kSignIn = "Sign in with Google";
  static constexpr const char* kSignOut = "Sign out with Google";
  Ref<Text> LoginText;

  void onStart() override;
  void onEnable() override;
  void LoginStartcheck();
  void ClickEvent();
  void LoginGPGS();
  void LogoutGPGS();
  // Refreshes the label every half second, for as long as it runs.
  Routine LoginCheck();
  // Waits for the sign-out to take, then shows the sign-in label.
  Routine LogoutCheck();

 private:
  void RefreshLabel();
};

// Named for the other phone platform's game service; it holds nothing.
class iosGmaeCenter : public Behaviour {
  ZV_CLASS(iosGmaeCenter)
};

}  // namespace zv
