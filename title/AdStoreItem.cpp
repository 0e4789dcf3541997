#include "title/AdStoreItem.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "services/AdPlacements.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"

namespace zv {

namespace {
Title_LevelSelect* hub() {
  Camera* cam = Camera::main();
  return cam ? cam->getComponent<Title_LevelSelect>() : nullptr;
}
bool lifeOwned() { return EncryptedPlayerPrefs::GetInt("playerlife") == 1; }
}  // namespace

void AdStoreItem::onEnable() { Refresh(); }

void AdStoreItem::Buy() {
  // A life already owned has nothing left to give: no view is asked for it.
  if (LifeItem() && lifeOwned()) return;
  Ref<RewardedAdsMgr> ads = RewardedAdsMgr::Instance();
  if (!ads) return;
  Ref<AdStoreItem> self = this;
  ads->ShowAd([self] {
    if (!self) return;  // the store closed while the video ran
    PlayerPrefs::setInt(self->CountKey(), PlayerPrefs::getInt(self->CountKey(), 0) + 1);
    self->Refresh();
  });
}

void AdStoreItem::Refresh() {
  const int need = ViewsPerGrant();
  int n = PlayerPrefs::getInt(CountKey(), 0);
  if (n >= need && !(LifeItem() && lifeOwned())) {
    n -= need;
    Title_LevelSelect* tl = hub();
    Title_Upgrade* tu = tl ? tl->TU.get() : nullptr;
    // The views spent and what they bought go into the store together.
    const std::string key = CountKey();
    const bool life = LifeItem();
    coins::grant(tu, life ? 0 : coinCount, [key, n, life] {
      PlayerPrefs::setInt(key, n);
      if (life) EncryptedPlayerPrefs::SetInt("playerlife", 1);
    });
    if (tl) tl->SoundPlay(1);
  }
  if (!tShow) return;
  if (needAdCount == 1)
    tShow->setText("1 vedio");
  else if (LifeItem() && lifeOwned())
    tShow->setText("Added");
  else
    tShow->setText(std::to_string(n) + "/" + std::to_string(needAdCount) + " vedio");
}

}  // namespace zv
