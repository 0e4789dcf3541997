/*
 * Builds four of the title's views: the upgrade page, the goals screen, the endless panel and the
 * list of start waves. A builder makes the objects, then stores references to them in the public
 * fields of the components that run the view, so those components find their texts, frames and
 * buttons already wired. Buttons reach their handlers through a target component and a method name
 * given as a string, so the name has to match the target's spelling exactly. Many parts start
 * inactive, and the stored reference is what lets a component show them later.
 */
#include "content/scenes/TitleScreens.h"

#include <string>

#include "content/Ui.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/Scene.h"
#include "services/VideoAdsManager_Title.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_Achieve.h"
#include "title/Title_InfinityWarp.h"
#include "title/Title_LevelSelect.h"

namespace zv::content {

using namespace title_widgets;

namespace {
// Shared by the upgrade buy button, the goals' done button and the coin start of the warp panel.
constexpr Color kPay = rgb(200, 160, 40);
// Translucent, because the selection frame is as large as the row it marks and would otherwise
// cover it.
constexpr Color kFrame = rgb(255, 215, 60, 90);
}  // namespace

// Expects a Title_Upgrade on `cam` before the call, since the rows bind straight to its fields.
// The work is split between two components: `tu` gets the rows, price and messages, while `tl`
// gets the objects it shows, hides or moves and the buttons that leave the page.
void buildUpgradePage(ObjectBuilder cam, ObjectBuilder ui, Title_LevelSelect& tl, ObjectBuilder upgradeButton) {
  Title_Upgrade& tu = *cam.object().getComponent<Title_Upgrade>();
  Ref<Component> up = &tu;
  auto page = rect(ui, "Upgrade", {kCenter, {0, 0}, {1080, 1920}}).active(false);
  page.add<Image>({.color = rgb(10, 16, 34)});
  tl.Upgrade = &page.object();
  Text& caption = label(page, "Caption", {kTop, {0, -260}, {900, 100}}, "UPGRADES", 64, kGold);
  tl.UpgradeTitleOBJ = &caption.gameObject();
  // The language component is optional here: without one the caption keeps its English text.
  if (auto* lang = cam.object().getComponent<Localizing_Language>()) lang->UpgradeTitleText = &caption;

  // The members are references to the fields of `tu`, not copies, so an assignment through a row
  // in the loop below lands in the component itself. A new ability needs its fields there and one
  // more entry here.
  struct RowDef {
    const char* name;
    const char* select;
    Ref<Object>& frame;
    Ref<Slider>& slider;
    Ref<Object>& handle;
    Ref<Text>& level;
    Ref<Text>& nameText;
    Ref<Text>& value;
  };
  RowDef rows[4] = {
      {"Gun", "Select_Gun", tu.SelectGun, tu.GunSlider, tu.GunHandle, tu.GunLevel, tu.MainGunName, tu.GunText},
      {"Missile", "Select_Missile", tu.SelectMissile, tu.MissileSlider, tu.MissileHandle, tu.MissileLevel,
       tu.MissileName, tu.MissileText},
      {"Skill", "Select_Skill", tu.SelectSkill, tu.SkillSlider, tu.SkillHandle, tu.SkillLevel, tu.SkillName,
       tu.SkillText},
      {"Magnet", "Select_Magnet", tu.SelectMagnet, tu.MagnetSlider, tu.MagnetHandle, tu.MagnetLevel, tu.MagnetName,
       tu.MagnetText},
  };
  for (int i = 0; i < 4; ++i) {
    RowDef& r = rows[i];
    // Rows are 170 high and 190 apart, so their centres fall at 480, 290, 100 and -90. The last
    // one ends at -175, just above the message line, whose top edge is at -182; a fifth row would
    // run into it.
    const float y = 480.0f - 190.0f * static_cast<float>(i);
    auto o = rect(page, std::string(r.name) + "Row", {kCenter, {0, y}, {960, 170}});
    // The button has no caption of its own, as the three labels below share its face. They take no
    // presses, so a touch on the text still selects the row.
    button(o, "", rgb(30, 44, 80), up, r.select);
    auto frame = rect(o, "SelectFrame", {kCenter, {0, 0}, {960, 170}}).active(false);
    deco(frame, kFrame);
    r.frame = &frame.object();
    r.nameText = &label(o, "Name", {kCenter, {-300, 40}, {320, 70}}, r.name, 35, Color::white(), TextAnchor::MiddleLeft);
    r.level = &label(o, "Level", {kCenter, {40, 40}, {320, 70}}, "LV 1", 34, kGold);
    r.value = &label(o, "Value", {kCenter, {330, 40}, {260, 70}}, "", 34, Color::white(), TextAnchor::MiddleRight);
    auto gauge = rect(o, "Gauge", {kCenter, {0, -40}, {860, 34}});
    deco(gauge, rgb(30, 30, 40, 220));
    // A gauge only: the player can't drag it, and it moves in whole steps from 0 to 10.
    auto& s = gauge.add<Slider>({.minValue = 0, .maxValue = 10, .value = 0, .wholeNumbers = true, .interactable = false});
    auto fill = gauge.child("Fill").layer("UI");
    // The fill is anchored to the left edge at full height with no width, which matches the
    // starting value of 0; the slider drives it from there through setFillRect.
    auto& fillRect = fill.add<RectTransform>(
        {.anchoredPosition = glm::vec2(0, 0), .sizeDelta = {0, 0}, .anchorMin = {0, 0}, .anchorMax = {0, 1}});
    deco(fill, rgb(90, 200, 255));
    s.setFillRect(&fillRect);
    r.slider = &s;
    // Not the slider's own handle but a separate marker in the row, centred at 450, 20 units past
    // the gauge's right end at 430. It is off until something shows it through the stored
    // reference.
    auto handle = rect(o, "Handle", {kCenter, {450, -40}, {44, 44}}).active(false);
    deco(handle, rgb(120, 255, 140));
    r.handle = &handle.object();
  }

  // Under the rows: what the chosen row does, the price to pay, the drones and the coin
  // video, all in a middle column that keeps clear of BACK on the side the controls take
  // (the control option puts it 3.1 units out); nothing reaches the banner strip along the
  // bottom edge.
  auto pay = rect(page, "UpgradeCoinBtn", {kCenter, {0, -330}, {320, 140}});
  tu.CoinButtonBtn = &button(pay, "", kPay, up, "UpgradeButton");
  // Locked at the start, so no purchase can be pressed before the button is unlocked through
  // CoinButtonBtn.
  tu.CoinButtonBtn->setInteractable(false);
  tu.UpgradCoins = &label(pay, "Price", {kCenter, {0, 0}, {300, 120}}, "200", 52);
  // Overlaps the upper right corner of the price button. Both the tag and its text ignore presses,
  // so a touch there still reaches the button.
  auto sale = rect(page, "UpgradSaleIcon", {kCenter, {190, -270}, {140, 70}}).active(false);
  deco(sale, rgb(230, 60, 60));
  label(sale, "Text", {kCenter, {0, 0}, {140, 70}}, "SALE", 34);
  tu.UpgradSaleIcon = &sale.object();
  auto msg = rect(page, "UpMessage", {kCenter, {0, -220}, {960, 76}});
  // The text and its object go to different owners: `tu` writes the message, `tl` holds the
  // object.
  tu.UPMessage = &text(msg, "", 32);
  tl.UpMessageOBj = &msg.object();
  // Coins for a video, then a rest of ten minutes counted down on the button.
  auto& video = cam.add<VideoAdsManager_Title>();
  // The manager gets the whole camera object, the one that carries Title_Upgrade, rather than that
  // component.
  video.UpgradeCoin = &cam.object();
  auto videoBtn = rect(page, "ADSGetCoinBtn", {kCenter, {0, -640}, {320, 110}});
  // The press goes to the video manager, but the text on the button belongs to `tu` as
  // GetCoinText, so two components share this one button.
  video._BtnVideoAds = &button(videoBtn, "", rgb(170, 80, 170), &video, "OnBtnVideoAds");
  tu.GetCoinText = &label(videoBtn, "Amount", {kCenter, {0, 0}, {300, 100}}, "", 40);
  auto videoFail = rect(page, "ADSGetCoinFail", {kCenter, {0, -720}, {960, 50}});
  video.FailText = &label(videoFail, "Text", {kCenter, {0, 0}, {960, 50}}, "", 28, rgb(255, 200, 120));
  // Only the text's own object is switched off; its parent stays on, so activating the text alone
  // is enough to show the failure.
  video.FailText->gameObject().setActive(false);
  // Spans x from 170 to 450, while DRONES below ends at 140, which leaves 30 units between the two
  // columns.
  auto back = rect(page, "UpBackIMG", {kCenter, {310, -440}, {280, 120}});
  button(back, "BACK", kButton, &tl, "GoMainMenu");
  tl.UpBackIMG = &back.object();
  // The first-run tutorial's finger on this screen: at an ability, then the buy button,
  // then the back button.
  auto upTuto = rect(page, "UpTutoFinger", {kCenter, {-200, -200}, {90, 90}}).active(false);
  deco(upTuto, rgb(255, 220, 80, 220));
  tl.UpTutoFinger = &upTuto.object();
  auto drones = rect(page, "PSelectBtn", {kCenter, {0, -500}, {280, 110}});
  button(drones, "DRONES", kButton, &tl, "GoDronMenu");
  tl.PSelectBtnOBJ = &drones.object();
  tu.UpgradeEff = Resources::load("Prefab/PlayerGetEff");
  tl.GetCoinsEff_OBJ = Resources::load("Prefab/PlayerGetEff");

  // The main screen's hint that a step is affordable, on the upgrade button.
  auto badge = rect(upgradeButton, "UpgradeIcon", {kTopRight, {-10, -10}, {44, 44}}).active(false);
  deco(badge, rgb(120, 255, 140));
  // Both fields point at the same badge, so switching it through one changes what the other sees.
  tu.UpgradeIcon = &badge.object();
  tl.DialogOBJ = &badge.object();
}

// Adds the Title_Achieve itself, so it is to be called once for a `cam`; a second call would add
// another and point `tl` at that one.
void buildGoalsScreen(ObjectBuilder cam, ObjectBuilder ui, Title_LevelSelect& tl, ObjectBuilder goalsIcon) {
  auto& ta = cam.add<Title_Achieve>();
  tl.TA = &ta;
  Ref<Component> goals = &ta;
  auto [menu, panel] = screen(ui, "AchieveMenu", {980, 1560}, "GOALS");
  // Looks the title up by the name that screen() gives it. If that child were renamed there,
  // AchNameText would stay unset and the goals component would have no title to write to.
  if (Transform* caption = panel.transform().find("Caption")) ta.AchNameText = caption->gameObject().getComponent<Text>();
  tl.AchieveMenu = &menu.object();
  // References into `ta`, as with the upgrade rows, so the loop fills the component's fields
  // directly.
  struct Line {
    const char* select;
    Ref<Text>& line;
    Ref<Object>& frame;
    Ref<Text>& money;
  };
  Line lines[8] = {
      {"CoinGoalSelect", ta.CoinGoalText, ta.CoinGoalSelectImg, ta.CoinGoalMoneyText},
      {"ThreeStarsGoalSelect", ta.ThreeStarGoalText, ta.ThreeStarGoalSelectImg, ta.ThreeStarGoalMoneyText},
      {"StarsGoalSelect", ta.StarGoalText, ta.StarGoalSelectImg, ta.StarGoalMoneyText},
      {"UpgradeGoalSelect", ta.UpgradeGoalText, ta.UpgradeGoalSelectImg, ta.UpgradeGoalMoneyText},
      {"KillGoalSelect", ta.KillGoalText, ta.KillGoalSelectImg, ta.KillGoalMoneyText},
      {"SkillGoalSelect", ta.SkillGoalText, ta.SkillGoalSelectImg, ta.SkillGoalMoneyText},
      {"ScoreGoalSelect", ta.ScoreGoalText, ta.ScoreGoalSelectImg, ta.ScoreGoalMoneyText},
      {"ComboKillGoalSelect", ta.ComboKillGoalText, ta.ComboKillGoalSelectImg, ta.ComboKillGoalMoneyText},
  };
  for (int i = 0; i < 8; ++i) {
    // Centres run from 560 down to -420 in steps of 140; with rows 124 high that leaves a gap of
    // 16.
    const float y = 560.0f - 140.0f * static_cast<float>(i);
    auto o = rect(panel, std::string("Goal") + std::to_string(i), {kCenter, {0, y}, {920, 124}});
    button(o, "", rgb(30, 44, 80), goals, lines[i].select);
    auto frame = rect(o, "SelectFrame", {kCenter, {0, 0}, {920, 124}}).active(false);
    deco(frame, kFrame);
    lines[i].frame = &frame.object();
    // The line spans x from -450 to 230 and the money from 230 to 450, so they meet without
    // overlapping. Widening one means narrowing the other.
    lines[i].line = &label(o, "Line", {kCenter, {-110, 0}, {680, 110}}, "", 40, Color::white(), TextAnchor::MiddleLeft);
    lines[i].money =
        &label(o, "Money", {kCenter, {340, 0}, {220, 110}}, "", 32, Color::white(), TextAnchor::MiddleRight);
  }
  auto done = rect(panel, "AchieveDoneBtn", {kBottom, {-180, 90}, {360, 120}});
  ta.AchieveDoneBtn = &button(done, "", kPay, goals, "AchieveDone");
  // Starts locked with NOT YET on it; the button and its text are stored separately, so both have
  // to be changed when a goal is ready.
  ta.AchieveDoneBtn->setInteractable(false);
  ta.AchieveDoneText = &label(done, "Label", {kCenter, {0, 0}, {340, 110}}, "NOT YET", 44);
  auto close = rect(panel, "AchieveClose", {kBottom, {200, 90}, {300, 120}});
  button(close, "CLOSE", kButton, &tl, "CloseAchieveMenu");

  // The badge on the main screen's goals icon.
  auto badge = rect(goalsIcon, "AchieveOnIcon", {kTopRight, {-10, -10}, {44, 44}}).active(false);
  deco(badge, rgb(240, 60, 60));
  ta.AchieveOnIcon = &badge.object();
  ta.AcieveIconObj = &goalsIcon.object();
}

void buildEndlessPanel(ObjectBuilder stageGroup, Title_LevelSelect& tl) {
  // ---- the endless panel, one view to the right of the stage selection
  auto infi = rect(stageGroup, "InfinityUI", {kCenter, {1080, 0}, {1080, 1920}});
  // The panel is left active: its position alone hides it. With the group at rest it covers x from
  // 540 to 1620, while the view ends at 540, and moving the group by -1080 centres it.
  tl.InfinityUIOBJ = &infi.object();
  auto modeUi = rect(infi, "ModeUI", {kCenter, {0, 360}, {520, 520}}).active(false);
  deco(modeUi, rgb(90, 200, 255, 40));
  tl.ModeUI = &modeUi.object();
  tl.InfinityText = &label(infi, "InfinityText", {kCenter, {0, 480}, {900, 120}}, "[INFINITY MODE]", 90, kGold);
  tl.infinityBestScore = &label(infi, "infinityBestScore", {kCenter, {0, 360}, {900, 80}}, "", 44);
  auto hint = rect(infi, "InfiMessage", {kCenter, {0, 260}, {900, 80}}).active(false);
  tl.InfiMessageText = &text(hint, "", 32, rgb(200, 230, 255));
  tl.InfiMessage = &hint.object();

  auto ranking = rect(infi, "RankingBtn", {kCenter, {0, 100}, {360, 100}});
  // No target or method is given here, so `tl` receives the button without a handler from this
  // call.
  tl.RankingBtn = &button(ranking, "RANKING", kButton);
}

// `flow` has to be a component that knows StartButton, StartButton_Coin and OnBtnUnityAds by name;
// choosing the variant and closing go to the hub instead.
void buildWarpPanel(ObjectBuilder ui, Title_LevelSelect& tl, Ref<Component> flow) {
  Ref<Component> hub = &tl;

  // ---- the warp panel: one button a start wave, in a list that scrolls
  auto [warp, warpPanel] = screen(ui, "InfiWarpMenu", {960, 1500}, "START WAVE");
  tl.InfiWarpMenuOBJ = &warp.object();
  // The variant above the list it opens: each keeps its own waves and its place in it.
  auto variant = rect(warpPanel, "InfiDiff", {kTop, {0, -190}, {700, 110}});
  auto l = rect(variant, "InfiDiffBtnL", {kCenter, {-260, 0}, {110, 100}});
  button(l, "<", kButton, hub, "DiffSelectEasymode");
  // The arrow's image is read back after button() has set the object up, so `tl` can change its
  // look directly.
  tl.InfiDiffBtnIMGL = l.object().getComponent<Image>();
  auto r = rect(variant, "InfiDiffBtnR", {kCenter, {260, 0}, {110, 100}});
  button(r, ">", kButton, hub, "DiffSelectHardmode");
  tl.InfiDiffBtnIMGR = r.object().getComponent<Image>();
  tl.InfiDiffTXT = &label(variant, "InfiDiffTXT", {kCenter, {0, 0}, {360, 100}}, "Rookie", 56);
  tl.InfiScoreTXT = &label(warpPanel, "InfiScoreTXT", {kTop, {0, -270}, {600, 50}}, "", 34, kGold);
  auto list = rect(warpPanel, "WarpList", {kCenter, {0, 40}, {860, 780}});
  deco(list, rgb(10, 14, 30, 200));
  auto& scroll = list.add<ScrollRect>();
  tl.infiScrollRect = &scroll;
  constexpr int kWarps = 17;  // start waves 0 to 16: the play's endless wave list
  auto content = rect(list, "Content", {kTop, {0, 0}, {860, 120.0f * kWarps}});
  // Hung from its top edge, as the scroll view moves it.
  content.object().getComponent<RectTransform>()->setPivot({0.5f, 1});
  // The content is 17 rows of 120, 2040 high, in a window of 780, so 1260 units of it scroll.
  scroll.setContent(content.object().getComponent<RectTransform>());
  for (int w = 0; w < kWarps; ++w) {
    // Wave 1 at the foot of the list, the later waves above it: the list's first
    // position (0, its foot) shows the start of the climb.
    const float fromTop = 60.0f + 120.0f * static_cast<float>(kWarps - 1 - w);
    // For w = 0 the offset is 60 + 120 * 16 = 1980, the lowest row; for w = 16 it is 60, the top
    // one.
    auto o = rect(content, "Warp" + std::to_string(w), {kTop, {0, -fromTop}, {800, 104}});
    auto& warpBtn = o.add<Title_InfinityWarp>();
    warpBtn.TL = &tl;
    // Counted from 0, while the caption adds one: number 0 reads WAVE 1.
    warpBtn.WarpNum = w;
    auto mark = rect(o, "SelectWarpIMG", {kCenter, {0, 0}, {800, 104}});
    warpBtn.SelectWarpIMG = &deco(mark, rgb(0, 255, 234, 120));
    // The image is disabled rather than its object, so the mark is shown by enabling the
    // component.
    warpBtn.SelectWarpIMG->setEnabled(false);
    // Each row's button calls the component on the same row, which knows its WarpNum, so the press
    // needs no argument.
    warpBtn.WarpBTN = &button(o, "WAVE " + std::to_string(w + 1), kButton, &warpBtn, "SelctWave");
    // At the start just the first wave can be pressed; the rest wait to be unlocked through
    // WarpBTN.
    warpBtn.WarpBTN->setInteractable(w == 0);
  }
  // Shares its place with the offer of a coin or video start below. As built the offer shows and
  // this one is off; with both on, START would cover parts of the two offer buttons, so they have
  // to be swapped together.
  auto start = rect(warpPanel, "InfiStartBtn", {kBottom, {0, 300}, {420, 130}}).active(false);
  button(start, "START", rgb(60, 160, 90), flow, "StartButton");
  tl.InfiStartBtnOBJ = &start.object();
  auto offer = rect(warpPanel, "InfiAdsStartBtn", {kBottom, {0, 300}, {900, 130}});
  tl.InfiAdsStartBtnOBJ = &offer.object();
  auto coin = rect(offer, "InfiCoinStartBtn", {kCenter, {-220, 0}, {400, 130}});
  button(coin, "", kPay, flow, "StartButton_Coin");
  tl.InfiStartCoinTXT = &label(coin, "Price", {kCenter, {0, 0}, {380, 120}}, "400", 48);
  auto ad = rect(offer, "InfiWatchBtn", {kCenter, {220, 0}, {400, 130}});
  button(ad, "WATCH", rgb(170, 80, 170), flow, "OnBtnUnityAds");
  auto close = rect(warpPanel, "InfiWarpClose", {kBottom, {0, 120}, {300, 110}});
  button(close, "BACK", kButton, hub, "CloseInfiWarp");
  // The prefab is only loaded and kept here; nothing is spawned while the panel is built.
  tl.InfiStartBtnEff = Resources::load("Prefab/InfiStartBtnEff");
}

}  // namespace zv::content
