// The facade's creation and once-a-run start-up, and the start-up hooks: the analytics
// start, the publisher's test object, the cross-promotion banner.
#include "ServicesFixture.h"
#include "core/SavedKeys.h"
#include "engine/Scene.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "services/StartupHooks.h"

using namespace zv;
using namespace zv::test;

namespace {
// Creates facades, hooks and scenes, lets frames pass, and checks what remains: how many objects,
// which instance, which flags and counters. A Ref turns false when its target is destroyed, which
// is how the tests see whether a facade survived. Start-up and the removal of a duplicate are
// checked after a frame, not right after creation.
class StartupTest : public ServicesTest {};
}  // namespace

TEST_F(StartupTest, GetInstanceMakesOneFacadeThatOutlivesScenes) {
  SceneManager::define("StartupA", [](SceneBuilder&) {});
  SceneManager::define("StartupB", [](SceneBuilder&) {});
  ASSERT_TRUE(SceneManager::loadNow("StartupA"));
  Ref<AdManager> a = AdManager::GetInstance();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->gameObject().name(), "AdManager");
  EXPECT_EQ(AdManager::GetInstance().get(), a.get());
  EXPECT_EQ(world.findObjectsOfType<AdManager>().size(), 1u);
  EXPECT_EQ(Time::targetFrameRate(), 60);
  ASSERT_TRUE(SceneManager::loadNow("StartupB"));
  EXPECT_TRUE(a) << "kept across scenes";
  EXPECT_EQ(AdManager::GetInstance().get(), a.get());
}

TEST_F(StartupTest, ASecondFacadeRemovesItsOwnObject) {
  Ref<AdManager> first = AdManager::GetInstance();
  // Cleared first, so that the 60 read below can only have been set by the second facade.
  Time::setTargetFrameRate(0);
  Object& o = world.createObject("AdManager");
  Ref<AdManager> second = &o.addComponent<AdManager>();
  EXPECT_EQ(Time::targetFrameRate(), 60) << "set by every facade, the duplicate too";
  frame();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_EQ(AdManager::GetInstance().get(), first.get());
}

TEST_F(StartupTest, TheStartUpRunsOnceInARunEvenAfterTheFacadeIsReplaced) {
  adsObject();
  EncryptedPlayerPrefs::SetInt("013", 3);
  EncryptedPlayerPrefs::SetInt("2-135", 4);
  EncryptedPlayerPrefs::SetInt("011", 2);
  Ref<AdManager> a = AdManager::GetInstance();
  EXPECT_FALSE(AdManager::m_bInit());
  frame();
  EXPECT_TRUE(AdManager::m_bInit());
  frames(60 * 5);
  // The flag belongs to the class and not to the object, so it stays true when this facade goes,
  // and the next one finds the start-up already done.
  destroy(a->gameObject());
  frame();
  Ref<AdManager> b = AdManager::GetInstance();
  frames(3);
  EXPECT_NE(a.get(), b.get());
  EXPECT_TRUE(AdManager::m_bInit()) << "no second start-up";
}

TEST_F(StartupTest, TheStarRecountCountsStarsAndPerfectClears) {
  Ref<AdManager> a = AdManager::GetInstance();
  const struct {
    const char* key;
    int stars;
  } saved[] = {{"011", 3}, {"012", 4}, {"013", 5}, {"0-135", 1}, {"111", 0}, {"215", -2}};
  for (auto [key, stars] : saved) EncryptedPlayerPrefs::SetInt(key, stars);
  a->StarReCheck(true);
  EXPECT_TRUE(a->m_b3StarChecking);
  // Saved stars are limited to 0 through 3 for the sum: 3, 4 and 5 give 3 each, 1 gives 1, 0 and
  // -2 give nothing, so 10 in all. A perfect clear needs more than 3, which leaves the 4 and the
  // 5.
  EXPECT_EQ(a->PerfectClearCount, 2);
  EXPECT_EQ(a->m_nStarCheckCount, 3 + 3 + 3 + 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("collectStar"), 10);
  a->StarReCheck(false);
  EXPECT_EQ(a->PerfectClearCount, 0);
}

TEST_F(StartupTest, AnalyticsStartOnceHoweverManyScenesBringTheHook) {
  SceneManager::define("WithQyb", [](SceneBuilder& b) { b.object("QybInit").add<QybInit>(); });
  SceneManager::define("Other", [](SceneBuilder&) {});
  auto& analytics = static_cast<LogAnalytics&>(platform().analytics());
  // The hook comes three times, twice in consecutive loads and once after a scene without it.
  for (const char* scene : {"WithQyb", "Other", "WithQyb", "WithQyb"}) {
    ASSERT_TRUE(SceneManager::loadNow(scene));
    frames(2);
  }
  EXPECT_EQ(analytics.starts(), 1);
}

TEST_F(StartupTest, TwoInitializeCallsLeaveOneObjectWithTwoComponents) {
  OmbrelSDKTest::Initialize();
  OmbrelSDKTest::Initialize();
  Object* o = world.find("OmbrelSDKTest");
  ASSERT_TRUE(o);
  // The second call adds its component to the object that the first one made, instead of making
  // another of the same name.
  EXPECT_EQ(o->getComponents<OmbrelSDKTest>().size(), 2u);
  EXPECT_TRUE(log.contains("Initialize OmbrelSDKTest"));
}

TEST_F(StartupTest, TheCrossBannerShowsTheAndroidPictureAndOpensTheStorePages) {
  Object& root = world.createObject("CrossBanner");
  root.setActive(false);
  Object& aos = world.createObject("AOS");
  Object& ios = world.createObject("IOS");
  // Set opposite to the expected result, so both pictures have to be switched when the root is
  // activated.
  aos.setActive(false);
  auto& cb = root.addComponent<CrossBanner>();
  cb.AOSIMG = &aos;
  cb.IOSIMG = &ios;
  root.setActive(true);
  EXPECT_TRUE(aos.activeSelf());
  EXPECT_FALSE(ios.activeSelf());
  Settings::set("urls.crossBanner.android", "https://example.org/android");
  cb.TrevalkBanner();
  cb.TrevalkBanner_AOS();
  cb.TrevalkBanner_IOS();
  auto& urls = static_cast<RecordingOpener&>(platform().urls());
  // The first two calls share the Android setting; the iOS page keeps its default, as only the
  // Android address was changed.
  EXPECT_EQ(urls.requests(), (std::vector<std::string>{"https://example.org/android", "https://example.org/android",
                                                       "https://apps.apple.com/developer/zarvoline"}));
  EXPECT_TRUE(log.contains("TrevalkBanner:ios"));
}
