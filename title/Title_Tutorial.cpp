// The title's side of the first-run tutorial: after the first game, the coin gift, the
// finger through a first upgrade, the daily screen, and the buff before the next game.
// Each step is saved in "tutorialCheck2" the moment it is reached; the routines here only
// walk the player from one to the next. Also the buff menu's draw and its display.
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "services/Achievements.h"
#include "text/menu/Localizing_Language.h"
#include "title/TitleUi.h"
#include "title/Title_DailyReward.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hud::show;

namespace {
// Length in seconds of each lit and each dark half of a blink, so a full cycle takes about 0.6 s.
constexpr float kBlink = 0.3f;
constexpr int kBuffs = 5;
constexpr int kTutorialBuff = 4;  // the magnet: the one buff the tutorial hands out
constexpr int kStepUpgraded = 5;

void outlineOn(Outline* o, bool on) {
  if (o) o->setEnabled(on);
}
// Null both for a missing button and for a button without an Outline; outlineOn ignores null and
// the blink loops then end at once.
Outline* outlineOf(const Ref<Button>& b) { return b ? b->getComponent<Outline>() : nullptr; }

bool anySelected(const Title_Upgrade& u) { return u.selectGun || u.selectMissile || u.selectSkill || u.selectMagnet; }
// Looks for a slider at exactly 1, the value BuyStep leaves on a gauge that stood at 0. A gauge at
// 0, or already at 2 or more, does not count.
bool anyBought(const Title_Upgrade& u) {
  for (const Ref<Slider>& s : {u.GunSlider, u.MissileSlider, u.SkillSlider, u.MagnetSlider})
    if (s && s->value() == 1) return true;
  return false;
}
}  // namespace

// ---------------------------------------------------------------- the buff help

Routine Title_LevelSelect::TutoStart1() {
  while (!BuffMenuOn) co_await nextFrame();
  show(BuffButton, true);
  // One blink a button, however often the help comes round.
  stopRoutine(&Title_LevelSelect::TutoBuffOuline);
  // TutoStart2 stops this blink once a buff number is there.
  startRoutine(&Title_LevelSelect::TutoBuffOuline);
  show(UpgradeFinger, false);
  startRoutine(&Title_LevelSelect::TutoStart2);
}

// RandomBuffNum turns positive when GoBuff draws or RandomBuffTextOn reloads a saved buff. The
// hint then moves from the buff button to the menu's start button.
Routine Title_LevelSelect::TutoStart2() {
  while (RandomBuffNum <= 0) co_await nextFrame();
  stopRoutine(&Title_LevelSelect::TutoBuffOuline);
  // The routine may have been stopped in its lit half, so the outline has to be put out by hand.
  outlineOn(outlineOf(Tuto_BuffBtn), false);
  show(BuffButton, false);
  stopRoutine(&Title_LevelSelect::TutoStartOuline);
  startRoutine(&Title_LevelSelect::TutoStartOuline);
}

// ---------------------------------------------------------------- the outline blinks

Routine Title_LevelSelect::TutoBuffOuline() {
  // The outline is looked up once, but the button is tested again after the wait, because it can
  // disappear while the routine is suspended.
  Outline* outline = outlineOf(Tuto_BuffBtn);
  while (Tuto_BuffBtn && outline) {
    outlineOn(outline, true);
    co_await seconds(kBlink);
    if (!Tuto_BuffBtn) break;
    outlineOn(outline, false);
    co_await seconds(kBlink);
    co_await nextFrame();
  }
}

Routine Title_LevelSelect::TutoStartOuline() {
  Outline* outline = outlineOf(BuffMenuStarBtn);
  while (BuffMenuStarBtn && outline) {
    outlineOn(outline, true);
    co_await seconds(kBlink);
    if (!BuffMenuStarBtn) break;
    outlineOn(outline, false);
    co_await seconds(kBlink);
    co_await nextFrame();
  }
}

// Blinks the title's start button until the buff menu opens, and leaves the outline off when it
// ends. BuffMenuOn is read once a cycle, so the end can come a blink late.
Routine Title_LevelSelect::TutoStartBtnOuline() {
  Outline* outline = outlineOf(startbutton);
  co_await seconds(0.5f);
  while (startbutton && outline) {
    if (BuffMenuOn) {
      outlineOn(outline, false);
      co_return;
    }
    if (startbutton->interactable()) {
      outlineOn(outline, true);
      co_await seconds(kBlink);
      if (!startbutton) break;
      outlineOn(outline, false);
      co_await seconds(kBlink);
    } else {
      // A disabled button is polled at the blink's pace. Without this wait the loop would spin
      // without ever giving the frame back.
      co_await seconds(kBlink);
    }
  }
}

// ---------------------------------------------------------------- the coin gift and the upgrade help

Routine Title_LevelSelect::BackKeyLockOn() {
  // Raises the flag again every frame, so a clear made elsewhere lasts a frame at most. The
  // routine has no end of its own: UpgradeHelp2 stops it.
  for (;;) {
    BackKeyLock = true;
    co_await nextFrame();
  }
}

void Title_LevelSelect::CompletedTutoPopUp() {
  show(TutoGet10000TextObj, false);
  show(Tuto_UpgradeMunu, true);
  // Started before the player enters the upgrade screen; it idles there until UpgradeOn is set.
  startRoutine(&Title_LevelSelect::UpgradeHelp1);
}

void Title_LevelSelect::GoUpgradeMenu_Tuto() {
  show(Tuto_UpgradeMunu, false);
  SoundPlay(0);
  if (TU && LLang) hud::setText(TU->UPMessage, LLang->PlayerUnLockMessage);
  MainMenuOn = false;
  TitleUIHide();
  StageOpenEffON = false;
  show(UpgradeFinger, false);
  if (TU) show(TU->UpgradeIcon, false);
  show(ModeUI, false);
  show(DialogOBJ, false);
  callLater(&Title_LevelSelect::UpgradeUION, 1.5f);
  if (PS) PS->PlayerSelectCtr();
  LockBackKeyFor(2);
}

Routine Title_LevelSelect::UpgradeHelp1() {
  // Hides the title's finger on every waiting frame, in case something else shows it meanwhile.
  while (!UpgradeOn) {
    show(UpgradeFinger, false);
    co_await nextFrame();
  }
  if (TU) {
    // UpgradeFingerOn waits for any selected row, so a gun row already selected would skip the
    // player's own choice. SelectImgOn then clears the frames, as it finds no selected row.
    TU->selectGun = false;
    TU->SelectImgOn();
  }
  if (PS) {
    if (PS->TestFlightNumTextUP) PS->TestFlightNumTextUP->setEnabled(false);
    show(PS->RightButton, false);
  }
  show(ADSGetCoinBtn, false);
  show(UpBackIMG, false);
  // Stays disabled until a row is chosen, when UpgradeFingerOn enables it again.
  if (TU && TU->CoinButtonBtn) TU->CoinButtonBtn->setInteractable(false);
  co_await seconds(0.5f);
  show(UpTutoFinger, true);
  startRoutine(&Title_LevelSelect::UpgradeFingerOn);
}

Routine Title_LevelSelect::UpgradeFingerOn() {
  while (!TU || !anySelected(*TU)) co_await nextFrame();
  if (TU->CoinButtonBtn) {
    TU->CoinButtonBtn->setInteractable(true);
    if (UpTutoFinger) {
      // The finger goes 1.7 units left of the pay button and 0.1 below it: a button at (5, -3)
      // puts it at (3.3, -3.1).
      const glm::vec3 buy = title_ui::unitsOf(TU->CoinButtonBtn->gameObject());
      title_ui::placeAtUnits(*UpTutoFinger, {buy.x - 1.7f, buy.y - 0.1f, 0});
    }
  }
  startRoutine(&Title_LevelSelect::UpgradeHelp2);
}

Routine Title_LevelSelect::UpgradeHelp2() {
  while (!TU || !anyBought(*TU)) co_await nextFrame();
  // From this value on GoBuff draws at random, and the upgrade refresh no longer hides its icon
  // for the tutorial.
  TutorialCheck2 = kStepUpgraded;
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", TutorialCheck2);
  // The routine must stop before the flag is cleared, or it would set the lock again on the next
  // frame.
  stopRoutine(&Title_LevelSelect::BackKeyLockOn);
  BackKeyLock = false;
  stopRoutine(&Title_LevelSelect::UpgradeFingerOn);
  show(ADSGetCoinBtn, false);
  show(UpBackIMG, true);
  // The finger goes to the back button, on the side the controls leave free.
  if (UpTutoFinger && UpBackIMG) {
    const glm::vec3 back = title_ui::unitsOf(*UpBackIMG);
    // With option 1 the finger sits 0.2 right of the button and is turned half a circle about the
    // y axis, so it points the other way; otherwise it sits 0.2 left, unturned.
    const bool left = ControlOption == 1;
    title_ui::placeAtUnits(*UpTutoFinger, {back.x + (left ? 0.2f : -0.2f), back.y - 0.1f, 0});
    UpTutoFinger->transform().setLocalRotation(left ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))
                                                    : glm::quat(1, 0, 0, 0));
  }
  startRoutine(&Title_LevelSelect::UpgradeHelp3);

  // The upgrade tutorial's achievement: kept for the next sync signed out, marked reported
  // only when the service says it took.
  static constexpr const char* kKey = "achieve002";
  GameService& games = platform().games();
  if (!games.isSignedIn()) {
    EncryptedPlayerPrefs::SetInt(kKey, kAchievementStatePending);
  } else {
    // The callback captures nothing and kKey is static, so a late answer does not depend on this
    // screen still existing.
    games.reportProgress(AchievementId(kKey, false), 100, Callback<bool>::detached([](bool ok) {
      EncryptedPlayerPrefs::SetInt(kKey, ok ? kAchievementStateReported : kAchievementStatePending);
      if (ok) Log::info("업그레이드 튜토리얼 클리어 업적완료!");
    }));
  }
}

Routine Title_LevelSelect::UpgradeHelp3() {
  while (UpgradeOn) co_await nextFrame();
  show(UpgradeFinger, false);
  // Off and then on, so a finger that was already showing is activated afresh.
  show(UpgradeFinger, true);
  show(UpBackIMG, true);
  show(UpTutoFinger, false);
  if (PS) show(PS->RightButton, true);
  show(ADSGetCoinBtn, true);
  show(DailyIconOBJ, true);
  co_await seconds(1);
  // The daily screen opens one second after the upgrade screen closes; the buff help starts two
  // seconds later and waits for the buff menu.
  if (Tdaily) Tdaily->GoDailyMenu();
  co_await seconds(2);
  stopRoutine(&Title_LevelSelect::TutoStart1);
  startRoutine(&Title_LevelSelect::TutoStart1);
  show(UpgradeFinger, false);
}

// ---------------------------------------------------------------- the buff

std::string Title_LevelSelect::BuffName(int buff) const {
  // Buff numbers start at 1, so buff 4 is names[3]. Numbers outside 1 to 5, or missing texts, give
  // an empty name.
  if (!LLang || buff < 1 || buff > kBuffs) return {};
  const std::string* names[kBuffs] = {&LLang->BuffListStr1, &LLang->BuffListStr2, &LLang->BuffListStr3,
                                      &LLang->BuffListStr4, &LLang->BuffListStr5};
  return *names[buff - 1];
}

// Before the upgrade step is reached the result is fixed and "buffCount" stays as it was;
// afterwards the buff is random and each draw is counted.
void Title_LevelSelect::GoBuff() {
  int buff = kTutorialBuff;
  if (TutorialCheck2 >= kStepUpgraded) {
    buff = Random::range(1, kBuffs + 1);
    EncryptedPlayerPrefs::SetInt("buffCount", EncryptedPlayerPrefs::GetInt("buffCount") + 1);
  }
  RandomBuffNum = buff;
  // Saved so that RandomBuffTextOn can bring the same buff back later.
  EncryptedPlayerPrefs::SetInt("randombuff", buff);
  // A second buff restarts the effect and its two seconds.
  cancelCall(&Title_LevelSelect::BuffEffectOff);
  show(BuffEffect, false);
  show(BuffEffect, true);
  callLater(&Title_LevelSelect::BuffEffectOff, 2);
  hud::setText(BuffListText, BuffName(buff));
}

void Title_LevelSelect::BuffEffectOff() { show(BuffEffect, false); }

void Title_LevelSelect::RandomBuffTextOn() {
  if (LLang) hud::setText(BuffButtonTimerText, LLang->BuffButtonTimerStr);
  RandomBuffNum = EncryptedPlayerPrefs::GetInt("randombuff");
  // Any other number (0: no buff) leaves the name as it is.
  if (RandomBuffNum >= 1 && RandomBuffNum <= kBuffs) hud::setText(BuffListText, BuffName(RandomBuffNum));
}

}  // namespace zv
