// "Play_01": the in-game manager and its HUD, the main camera with the play texts, the
// continue-ad button and the sideways follow, the light, and the play field's zones. The
// stage itself (enemies, ground, lighting flags) comes with the wave template the manager
// loads.
#include "content/Content.h"
#include "content/EndlessWaves.h"
#include "content/EnemyKinds.h"
#include "content/HudLabels.h"
#include "content/Ui.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "play/Difficulty.h"
#include "play/GameMnger.h"
#include "play/ControlBoxArea.h"
#include "play/ScoreTitleImg.h"
#include "play/Zones.h"
#include "services/VideoAdsManager.h"
#include "text/menu/TextTable.h"
#include "text/play/Localizing_Language_Play.h"
#include "title/Tutorial.h"

namespace zv::content {

namespace {
// English until the play text tables arrive.
void englishTexts(Localizing_Language_Play& t) {
  t.DialogText18 = "Warning! A big one is coming!";
  t.DialogText19 = "Take this!";
  t.DialogText17 = "Mission complete!";
  t.InfistageName = "WAVE";
  t.WaveClreaSTR = "\nCLEAR";
  t.ComboMessageSRT1 = "Good!";
  t.ComboMessageSRT2 = "Great!";
  t.ComboMessageSRT3 = "Excellent!";
  t.DialogText2 = "No special charged yet";
  t.DialogText3 = "Special Lv1 ready";
  t.DialogText4 = "Special Lv2 ready";
  t.DialogText5 = "Special ready: let go!";
  t.DialogText9 = "Shield ready";
  t.DialogText11 = "Bomb ready";
  t.MCompleteStr = "Mission complete";
  t.MFailedStr = "Mission failed";
  t.MResultCompleteStr = "Complete";
  t.MResultFailedStr = "Failed";
  t.NoItemsStr = "Clear without using a skill";
  t.SkillUsedStr = "Use skills 6 times";
  t.NoDamagedStr = "Clear without taking damage";
  t.AllDestroyedStr = "Let no enemy escape";
  t.NoDeathStr = "Clear without losing a life";
  t.PerfectStr = "Perfect: no escape, no death";
  t.MissionTutoStr1 = "Sub-missions are open!\nEach stage play now comes with a mission.";
  t.MissionTutoStr2 = "Fulfil it by the stage clear to earn bonus coins.";
  t.MissionTutoStr3 = "Pause the game any time to see your mission's status.";
  t.MissionTutoStr4 = "An unfinished mission stays until you fulfil it. Good luck!";
  t.InfiClearText2 = "So close!";
  t.InfiClearText3 = "Great run";
  t.InfiClearText4 = "Good run";
  t.InfiClearText5 = "Not bad";
  t.InfiClearText6 = "Keep trying";
  t.InfiClearText7 = "Try again";
}

// A label that the results switch on when its number comes.
Text& label(ObjectBuilder parent, const char* name, Place at, const char* caption, int size = 40) {
  auto o = rect(parent, name, at);
  return text(o, caption, size);
}

Ref<Component> ref(Component& c) { return &c; }

// A zone of the play field: a trigger box on the layer "Zone".
template <class Z>
Z& zone(SceneBuilder& b, const char* name, glm::vec2 center, glm::vec2 size) {
  auto o = b.object(name).layer("Zone").at(center.x, center.y);
  o.add<BoxCollider2D>({.size = size, .isTrigger = true});
  return o.add<Z>();
}
}  // namespace

// The stage-clear banners: one per language group, each a rating of five images from the
// lowest to "perfect", worded in the language of its group.
void registerClearBanners() {
  for (int i = 0; i < Localizing_Language_Play::kBannerTemplates; ++i) {
    Resources::define("Prefab/ClearMessage" + std::to_string(i), [i](ObjectBuilder& root) {
      root.add<RectTransform>({.sizeDelta = {700, 160}});
      const Language lang = Localizing_Language_Play::bannerLanguage(i);
      const TextTable& words = languageTexts("play", lang);
      const TextTable& english = languageTexts("play", Language::English);
      auto& rating = root.add<ScoreTitleImg>();
      for (int k = 0; k < 5; ++k) {
        auto img = rect(root, "Rating" + std::to_string(k), {kCenter, {0, 0}, {700, 160}}).active(false);
        image(img, rgb(80 + 40 * k, 80 + 30 * k, 200 - 30 * k));
        auto word = rect(img, "Text", {kCenter, {0, 0}, {660, 150}});
        const std::string key = "Banner." + std::to_string(k);
        const std::string* w = words.find(key);
        if (!w) w = english.find(key);
        Text& t = text(word, w ? *w : std::string(), 96, rgb(255, 255, 255));
        t.setRaycastTarget(false);
        t.setFont(Font{Localizing_Language_Play::mainFontRole(lang)});
        rating.IMG.emplace_back(&img.object());
      }
    });
  }
}

void registerPlayScene() {
  registerClearBanners();
  SceneManager::define("Play_01", [](SceneBuilder& b) {
    // ---- camera: play texts and music, the continue-ad button, the sideways follow
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(28, 66, 84, 5)});
    cam.add<AudioSource>({.volume = 0.8f, .loop = true, .playOnAwake = false});
    auto& texts = cam.add<Localizing_Language_Play>();
    texts.BgmSound = {{"bgm_title", 90}, {"bgm_boss", 90},    {"bgm_clear", 5},   {"bgm_stage_a", 120},
                      {"bgm_stage_b", 120}, {"bgm_stage_c", 120}, {"bgm_stage_d", 120}};
    englishTexts(texts);
    for (int i = 0; i < Localizing_Language_Play::kBannerTemplates; ++i)
      texts.ClearMessageObj.emplace_back(Resources::load("Prefab/ClearMessage" + std::to_string(i)));
    auto& video = cam.add<VideoAdsManager>();
    cam.add<CamerArea>();
    adsObject(b, false);

    auto light = b.object("Directional Light").euler(50, -30, 0);
    auto& mainLight = light.add<Light>({.color = rgb(220, 220, 200), .intensity = 0.8f});

    // ---- the manager, at the world's origin, tagged "Canvas" as every play object expects
    auto hub = b.object("InGameManager").tag("Canvas");
    hub.add<AudioSource>({.playOnAwake = false});
    auto& gm = hub.add<GameMnger>();
    // Shield and bomb are ready from the start; the medals fill the stock for them.
    gm.ShieldOn = gm.BombOn = true;
    Ref<Component> g = ref(gm);
    gm.MainLight = &mainLight;
    for (int i = 0; i < kDronCount; ++i) gm.DronObj.emplace_back(Resources::load(dronTemplatePath(i)));
    for (int i = 0; i < 4; ++i) gm.EMhitEffect.emplace_back(Resources::load("Prefab/MissileHit" + std::to_string(i)));
    fillEndlessWaves(gm);  // the endless wave templates by start wave, each one checked
    for (const char* clip :
         {"sfx_coin", "sfx_gameover", "sfx_continue", "sfx_star", "sfx_result", "sfx_click", "sfx_count", "sfx_tally"})
      gm.Sound.push_back({clip, 0.3f});
    gm.DoubleCoinEff = Resources::load("Prefab/DoubleCoinEff");
    gm.ComboEffect = Resources::load("Prefab/Effect/Combo");
    gm.ScoreStartEff = Resources::load("Prefab/Effect/ScoreStart");
    gm.TitleEff = Resources::load("Prefab/Effect/Title");
    gm.TitleHighScoEff = Resources::load("Prefab/Effect/TitleHighScore");
    gm.TitlePerpectEff = Resources::load("Prefab/Effect/TitlePerfect");
    // The bomb's extra visuals of planes 2, 5 and 12, in that order.
    for (const char* path : {"Prefab/Effect/BombP2", "Prefab/Effect/BombP5", "Prefab/Effect/BombP12"})
      gm.PlayerBombObj.emplace_back(Resources::load(path));

    // ---- the HUD
    auto hud = canvas(b, "HUD", 10);
    auto inGame = rect(hud, "UIInGame", {kCenter, {0, 0}, {1080, 1920}});
    gm.UIInGame = &inGame.object();
    auto play = rect(inGame, "UIPlay", {kCenter, {0, 0}, {1080, 1920}});
    gm.UIPlay = &play.object();
    // On the reference screen the pause button sits at world x 2.9, so the HUD needs no shift.
    auto pause = rect(play, "PauseBtn", {kTopRight, {-250, -90}, {120, 120}});
    button(pause, "II", rgb(40, 40, 60, 200), g, "PauseUiON");
    gm.PauseBtn = &pause.object();
    gm.PauseIconOBJ = &pause.object();
    auto score = rect(play, "ScoreText", {kTopLeft, {260, -80}, {420, 80}});
    gm.Text_GameScore = &text(score, "0", 56, Color::white(), TextAnchor::MiddleLeft);
    auto combo = rect(play, "ComboCaption", {kTopLeft, {260, -150}, {300, 60}});
    gm.Text_Combo = &text(combo, "", 40, rgb(255, 220, 80), TextAnchor::MiddleLeft);
    auto coins = rect(play, "CoinText", {kTopRight, {-460, -80}, {260, 80}});
    gm.Text_Coin = &text(coins, "0", 48, rgb(255, 220, 60), TextAnchor::MiddleRight);
    // Above the control box, on whichever side it is.
    auto shieldTime = rect(play, "ShieldTimerText", {kCenter, {0, -400}, {300, 80}});
    gm.ShieldTimerText = &text(shieldTime, "", 48, rgb(120, 220, 255));
    gm.ShieldTimerText->setEnabled(false);
    // The spare lives: a heart, its count and the pips of the gauge.
    auto lives = rect(play, "Lives", {kTopRight, {-330, -175}, {300, 60}});
    auto heartIcon = rect(lives, "HeartIcon", {kCenter, {-120, 0}, {50, 50}});
    image(heartIcon, Color::white(), "icon_heart").setRaycastTarget(false);
    auto livesCount = rect(lives, "LivesCount", {kCenter, {-50, 0}, {90, 60}});
    text(livesCount, "x0", 40, rgb(255, 200, 210)).setRaycastTarget(false);
    auto hearts = rect(lives, "HeartSlider", {kCenter, {80, 0}, {150, 24}});
    gm.HeartSlider = &bar(hearts, 0, 3, 0, rgb(255, 80, 120), true);
    livesCount.add<SliderCount>().source = gm.HeartSlider;
    livesCount.object().getComponent<SliderCount>()->prefix = "x";
    // The endless play's wave, under the lives.
    auto waveLine = rect(play, "WaveLabel", {kTopRight, {-330, -240}, {300, 60}});
    text(waveLine, "", 40, rgb(120, 230, 255)).setRaycastTarget(false);
    waveLine.add<EndlessWaveLabel>();

    // The combo banner waits left of the screen and crosses it at each step.
    auto banner = rect(inGame, "ComboText", {kCenter, {-1138, 520}, {900, 160}});
    image(banner, rgb(40, 20, 60, 200)).setRaycastTarget(false);
    auto bannerX = rect(banner, "comboX2Text", {kCenter, {-280, 0}, {260, 140}});
    gm.comboX2Text = &text(bannerX, "", 90, rgb(255, 220, 80));
    auto bannerMessage = rect(banner, "comboMessage", {kCenter, {140, 0}, {560, 140}});
    gm.comboMessage = &text(bannerMessage, "", 56);
    gm.ComboText = &banner.object();

    // The special gauge: three bars under one frame, the caption and the level effects.
    auto gaugeFrame = rect(play, "PowUpGauge", {kTopLeft, {260, -270}, {420, 70}});
    gm.PowUpSlider3 = &image(gaugeFrame, rgb(255, 116, 84));
    const char* bars[3] = {"PowUpSlider", "PowUpSlider1", "PowUpSlider2"};
    Ref<Slider>* barFields[3] = {&gm.PowUpSlider, &gm.PowUpSlider1, &gm.PowUpSlider2};
    for (int i = 0; i < 3; ++i) {
      auto b = rect(gaugeFrame, bars[i], {kCenter, {-130.0f + 130.0f * static_cast<float>(i), 0}, {120, 40}});
      *barFields[i] = &bar(b, 0, 100, 0, rgb(255, 236, 120));
    }
    auto spText = rect(gaugeFrame, "SpText", {kCenter, {0, 55}, {200, 40}});
    gm.SpText = &text(spText, "SP", 32);
    const char* levelEffects[3] = {"Eff_SkillLeve1", "Eff_SkillLeve2", "Eff_SkillLeve3"};
    Ref<Object>* levelFields[3] = {&gm.Eff_SkillLeve1, &gm.Eff_SkillLeve2, &gm.Eff_SkillLeve3};
    for (int i = 0; i < 3; ++i) {
      auto eff = rect(gaugeFrame, levelEffects[i], {kCenter, {-130.0f + 130.0f * static_cast<float>(i), 0}, {130, 60}})
                     .active(false);
      image(eff, rgb(255, 255, 160, 90)).setRaycastTarget(false);
      *levelFields[i] = &eff.object();
    }
    auto maxGauge = rect(gaugeFrame, "MaxGuageIMG", {kCenter, {0, 0}, {440, 90}}).active(false);
    image(maxGauge, rgb(255, 255, 255, 70)).setRaycastTarget(false);
    gm.MaxGuageIMG = &maxGauge.object();

    // The control box holds the skill icons, so they go to the side the player chose and
    // fade together while the plane flies over them. The scene puts it on the left; the
    // default layout mirrors it.
    // It lies under the skill menu, which covers it while open.
    auto controlBox = rect(inGame, "ControlBox", {kBottom, {-300, 270}, {440, 440}});
    image(controlBox, rgb(255, 255, 255, 30)).setRaycastTarget(false);
    gm.ControlBoxOBJ = &controlBox.object();
    // The special: shown once a bar is full, it fires at once.
    auto special = rect(controlBox, "SkillLaser", {kCenter, {95, 95}, {190, 190}}).active(false);
    Image& specialImage = image(special, rgb(200, 80, 200));
    special.add<Button>().addBinding(g, "ChargeSkill");
    auto specialWord = rect(special, "Text", {kCenter, {0, 25}, {180, 80}});
    text(specialWord, "SP", 64).setRaycastTarget(false);
    auto specialHint = rect(special, "Hint", {kCenter, {0, -45}, {180, 50}});
    text(specialHint, "FIRE", 32, rgb(255, 236, 120)).setRaycastTarget(false);
    gm.SkillLaser = &special.object();
    // The skill menu's button; the shield and the bomb are used from there.
    auto itemOn = rect(controlBox, "ItemOnBtn", {kCenter, {-110, 95}, {170, 170}});
    button(itemOn, "SKILL", rgb(220, 120, 60), g, "ItemUI");
    gm.ItemOnBtn = &itemOn.object();
    // The skills' cool-downs and the medal stock they draw on, each with its word.
    struct Row {
      const char* label;
      const char* name;
      float y;
      Color fill;
    };
    const Row rows[3] = {{"SHIELD", "ShieldOnSlider", -50, rgb(120, 200, 255)},
                         {"BOMB", "BombOnSlider", -110, rgb(255, 160, 90)},
                         {"MEDALS", "StarSlider", -170, rgb(255, 220, 60)}};
    Slider* rowSliders[3] = {};
    for (int i = 0; i < 3; ++i) {
      auto caption = rect(controlBox, std::string(rows[i].label) + "Label", {kCenter, {-130, rows[i].y}, {160, 50}});
      text(caption, rows[i].label, 32, Color::white(), TextAnchor::MiddleLeft).setRaycastTarget(false);
      auto b = rect(controlBox, rows[i].name, {kCenter, {50, rows[i].y}, {180, 24}});
      rowSliders[i] = &bar(b, 0, i == 2 ? 10 : 55, 0, rows[i].fill, i == 2);
    }
    gm.ShieldOnSlider = rowSliders[0];
    gm.BombOnSlider = rowSliders[1];
    gm.StarSlider = rowSliders[2];
    auto stockCount = rect(controlBox, "MedalCount", {kCenter, {180, -170}, {60, 50}});
    text(stockCount, "0", 32, rgb(255, 220, 60)).setRaycastTarget(false);
    stockCount.add<SliderCount>().source = gm.StarSlider;
    // Its trigger lies in the field under the box, wherever the box is drawn: the plane
    // flying over it meets it there.
    auto boxArea = b.object("ControlBoxCol").layer("ControlBox");
    boxArea.add<BoxCollider2D>({.size = {4.4f, 4.4f}, .isTrigger = true});
    boxArea.add<UnderRect>().rect = &controlBox.object();
    gm.ControlBoxCol = &boxArea.object();
    auto& fader = boxArea.add<ControlBoxArea>();
    fader.ChargeIMG = &specialImage;
    fader.BombSliderIMG = gm.BombOnSlider->gameObject().getComponent<Image>();
    fader.ShieldSliderIMG = gm.ShieldOnSlider->gameObject().getComponent<Image>();
    fader.BombButtonIMG = itemOn.object().getComponent<Image>();

    // The skill menu: the play stands still while it is open. One slot per skill, its word
    // always there; its button comes when the skill is ready and the stock holds a medal,
    // and the bar under it fills while it cools down.
    auto itemBtn = rect(inGame, "ItemButton", {kBottom, {0, 540}, {960, 480}}).active(false);
    image(itemBtn, rgb(20, 20, 40, 250));
    auto menuTitle = rect(itemBtn, "Title", {kTopLeft, {200, -45}, {360, 60}});
    text(menuTitle, "SKILLS", 44, rgb(255, 236, 120), TextAnchor::MiddleLeft).setRaycastTarget(false);
    auto menuStock = rect(itemBtn, "MedalCount", {kTop, {60, -45}, {360, 60}});
    text(menuStock, "", 36, rgb(255, 220, 60)).setRaycastTarget(false);
    menuStock.add<SliderCount>().source = gm.StarSlider;
    menuStock.object().getComponent<SliderCount>()->prefix = "MEDALS ";
    const char* slotWords[3] = {"SHIELD", "BOMB", "SPECIAL"};
    for (int i = 0; i < 3; ++i) {
      auto slot = rect(itemBtn, std::string(slotWords[i]) + "Slot", {kCenter, {-300.0f + 300.0f * static_cast<float>(i), 10}, {210, 210}});
      image(slot, rgb(60, 60, 80)).setRaycastTarget(false);
      auto word = rect(slot, "Text", {kCenter, {0, 30}, {200, 60}});
      text(word, slotWords[i], 36, rgb(160, 160, 180)).setRaycastTarget(false);
      auto hint = rect(slot, "Hint", {kCenter, {0, -40}, {200, 60}});
      text(hint, i == 2 ? "not charged" : "1 medal", 28, rgb(130, 130, 150)).setRaycastTarget(false);
    }
    auto shieldBtn = rect(itemBtn, "ShieldBTN", {kCenter, {-300, 10}, {200, 200}}).active(false);
    button(shieldBtn, "SHIELD", rgb(80, 160, 220), g, "ShieldItem");
    gm.ShieldBTN_OBJ = &shieldBtn.object();
    auto shieldSlider = rect(itemBtn, "ShieldSlider", {kCenter, {-300, -140}, {210, 26}});
    gm.ShieldSlider = &bar(shieldSlider, 0, 55, 55, rgb(120, 200, 255));
    auto bombBtn = rect(itemBtn, "BombBTN", {kCenter, {0, 10}, {200, 200}}).active(false);
    button(bombBtn, "BOMB", rgb(220, 120, 60), g, "ItemBomb");
    gm.BombBTN_OBJ = &bombBtn.object();
    auto bombSlider = rect(itemBtn, "BombSlider", {kCenter, {0, -140}, {210, 26}});
    gm.BombSlider = &bar(bombSlider, 0, 55, 55, rgb(255, 160, 90));
    auto closeMenu = rect(itemBtn, "ItemUIOff", {kTopRight, {-55, -55}, {90, 90}});
    button(closeMenu, "X", rgb(90, 90, 90), g, "ItemUIOff");
    gm.ItemButton = &itemBtn.object();
    // The menu's special sits in the third slot, part of the menu, which goes with it;
    // firing it closes the menu first, so the special runs in the play and not behind a
    // standing menu.
    auto charge = rect(itemBtn, "ChargeButton", {kCenter, {300, 10}, {200, 200}}).active(false);
    auto chargeOpen = rect(charge, "ChargeBtnObj", {kCenter, {0, 0}, {200, 200}});
    Button& chargeButton = button(chargeOpen, "SP", rgb(200, 80, 200), g, "ItemUIOff");
    chargeButton.addBinding(g, "ChargeSkill");
    gm.ChargeBtnObj = &chargeOpen.object();
    // The locked face stands in the same slot on its own: the menu opened while a special
    // fires shows it without the charge button.
    auto chargeLocked = rect(itemBtn, "ChargeLockBtnObj", {kCenter, {300, 10}, {200, 200}}).active(false);
    image(chargeLocked, rgb(90, 60, 90));
    auto lockedWord = rect(chargeLocked, "Text", {kCenter, {0, 0}, {200, 200}});
    text(lockedWord, "FIRING", 36, rgb(200, 170, 200)).setRaycastTarget(false);
    gm.ChargeLockBtnObj = &chargeLocked.object();
    gm.ChargeButton = &charge.object();

    auto startText = rect(hud, "StartText", {kCenter, {0, 200}, {600, 300}});
    gm.StartText = &text(startText, "", 160, rgb(255, 240, 120));
    gm.StartText->setEnabled(false);
    gm.StartTextObj = &startText.object();
    auto wave = rect(hud, "CurrentWaveText", {kCenter, {0, 420}, {600, 100}});
    gm.CurrentWaveText = &text(wave, "", 64);
    gm.CurrentWaveText->setEnabled(false);
    // The endless wave-clear banner: it waits left of the screen, crosses in with the wave
    // cleared, moves on to the next wave's line and leaves to the right.
    auto waveClear = rect(hud, "WaveClearUI", {kCenter, {-1028, 300}, {1028, 260}}).active(false);
    auto clearLine = rect(waveClear, "WaveClearText", {kCenter, {0, 0}, {900, 240}});
    gm.WaveClearText = &text(clearLine, "", 90, rgb(120, 230, 255));
    auto nextLine = rect(waveClear, "WaveNextText", {kCenter, {-1028, 0}, {900, 240}});
    gm.WaveNextText = &text(nextLine, "", 90, rgb(255, 240, 120));
    gm.WaveClearUI = &waveClear.object();
    auto mission = rect(hud, "SMissionMenu", {kTop, {0, -480}, {800, 160}}).active(false);
    mission.add<Canvas>();
    image(mission, rgb(20, 20, 40, 180));
    gm.SMissionMenu = &mission.object();
    auto missionName = rect(mission, "SMissionText", {kCenter, {0, 30}, {760, 70}});
    gm.SMissionText = &text(missionName, "", 40);
    auto missionState = rect(mission, "SMissionResultText", {kCenter, {0, -40}, {760, 60}});
    gm.SMissionResultText = &text(missionState, "", 36, rgb(255, 220, 80));
    // The mission tutorial's page, its next button, and the pointer it puts on the pause icon.
    auto missionTuto = rect(hud, "TutorialUI", {kCenter, {0, 0}, {900, 500}}).active(false);
    image(missionTuto, rgb(20, 20, 40, 230));
    auto tutoText = rect(missionTuto, "TutorialHelpText", {kCenter, {0, 60}, {840, 300}});
    gm.TutorialHelpText = &text(tutoText, "", 30);
    auto tutoNext = rect(missionTuto, "MTutoNextBtn", {kBottom, {0, 70}, {300, 110}});
    button(tutoNext, "NEXT", rgb(60, 160, 90), g, "MTutoNextBtn");
    gm.TutorialUI = &missionTuto.object();
    auto tutoPointer = rect(hud, "Tuto_PauseObj", {kCenter, {0, 0}, {140, 140}}).active(false);
    image(tutoPointer, rgb(255, 220, 80, 160));
    gm.Tuto_PauseObj = &tutoPointer.object();

    // The stage-1 lesson: its panels, blinking marks and practice waves.
    auto lesson = rect(hud, "ControlTutorialUI", {kCenter, {0, 200}, {900, 300}}).active(false);
    auto& tuto = lesson.add<Tutorial>();
    auto panel = [&](const char* name, const char* caption) {
      auto o = rect(lesson, name, {kCenter, {0, 0}, {880, 280}}).active(false);
      image(o, rgb(20, 20, 40, 220));
      auto line = rect(o, "Text", {kCenter, {0, 0}, {840, 240}});
      text(line, caption, 36);
      return &o.object();
    };
    tuto.Tuto1 = panel("Tuto1", "The medal filled your skill stock!");
    tuto.Tuto2 = panel("Tuto2", "Use the shield or the bomb to spend it.");
    tuto.Tuto3 = panel("Tuto3", "Well done! Now meet the special attack.");
    tuto.Tuto6 = panel("Tuto6", "Hit enemies to fill the special bar.");
    tuto.Tuto7 = panel("Tuto7", "The bar is full: hold SP, then let go to fire!");
    auto mark = [&](const char* name, glm::vec2 at) {
      auto o = rect(hud, name, {kBottomRight, at, {80, 80}}).active(false);
      image(o, rgb(255, 220, 80));
      return &o.object();
    };
    tuto.Tuto1Star = mark("Tuto1Star", {-160, 420});
    tuto.Tuto3Star = mark("Tuto3Star", {-160, 300});
    // The tutorial's mark of the control box: shown by the tutorial only, so no play
    // outside it carries a blank box at the foot of the field.
    auto controlIcon = rect(hud, "ControlBox_Icon", {kBottom, {0, 120}, {200, 80}}).active(false);
    controlIcon.add<Image>({.color = rgb(255, 255, 255, 120), .raycastTarget = false});
    tuto.ControlBox_Icon = &controlIcon.object();
    tuto.TutoSelctEff = Resources::load("Prefab/Tutorial/TutoSelect");
    tuto.TestLevel_0 = Resources::load("Prefab/Tutorial/TestLevel_0");
    tuto.TestLevel_001 = Resources::load("Prefab/Tutorial/TestLevel_001");
    tuto.TestLevel_1 = Resources::load("Prefab/Tutorial/TestLevel_1");
    gm.ControlTutorialUI = &lesson.object();
    auto missionTitle = rect(mission, "SMissionNameText", {kTop, {0, -10}, {760, 50}});
    gm.SMissionNameText = &text(missionTitle, "", 34, rgb(255, 236, 120));

    auto dialog = rect(hud, "Dialog", {kCenter, {0, -250}, {150, 174.77f}}).active(false);
    image(dialog, rgb(255, 255, 255, 220));
    // The text fills the box as the callers size it, so a long message wraps inside it.
    auto dialogText = dialog.child("DialogText").layer("UI");
    dialogText.add<RectTransform>(
        {.anchoredPosition = glm::vec2(0), .sizeDelta = {-16, -12}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
    gm.DialogText = &text(dialogText, "", 36, rgb(30, 30, 30));
    gm.Dialog = &dialog.object();
    gm.DialogTextOBJ = &dialogText.object();

    auto boss = rect(hud, "UIBoss", {kCenter, {0, 300}, {900, 400}}).active(false);
    image(boss, rgb(60, 0, 0, 200));
    gm.UIBoss = &boss.object();
    auto bossName = rect(boss, "BossName", {kCenter, {0, 110}, {860, 120}});
    gm.BossName = &text(bossName, "", 72, rgb(255, 220, 200));
    // The labels of the attack and defence bars, left of them.
    auto bossAtt = rect(boss, "BossAttText", {kCenter, {-375, -60}, {140, 60}});
    gm.BossAttText = &text(bossAtt, "", 36, rgb(255, 200, 200), TextAnchor::MiddleLeft);
    auto bossDef = rect(boss, "BossDefText", {kCenter, {-375, -130}, {140, 60}});
    gm.BossDefText = &text(bossDef, "", 36, rgb(200, 220, 255), TextAnchor::MiddleLeft);
    // The boss's bar runs under the special gauge, clear of it.
    auto bossHp = rect(hud, "UIBossHP", {kTop, {60, -370}, {760, 36}}).active(false);
    gm.UIBossSlider = &bar(bossHp, 0, 1, 1, rgb(230, 60, 60));
    auto bossWord = rect(bossHp, "Label", {kCenter, {-450, 0}, {130, 50}});
    text(bossWord, "BOSS", 36, rgb(255, 120, 120)).setRaycastTarget(false);
    gm.UIBossHP = &bossHp.object();
    fillEnemyRewards(gm);  // coins, items, the floating score and the boss panel's bars

    // The first and the third pip of the lives' gauge, where the extra life's effect shows.
    auto heart1 = rect(hud, "AddHeart1Pos", {kTopRight, {-300, -175}, {10, 10}});
    gm.AddHeart1Pos = &heart1.object();
    auto heart3 = rect(hud, "AddHeart3Pos", {kTopRight, {-200, -175}, {10, 10}});
    gm.AddHeart3Pos = &heart3.object();
    // The day's extra life: a heart over the pip it fills.
    auto heartEff = rect(hud, "AddHeartEffct", {kTopRight, {-200, -175}, {64, 64}}).active(false);
    image(heartEff, rgb(255, 235, 240), "icon_heart").setRaycastTarget(false);
    gm.AddHeartEffct = &heartEff.object();

    // ---- pause and quit
    auto pauseUi = rect(hud, "UIPause", {kCenter, {0, 0}, {1080, 1920}}).active(false);
    image(pauseUi, rgb(0, 0, 0, 215));
    auto resume = rect(pauseUi, "ResumeBtn", {kCenter, {0, 260}, {480, 140}});
    button(resume, "RESUME", rgb(60, 160, 90), g, "ComeBackPlay");
    auto replay = rect(pauseUi, "ReplayBtn", {kCenter, {0, 80}, {480, 140}});
    button(replay, "REPLAY", rgb(70, 110, 170), g, "AD_Replay_withGiveup");
    gm.ReplayBtn = &replay.object();
    auto giveUp = rect(pauseUi, "GiveUpBtn", {kCenter, {0, -100}, {480, 140}});
    button(giveUp, "GIVE UP", rgb(170, 70, 70), g, "AD_GoTitle_withGiveup");
    gm.HomeBtn = &giveUp.object();
    label(pauseUi, "PauseTitle", {kCenter, {0, 700}, {700, 120}}, "PAUSED", 90).setColor(rgb(255, 236, 120));
    label(pauseUi, "SensitivityLabel", {kCenter, {0, -225}, {600, 50}}, "SENSITIVITY", 36);
    auto sens = rect(pauseUi, "MoveFactorSlider", {kCenter, {0, -280}, {600, 40}});
    gm.MoveFactorSlider = &bar(sens, 1, 2, 1, rgb(120, 200, 255));
    label(pauseUi, "ControlSideLabel", {kCenter, {0, -345}, {600, 50}}, "SKILL BUTTONS SIDE", 36);
    auto sideR = rect(pauseUi, "ControlOptionR", {kCenter, {160, -435}, {240, 110}});
    button(sideR, "RIGHT", rgb(80, 80, 120), g, "ContronOptionR");
    auto markR = rect(sideR, "ControlSelectR", {kTopRight, {0, 0}, {40, 40}});
    image(markR, rgb(255, 220, 80));
    gm.ControlSelectR_OBJ = &markR.object();
    auto sideL = rect(pauseUi, "ControlOptionL", {kCenter, {-160, -435}, {240, 110}});
    button(sideL, "LEFT", rgb(80, 80, 120), g, "ContronOptionL");
    auto markL = rect(sideL, "ControlSelectL", {kTopRight, {0, 0}, {40, 40}});
    image(markL, rgb(255, 220, 80));
    gm.ControlSelectL_OBJ = &markL.object();
    gm.UIPause = &pauseUi.object();

    // ---- continue
    auto cont = rect(hud, "UIContinue", {kCenter, {0, 0}, {1080, 1920}}).active(false);
    image(cont, rgb(0, 0, 0, 170));
    auto count = rect(cont, "ContineCount", {kCenter, {0, 560}, {300, 300}});
    gm.ContinueCountText = &text(count, "5", 200, rgb(255, 240, 120));
    gm.OBJ_ContineCount = &count.object();
    auto contCoins = rect(cont, "ContinuCoine", {kTop, {0, -200}, {500, 80}});
    gm.Text_ContinueCoin = &text(contCoins, "0", 48);
    gm.OBJ_ContinuCoine = &contCoins.object();
    auto coinBtn = rect(cont, "ContineCoinBtn", {kCenter, {-220, -100}, {380, 160}});
    gm.CoinContinueBtn = &button(coinBtn, "", rgb(200, 160, 40), g, "Continue");
    auto price = rect(coinBtn, "CoinContinueText", {kCenter, {0, 0}, {380, 160}});
    gm.CoinContinueText = &text(price, "1,000", 48);
    gm.OBJ_ContineCoinBtn = &coinBtn.object();
    auto adBtn = rect(cont, "ContinueAdBtn", {kCenter, {220, -100}, {380, 160}});
    Button& adButton = button(adBtn, "WATCH", rgb(170, 80, 170), ref(video), "OnBtnVideoAds");
    adBtn.add<Outline>({.effectColor = rgb(255, 255, 255), .effectDistance = {6, -6}}).setEnabled(false);
    Ref<GameMnger> gmRef = &gm;
    gm.OBJ_ContinueAdBtn = &adBtn.object();
    video._BtnVideoAds = &adButton;
    // Why no video came: under the two buttons.
    auto fail = rect(cont, "VideoFailText", {kCenter, {0, -260}, {1000, 80}});
    video.VideoFailText = &text(fail, "", 40, rgb(255, 200, 120));
    auto contQuestion = rect(cont, "ContinueText", {kCenter, {0, 820}, {900, 160}});
    texts.ContinueText = &text(contQuestion, "", 90, rgb(255, 240, 120));
    auto contNotice = rect(cont, "ContinuMessageObj", {kCenter, {0, -260}, {900, 90}}).active(false);
    texts.ContinuMessageTxt = &text(contNotice, "", 36, rgb(220, 220, 220));
    texts.ContinuMessageObj = &contNotice.object();
    gm.UIContinue = &cont.object();

    // ---- game over and its results
    auto over = rect(hud, "GameOverImg", {kCenter, {0, 200}, {900, 1100}}).active(false);
    image(over, rgb(30, 10, 10, 250));
    texts.GameOverText = &label(over, "GameOverTitle", {kTop, {0, -170}, {820, 240}}, "GAME OVER", 110);
    texts.GameOverText->setColor(rgb(255, 90, 80));
    Text& coinsLabel = label(over, "CoinsTextGameOVer", {kCenter, {-200, 160}, {300, 70}}, "COINS");
    coinsLabel.setEnabled(false);
    texts.CoinsTextGameOVer = &coinsLabel;
    gm.CoinGameOver = &label(over, "CoinGameOver", {kCenter, {180, 160}, {400, 70}}, "", 56);
    Text& totalLabel = label(over, "TotalTextGameOVer", {kCenter, {-200, 60}, {300, 70}}, "TOTAL");
    totalLabel.setEnabled(false);
    texts.TotalTextGameOVer = &totalLabel;
    gm.ResultCoinGameOver = &label(over, "ResultCoinGameOver", {kCenter, {180, 60}, {400, 70}}, "", 56);
    // Comes up with the game over that the continue's count ran into; skips its coin count.
    auto skip = rect(over, "GameOverSkipBtn", {kBottom, {0, 120}, {320, 110}}).active(false);
    button(skip, "SKIP", rgb(90, 90, 90), g, "GameOverSkip");
    gm.GameOverSkipBtn = &skip.object();

    // The stage-clear screen: stars, the coins with their bonuses, the rating and the way out.
    auto clear = rect(hud, "StageClearImg", {kCenter, {0, 100}, {960, 1500}}).active(false);
    image(clear, rgb(10, 30, 40, 250));
    for (int i = 0; i < 3; ++i) {
      auto star = rect(clear, "ResultStar" + std::to_string(i + 1),
                       {kTop, {-200.0f + 200.0f * static_cast<float>(i), -140}, {160, 160}})
                      .active(false);
      image(star, rgb(255, 220, 60), "star");
      gm.ResultStar.emplace_back(&star.object());
    }
    gm.ResultStarText = &label(clear, "ResultStarText", {kTop, {0, -260}, {300, 70}}, "", 48);
    texts.CoinsText = &label(clear, "StageCoinsLabel", {kTop, {-200, -360}, {360, 60}}, "COINS");
    gm.StageCoinsText = &label(clear, "StageCoinsText", {kTop, {220, -360}, {360, 60}}, "");
    texts.BonusText = &label(clear, "BonusCoinsLabel", {kTop, {-200, -440}, {360, 60}}, "STAGE BONUS");
    gm.BonusCoinsText = &label(clear, "BonusCoinsText", {kTop, {220, -440}, {360, 60}}, "");
    gm.FirstClearTxt = &label(clear, "FirstClearTxt", {kTop, {-200, -520}, {360, 60}}, "FIRST CLEAR");
    gm.FirstClearCoinTxt = &label(clear, "FirstClearCoinTxt", {kTop, {220, -520}, {360, 60}}, "");
    auto firstIcon = rect(clear, "FirstClearIconObj", {kTop, {-420, -520}, {50, 50}}).active(false);
    image(firstIcon, Color::white(), "icon_first_clear");
    gm.FirstClearIconObj = &firstIcon.object();
    gm.MissionText = &label(clear, "MissionText", {kTop, {-200, -600}, {360, 60}}, "");
    gm.MissionBonusText = &label(clear, "MissionBonusText", {kTop, {220, -600}, {360, 60}}, "");
    texts.TotalText = &label(clear, "ResultCoinLabel", {kCenter, {0, 100}, {500, 50}}, "COIN BALANCE", 34);
    texts.TotalText->setColor(rgb(255, 220, 60));
    auto resultCoin = rect(clear, "ResultCoin", {kCenter, {0, 40}, {500, 90}});
    gm.ResultCoin = &text(resultCoin, "0", 64);
    auto doubleTxt = rect(clear, "ResultDoubleCoinTxt", {kCenter, {0, -40}, {500, 70}});
    gm.ResultDoubleCoinTxt = &text(doubleTxt, "", 40, rgb(255, 220, 60));
    // The language's banner is copied here when the play starts.
    auto ratingPos = rect(clear, "ClearMessagePos", {kCenter, {0, -200}, {700, 160}});
    texts.ClearMessagePosObj = &ratingPos.object();
    // The rules of the stars, in a window of their own.
    auto starRules = rect(clear, "StarRulesBtn", {kTopRight, {-90, -140}, {140, 100}});
    button(starRules, "STARS?", rgb(70, 90, 140), g, "GoStarGetPopup");
    auto scoreTitle = rect(clear, "ScoreTitleText", {kCenter, {-1138, -320}, {700, 90}});
    text(scoreTitle, "SCORE", 56, rgb(255, 240, 160));
    // The play's score under its caption, sliding in with it.
    auto scoreValue = rect(scoreTitle, "ScoreValue", {kCenter, {0, -75}, {700, 60}});
    text(scoreValue, "", 52).setRaycastTarget(false);
    scoreValue.add<TextCopy>().source = gm.Text_GameScore;
    gm.ScoreTitleText = &scoreTitle.object();
    auto goHome = rect(clear, "GoHomeObj", {kBottom, {0, 120}, {900, 140}}).active(false);
    auto clearReplay = rect(goHome, "ClearReplayBtn", {kCenter, {-200, 0}, {340, 130}});
    button(clearReplay, "REPLAY", rgb(70, 110, 170), g, "AD_Replay");
    auto clearTitle = rect(goHome, "ClearTitleBtn", {kCenter, {200, 0}, {340, 130}});
    button(clearTitle, "TITLE", rgb(170, 70, 70), g, "AD_GoTitle");
    gm.GoHomeObj = &goHome.object();
    gm.StageClearImg = &clear.object();
    auto doubleBtn = rect(clear, "DoubleCoinBtn", {kCenter, {0, -500}, {420, 130}}).active(false);
    Button& doubleButton = button(doubleBtn, "x2 COINS (AD)", rgb(200, 160, 40));
    doubleButton.addListener([gmRef] {
      if (gmRef) gmRef->ShowDoubleCoinAD(50);
    });
    doubleBtn.add<Outline>({.effectColor = rgb(255, 255, 255), .effectDistance = {4, -4}}).setEnabled(false);
    gm.DoubleCoinBtnObj = &doubleBtn.object();
    // The no-ads offer: what it is, and its price under it.
    auto noAd = rect(over, "NoADBtn_inResult", {kBottom, {0, 300}, {380, 120}});
    button(noAd, "", rgb(70, 120, 90));
    label(noAd, "Caption", {kCenter, {0, 24}, {360, 56}}, "REMOVE ADS", 34);
    auto noAdPrice = rect(noAd, "Price", {kCenter, {0, -30}, {360, 50}});
    gm.NoADPriceText = &text(noAdPrice, "", 30, rgb(255, 236, 120));
    gm.NoADBtn_inResult = &noAd.object();
    auto noAdOk = rect(over, "NoADBtn_SuccessinResult", {kBottom, {0, 300}, {380, 120}}).active(false);
    image(noAdOk, rgb(50, 70, 60));
    label(noAdOk, "Caption", {kCenter, {0, 24}, {360, 56}}, "ADS REMOVED", 34);
    auto noAdOkPrice = rect(noAdOk, "Price", {kCenter, {0, -30}, {360, 50}});
    gm.NoADPriceText_Success = &text(noAdOkPrice, "", 30, rgb(200, 200, 200));
    gm.NoADBtn_SuccessinResult = &noAdOk.object();
    gm.GameOverImg = &over.object();

    auto infiOver = rect(hud, "UIInfinityGameOver", {kCenter, {0, 0}, {900, 1100}}).active(false);
    image(infiOver, rgb(10, 10, 40, 250));
    label(infiOver, "InfiScoreLabel", {kTop, {0, -60}, {700, 50}}, "SCORE", 36).setColor(rgb(255, 240, 160));
    gm.INfiesultBestScoreText = &label(infiOver, "INfiesultBestScoreText", {kTop, {0, -130}, {700, 100}}, "0", 80);
    // Tall enough for the three lines of a new record.
    gm.InfiTitleScoreText = &label(infiOver, "InfiTitleScoreText", {kTop, {0, -285}, {800, 210}}, "", 150);
    texts.InfiCoinsText = &label(infiOver, "InfiStageCoinsLabel", {kCenter, {-200, 120}, {360, 60}}, "COINS");
    gm.InfiStageCoinsText = &label(infiOver, "InfiStageCoinsText", {kCenter, {200, 120}, {360, 60}}, "");
    texts.InfiBonusText = &label(infiOver, "InfiBonusCoinsLabel", {kCenter, {-200, 40}, {360, 60}}, "WAVE BONUS");
    gm.InfiBonusCoinsText = &label(infiOver, "InfiBonusCoinsText", {kCenter, {200, 40}, {360, 60}}, "");
    texts.InfiTotalText = &label(infiOver, "InfiResultCoinLabel", {kCenter, {-200, -60}, {360, 60}}, "BALANCE");
    gm.InfiResultCoin = &label(infiOver, "InfiResultCoin", {kCenter, {200, -60}, {360, 80}}, "", 56);
    texts.InfiScoreText = &label(infiOver, "InfiResultScoreLabel", {kCenter, {-200, -160}, {360, 60}}, "BEST");
    gm.InfiResultScore = &label(infiOver, "InfiResultScore", {kCenter, {200, -160}, {360, 60}}, "");
    auto share = rect(infiOver, "UIShare", {kBottom, {0, 250}, {340, 110}}).active(false);
    button(share, "SHARE", rgb(60, 140, 200), g, "SetShareSNS");
    gm.UIShare = &share.object();
    gm.UIInfinityGameOver = &infiOver.object();

    // The way out of the game-over and endless screens, shown once their coins are banked;
    // the quit screen of the pause shows the same panel.
    auto escape = rect(hud, "UIEscape", {kBottom, {0, 260}, {1000, 170}}).active(false);
    image(escape, rgb(0, 0, 0, 200));
    auto leaveReplay = rect(escape, "GameOverReplayBtn", {kCenter, {-330, 0}, {300, 130}});
    gm.GameOverReplayBtn = &button(leaveReplay, "REPLAY", rgb(70, 110, 170), g, "AD_Replay");
    auto leaveTitle = rect(escape, "GameOverTitleBtn", {kCenter, {0, 0}, {300, 130}});
    button(leaveTitle, "TITLE", rgb(170, 70, 70), g, "AD_GoTitle");
    auto quit = rect(escape, "ExitBtn", {kCenter, {330, 0}, {300, 130}});
    button(quit, "QUIT", rgb(120, 40, 40), g, "GameExit");
    gm.UIEscape = &escape.object();

    auto popup = rect(hud, "StarGetPopup", {kCenter, {0, 0}, {1040, 1100}}).active(false);
    image(popup, rgb(40, 40, 80));
    Ref<Text>* rules[4] = {&texts.Result4starText, &texts.Result3starText, &texts.Result2starText, &texts.Result1starText};
    for (int i = 0; i < 4; ++i) {
      auto rule = rect(popup, "Result" + std::to_string(4 - i) + "starText",
                       {kTop, {0, -160.0f - 230.0f * static_cast<float>(i)}, {1000, 200}});
      *rules[i] = &text(rule, "", 50, Color::white(), TextAnchor::MiddleLeft);
    }
    auto rulesClose = rect(popup, "StarGetPopupOff", {kBottom, {0, 80}, {300, 110}});
    button(rulesClose, "CLOSE", rgb(90, 90, 90), g, "GoStarGetPopupOff");
    gm.StarGetPopupObj = &popup.object();

    auto bigClear = rect(hud, "ClearText", {kCenter, {0, 250}, {1000, 500}}).active(false);
    texts.StageClearText = &text(bigClear, "", 200, rgb(255, 240, 120));
    gm.ClearText = &bigClear.object();

    auto thunder = rect(hud, "ThunderImg", {kCenter, {0, 0}, {1080, 1920}}).active(false);
    image(thunder, rgb(255, 255, 200, 90)).setRaycastTarget(false);
    gm.ThunderImg = &thunder.object();

    // ---- the play field's zones (the view is 10.8 x 19.2 around the origin)
    zone<ActiveArea>(b, "ActiveArea", {0, 0}, {10.4f, 18.4f});
    zone<NoshotArea>(b, "NoshotArea", {0, 4}, {12, 16});
    zone<DestroyArea>(b, "DestroyArea", {0, 1}, {14, 26});
  });
}

}  // namespace zv::content
