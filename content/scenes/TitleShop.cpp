// The title's shop: the coin packs, the extra life and the ad removal for money, the
// restore of what was bought, and the pop-up of a bought life. Its buttons go to the
// store front (services/Store_InApp.h); what a purchase delivers is the screens' own.
#include <string>

#include "content/Ui.h"
#include "content/scenes/TitleScreens.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "services/Store_InApp.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv::content {

using namespace title_widgets;

void buildShopScreen(ObjectBuilder screens, ObjectBuilder popups, Title_LevelSelect& tl, Title_Upgrade& tu,
                     Localizing_Language& lang) {
  auto [shop, panel] = screen(screens, "ShopMenu", {920, 1640}, "SHOP");
  auto& front = shop.add<Store_InApp>();
  Ref<Component> store = &front;
  Ref<Component> hub = &tl;

  // One row a product: what it is on the left, its price on the button at the right.
  auto row = [&](const std::string& name, float y, const std::string& what, Ref<Component> target,
                 const char* method) -> std::pair<Button*, Text*> {
    label(panel, name + "Name", {kTop, {-180, y}, {480, 110}}, what, 44, Color::white(), TextAnchor::MiddleLeft);
    auto b = rect(panel, name, {kTop, {250, y}, {320, 120}});
    Button& btn = button(b, "", rgb(60, 160, 90), target, method);
    Text& price = label(b, "Price", {kCenter, {0, 0}, {320, 120}}, "", 40);
    return {&btn, &price};
  };
  const char* packMethods[5] = {"BuyCoins1Consumable", "BuyCoins2Consumable", "BuyCoins3Consumable",
                                "BuyCoins4Consumable", "BuyCoins5Consumable"};
  for (int i = 0; i < 5; ++i) {
    const int coins = Title_Upgrade::kPacks[static_cast<size_t>(i)].coins;
    auto [btn, price] = row("CoinPack" + std::to_string(i + 1), -230.0f - 170.0f * static_cast<float>(i),
                            formatNumber(std::int64_t{coins}) + " COINS", store, packMethods[i]);
    (void)btn;
    front.PackPriceText[i] = price;
  }
  auto [life, lifePrice] = row("AddLifeBtn", -1080, "EXTRA LIFE", store, "BuyLife1Consumable");
  tl.AddLifeBtn = life;
  lang.ShopPriceText6 = lifePrice;
  front.LifePriceText = lifePrice;

  // The ad removal has a front of its own.
  label(panel, "NoADBtnName", {kTop, {-180, -1250}, {480, 110}}, "NO ADS", 44, Color::white(), TextAnchor::MiddleLeft);
  auto noAd = rect(panel, "NoADBtn", {kTop, {250, -1250}, {320, 120}});
  auto& noAdFront = noAd.add<Store_NoADInApp>();
  tl.NoADBtn = &button(noAd, "", rgb(60, 160, 90), &noAdFront, "BuyNoADConsumable");
  Text& noAdPrice = label(noAd, "Price", {kCenter, {0, 0}, {320, 120}}, "", 40);
  lang.ShopPriceText7 = &noAdPrice;
  front.NoADPriceText = &noAdPrice;

  auto restore = rect(panel, "RestoreBtn", {kBottom, {-200, 90}, {360, 110}});
  button(restore, "RESTORE", kButton, store, "RestorePurchases");
  auto close = rect(panel, "ShopClose", {kTopRight, {-70, -70}, {100, 100}});
  button(close, "X", rgb(150, 60, 60), hub, "CloseShopMenu");

  // While a purchase or a restore waits for the store.
  auto wait = rect(shop, "InappLoadingIcon", {kCenter, {0, 0}, {1080, 1920}}).active(false);
  wait.add<Image>({.color = rgb(0, 0, 0, 120)});
  label(wait, "Text", {kCenter, {0, 0}, {800, 120}}, "...", 80);
  front.LoadingIcon = &wait.object();
  // Why the last purchase did not go through.
  auto message = rect(panel, "InappMessage", {kBottom, {0, 220}, {860, 90}});
  front.MessageText = &label(message, "Text", {kCenter, {0, 0}, {860, 90}}, "", 34, rgb(255, 200, 120));
  front.MessageText->gameObject().setActive(false);
  tl.ShopMenu = &shop.object();

  // A bought life: its heart blinks until the pop-up is closed.
  auto [lifePop, lifePanel] = screen(popups, "BuyLifePopUp", {800, 700}, "EXTRA LIFE");
  auto heart = rect(lifePanel, "ADdHeartImg", {kCenter, {0, 40}, {160, 160}});
  heart.add<Image>({.sprite = "icon_heart", .color = Color::white(), .raycastTarget = false});
  tl.ADdHeartImg = &heart.object();
  auto ok = rect(lifePanel, "CloseHeartPopUp", {kBottom, {0, 100}, {300, 110}});
  button(ok, "OK", kButton, &tu, "CloseHeartPopUp");
  tl.BuyLifePopUp = &lifePop.object();
}

}  // namespace zv::content
