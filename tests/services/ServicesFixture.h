#pragma once
// A world with fresh platform stand-ins, an empty saved state and the scene's "Ads"
// object as the content builds it; helpers to script the stand-ins and to ask for videos.
#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/PlatformFixture.h"
#include "engine/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/GameService.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/AdManager.h"
#include "services/AdPlacements.h"
#include "services/GPGSMng.h"

namespace zv::test {

// Asks the facade for a video and keeps every code it hears.
class Requester : public Behaviour {
 public:
  std::vector<int> codes;
  int request = 0;
  void ask(int tag = 3) {
    request = AdManager::GetInstance()->ShowRewardAD(tag, {*this, [this](int code) { codes.push_back(code); }});
  }
};

class ServicesTest : public PlatformTest {
 protected:
  ServicesTest() {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::configure();
    Time::setTimeScale(1);
  }
  ~ServicesTest() override {
    PlayerPrefs::deleteAll();
    Time::setTimeScale(1);
  }

  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  LocalGameService& games() { return static_cast<LocalGameService&>(platform().games()); }

  // The scene's "Ads" object: the service's start, both placements, the game-service manager.
  Object& adsObject(bool banner = false) {
    Object& o = world.createObject("Ads");
    o.addComponent<AdMgr>();
    o.addComponent<RewardedAdsMgr>();
    o.addComponent<BannerAdsMgr>();
    o.addComponent<GPGSMng>();
    if (banner) {
      auto& b = o.addComponent<Banner>();
      b.m_nAutoDisable = 1;
    }
    return o;
  }
  RewardedAdsMgr& rewarded() { return *RewardedAdsMgr::Instance(); }
  // The service up and a video loaded.
  void untilLoaded() { ASSERT_GT(framesUntil([&] { return rewarded().HasRewardAd(); }), 0); }
  // A player past the first-run tutorial, so the ad rules apply to them.
  static void pastTutorial() { EncryptedPlayerPrefs::SetInt("tutorialCheck2", 5); }

  Requester& requester() {
    Object& o = world.createObject("Requester");
    return o.addComponent<Requester>();
  }
};

}  // namespace zv::test
