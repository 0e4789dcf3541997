// The title scene: the hub and its neighbours on the main camera, the planet of the
// selected stage, and on the canvas (1080 x 1920) the selection screen with its stars, the
// start of a play, the icons of the hub's screens and the screens themselves.
//
// Places are written in canvas pixels; the hub thinks in world units of 100 pixels on the
// design screen (the planet's row of golden-star effects stands at y 1.4, the credits'
// back button at (3, -4.6)), so the widgets it moves by number sit where those numbers
// say. The upgrades, goals, daily reward, hangar, shop and endless mode are built by the
// builders of their own files.
#include <cmath>

#include "content/Content.h"
#include "content/Ui.h"
#include "content/scenes/TitleHangar.h"
#include "content/scenes/TitleScreens.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerSelect.h"
#include "play/SceneFlow.h"
#include "play/Zones.h"
#include "services/GPGSMng.h"
#include "services/VideoAdsManager_Buff.h"
#include "services/VideoAdsManager_FreeCoins.h"
#include "text/menu/Localizing_Language.h"
#include "title/TitleSmall.h"
#include "title/Title_DailyReward.h"
#include "title/Title_LevelSelect.h"

namespace zv::content {

using namespace title_widgets;

namespace {
// The text of a widget's caption (a button's or a screen's), for the menu texts to fill.
Text* captionOf(ObjectBuilder o, const char* child = "Text") {
  Transform* t = o.transform().find(child);
  return t ? t->gameObject().getComponent<Text>() : nullptr;
}
}  // namespace

void registerTitleScene() {
  Sprites::define("title_planet", {Shape::Circle, {3.2f, 3.2f}, rgb(40, 120, 170)});
  // Each stage's land on the planet, in its ground's colours: the first ring's six, the
  // inner ring's six and stage 13's at the top.
  const Color lands[13] = {rgb(60, 150, 170), rgb(150, 190, 220), rgb(200, 160, 90),  rgb(70, 150, 80),
                           rgb(170, 70, 50),  rgb(60, 180, 180), rgb(190, 170, 90),  rgb(120, 190, 230),
                           rgb(60, 60, 120),  rgb(130, 90, 200), rgb(170, 180, 200), rgb(170, 140, 110),
                           rgb(140, 150, 155)};
  for (int i = 0; i < 13; ++i)
    Sprites::define("title_land_" + std::to_string(i + 1),
                    {Shape::Circle, i < 6 ? glm::vec2{1.0f, 0.7f} : (i < 12 ? glm::vec2{1.1f, 0.8f} : glm::vec2{1.0f, 0.9f}),
                     lands[i]});
  Sprites::define("title_rain", {Shape::Rectangle, {3.6f, 3.4f}, rgb(140, 170, 255, 70)});
  Sprites::define("title_plane", {Shape::Triangle, {1.1f, 1.3f}, rgb(90, 200, 255)});
  Sprites::define("title_coin", {Shape::Circle, {0.22f, 0.22f}, rgb(255, 215, 60, 200)});

  registerHangarTemplates();
  SceneManager::define("Title", [](SceneBuilder& b) {
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(0, 140, 175)});
    // The upgrades, then the menu texts (their first pass fills the upgrade labels), then
    // the hub, the hangars and the goals, which read the texts when they are made.
    auto& tu = cam.add<Title_Upgrade>();
    auto& lang = cam.add<Localizing_Language>();
    auto& tl = cam.add<Title_LevelSelect>();
    tl.AS = &cam.add<AudioSource>({.playOnAwake = false});
    tl.Sound = {{"ui_click", 0.2f}, {"reward", 0.6f}, {"game_start", 1.0f}, {"ui_back", 0.2f}, {"preview_shot", 0.2f}};
    auto& ps = cam.add<PlayerSelect>();
    auto& dron = cam.add<PlayerDronSelect>();
    tl.TU = &tu;
    tl.PS = &ps;
    tl.StageSize = 14;
    Ref<Component> hub = &tl;

    auto music = b.object("MainCanv");
    music.add<AudioSource>({.clip = {"bgm_title", 90}, .volume = 0.8f, .loop = true, .playOnAwake = true});
    tl.MainCanv = &music.object();

    adsObject(b, true);

    auto flowObj = b.object("SceneMove");
    auto& flow = flowObj.add<SceneMoveTitle>();
    flowObj.add<AudioSource>({.clip = {"test_flight", 1.0f}, .playOnAwake = false});
    Ref<Component> f = &flow;
    tl.SMove = &flow;

    // The planet: six faces, each turned to the top by its stage's angle; face (k-1) mod 6
    // holds the images of stages k and k+6, face 0 stage 13's too.
    auto model = b.object("StageModel").at(0, 3.6f, 0);
    tl.StageModel = &model.object();
    auto earth = model.child("Earth");
    earth.add<SpriteRenderer>({.sprite = "title_planet", .sortingOrder = 1});
    tl.Earth = &earth.object();
    for (int i = 0; i < 13; ++i) {
      const float angle = -60.0f * static_cast<float>(i % 6) * 3.14159265f / 180.0f;
      const float r = i < 6 ? 1.15f : (i < 12 ? 0.7f : 0.3f);
      auto img = earth.child("EarthStage" + std::to_string(i)).at(-std::sin(angle) * r, std::cos(angle) * r);
      img.rotation(-60.0f * static_cast<float>(i % 6));
      img.add<SpriteRenderer>({.sprite = "title_land_" + std::to_string(i + 1), .sortingOrder = 2 + i / 6});
      img.active(i == 0);
      tl.EarthStage.emplace_back(&img.object());
    }
    auto rain = model.child("Rain").active(false);
    rain.add<SpriteRenderer>({.sprite = "title_rain", .sortingOrder = 6});
    tl.Rain = &rain.object();

    // Three coins that keep drifting left under the coin count.
    Ref<Object>* coinFx[3] = {&tl.Coin3IconEffOBJ, &tl.Coin4IconEffOBJ, &tl.Coin5IconEffOBJ};
    for (int i = 0; i < 3; ++i) {
      auto c = b.object("Coin" + std::to_string(i + 3) + "IconEffOBJ").at(4.0f + 0.35f * static_cast<float>(i), 8.25f);
      c.add<SpriteRenderer>({.sprite = "title_coin", .sortingOrder = 4});
      *coinFx[i] = &c.object();
    }

    auto planes = b.object("AllPlayerOBJ").at(0, -3.3f, 0);
    planes.add<SpriteRenderer>({.sprite = "title_plane", .sortingOrder = 3});
    planes.add<TitlePlayerIdle>();
    tl.AllPlayerOBJ = &planes.object();

    // Three layers, drawn and pressed in this order: the main screen's widgets, the screens
    // that come over it, and the pop-ups that may come over any screen.
    auto ui = canvas(b, "TitleUI");
    auto screens = canvas(b, "TitleScreens", 10);
    auto popups = canvas(b, "TitlePopUps", 20);

    // ---- the top bar, the name and the icons of the hub's screens
    auto option = rect(ui, "OptionBtn", {kTopLeft, {90, -80}, {130, 110}});
    button(option, "OPT", kIcon, hub, "GoOptionMenu");
    auto starImg = rect(ui, "TitleStarIMG", {kTopLeft, {250, -80}, {60, 60}});
    starImg.add<Image>({.sprite = "star", .color = Color::white(), .raycastTarget = false});
    tl.TitleStarIMG = &starImg.object();
    tl.TitleStarsText = &label(ui, "TitleStarsText", {kTopLeft, {430, -80}, {260, 80}}, "0/0", 44, kGold,
                               TextAnchor::MiddleLeft);
    auto coins = rect(ui, "CoinText", {kTopRight, {-200, -80}, {300, 80}});
    tu.CurrentCoins = &text(coins, "0", 48);
    tu.CurrentCoins->setRaycastTarget(false);
    tu.CurrentCoinsUI = &coins.object();

    auto title = rect(ui, "TitleText", {kTop, {0, -200}, {900, 150}});
    title.add<TitleIdle>();
    tl.TitleName = &title.object();
    // The title logos, one shown: 0 the default, 1 Korean, 2 Japanese, 3 traditional
    // Chinese, 4 Thai, 5 simplified Chinese (the menu texts pick it by language).
    struct Logo {
      const char* text;
      const char* font;
    };
    const Logo logos[] = {{"ZARVOLINE", ""},         {"자르볼린", "KoreanFont"}, {"ザルヴォリン", "JapanesFont"},
                          {"札沃琳", "TaiwanFont"},   {"ซาร์โวลีน", "TaiwanFont"}, {"扎沃琳", "ChineseFont"}};
    for (int i = 0; i < 6; ++i) {
      auto logo = rect(title, "TitleImage" + std::to_string(i), {kCenter, {0, 0}, {900, 150}}).active(i == 0);
      Text& t = text(logo, logos[i].text, 110, rgb(255, 230, 120));
      t.setRaycastTarget(false);
      if (*logos[i].font) t.setFont(Font{logos[i].font});
      lang.TitleImages.emplace_back(&logo.object());
    }

    struct Icon {
      const char* name;
      const char* caption;
      float x;
      const char* method;  // on the hub, or null for the daily reward's own
    };
    const Icon icons[] = {
        {"DailyIcon", "DAILY", -340, nullptr},
        {"GoShopIconMain", "SHOP", -170, "GoOShopMenu"},
        {"AchieveIcon", "GOALS", 0, "GoAchieveMenu"},
        {"AbilityBtn", "ABILITY", 170, "GoAbilityMenu"},
    };
    std::vector<ObjectBuilder> goalsIcon;
    Button* dailyIcon = nullptr;  // bound to the daily reward once it is built below
    for (const Icon& icon : icons) {
      auto o = rect(ui, icon.name, {kTop, {icon.x, -340}, {155, 110}});
      if (std::string(icon.name) == "AchieveIcon") goalsIcon.push_back(o);
      if (icon.method)
        button(o, icon.caption, kIcon, hub, icon.method);
      else
        dailyIcon = &button(o, icon.caption, kIcon);
      if (std::string(icon.name) == "DailyIcon") tl.DailyIconOBJ = &o.object();
      if (std::string(icon.name) == "GoShopIconMain") tl.GoShopIconMain = &o.object();
      if (std::string(icon.name) == "AchieveIcon") tl.AchieveIcon = &o.object();
    }
    // The endless mode's switch, against the right edge: its x tells a taller screen.
    auto mode = rect(ui, "ModeBIcon", {kTopRight, {-200, -340}, {155, 110}});
    tl.ModeBtn = &button(mode, "", kIcon, hub, "GoInfinityMode");
    lang.InfiIcontext = &label(mode, "Text", {kCenter, {0, 0}, {155, 110}}, "Infinity mode", 28);
    tl.ModeBIcon = &mode.object();

    // ---- the selection screen: arrows beside the planet, the sub-stage row under it
    auto sel = rect(ui, "StageButton", {kCenter, {0, 0}, {1080, 1920}});
    tl.StageButton = &sel.object();
    buildEndlessPanel(sel, tl);
    auto left = rect(sel, "StageLeftButton", {kCenter, {-380, 360}, {130, 150}}).active(false);
    button(left, "<", kButton, hub, "StageRotationL");
    tl.StageLeftButton = &left.object();
    auto right = rect(sel, "StageRBtn", {kCenter, {380, 360}, {130, 150}});
    tl.StageRightButton = &button(right, ">", kButton, hub, "StageRotationR");
    tl.StageRBtn = &right.object();
    auto lastLock = rect(sel, "StageLockBtn", {kCenter, {380, 360}, {130, 150}}).active(false);
    button(lastLock, "END", rgb(90, 90, 110), hub, "LastStageMessage");
    tl.StageLockBtn = &lastLock.object();
    auto bigLock = rect(sel, "StageLockBig", {kCenter, {0, 360}, {260, 220}}).active(false);
    deco(bigLock, rgb(30, 30, 40, 220));
    label(bigLock, "Text", {kCenter, {0, 0}, {260, 220}}, "LOCKED", 52, rgb(255, 170, 0));
    tl.StageLockBig = &bigLock.object();

    auto row = rect(sel, "StageSelectButton", {kCenter, {0, 140}, {700, 260}});
    tl.StageSelectButton = &row.object();
    for (int i = 0; i < 4; ++i) {
      auto link = rect(row, "ButtonOpenImg" + std::to_string(i), {kCenter, {-180.0f + 120.0f * i, 0}, {24, 14}});
      deco(link, kGold);
      link.active(false);
      tl.ButtonOpenImg.emplace_back(&link.object());
    }
    static const char* kSubStage[5] = {"StageSelection1", "StageSelection2", "StageSelection3", "StageSelection4",
                                       "StageSelection5"};
    for (int i = 0; i < 5; ++i) {
      const float x = -240.0f + 120.0f * static_cast<float>(i);
      // The chosen sub-stage wears a frame in its difficulty's colour, drawn behind its
      // button; nothing else on the row looks like it.
      auto mark = rect(row, "CheckImg" + std::to_string(i + 1), {kCenter, {x, 0}, {124, 124}}).active(i == 0);
      tl.CheckImg.emplace_back(&deco(mark, Title_LevelSelect::DifficultyColor(0)));
      auto btn = rect(row, "SubStageButton" + std::to_string(i + 1), {kCenter, {x, 0}, {104, 104}});
      tl.SubStageButton.emplace_back(&button(btn, std::to_string(i + 1), kButton, hub, kSubStage[i]));
      auto gold = rect(btn, "GoldenStar", {kTopRight, {-12, -12}, {26, 26}}).active(false);
      gold.add<Image>({.sprite = "star", .color = Color::white(), .raycastTarget = false});
      tl.GoldenStarOBJ.emplace_back(&gold.object());
      auto bar = rect(row, "StarSlider" + std::to_string(i + 1), {kCenter, {x, -86}, {96, 18}});
      deco(bar, rgb(30, 30, 40, 200));
      auto& s = bar.add<Slider>({.minValue = 0, .maxValue = 3, .value = 0, .wholeNumbers = true, .interactable = false});
      auto fill = bar.child("Fill").layer("UI");
      auto& fillRect = fill.add<RectTransform>(
          {.anchoredPosition = glm::vec2(0, 0), .sizeDelta = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {0, 1}});
      deco(fill, kGold);
      s.setFillRect(&fillRect);
      tl.StarSlider.emplace_back(&s);
    }
    // The newest open sub-stage: a tag over its button, apart from the chosen one's frame.
    auto openEff = rect(row, "StageOpenEff", {kCenter, {-240, 0}, {124, 124}}).active(false);
    auto newTag = rect(openEff, "NewTag", {kTop, {0, 26}, {84, 34}});
    deco(newTag, kGold);
    label(newTag, "Text", {kCenter, {0, 0}, {84, 34}}, "NEW", 24, rgb(40, 30, 0));
    tl.StageOpenEff = &openEff.object();
    auto subLock = rect(row, "StageLock", {kCenter, {0, 0}, {640, 130}}).active(false);
    deco(subLock, rgb(20, 20, 30, 210));
    label(subLock, "Text", {kCenter, {0, 0}, {640, 130}}, "CLEAR THE EASIER DIFFICULTY FIRST", 30, rgb(255, 170, 0));
    tl.StageLock = &subLock.object();

    tl.StageNameText = &label(sel, "StageNameText", {kCenter, {0, -30}, {400, 110}}, "1-1", 84);

    auto diff = rect(sel, "DiffNameUI", {kCenter, {0, -150}, {700, 120}});
    tl.DiffNameUI = &diff.object();
    auto dl = rect(diff, "DifficultButtonL", {kCenter, {-260, 0}, {110, 100}}).active(false);
    button(dl, "<", Title_LevelSelect::DifficultyColor(0), hub, "DifficultSelectionL");
    tl.DifficultButtonL = &dl.object();
    auto dr = rect(diff, "DifficultButtonR", {kCenter, {260, 0}, {110, 100}});
    button(dr, ">", Title_LevelSelect::DifficultyColor(0), hub, "DifficultSelectionR");
    tl.DifficultButtonR = &dr.object();
    tl.DifficultText = &label(diff, "DifficultText", {kCenter, {0, 0}, {360, 100}}, "Rookie", 60,
                              Title_LevelSelect::DifficultyColor(0));

    auto box = rect(sel, "GameTip", {kCenter, {0, -270}, {960, 90}}).active(false);
    deco(box, rgb(0, 0, 0, 150));
    tl.GameMessage = &label(box, "GameMessage", {kCenter, {0, 0}, {940, 90}}, "", 30);
    tl.GameTipTXT = &box.object();

    auto goldEff = rect(ui, "GoldStarOpenEff", {kCenter, {0, 140}, {60, 60}}).active(false);
    deco(goldEff, rgb(255, 250, 180, 200));
    tl.GoldStarOpenEff = &goldEff.object();

    // ---- the start of a play, with the plane's purchase in its place when it is locked
    auto start = rect(ui, "StartGroup", {kBottom, {0, 460}, {1080, 170}});
    tl.StartButton = &start.object();
    auto startBtn = rect(start, "StartButton", {kCenter, {0, 0}, {520, 160}});
    tl.startbutton = &button(startBtn, "START", rgb(60, 160, 90), f, "StartButton");
    blinkOutline(startBtn);
    tl.StartBtn = &startBtn.object();
    auto buy = rect(start, "PBuyBtnMain", {kCenter, {0, 0}, {520, 160}}).active(false);
    deco(buy, rgb(0, 0, 0, 0));
    std::vector<Button*> buyButtons;  // into the plane hangar, once it is built below
    for (const char* name : {"PBuyCoinBtnMain", "PBuyInAppBtnMain"}) {
      // The plane gate shows one of the two; neither before it has run.
      auto o = rect(buy, name, {kCenter, {0, 0}, {520, 160}}).active(false);
      buyButtons.push_back(
          &button(o, std::string(name) == "PBuyCoinBtnMain" ? "BUY: COINS" : "BUY", rgb(200, 160, 40)));
      (std::string(name) == "PBuyCoinBtnMain" ? tl.PBuyCoinBtnMain : tl.PBuyInAppBtnMain) = &o.object();
    }
    tl.PBuyBtnMain = &buy.object();
    // The two drone slots the next play flies, one each side of the start button: the
    // hangar's slot buttons. "+" marks an empty slot; a filled one shows its drone's figure.
    auto dronL = rect(start, "DronBtnL", {kCenter, {-390, 0}, {150, 150}});
    dron.DronAddBtnL = &button(dronL, "", kIcon, hub, "GoDronMenu_Main_Left");
    dron.DronAddBtnROBJ_L = &label(dronL, "Add", {kCenter, {0, 0}, {150, 150}}, "+", 90).gameObject();
    dron.DronAddPosObjL = &dronL.object();
    auto dronR = rect(start, "DronBtnR", {kCenter, {390, 0}, {150, 150}});
    dron.DronAddBtnR = &button(dronR, "", kIcon, hub, "GoDronMenu_Main");
    dron.DronAddBtnROBJ = &label(dronR, "Add", {kCenter, {0, 0}, {150, 150}}, "+", 90).gameObject();
    dron.DronAddPosObjR = &dronR.object();
    // A drone whose mark is reached waits to be unlocked.
    auto alarm = rect(dronR, "DronAlarm", {kTopRight, {-8, -8}, {44, 44}}).active(false);
    deco(alarm, rgb(240, 60, 60));
    dron.DronAlarmObj = &alarm.object();
    auto ready = rect(ui, "ReadyButton", {kBottom, {0, 270}, {360, 110}});
    button(ready, "READY", kButton, f, "ReadyButton");
    // Beside it, the buff that runs and its time left, or the picture of none; wings on
    // the plane while it runs.
    auto buffOn = rect(ui, "BuffUi", {kBottom, {300, 270}, {200, 90}}).active(false);
    deco(buffOn, rgb(255, 215, 60, 200));
    tl.BuffTimerText = &label(buffOn, "BuffTimerText", {kCenter, {0, 0}, {200, 90}}, "", 34, rgb(40, 30, 0));
    tl.BuffUi = &buffOn.object();
    auto buffOff = rect(ui, "BuffUiOFF", {kBottom, {300, 270}, {200, 90}});
    deco(buffOff, rgb(60, 60, 80, 200));
    label(buffOff, "Text", {kCenter, {0, 0}, {200, 90}}, "NO BUFF", 30, rgb(180, 180, 180));
    tl.BuffUiOFF = &buffOff.object();
    auto wings = rect(ui, "BuffWings", {kBottom, {0, 630}, {320, 60}}).active(false);
    deco(wings, rgb(255, 236, 120, 110));
    tl.BuffWings = &wings.object();
    // Beside READY, clear of the banner strip along the bottom edge.
    auto upgrade = rect(ui, "GoUpgradBtn", {kBottomLeft, {190, 270}, {320, 110}});
    ObjectBuilder upgradeButton = upgrade;
    button(upgrade, "UPGRADE", kIcon, hub, "GoUpgradeMenu");
    tl.GoUpgradBtn = &upgrade.object();
    // The first-run tutorial's finger on the upgrade button, and its way into the upgrade
    // screen after the gift.
    auto upFinger = rect(ui, "UpgradeFinger", {kBottomLeft, {190, 350}, {90, 90}}).active(false);
    upFinger.add<Image>({.sprite = "icon_finger", .color = Color::white(), .raycastTarget = false});
    tl.UpgradeFinger = &upFinger.object();
    auto [tutoUp, tutoUpPanel] = screen(popups, "Tuto_UpgradeMunu", {800, 500}, "");
    label(tutoUpPanel, "Text", {kCenter, {0, 80}, {720, 200}}, "Spend your coins on a first upgrade!", 40);
    auto tutoUpBtn = rect(tutoUpPanel, "GoUpgradeBtn", {kBottom, {0, 100}, {360, 110}});
    button(tutoUpBtn, "UPGRADE", kButton, hub, "GoUpgradeMenu_Tuto");
    tl.Tuto_UpgradeMunu = &tutoUp.object();
    // The coin gift's backdrop and its message.
    auto gift = rect(popups, "Tuto10000CoinMunu", {kCenter, {0, 0}, {1080, 1920}}).active(false);
    deco(gift, rgb(0, 0, 0, 150));
    tl.Tuto10000CoinMunu = &gift.object();
    // The free-coin gift box: a closed box to open, the coins counted up, a close button.
    auto& giftBox = cam.add<VideoAdsManager_FreeCoins>();
    giftBox.TL = &tl;
    giftBox.TU = &tu;
    giftBox.LLang = &lang;
    tl.FreeCoinsAD = &giftBox;
    {
      auto [box, boxPanel] = screen(popups, "GetCoinMassage", {800, 820}, "GIFT");
      giftBox.GetCoinMassage = &box.object();
      auto closed = rect(boxPanel, "PresentAClose", {kCenter, {0, 40}, {320, 320}});
      closed.add<Image>({.sprite = "gift_box", .color = Color::white(), .raycastTarget = false});
      giftBox.PresentAClose_Obj = &closed.object();
      auto open = rect(boxPanel, "PresentAOpen", {kCenter, {0, 40}, {320, 320}}).active(false);
      open.add<Image>({.sprite = "gift_box_open", .color = Color::white(), .raycastTarget = false});
      giftBox.PresentAOpen_Obj = &open.object();
      // The coins' light over the opened box, its middle clear for the box and its coins.
      auto coinEff = rect(boxPanel, "CoinEffect", {kCenter, {0, 40}, {360, 360}}).active(false);
      coinEff.add<Image>({.sprite = "gift_shine", .color = Color::white(), .raycastTarget = false});
      giftBox.CoinEffect_Obj = &coinEff.object();
      giftBox.GetCoinText = &label(boxPanel, "GetCoinText", {kCenter, {0, 40}, {700, 120}}, "", 64, kGold);
      auto openBtn = rect(boxPanel, "FreeBoxONBtn", {kBottom, {0, 100}, {360, 120}});
      button(openBtn, "OPEN", rgb(60, 160, 90), &giftBox, "GetFreeCoins");
      giftBox.FreeBoxONBtn = &openBtn.object();
      auto finger = rect(boxPanel, "FingerEffect", {kBottom, {200, 200}, {90, 90}});
      finger.add<Image>({.sprite = "icon_finger", .color = Color::white(), .raycastTarget = false});
      giftBox.FingerEffect_Obj = &finger.object();
      auto closeBtn = rect(boxPanel, "GetCoinBtn", {kBottom, {0, 100}, {360, 120}}).active(false);
      button(closeBtn, "", kButton, hub, "FreeBoxClose");
      giftBox.GetCoinBtnText = &label(closeBtn, "Label", {kCenter, {0, 0}, {340, 110}}, "OK", 44);
      giftBox.GetCoinBtn = &closeBtn.object();
    }
    // Under the gift box, clear of its caption; a press on it is the box's dim layer's, not
    // the title's under it.
    auto giftText = rect(popups, "TutoGet10000TextObj", {kCenter, {0, -530}, {900, 160}}).active(false);
    tl.TutoGet10000Text = &text(giftText, "", 44);
    tl.TutoGet10000Text->setRaycastTarget(false);
    tl.TutoGet10000TextObj = &giftText.object();

    // ---- the buff menu, the endless warp and the small shop of the start flow
    auto& buffAd = cam.add<VideoAdsManager_Buff>();
    buffAd.TL = &tl;
    Ref<Component> buffOffer = &buffAd;
    auto [buff, buffPanel] = screen(screens, "BuffMenu", {900, 900}, "BUFF");
    auto buyBuff = rect(buffPanel, "BuffBuyCoin", {kBottom, {-220, 120}, {400, 120}});
    tl.BuffBuyCoin = &button(buyBuff, "1,000 COINS", rgb(200, 160, 40), buffOffer, "Buff_Coin");
    buffAd.m_BtnBuffer_Coin = tl.BuffBuyCoin;
    auto adBuff = rect(buffPanel, "BuffAdBtn", {kBottom, {220, 120}, {400, 120}});
    buffAd.m_BtnBuffer_Ad = &button(adBuff, "WATCH", kButton, buffOffer, "OnBtnVideoAds");
    // The first run's video, over the menu's own.
    auto firstAd = rect(buffPanel, "BuffFirstAd", {kBottom, {220, 120}, {400, 120}}).active(false);
    buffAd._BtnVideoAds = &button(firstAd, "FREE: WATCH", rgb(60, 140, 200), buffOffer, "OnBtnVideoAds");
    buffAd.m_uiBufferAd = &firstAd.object();
    auto freePanel = rect(buffPanel, "BuffFree", {kCenter, {0, 40}, {400, 100}}).active(false);
    deco(freePanel, rgb(60, 140, 200, 120));
    buffAd.m_uiBufferFree = &freePanel.object();
    // Plane 22's owners: a buff without coins or a video.
    auto freeBuff = rect(buffPanel, "FreeBuffButton", {kCenter, {0, 40}, {400, 100}}).active(false);
    button(freeBuff, "FREE BUFF", rgb(60, 140, 200), buffOffer, "Buff_Tuto");
    tl.FreeBuffButton = &freeBuff.object();
    auto buffFail = rect(buffPanel, "BuffFailText", {kCenter, {0, -50}, {800, 50}}).active(false);
    buffAd.FailText = &text(buffFail, "", 30, rgb(255, 170, 0));
    buffAd.FailText->setRaycastTarget(false);
    auto buffStart = rect(buffPanel, "BuffStartButton", {kBottom, {0, 300}, {400, 120}});
    tl.BuffMenuStarBtn = &button(buffStart, "START", rgb(60, 160, 90), f, "StartButton");
    blinkOutline(buffStart);
    tl.BuffListText = &label(buffPanel, "BuffListText", {kCenter, {0, 180}, {800, 80}}, "", 44);
    tl.BuffButtonTimerText = &label(buffPanel, "BuffButtonTimerText", {kCenter, {0, 280}, {800, 60}}, "", 36);
    auto buffEff = rect(buffPanel, "BuffEffect", {kCenter, {0, 180}, {820, 100}}).active(false);
    deco(buffEff, rgb(255, 236, 120, 90));
    tl.BuffEffect = &buffEff.object();
    // The tutorial's free buff, in the place of the coin purchase while it is shown.
    auto tutoBuff = rect(buffPanel, "BuffButton", {kBottom, {-220, 120}, {400, 120}}).active(false);
    tl.Tuto_BuffBtn = &button(tutoBuff, "FREE BUFF", rgb(60, 140, 200), buffOffer, "Buff_Tuto");
    blinkOutline(tutoBuff);
    tl.BuffButton = &tutoBuff.object();
    auto buffClose = rect(buffPanel, "BuffClose", {kTopRight, {-70, -70}, {100, 100}});
    button(buffClose, "X", rgb(150, 60, 60), hub, "CloseBuffMenu");
    tl.BuffMenuOBJ = &buff.object();

    buildWarpPanel(screens, tl, f);

    // Over whichever screen ran short of coins, so its dim layer keeps that screen's presses.
    auto [shop, shopPanel] = screen(popups, "ShopMenu_Mini", {800, 600}, "");
    lang.ShopMessageText_Mini = &label(shopPanel, "Text", {kCenter, {0, 60}, {700, 200}}, "Not enough coins.", 48);
    auto shopClose = rect(shopPanel, "ShopMiniClose", {kBottom, {0, 100}, {300, 110}});
    button(shopClose, "OK", kButton, hub, "CloseShopMenu_Mini");
    tl.ShopMenu_Mini = &shop.object();
    buildShopScreen(popups, popups, tl, tu, lang);

    // ---- options
    auto [opt, optPanel] = screen(screens, "OptionMenu", {920, 1640}, "OPTIONS");
    lang.OptionNameText = captionOf(optPanel, "Caption");
    // The game service's sign-in heads the options; its label follows the platform.
    auto signIn = rect(optPanel, "GPGSBtn", {kCenter, {0, 610}, {640, 110}});
    auto& gpgs = signIn.add<GPGSBtn>();
    button(signIn, "", kButton, &gpgs, "ClickEvent");
    gpgs.LoginText = &label(signIn, "LoginText", {kCenter, {0, 0}, {640, 110}}, GPGSBtn::kSignIn, 40);
    struct Toggle {
      const char* name;
      const char* caption;
      float y;
      const char* method;
    };
    const Toggle toggles[] = {{"SoundBtn", "MUSIC", 470, "SoundButton"},
                              {"SfxBtn", "EFFECTS", 330, "SFXButton"},
                              {"GraphicsBtn", "", 190, "SelectLowGraphics"},
                              {"ControlBtn", "CONTROLS", 50, "SelectControl"}};
    std::vector<ObjectBuilder> toggleButtons;
    for (const Toggle& t : toggles) {
      if (*t.caption) {
        Text& l = label(optPanel, std::string(t.name) + "Label", {kCenter, {-200, t.y}, {400, 100}}, t.caption, 44,
                        Color::white(), TextAnchor::MiddleLeft);
        if (std::string(t.name) == "SoundBtn") lang.SoundText = &l;
        if (std::string(t.name) == "SfxBtn") lang.SfxText = &l;
      }
      auto o = rect(optPanel, t.name, {kCenter, {230, t.y}, {300, 110}});
      button(o, "", kButton, hub, t.method);
      toggleButtons.push_back(o);
    }
    ObjectBuilder soundBtn = toggleButtons[0], sfxBtn = toggleButtons[1], gfxBtn = toggleButtons[2],
                  ctlBtn = toggleButtons[3];
    auto marks = [&](ObjectBuilder on, const char* prefix, Ref<Object>& select, Ref<Object>& onImg, Ref<Object>& offImg) {
      auto sel = rect(on, std::string(prefix) + "SelectIMG", {kCenter, {0, 0}, {300, 110}});
      deco(sel, rgb(60, 160, 90));
      select = &sel.object();
      auto o1 = rect(on, std::string(prefix) + "OnIMG", {kCenter, {0, 0}, {300, 110}});
      text(o1, "ON", 48).setRaycastTarget(false);
      onImg = &o1.object();
      auto o2 = rect(on, std::string(prefix) + "OffIMG", {kCenter, {0, 0}, {300, 110}}).active(false);
      text(o2, "OFF", 48, rgb(180, 180, 180)).setRaycastTarget(false);
      offImg = &o2.object();
    };
    marks(soundBtn, "Sound", tl.SoundSelectIMG, tl.SoundOnIMG, tl.SoundOffIMG);
    marks(sfxBtn, "Sfx", tl.SfxSelectIMG, tl.SfxOnIMG, tl.SfxOffIMG);
    lang.GrahpicOptionText = &label(optPanel, "GrahpicOptionText", {kCenter, {-160, 190}, {480, 100}},
                                    "", 40, Color::white(), TextAnchor::MiddleLeft);
    auto low = rect(gfxBtn, "GraphicLowIMG", {kCenter, {0, 0}, {300, 110}}).active(false);
    deco(low, rgb(60, 160, 90));
    label(gfxBtn, "Text", {kCenter, {0, 0}, {300, 110}}, "LOW", 44);
    tl.GraphicLowIMG = &low.object();
    auto ctlL = rect(ctlBtn, "ControlLIMG", {kCenter, {-75, 0}, {150, 110}}).active(false);
    deco(ctlL, rgb(60, 160, 90));
    label(ctlL, "Text", {kCenter, {0, 0}, {150, 110}}, "LEFT", 36);
    auto ctlR = rect(ctlBtn, "ControlRIMG", {kCenter, {75, 0}, {150, 110}});
    deco(ctlR, rgb(60, 160, 90));
    label(ctlR, "Text", {kCenter, {0, 0}, {150, 110}}, "RIGHT", 36);
    tl.ControlLIMG = &ctlL.object();
    tl.ControlRIMG = &ctlR.object();

    struct Action {
      const char* name;
      const char* caption;
      glm::vec2 at;
      const char* method;
    };
    const Action actions[] = {{"CloudSaveBtn", "CLOUD SAVE", {-210, -110}, "CloudSavePopUpON"},
                              {"CloudLoadBtn", "CLOUD LOAD", {210, -110}, "CloudLoadPopUpON"},
                              {"MailBtn", "SUPPORT MAIL", {-210, -250}, "MailSend"},
                              {"CreditBtn", "CREDITS", {210, -250}, "Gocredit"},
                              {"OptionClose", "CLOSE", {0, -560}, "CloseOptionMenu"}};
    for (const Action& a : actions) {
      auto o = rect(optPanel, a.name, {kCenter, a.at, {380, 110}});
      button(o, a.caption, kButton, hub, a.method);
      if (std::string(a.name) == "CloudSaveBtn") lang.CloudSavText = captionOf(o);
      if (std::string(a.name) == "CloudLoadBtn") lang.CloudLoadText = captionOf(o);
    }
    auto promo = rect(optPanel, "Trevalkbanner_AOS", {kCenter, {0, -380}, {800, 90}}).active(false);
    deco(promo, rgb(40, 70, 110));
    label(promo, "Text", {kCenter, {0, 0}, {800, 90}}, "More games soon", 34);
    tl.Trevalkbanner_AOS = &promo.object();
    tl.SaveResultText = &label(optPanel, "SaveResultText", {kCenter, {0, -460}, {860, 70}}, "", 30);
    tl.VersionTxt = &label(optPanel, "VersionTxt", {kBottomRight, {-140, 40}, {260, 50}}, "Version 0.1", 26,
                           rgb(160, 170, 190));
    tl.OptionMenu = &opt.object();

    // ---- credits, over the options
    auto [credits, creditPanel] = screen(screens, "CreditCanv", {920, 1300}, "CREDITS");
    const char* creditLines[] = {"ZARVOLINE", "", "Game design and code", "The Zarvoline team", "",
                                 "Thanks for playing!"};
    for (int i = 0; i < 6; ++i)
      label(creditPanel, "Line" + std::to_string(i), {kCenter, {0, 300.0f - 100.0f * static_cast<float>(i)}, {860, 90}},
            creditLines[i], i == 0 ? 80 : 44);
    auto creditBack = rect(credits, "CreditBackIMG", {kCenter, {300, -460}, {240, 110}});
    button(creditBack, "BACK", kButton, hub, "GoOptionFromCredit");
    tl.CreditBackIMG = &creditBack.object();
    tl.CreditCanv = &credits.object();

    // ---- the ability list: what the owned planes add
    auto [ability, abilityPanel] = screen(screens, "AbilityMenu", {960, 1500}, "ABILITIES");
    lang.AbilityMenuNameTxt = captionOf(abilityPanel, "Caption");
    for (int i = 0; i < 14; ++i) {
      const float y = 540.0f - 82.0f * static_cast<float>(i);
      if (i >= 2)
        tl.AbilityListNameTxt.emplace_back(&label(abilityPanel, "AbilityListNameTxt" + std::to_string(i - 2),
                                                  {kCenter, {-250, y}, {400, 76}}, "", 32, kGold,
                                                  TextAnchor::MiddleLeft));
      tl.AbilityListTxt.emplace_back(&label(abilityPanel, "AbilityListTxt" + std::to_string(i),
                                            {kCenter, {i >= 2 ? 180.0f : 0.0f, y}, {i >= 2 ? 520.0f : 860.0f, 76}},
                                            "", 32, Color::white(), i >= 2 ? TextAnchor::MiddleLeft
                                                                           : TextAnchor::MiddleCenter));
    }
    auto abilityClose = rect(abilityPanel, "AbilityClose", {kBottom, {0, 80}, {300, 110}});
    button(abilityClose, "CLOSE", kButton, hub, "CloseAbilityMenu");
    tl.AbilityMenuObj = &ability.object();

    // ---- the way out
    auto [exit, exitPanel] = screen(popups, "ExitPopUp", {800, 520}, "QUIT THE GAME?");
    lang.ExitMessageText = captionOf(exitPanel, "Caption");
    auto yes = rect(exitPanel, "ExitYes", {kBottom, {-180, 110}, {300, 120}});
    button(yes, "QUIT", rgb(170, 70, 70), hub, "GameExit");
    lang.ExitYesText = captionOf(yes);
    auto no = rect(exitPanel, "ExitNo", {kBottom, {180, 110}, {300, 120}});
    button(no, "STAY", kButton, hub, "GameExitPopUpOFF");
    lang.ExitNoText = captionOf(no);
    tl.ExitPopUp = &exit.object();

    // ---- the cloud copy: the two confirmations over the options, the spinner while the
    // cloud works, and the popup that ends a load (or a wait that ran out)
    struct CloudAsk {
      const char* name;
      const char* caption;
      const char* question;
      const char* yes;
      const char* yesName;
      const char* noName;
      const char* yesMethod;
      const char* noMethod;
      Ref<Object>* popup;
    };
    const CloudAsk asks[] = {
        {"CloudSavePopUp", "CLOUD SAVE", "Copy this device's progress to the cloud?", "SAVE", "CloudSaveYes", "CloudSaveNo", "CloudSave",
         "CloudSavePopUpOFF", &tl.CloudSavePopUp},
        {"CloudLoadPopUp", "CLOUD LOAD", "Replace this device's progress with the cloud copy?", "LOAD", "CloudLoadYes", "CloudLoadNo", "CloudLoad",
         "CloudLoadPopUpOFF", &tl.CloudLoadPopUp}};
    for (const CloudAsk& a : asks) {
      auto [ask, askPanel] = screen(popups, a.name, {860, 560}, a.caption);
      label(askPanel, "Question", {kCenter, {0, 30}, {760, 180}}, a.question, 40);
      auto yesBtn = rect(askPanel, a.yesName, {kBottom, {-190, 100}, {320, 120}});
      button(yesBtn, a.yes, kButton, hub, a.yesMethod);
      auto noBtn = rect(askPanel, a.noName, {kBottom, {190, 100}, {320, 120}});
      button(noBtn, "CANCEL", rgb(120, 120, 140), hub, a.noMethod);
      *a.popup = &ask.object();
    }
    auto spinner = rect(popups, "CloudLoadingIcon", {kCenter, {0, -300}, {140, 140}}).active(false);
    deco(spinner, rgb(90, 200, 255));
    tl.CloudLoadingIcon = &spinner.object();
    auto [done, donePanel] = screen(popups, "CloudCompleteBtn", {800, 480}, "CLOUD");
    lang.CloudLoadCompleteText = &label(donePanel, "CloudLoadCompleteText", {kCenter, {0, 30}, {720, 160}}, "", 44);
    auto doneBtn = rect(donePanel, "CloudCompleteOK", {kBottom, {0, 100}, {320, 120}});
    button(doneBtn, "OK", kButton, hub, "GoTitle");
    tl.CloudCompleteBtn = &done.object();

    // ---- the loading screen of a play's start
    auto loading = rect(popups, "Loading", {kCenter, {0, 0}, {1080, 1920}}).active(false);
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

    buildUpgradePage(cam, screens, tl, upgradeButton);
    buildGoalsScreen(cam, screens, tl, goalsIcon.front());
    buildDailyScreen(b, screens, popups, tl, *dailyIcon);
    // The daily buff is the buff offer's to grant, with its own time and save.
    tl.Tdaily->AdBuff = cam.object().getComponent<VideoAdsManager_Buff>();
    const HangarScreens hangar = buildHangarScreens(b, cam, ui, screens, start, tl);
    tl.DronMenuOBJ = hangar.dronScreen;
    tl.Hangar = hangar.door;
    for (Button* bb : buyButtons) bb->addBinding(Ref<Component>(hangar.door.get()), "OpenPlanes");

    // Decorations that drift off the title are removed as they leave the view.
    auto zone = b.object("DestroyArea_Title").layer("Zone");
    zone.add<BoxCollider2D>({.size = {14, 24}, .isTrigger = true});
    zone.add<DestroyArea_Title>();
  });
}

}  // namespace zv::content
