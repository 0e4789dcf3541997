// The title's daily reward: the menu with its 30 days in a list that scrolls, the two
// claim buttons, the waiting daily lives, the social buttons, and the prize's pop-up.
#include <string>

#include "content/Ui.h"
#include "content/scenes/TitleScreens.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/Format.h"
#include "engine/Scene.h"
#include "title/Title_DailyReward.h"
#include "title/Title_LevelSelect.h"

namespace zv::content {

using namespace title_widgets;

namespace {
constexpr Color kDay = rgb(30, 44, 80);
constexpr Color kStamp = rgb(60, 160, 90, 220);
constexpr int kColumns = 4;
constexpr float kDayWidth = 200, kDayHeight = 170, kRowHeight = 190;

// What a day's box says it holds.
std::string prizeCaption(const daily_rules::Day& d) {
  using daily_rules::Prize;
  switch (d.prize) {
    case Prize::Coins: return formatNumber(std::int64_t{d.amount});
    case Prize::TestFlights: return "P" + std::to_string(d.target) + " x" + std::to_string(d.amount);
    case Prize::DroneUses: return "DRONE " + std::to_string(d.target) + " x" + std::to_string(d.amount);
    case Prize::Lives: return "LIFE x" + std::to_string(d.amount);
    case Prize::Buff: return "BUFF";
    case Prize::Plane11: return "PLANE 11";
  }
  return {};
}

// The pop-up's pictures, in the order the menu's prizes name them.
constexpr Color kPictureColors[daily_rules::kPictures] = {
    rgb(255, 215, 60),  rgb(120, 220, 255), rgb(240, 80, 90),  rgb(150, 230, 120),
    rgb(120, 200, 120), rgb(90, 200, 255),  rgb(200, 140, 255), rgb(190, 130, 250),
    rgb(180, 120, 245), rgb(170, 110, 240), rgb(160, 100, 235)};
constexpr const char* kPictureNames[daily_rules::kPictures] = {
    "COINS", "BUFF", "LIFE", "DRONE 10", "DRONE 11", "PLANE 11", "P7 FLIGHTS", "P10 FLIGHTS",
    "P13 FLIGHTS", "P15 FLIGHTS", "P20 FLIGHTS"};
// What each picture shows of its prize: the coins, the heart, the drone or the plane's
// drawing; the buff has none and keeps its coloured card.
constexpr const char* kPictureSprites[daily_rules::kPictures] = {
    "item_coin", "", "icon_heart", "dron_10", "dron_11", "plane_11", "plane_07", "plane_10",
    "plane_13", "plane_15", "plane_20"};
}  // namespace

void buildDailyScreen(SceneBuilder& b, ObjectBuilder screens, ObjectBuilder popups, Title_LevelSelect& tl,
                      Button& dailyIcon) {
  auto host = b.object("DailyReward");
  auto& daily = host.add<Title_DailyReward>();
  daily.TL = &tl;
  tl.Tdaily = &daily;
  daily.RewardGetEff = Resources::load("Prefab/PlayerGetEff");
  Ref<Component> d = &daily;
  dailyIcon.addBinding(d, "GoDailyMenu");

  auto [menu, panel] = screen(screens, "DailyMenu", {960, 1640}, "DAILY REWARD");
  daily.DailyMenuOBJ = &menu.object();

  // ---- the 30 days, four to a row
  auto list = rect(panel, "DailyList", {kCenter, {0, 260}, {900, 780}});
  deco(list, rgb(10, 14, 30, 200));
  auto& scroll = list.add<ScrollRect>();
  daily.DailyScrollRect = &scroll;
  const int rows = (daily_rules::kDays + kColumns - 1) / kColumns;
  auto content = rect(list, "Content", {kTop, {0, 0}, {900, kRowHeight * static_cast<float>(rows) + 20}});
  // Hung from its top edge, as the scroll view moves it.
  content.object().getComponent<RectTransform>()->setPivot({0.5f, 1});
  scroll.setContent(content.object().getComponent<RectTransform>());
  for (int r = 0; r < daily_rules::kDays; ++r) {
    const float x = -330.0f + 220.0f * static_cast<float>(r % kColumns);
    const float y = -(20 + kDayHeight / 2) - kRowHeight * static_cast<float>(r / kColumns);
    auto day = rect(content, "Day" + std::to_string(r + 1), {kTop, {x, y}, {kDayWidth, kDayHeight}});
    deco(day, kDay);
    blinkOutline(day);
    label(day, "DayText", {kTop, {0, -30}, {kDayWidth, 50}}, "DAY " + std::to_string(r + 1), 30, kGold);
    label(day, "PrizeText", {kCenter, {0, -20}, {kDayWidth, 60}}, prizeCaption(daily_rules::kTable[static_cast<size_t>(r)]),
          28);
    daily.DayButtonOBJ.emplace_back(&day.object());
    auto stamp = rect(day, "Clear", {kCenter, {0, 0}, {kDayWidth, kDayHeight}}).active(false);
    deco(stamp, kStamp);
    label(stamp, "Text", {kCenter, {0, 0}, {kDayWidth, 60}}, "GOT", 40);
    daily.RewardClearOBJ.emplace_back(&stamp.object());
  }

  // ---- the daily lives waiting for the next plays
  auto lives = rect(panel, "AddLifeIcon", {kCenter, {-330, -200}, {200, 90}}).active(false);
  deco(lives, rgb(240, 80, 90));
  daily.AddLifeTxt = &label(lives, "AddLifeTxt", {kCenter, {0, 0}, {200, 90}}, "", 40);
  daily.AddLifeIcon = &lives.object();

  // ---- the claims: the mark that today's prize is there, and the two buttons
  auto alarm = rect(panel, "AlarmEff", {kCenter, {-180, -330}, {380, 150}}).active(false);
  deco(alarm, rgb(255, 236, 120, 120));
  daily.AlarmEff = &alarm.object();
  auto get = rect(panel, "GetRewardBtn", {kCenter, {-180, -330}, {340, 120}});
  daily.GetRewardBtn = &button(get, "GET", rgb(60, 160, 90), d, "GetReward_NoAD");
  daily.GetRewardBtn->setInteractable(false);
  auto getAd = rect(panel, "GetRewardADBtn", {kCenter, {180, -330}, {340, 120}});
  daily.GetRewardADBtn = &button(getAd, "GET x2", rgb(170, 80, 170), d, "GetReward_AD");
  daily.GetRewardADBtn->setInteractable(false);

  // ---- the social pages, each with the mark that takes its place once paid
  struct Social {
    const char* name;
    const char* caption;
    float x;
    const char* method;
    Ref<Object>& button;
    Ref<Object>& done;
  };
  const Social socials[] = {
      {"FaceBookBtn", "FACEBOOK", -220, "GoFacebook", daily.FaceBookBtnOBJ, daily.FaceBookDoneOBJ},
      {"TwitterBtn", "TWITTER", 220, "GoTwitter", daily.TwitterBtnOBJ, daily.TwitterDoneOBJ},
  };
  for (const Social& s : socials) {
    auto o = rect(panel, s.name, {kCenter, {s.x, -520}, {400, 110}});
    button(o, std::string(s.caption) + " +3,000", rgb(60, 90, 160), d, s.method);
    s.button = &o.object();
    auto done = rect(panel, std::string(s.name) + "Done", {kCenter, {s.x, -520}, {400, 110}}).active(false);
    deco(done, rgb(40, 60, 90));
    label(done, "Text", {kCenter, {0, 0}, {400, 110}}, std::string(s.caption) + ": THANKS!", 32, rgb(180, 200, 230));
    s.done = &done.object();
  }
  auto close = rect(panel, "DailyClose", {kBottom, {0, 80}, {300, 110}});
  button(close, "CLOSE", kButton, d, "CloseDailyMenu");

  // ---- the prize's pop-up, over the menu
  auto [popup, popupPanel] = screen(popups, "RewardPopup", {760, 720}, "REWARD");
  for (int i = 0; i < daily_rules::kPictures; ++i) {
    auto pic = rect(popupPanel, "RewardImg" + std::to_string(i), {kCenter, {0, 70}, {280, 280}}).active(false);
    const std::string sprite = kPictureSprites[i];
    if (sprite.empty()) {
      deco(pic, kPictureColors[i]);
      label(pic, "Text", {kCenter, {0, 0}, {280, 80}}, kPictureNames[i], 36, rgb(20, 20, 30));
    } else {
      // The prize's drawing in its own colours, its name along the foot of it.
      pic.add<Image>({.sprite = sprite, .color = Color::white(), .raycastTarget = false});
      label(pic, "Text", {kCenter, {0, 0}, {280, 280}}, kPictureNames[i], 36, Color::white(), TextAnchor::LowerCenter);
    }
    daily.RewardImg.emplace_back(&pic.object());
  }
  daily.RewardPopupTxt = &label(popupPanel, "RewardPopupTxt", {kCenter, {0, -140}, {700, 90}}, "", 56, kGold);
  auto ok = rect(popupPanel, "RewardPopupOK", {kBottom, {0, 80}, {300, 110}});
  button(ok, "OK", kButton, d, "CloseRewardPopup");
  daily.RewardPopup = &popup.object();
}

}  // namespace zv::content
