// The endless mode on the title: the switch between the stage selection and the endless
// mode, the pulsing background, the two variants, the warp panel and its buttons, and the
// ranking button that follows the network.
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "play/SceneFlow.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_InfinityWarp.h"
#include "title/Title_LevelSelect.h"
#include "title/TitleUi.h"

namespace zv {

using hud::show;

namespace {
// dx is in title_ui units and unitScale converts it for the object. The move is relative, so
// GoInfinityMode must follow each shift of -InfiniUiPos.x with one of +InfiniUiPos.x to bring the
// object back.
void slide(const Ref<Object>& o, float dx, float delay) {
  if (!o) return;
  title_ui::settle(*o);
  Tween::moveBy(*o, {{"x", dx * title_ui::unitScale(*o)},
                     {"time", 1.5f},
                     {"easeType", "easeInOutBack"},
                     {"delay", delay},
                     {"ignoretimescale", true}});
}
void enableImage(const Ref<Image>& i, bool on) {
  if (i) i->setEnabled(on);
}
}  // namespace

// DifficultyColor gives the same two colours for 0 and 1, and the hub's start-up paints the
// variant's name with those, so both functions must change together.
Color Title_LevelSelect::InfiVariantColor(int hardMode) {
  return hardMode != 0 ? Color{1, 0.78431374f, 0, 1} : Color{0, 1, 0.91764706f, 1};
}

bool Title_LevelSelect::WarpsFree() const { return PS && PS->Player21LockOpen > 0; }

// The whole chain of || is the condition: one true test lets the chosen wave through, otherwise
// the run starts at wave 0. With wave 20 chosen, no free warps and no unlock, a paid wave of 20
// gives 20 and a paid wave of 10 gives 0.
int Title_LevelSelect::StartWaveToFly() const {
  const int wave = ActiveStartWave();
  return wave == 0 || WarpsFree() || UnlockWarp || wave == ActivePaidWave() ? wave : 0;
}

// ---------------------------------------------------------------- the mode switch

void Title_LevelSelect::GoInfinityMode() {
  show(DailyIconOBJ, false);
  SoundPlay(0);
  // The back key and the mode button stay locked until ModeBtnOn runs 1.5 seconds later; a second
  // press in between would start new relative moves from a halfway position.
  BackKeyLock = true;
  InfinityON = !InfinityON;
  if (ModeBtn) ModeBtn->setEnabled(false);
  if (InfinityON) {
    // The label names the mode the next press leads to, not the one just entered.
    if (LLang) hud::setText(LLang->InfiIcontext, LLang->StageModeIconStr);
    EncryptedPlayerPrefs::SetInt("infinityON", 1);
    startRoutine(&Title_LevelSelect::cameraColor);
    callLater(&Title_LevelSelect::ModeUIOn, 1.5f);
    slide(StageButton, -InfiniUiPos.x, 0);
    slide(StageModel, -InfiniUiPos.x, 0.2f);
    callLater(&Title_LevelSelect::ModeBtnOn, 1.5f);
    PlayerLockButton();
    StageNameRestart();
    if (startbutton) startbutton->setInteractable(true);
  } else {
    if (LLang) hud::setText(LLang->InfiIcontext, LLang->InfiModeIconStr);
    EncryptedPlayerPrefs::SetInt("infinityON", 0);
    stopRoutine(&Title_LevelSelect::cameraColor);
    // The pulse stops at whatever colour it had reached, so the stage's own colour is painted
    // after the stop.
    LevelBackColor();
    slide(StageButton, InfiniUiPos.x, 0);
    slide(StageModel, InfiniUiPos.x, 0.2f);
    callLater(&Title_LevelSelect::ModeBtnOn, 1.5f);
    StageButtonCtrl();
    PlayerLockButton();
    StageNameRestart();
  }
  show(StageOpenEff, false);
}

void Title_LevelSelect::ModeBtnOn() {
  if (ModeBtn) ModeBtn->setEnabled(true);
  BackKeyLock = false;
  if (DailyDaysTaken() < 30) show(DailyIconOBJ, true);
}

void Title_LevelSelect::ModeUIOn() { show(ModeUI, true); }

void Title_LevelSelect::StageOpenEffOn() { StageOpenEffON = true; }

// The background swings between (20, 40, 50) and (35, 70, 80), in bytes, until stopped.
Routine Title_LevelSelect::cameraColor() {
  for (;;) {
    int r = 20, g = 40, b = 50;
    auto paint = [&] {
      if (Camera* cam = Camera::main()) cam->setBackgroundColor(rgb(r, g, b));
    };
    paint();
    // Each pass adds 1 to red and 2 to green and blue, so 15 passes lead from (20, 40, 50) to (35,
    // 70, 80). With two waits of 0.1 seconds a pass, the swing up and down takes a little over 6
    // seconds.
    for (int i = 0; i < 15; ++i) {
      ++r, ++g, ++b;
      paint();
      co_await seconds(0.1f);
      ++g, ++b;
      paint();
      co_await seconds(0.1f);
      co_await nextFrame();
    }
    for (int i = 0; i < 15; ++i) {
      --r, --g, --b;
      paint();
      co_await seconds(0.1f);
      --g, --b;
      paint();
      co_await seconds(0.1f);
      co_await nextFrame();
    }
    r = 20, g = 40, b = 50;
    paint();
    co_await nextFrame();
  }
}

Routine Title_LevelSelect::InternetOnOff() {
  for (;;) {
    if (InfinityON) {
      if (RankingBtn) RankingBtn->setInteractable(Device::internetReachability() != NetworkReach::None);
      co_await seconds(2.0f);
      co_await nextFrame();
    } else {
      // Without this wait the loop would spin inside one frame while the stages are on view.
      // Looking again each frame also sets the ranking button promptly once the endless mode is
      // entered.
      co_await nextFrame();
    }
  }
}

// ---------------------------------------------------------------- the warp panel

void Title_LevelSelect::GoInfinityWarp() {
  if (BackKeyLock) return;
  SoundPlay(0);
  if (TU && LLang) hud::setText(TU->UPMessage, LLang->PlayerUnLockMessage);
  MainMenuOn = false;
  TitleUIHide();
  if (TU) show(TU->UpgradeIcon, false);
  BackKeyLock = true;
  // The delays decide the order, not the lines: the panel comes up at 1.2 seconds, before
  // GoUpgradCtr at 2.
  callLater(&Title_LevelSelect::GoUpgradCtr, 2);
  callLater(&Title_LevelSelect::InfiWarpUION, 1.2f);
}

void Title_LevelSelect::InfiWarpUION() {
  InfinityWarpON = true;
  show(GoUpgradBtn, false);
  show(AllPlayerOBJ, false);
  show(InfiWarpMenuOBJ, true);
  InfiVariantDisplay();
}

// Takes back what GoInfinityWarp and InfiWarpUION changed, so a widget hidden in either of them
// needs its counterpart here.
void Title_LevelSelect::CloseInfiWarp() {
  if (BackKeyLock) return;
  SoundPlay(0);
  InfinityWarpON = false;
  MainMenuOn = true;
  show(Upgrade, false);
  show(InfiWarpMenuOBJ, false);
  show(GoUpgradBtn, true);
  show(AllPlayerOBJ, true);
  TitleUION();
  LockBackKeyFor(1);
  if (DailyDaysTaken() < 30) show(DailyIconOBJ, true);
  BannerRequest();
}

// ---------------------------------------------------------------- the variants

void Title_LevelSelect::InfiVariantDisplay() {
  const Color c = InfiVariantColor(HardModeNum);
  const bool hard = HardModeNum != 0;
  hud::setText(InfiDiffTXT, hard ? DiffcultNormalName : DiffcultEasyName);
  if (InfiDiffTXT) InfiDiffTXT->setColor(c);
  // One of the two images is lit at a time: the right one for easy, the left one for hard.
  enableImage(InfiDiffBtnIMGR, !hard);
  enableImage(InfiDiffBtnIMGL, hard);
  if (InfiDiffBtnIMGR) InfiDiffBtnIMGR->setColor(c);
  if (InfiDiffBtnIMGL) InfiDiffBtnIMGL->setColor(c);
  hud::enable(InfiScoreTXT, hard);
}

void Title_LevelSelect::DiffSelect(int hardMode) {
  SoundPlay(0);
  // The list's place belongs to the variant on view, so it is kept in that variant's own
  // slot; pressing the variant on view again leaves the other's slot and the list alone.
  if (infiScrollRect) (HardModeNum != 0 ? InfiHardScrollPos : InfiScrollPos) = infiScrollRect->verticalNormalizedPosition();
  HardModeNum = hardMode;
  EncryptedPlayerPrefs::SetInt("hardmode", HardModeNum);
  InfiVariantDisplay();
  if (infiScrollRect) infiScrollRect->setVerticalNormalizedPosition(HardModeNum != 0 ? InfiHardScrollPos : InfiScrollPos);
  // WarpBtnCtrl can open a button but not close it, so each one is closed first. With a best wave
  // of 30 on easy and 10 on hard, button 20 would otherwise stay open after the change to hard.
  for (const Ref<Object>& o : TempAllWarpBtnOBJ) {
    if (!o) continue;
    auto* w = o->getComponent<Title_InfinityWarp>();
    if (!w) continue;
    if (w->WarpBTN) w->WarpBTN->setInteractable(false);
    w->WarpBtnCtrl();
  }
}

void Title_LevelSelect::DiffSelectEasymode() { DiffSelect(0); }
void Title_LevelSelect::DiffSelectHardmode() { DiffSelect(1); }

// ---------------------------------------------------------------- a warp button

void Title_InfinityWarp::onStart() {
  if (!TL)
    if (Camera* cam = Camera::main()) TL = cam->gameObject().getComponent<Title_LevelSelect>();
  if (!TL) return;
  // A negative number cast to size_t would become a huge index, so it is turned away before the
  // list is touched.
  if (WarpNum < 0) {
    Log::error("Title_InfinityWarp: a warp button has no start wave; it is left out");
    return;
  }
  auto& list = TL->TempAllWarpBtnOBJ;
  // The list is indexed by wave, not by order of arrival: button 20 makes it 21 long and leaves
  // empty places between, which DiffSelect skips.
  if (static_cast<size_t>(WarpNum) >= list.size()) list.resize(static_cast<size_t>(WarpNum) + 1);
  list[static_cast<size_t>(WarpNum)] = &gameObject();
}

// WarpBtnCtrl looks the hub up itself, so this works even if onStart has not run yet.
void Title_InfinityWarp::onEnable() { WarpBtnCtrl(); }

// Shows one of the two buttons and hides the other; wave 0 is not offered for unlocking. TL must
// be set, which both callers check.
void Title_InfinityWarp::StartOrOffer() {
  Title_LevelSelect& tl = *TL;
  const bool offer = !tl.WarpsFree() && !tl.UnlockWarp && WarpNum != 0;
  show(tl.InfiStartBtnOBJ, !offer);
  show(tl.InfiAdsStartBtnOBJ, offer);
}

void Title_InfinityWarp::WarpBtnCtrl() {
  if (!TL)
    if (Camera* cam = Camera::main()) TL = cam->gameObject().getComponent<Title_LevelSelect>();
  if (SelectWarpIMG) SelectWarpIMG->setEnabled(false);
  if (!TL) return;
  Title_LevelSelect& tl = *TL;
  BestWaveClear = tl.ActiveBestWave();
  StartWavesNum = tl.ActiveStartWave();
  if (WarpBTN && (WarpNum == 0 || BestWaveClear >= WarpNum)) WarpBTN->setInteractable(true);
  // Past this point only the button of the chosen wave goes on, because the mark, the price and
  // the shop flag are single fields of the hub shared by the whole list.
  if (WarpNum != StartWavesNum) return;
  if (SelectWarpIMG) {
    SelectWarpIMG->setEnabled(true);
    SelectWarpIMG->setColor(Title_LevelSelect::InfiVariantColor(tl.HardModeNum));
  }
  tl.TempCurrentBtnIMG = SelectWarpIMG;
  const int price = SceneMoveTitle::StartWavePrice(WarpNum);
  hud::setText(tl.InfiStartCoinTXT, formatNumber(std::int64_t{price}));
  // Coins equal to the price are enough; without a TU the player counts as unable to pay.
  tl.InfiGoShopOn = !tl.TU || tl.TU->Coins < price;
  StartOrOffer();
}

void Title_InfinityWarp::SelctWave() {
  if (!TL) return;
  Title_LevelSelect& tl = *TL;
  tl.SoundPlay(0);
  // The old mark goes out before the new one lights, so pressing the button already chosen leaves
  // its mark on.
  if (tl.TempCurrentBtnIMG) tl.TempCurrentBtnIMG->setEnabled(false);
  if (SelectWarpIMG) SelectWarpIMG->setEnabled(true);
  tl.TempCurrentBtnIMG = SelectWarpIMG;
  (tl.HardModeNum != 0 ? tl.StartHardWavesNum : tl.StartWavesNum) = WarpNum;
  if (SelectWarpIMG) SelectWarpIMG->setColor(Title_LevelSelect::InfiVariantColor(tl.HardModeNum));
  const int price = SceneMoveTitle::StartWavePrice(WarpNum);
  hud::setText(tl.InfiStartCoinTXT, formatNumber(std::int64_t{price}));
  tl.InfiGoShopOn = !tl.TU || tl.TU->Coins < price;
  if (tl.WarpsFree()) {
    show(tl.InfiStartBtnOBJ, true);
    show(tl.InfiAdsStartBtnOBJ, false);
    return;
  }
  StartOrOffer();
  // StartOrOffer does not look at the paid wave, so its choice is overruled here: a wave already
  // paid for shows the start button.
  if (WarpNum == tl.ActivePaidWave()) {
    show(tl.InfiStartBtnOBJ, true);
    show(tl.InfiAdsStartBtnOBJ, false);
  }
}

}  // namespace zv
