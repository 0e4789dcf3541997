#pragma once
// Small components of the services: the analytics start at launch (`QybInit`), an outside
// publisher's persistent test object (`OmbrelSDKTest`), a title hook with no effect
// (`PlayAnalytics`) and the title's cross-promotion banner (`CrossBanner`).
#include "engine/Object.h"

namespace zv {

class Title_LevelSelect;

// Starts the analytics service at its first frame, once in a run however many scenes
// bring a copy.
class QybInit : public Behaviour {
  ZV_CLASS(QybInit)
  void onCreate() override;
  void onStart() override;
};

class OmbrelSDKTest : public Behaviour {
  ZV_CLASS(OmbrelSDKTest)
  static constexpr const char* kObjectName = "OmbrelSDKTest";
  // Adds one more component to the object of that name, made when there is none.
  static void Initialize();
  void onCreate() override;
};

class PlayAnalytics : public Behaviour {
  ZV_METHODS(PlayAnalytics, OnLogin)
  Ref<Title_LevelSelect> TL;
  void onStart() override;
  void OnLogin() {}
};

// Opens the store page of the maker's other games; the addresses are the
// "urls.crossBanner.android" and "urls.crossBanner.ios" settings.
class CrossBanner : public Behaviour {
  ZV_METHODS(CrossBanner, TrevalkBanner, TrevalkBanner_AOS, TrevalkBanner_IOS)
  Ref<Object> AOSIMG, IOSIMG;
  void onEnable() override;
  void TrevalkBanner();
  void TrevalkBanner_AOS();
  void TrevalkBanner_IOS();
};

}  // namespace zv
