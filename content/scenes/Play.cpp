// "Play_01": the in-game manager and its HUD, the main camera with the play texts, the
// continue-ad button and the sideways follow, the light, and the play field's zones. The
// stage itself (enemies, ground, lighting flags) comes with the wave template the manager
// loads.
#include "content/Content.h"
#include "content/Ui.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "play/Difficulty.h"
#include "play/GameMnger.h"
#include "play/Zones.h"
#include "services/VideoAdsManager.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv::content {

namespace {
// English until the play text tables arrive.
void englishTexts(Localizing_Language_Play& t) {
  t.DialogText18 = "Warning! A big one is coming!";
  t.DialogText17 = "Mission complete!";
  t.InfistageName = "WAVE";
  t.ComboMessageSRT1 = "Good!";
  t.ComboMessageSRT2 = "Great!";
  t.ComboMessageSRT3 = "Excellent!";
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

void registerPlayScene() {
  SceneManager::define("Play_01", [](SceneBuilder& b) {
    // ---- camera: play texts and music, the continue-ad button, the sideways follow
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>({.orthographicSize = 9.6f, .backgroundColor = rgb(28, 66, 84, 5)});
    cam.add<AudioSource>({.volume = 0.8f, .loop = true, .playOnAwake = false});
    auto& texts = cam.add<Localizing_Language_Play>();
    texts.BgmSound = {{"bgm_title", 90}, {"bgm_boss", 90},    {"bgm_clear", 5},   {"bgm_stage_a", 120},
                      {"bgm_stage_b", 120}, {"bgm_stage_c", 120}, {"bgm_stage_d", 120}};
    englishTexts(texts);
    auto& video = cam.add<VideoAdsManager>();
    cam.add<CamerArea>();

    auto light = b.object("Directional Light").euler(50, -30, 0);
    auto& mainLight = light.add<Light>({.color = rgb(220, 220, 200), .intensity = 0.8f});

    // ---- the manager, at the world's origin, tagged "Canvas" as every play object expects
    auto hub = b.object("InGameManager").tag("Canvas");
    hub.add<AudioSource>({.playOnAwake = false});
    auto& gm = hub.add<GameMnger>();
    Ref<Component> g = ref(gm);
    gm.MainLight = &mainLight;
    for (int i = 0; i < kDronCount; ++i) gm.DronObj.emplace_back(Resources::load(dronTemplatePath(i)));
    for (int i = 0; i < 4; ++i) gm.EMhitEffect.emplace_back(Resources::load("Prefab/MissileHit" + std::to_string(i)));
    // Until the endless waves have their own templates, every start wave plays the fallback.
    for (int w = 0; w <= 16; ++w) gm.InfiWaves.emplace_back(Resources::load(kFallbackWaveTemplate));
    for (const char* clip : {"sfx_coin", "sfx_gameover", "sfx_continue", "sfx_star", "sfx_result", "sfx_click", "sfx_count"})
      gm.Sound.push_back({clip, 0.3f});
    gm.DoubleCoinEff = Resources::load("Prefab/DoubleCoinEff");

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
    auto score = rect(play, "ScoreText", {kTopLeft, {260, -80}, {420, 80}});
    gm.Text_GameScore = &text(score, "0", 56, Color::white(), TextAnchor::MiddleLeft);
    auto combo = rect(play, "ComboText", {kTopLeft, {260, -150}, {300, 60}});
    gm.Text_Combo = &text(combo, "", 40, rgb(255, 220, 80), TextAnchor::MiddleLeft);
    auto hearts = rect(play, "HeartSlider", {kTopLeft, {200, -230}, {240, 30}});
    gm.HeartSlider = &slider(hearts, 0, 3, 0, true);
    auto stars = rect(inGame, "StarSlider", {kBottomLeft, {200, 120}, {300, 30}});
    gm.StarSlider = &slider(stars, 0, 10, 0, true);
    auto shieldSlider = rect(inGame, "ShieldSlider", {kBottomLeft, {120, 220}, {160, 20}});
    gm.ShieldSlider = &slider(shieldSlider, 0, 55, 55);
    auto shieldOn = rect(inGame, "ShieldOnSlider", {kBottomLeft, {120, 250}, {160, 20}});
    gm.ShieldOnSlider = &slider(shieldOn, 0, 55, 0);
    auto bombSlider = rect(inGame, "BombSlider", {kBottomLeft, {320, 220}, {160, 20}});
    gm.BombSlider = &slider(bombSlider, 0, 55, 55);
    auto bombOn = rect(inGame, "BombOnSlider", {kBottomLeft, {320, 250}, {160, 20}});
    gm.BombOnSlider = &slider(bombOn, 0, 55, 0);
    auto shieldBtn = rect(inGame, "ShieldBTN", {kBottomLeft, {120, 330}, {140, 140}}).active(false);
    button(shieldBtn, "S", rgb(80, 160, 220));
    gm.ShieldBTN_OBJ = &shieldBtn.object();
    auto itemBtn = rect(inGame, "ItemButton", {kBottomLeft, {320, 330}, {140, 140}}).active(false);
    button(itemBtn, "B", rgb(220, 120, 60));
    gm.ItemButton = &itemBtn.object();
    auto itemOn = rect(inGame, "ItemOnBtn", {kBottomLeft, {520, 330}, {140, 140}});
    image(itemOn, rgb(220, 120, 60, 120));
    gm.ItemOnBtn = &itemOn.object();
    auto charge = rect(inGame, "ChargeButton", {kBottom, {0, 120}, {200, 120}}).active(false);
    button(charge, "SP", rgb(200, 80, 200));
    gm.ChargeButton = &charge.object();

    // The control box: the scene puts it on the left; the default layout mirrors it.
    auto controlBox = rect(hud, "ControlBox", {kBottom, {-380, 260}, {300, 300}});
    image(controlBox, rgb(255, 255, 255, 40));
    gm.ControlBoxOBJ = &controlBox.object();
    gm.ControlBoxCol = &controlBox.object();

    auto startText = rect(hud, "StartText", {kCenter, {0, 200}, {600, 300}});
    gm.StartText = &text(startText, "", 160, rgb(255, 240, 120));
    gm.StartText->setEnabled(false);
    gm.StartTextObj = &startText.object();
    auto wave = rect(hud, "CurrentWaveText", {kCenter, {0, 420}, {600, 100}});
    gm.CurrentWaveText = &text(wave, "", 64);
    gm.CurrentWaveText->setEnabled(false);
    auto mission = rect(hud, "SMissionMenu", {kTop, {0, -360}, {800, 160}}).active(false);
    mission.add<Canvas>();
    image(mission, rgb(20, 20, 40, 180));
    gm.SMissionMenu = &mission.object();

    auto dialog = rect(hud, "Dialog", {kCenter, {0, -250}, {150, 174.77f}}).active(false);
    image(dialog, rgb(255, 255, 255, 220));
    auto dialogText = rect(dialog, "DialogText", {kCenter, {0, 0}, {600, 160}});
    gm.DialogText = &text(dialogText, "", 36, rgb(30, 30, 30));
    gm.Dialog = &dialog.object();
    gm.DialogTextOBJ = &dialogText.object();

    auto boss = rect(hud, "UIBoss", {kCenter, {0, 300}, {900, 400}}).active(false);
    image(boss, rgb(60, 0, 0, 200));
    gm.UIBoss = &boss.object();
    auto bossHp = rect(hud, "UIBossHP", {kTop, {0, -260}, {800, 40}}).active(false);
    gm.UIBossSlider = &slider(bossHp, 0, 1, 1);
    gm.UIBossHP = &bossHp.object();

    auto heart1 = rect(hud, "AddHeart1Pos", {kTopLeft, {140, -230}, {10, 10}});
    gm.AddHeart1Pos = &heart1.object();
    auto heart3 = rect(hud, "AddHeart3Pos", {kTopLeft, {300, -230}, {10, 10}});
    gm.AddHeart3Pos = &heart3.object();
    auto heartEff = rect(hud, "AddHeartEffct", {kTopLeft, {300, -230}, {80, 80}}).active(false);
    image(heartEff, rgb(255, 80, 120));
    gm.AddHeartEffct = &heartEff.object();

    // ---- pause and quit
    auto pauseUi = rect(hud, "UIPause", {kCenter, {0, 0}, {1080, 1920}}).active(false);
    image(pauseUi, rgb(0, 0, 0, 170));
    auto resume = rect(pauseUi, "ResumeBtn", {kCenter, {0, 260}, {480, 140}});
    button(resume, "RESUME", rgb(60, 160, 90), g, "ComeBackPlay");
    auto replay = rect(pauseUi, "ReplayBtn", {kCenter, {0, 80}, {480, 140}});
    button(replay, "REPLAY", rgb(70, 110, 170), g, "AD_Replay_withGiveup");
    gm.ReplayBtn = &replay.object();
    auto giveUp = rect(pauseUi, "GiveUpBtn", {kCenter, {0, -100}, {480, 140}});
    button(giveUp, "GIVE UP", rgb(170, 70, 70), g, "AD_GoTitle_withGiveup");
    auto sens = rect(pauseUi, "MoveFactorSlider", {kCenter, {0, -280}, {600, 40}});
    gm.MoveFactorSlider = &slider(sens, 1, 2, 1);
    auto sideR = rect(pauseUi, "ControlOptionR", {kCenter, {160, -420}, {240, 110}});
    button(sideR, "RIGHT", rgb(80, 80, 120), g, "ContronOptionR");
    auto markR = rect(sideR, "ControlSelectR", {kTopRight, {0, 0}, {40, 40}});
    image(markR, rgb(255, 220, 80));
    gm.ControlSelectR_OBJ = &markR.object();
    auto sideL = rect(pauseUi, "ControlOptionL", {kCenter, {-160, -420}, {240, 110}});
    button(sideL, "LEFT", rgb(80, 80, 120), g, "ContronOptionL");
    auto markL = rect(sideL, "ControlSelectL", {kTopRight, {0, 0}, {40, 40}});
    image(markL, rgb(255, 220, 80));
    gm.ControlSelectL_OBJ = &markL.object();
    gm.UIPause = &pauseUi.object();

    auto escape = rect(hud, "UIEscape", {kCenter, {0, 0}, {800, 500}}).active(false);
    image(escape, rgb(0, 0, 0, 200));
    auto quit = rect(escape, "ExitBtn", {kCenter, {-180, -120}, {300, 120}});
    button(quit, "QUIT", rgb(170, 70, 70), g, "GameExit");
    auto stay = rect(escape, "StayBtn", {kCenter, {180, -120}, {300, 120}});
    button(stay, "PLAY", rgb(60, 160, 90), g, "OffEscape");
    gm.UIEscape = &escape.object();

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
    Button& adButton = button(adBtn, "WATCH", rgb(170, 80, 170));
    Ref<GameMnger> gmRef = &gm;
    adButton.addListener([gmRef] {
      if (gmRef) gmRef->ShowContinueAD(0);
    });
    gm.OBJ_ContinueAdBtn = &adBtn.object();
    video.VideoBtn = &adButton;
    auto skip = rect(cont, "GameOverSkipBtn", {kCenter, {0, -320}, {320, 110}}).active(false);
    button(skip, "SKIP", rgb(90, 90, 90), g, "GoGameOverUi");
    gm.GameOverSkipBtn = &skip.object();
    gm.UIContinue = &cont.object();

    // ---- game over and its results
    auto over = rect(hud, "GameOverImg", {kCenter, {0, 200}, {900, 1100}}).active(false);
    image(over, rgb(30, 10, 10, 230));
    auto overReplay = rect(over, "GameOverReplayBtn", {kBottom, {-200, 120}, {340, 130}});
    gm.GameOverReplayBtn = &button(overReplay, "REPLAY", rgb(70, 110, 170), g, "AD_Replay");
    auto overTitle = rect(over, "GameOverTitleBtn", {kBottom, {200, 120}, {340, 130}});
    button(overTitle, "TITLE", rgb(170, 70, 70), g, "AD_GoTitle");
    auto resultCoin = rect(over, "ResultCoin", {kCenter, {0, 100}, {500, 90}});
    gm.ResultCoin = &text(resultCoin, "0", 64);
    auto doubleTxt = rect(over, "ResultDoubleCoinTxt", {kCenter, {0, 10}, {500, 70}});
    gm.ResultDoubleCoinTxt = &text(doubleTxt, "", 40, rgb(255, 220, 60));
    auto doubleBtn = rect(over, "DoubleCoinBtn", {kCenter, {0, -120}, {420, 130}});
    Button& doubleButton = button(doubleBtn, "x2", rgb(200, 160, 40));
    doubleButton.addListener([gmRef] {
      if (gmRef) gmRef->ShowDoubleCoinAD(50);
    });
    doubleBtn.add<Outline>({.effectColor = rgb(255, 255, 255), .effectDistance = {4, -4}}).setEnabled(false);
    gm.DoubleCoinBtnObj = &doubleBtn.object();
    auto noAd = rect(over, "NoADBtn_inResult", {kBottom, {0, 300}, {340, 110}});
    button(noAd, "", rgb(90, 90, 90));
    auto noAdPrice = rect(noAd, "Price", {kCenter, {0, 0}, {340, 110}});
    gm.NoADPriceText = &text(noAdPrice, "", 36);
    gm.NoADBtn_inResult = &noAd.object();
    auto noAdOk = rect(over, "NoADBtn_SuccessinResult", {kBottom, {0, 300}, {340, 110}}).active(false);
    auto noAdOkPrice = rect(noAdOk, "Price", {kCenter, {0, 0}, {340, 110}});
    gm.NoADPriceText_Success = &text(noAdOkPrice, "", 36);
    gm.NoADBtn_SuccessinResult = &noAdOk.object();
    gm.GameOverImg = &over.object();

    auto infiOver = rect(hud, "UIInfinityGameOver", {kCenter, {0, 0}, {900, 1100}}).active(false);
    image(infiOver, rgb(10, 10, 40, 230));
    auto infiReplay = rect(infiOver, "ReplayBtn", {kBottom, {-200, 120}, {340, 130}});
    button(infiReplay, "REPLAY", rgb(70, 110, 170), g, "AD_Replay");
    auto infiTitle = rect(infiOver, "TitleBtn", {kBottom, {200, 120}, {340, 130}});
    button(infiTitle, "TITLE", rgb(170, 70, 70), g, "AD_GoTitle");
    gm.UIInfinityGameOver = &infiOver.object();

    auto popup = rect(hud, "StarGetPopup", {kCenter, {0, 0}, {700, 500}}).active(false);
    image(popup, rgb(40, 40, 80, 230));
    gm.StarGetPopupObj = &popup.object();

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
