/*
 * Small scene components that start the analytics service, keep their objects across scene loads
 * and open a store page from a banner. The once-in-a-run rule rests on a flag in the world's
 * RunOnce system and not on the component, since another copy of the component would have its own
 * fields.
 */
#include "services/StartupHooks.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/render/Camera.h"
#include "services/RunOnce.h"
#include "title/Title_LevelSelect.h"

namespace zv {

namespace {
constexpr const char* kAndroidStore = "https://play.google.com/store/apps/developer?id=Zarvoline";
constexpr const char* kOtherStore = "https://apps.apple.com/developer/zarvoline";
}  // namespace

void QybInit::onCreate() { world().dontDestroyOnLoad(gameObject()); }

// Each scene load that brings a copy would start the service again; one start a run.
void QybInit::onStart() {
  // A reference, so that setting it below changes the shared flag itself.
  bool& started = RunOnce::get().analyticsStarted;
  if (started) return;
  started = true;
  platform().analytics().start();
}

void OmbrelSDKTest::Initialize() {
  Log::info("Initialize OmbrelSDKTest");
  Object* obj = world().find(kObjectName);
  if (!obj) obj = &world().createObject(kObjectName);
  // The new component's onCreate is what makes the object outlive scene loads.
  obj->addComponent<OmbrelSDKTest>();
}

void OmbrelSDKTest::onCreate() { world().dontDestroyOnLoad(gameObject()); }

void PlayAnalytics::onStart() {
  if (Camera* cam = Camera::main()) TL = cam->getComponent<Title_LevelSelect>();
  (void)EncryptedPlayerPrefs::GetInt("Coin");
}

void CrossBanner::onEnable() {
  if (IOSIMG) IOSIMG->setActive(false);
  if (AOSIMG) AOSIMG->setActive(true);
}

// The general entry takes the Android route, matching the image that onEnable leaves visible.
void CrossBanner::TrevalkBanner() { TrevalkBanner_AOS(); }

void CrossBanner::TrevalkBanner_AOS() {
  platform().urls().open(Settings::get("urls.crossBanner.android", kAndroidStore));
}

void CrossBanner::TrevalkBanner_IOS() {
  platform().urls().open(Settings::get("urls.crossBanner.ios", kOtherStore));
  Log::error("TrevalkBanner:ios");
}

}  // namespace zv
