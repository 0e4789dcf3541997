#pragma once
// A store item paid with watched ads: every needAdCount views grant coinCount coins, or
// one extra life when coinCount is 0. The views counted so far are kept per item in the
// plain store under "ad_item_<itemId>".
#include <string>

#include "engine/Object.h"

namespace zv {

class Text;

class AdStoreItem : public Behaviour {
  ZV_METHODS(AdStoreItem, Buy, Refresh)
  Ref<Text> tShow;
  int itemId = 0;
  int needAdCount = 1;
  int coinCount = 0;

  void onEnable() override;
  // The item's button: a video, and one more view counted when it was watched to the end.
  void Buy();
  // Grants once the views reach needAdCount (one grant a refresh), then shows the count.
  void Refresh();

  std::string CountKey() const { return "ad_item_" + std::to_string(itemId); }
  bool LifeItem() const { return coinCount == 0; }
  // Views per grant as used: a count below 1 in the scene data would grant at every
  // refresh, for nothing; it reads as 1.
  int ViewsPerGrant() const { return needAdCount < 1 ? 1 : needAdCount; }
};

}  // namespace zv
