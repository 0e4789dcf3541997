// The "Ads" object that every scene with ads or the game service carries: the ads
// service's start, the rewarded and banner placements, and the game-service manager.
#include "content/Content.h"
#include "engine/Scene.h"
#include "services/AdPlacements.h"
#include "services/GPGSMng.h"

namespace zv::content {

void adsObject(SceneBuilder& b, bool banner) {
  auto ads = b.object("Ads");
  ads.add<AdMgr>();
  ads.add<RewardedAdsMgr>();
  ads.add<BannerAdsMgr>();
  ads.add<GPGSMng>();
  // The banner comes with the scene and goes with it, so it never covers a play.
  if (banner) {
    auto& bn = ads.add<Banner>();
    bn.m_nAutoEnable = 1;
    bn.m_nAutoDisable = 1;
  }
}

}  // namespace zv::content
