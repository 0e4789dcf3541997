// The title scene: the hub, the hangars and the menu texts on the main camera, and the
// start of a play. The menus beyond the start (stage and mode selection, options, the
// shop) come with the title's own scene data.
#include "content/Content.h"
#include "content/Ui.h"
#include "content/scenes/TitleHangar.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "hangar/PlayerSelect.h"
#include "play/SceneFlow.h"
#include "play/Zones.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"

namespace zv::content {

namespace {
// English until the menu text tables arrive.
const std::vector<std::string> kTips = {
    "Drag anywhere on the screen: the plane follows your finger's travel.",
    "Medals raise your guns' power, up to level 6.",
    "A full special bar lets you charge a special attack.",
    "The shield and the bomb cost one medal each.",
    "An enemy that gets away breaks your combo.",
    "Combos of 15, 35 and 60 multiply the score of new enemies.",
    "Coins buy upgrades, planes and drones in the hangar.",
    "Stars open new stages and harder difficulties.",
    "Welcome, pilot! The first flight shows you the controls.",
};
}  // namespace

void registerTitleScene() {
  registerHangarTemplates();
  SceneManager::define("Title", [](SceneBuilder& b) {
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(20, 40, 70)});
    auto& tl = cam.add<Title_LevelSelect>();
    tl.AS = &cam.add<AudioSource>({.playOnAwake = false});
    tl.Sound = {{"ui_click", 0.2f}, {"ui_back", 0.2f}, {"game_start", 1.0f}};
    cam.add<PlayerSelect>();
    cam.add<PlayerDronSelect>();
    auto& lang = cam.add<Localizing_Language>();
    lang.LoadingStr = "Loading...";
    lang.RendomTipMessage = kTips;
    auto& tu = cam.add<Title_Upgrade>();
    tl.TU = &tu;

    adsObject(b, true);

    auto flowObj = b.object("SceneMove");
    auto& flow = flowObj.add<SceneMoveTitle>();
    flowObj.add<AudioSource>({.clip = {"test_flight", 1.0f}, .playOnAwake = false});
    Ref<Component> f = &flow;

    auto ui = canvas(b, "TitleUI");
    auto title = rect(ui, "TitleText", {kTop, {0, -320}, {900, 200}});
    text(title, "ZARVOLINE", 120, rgb(255, 230, 120));
    auto coins = rect(ui, "CoinText", {kTopRight, {-200, -80}, {300, 80}});
    tu.CurrentCoins = &text(coins, "0", 48);

    auto start = rect(ui, "StartButton", {kBottom, {0, 420}, {520, 160}});
    tl.startbutton = &button(start, "START", rgb(60, 160, 90), f, "StartButton");
    tl.StartBtn = &start.object();
    auto ready = rect(ui, "ReadyButton", {kBottom, {0, 240}, {360, 110}});
    button(ready, "READY", rgb(70, 110, 170), f, "ReadyButton");
    auto daily = rect(ui, "DailyIcon", {kTopLeft, {120, -200}, {120, 120}});
    image(daily, rgb(255, 180, 60));
    tl.DailyIconOBJ = &daily.object();
    auto tip = rect(ui, "GameTip", {kBottom, {0, 80}, {900, 80}});
    text(tip, "", 32);
    tl.GameTipTXT = &tip.object();

    auto buff = rect(ui, "BuffMenu", {kCenter, {0, 0}, {900, 900}}).active(false);
    image(buff, rgb(20, 20, 40, 220));
    auto buy = rect(buff, "BuffBuyCoin", {kBottom, {0, 120}, {400, 120}});
    tl.BuffBuyCoin = &button(buy, "BUY", rgb(200, 160, 40));
    auto buffStart = rect(buff, "BuffStartButton", {kBottom, {0, 300}, {400, 120}});
    button(buffStart, "START", rgb(60, 160, 90), f, "StartButton");
    tl.BuffMenuOBJ = &buff.object();

    auto warp = rect(ui, "InfiWarpMenu", {kCenter, {0, 0}, {900, 900}}).active(false);
    image(warp, rgb(20, 20, 40, 220));
    auto infiStart = rect(warp, "InfiStartBtn", {kBottom, {0, 320}, {400, 120}}).active(false);
    button(infiStart, "START", rgb(60, 160, 90), f, "StartButton");
    auto infiAds = rect(warp, "InfiAdsStartBtn", {kBottom, {-220, 140}, {400, 120}});
    button(infiAds, "WATCH", rgb(170, 80, 170), f, "OnBtnUnityAds");
    auto infiCoin = rect(warp, "InfiCoinStartBtn", {kBottom, {220, 140}, {400, 120}});
    button(infiCoin, "COINS", rgb(200, 160, 40), f, "StartButton_Coin");
    tl.infiScrollRect = &warp.add<ScrollRect>();
    tl.InfiWarpMenuOBJ = &warp.object();
    tl.InfiStartBtnOBJ = &infiStart.object();
    tl.InfiAdsStartBtnOBJ = &infiAds.object();
    tl.InfiStartBtnEff = Resources::load("Prefab/InfiStartBtnEff");

    auto shop = rect(ui, "ShopMenu_Mini", {kCenter, {0, 0}, {800, 600}}).active(false);
    image(shop, rgb(40, 30, 20, 230));
    tl.ShopMenu_Mini = &shop.object();

    auto loading = rect(ui, "Loading", {kCenter, {0, 0}, {1080, 1920}}).active(false);
    image(loading, rgb(0, 0, 0, 235));
    auto loadingText = rect(loading, "LoadingText", {kCenter, {0, -600}, {800, 100}});
    flow.LoadingText = &text(loadingText, "", 56);
    auto tipText = rect(loading, "TipText", {kCenter, {0, -760}, {900, 160}});
    tl.TipMessageTXT = &text(tipText, "", 36);
    for (int i = 0; i < 9; ++i) {
      auto pic = rect(loading, "Tip" + std::to_string(i), {kCenter, {0, 120}, {600, 600}}).active(false);
      image(pic, rgb(60 + 20 * i, 120, 200 - 15 * i));
      flow.LoadingTipOBJ.emplace_back(&pic.object());
    }
    flow.LoadingIMG = &loading.object();

    buildHangarScreens(b, cam, ui, tl);

    // Decorations that drift off the title are removed as they leave the view.
    auto zone = b.object("DestroyArea_Title").layer("Zone");
    zone.add<BoxCollider2D>({.size = {14, 24}, .isTrigger = true});
    zone.add<DestroyArea_Title>();
  });
}

}  // namespace zv::content
