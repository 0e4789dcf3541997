// The drone hangar's panel: one drone on view with its picture, name or requirement, skill,
// lock, the buttons its state allows, the arrows and the blinking Unlock button.
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "hangar/DronCatalogue.h"
#include "hangar/PlayerDronSelect.h"
#include "play/Hud.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hangar::isUseDron;
using hangar::kFirstUseDron;
using hud::show;

namespace {
using L = Localizing_Language;
// Entry i belongs to drone index i in this table and the skill table; DronSelect picks from both
// by the same index.
const std::array<std::string L::*, 12> kNameSlots = {
    &L::DronNameSTR01, &L::DronNameSTR02, &L::DronNameSTR03, &L::DronNameSTR04, &L::DronNameSTR05, &L::DronNameSTR06,
    &L::DronNameSTR07, &L::DronNameSTR08, &L::DronNameSTR09, &L::DronNameSTR10, &L::DronNameSTR11, &L::DronNameSTR12};
const std::array<std::string L::*, 12> kSkillSlots = {
    &L::DronSkillSTR01, &L::DronSkillSTR02, &L::DronSkillSTR03, &L::DronSkillSTR04,
    &L::DronSkillSTR05, &L::DronSkillSTR06, &L::DronSkillSTR07, &L::DronSkillSTR08,
    &L::DronSkillSTR09, &L::DronSkillSTR10, &L::DronSkillSTR11, &L::DronSkillSTR12};
// Nine entries only: the drones of uses share DronGetSTR10, so an index must be checked against
// kFirstUseDron before it picks here.
const std::array<std::string L::*, 9> kGetSlots = {&L::DronGetSTR01, &L::DronGetSTR02, &L::DronGetSTR03,
                                                   &L::DronGetSTR04, &L::DronGetSTR05, &L::DronGetSTR06,
                                                   &L::DronGetSTR07, &L::DronGetSTR08, &L::DronGetSTR09};
}  // namespace

std::string PlayerDronSelect::RequirementText(int index) const {
  if (index < 0 || index >= kFirstUseDron) return {};
  const hangar::DronRow& row = hangar::kDronCatalogue[static_cast<size_t>(index)];
  std::string text = LLang ? (*LLang).*kGetSlots[static_cast<size_t>(index)] : std::string();
  // A row without progress shows the bare requirement.
  if (row.progress.empty()) return text;
  std::string value;
  switch (row.need) {
    case hangar::DronNeed::BestScore: value = formatNumber(std::int64_t{TL ? TL->BestScore : 0}); break;
    case hangar::DronNeed::BuffCount: value = std::to_string(EncryptedPlayerPrefs::GetInt("buffCount")); break;
    // The goals screen keeps its upgrade count equal to the saved one.
    case hangar::DronNeed::AchieveUpgrade:
      value = std::to_string(EncryptedPlayerPrefs::GetInt("AchieveUpgrade"));
      break;
    case hangar::DronNeed::SMissionClear: value = std::to_string(EncryptedPlayerPrefs::GetInt("smissionClear")); break;
    default: break;
  }
  // Only the opening bracket is added here, so row.progress has to bring the closing one: a count
  // of 3 gives the text, "(3", then the row's progress.
  return text + "(" + value + std::string(row.progress);
}

// Redraws the panel from DronLastSelect and copies it to DronIndex, which the unlock and equip
// actions work on. Call it after any change to a lock value, a slot or the drone on view, and
// never before DronSelectStart2, which still needs the right slot's drone in DronIndex.
void PlayerDronSelect::DronSelect() {
  if (!hangar::isDronIndex(DronLastSelect)) {
    Log::info("PlayerDronSelect: drone index " + std::to_string(DronLastSelect) + " is no drone; drone 1 is shown");
    DronLastSelect = 0;
  }
  const int d = DronLastSelect;
  const bool uses = isUseDron(d);
  if (uses) {
    Usable(DronAddBtnR, true);
    Usable(DronAddBtnL, true);
  } else {
    // Drones 1 to 9 cannot enter the left slot, so its button works only while the slot is filled.
    Usable(DronAddBtnL, DronOnOff_L == 1);
  }
  DronIndex = d;
  const size_t i = static_cast<size_t>(d);
  auto slot = [&](const std::array<std::string L::*, 12>& slots) { return LLang ? (*LLang).*slots[i] : std::string(); };
  auto equipButtons = [&](bool equipped) {
    show(DronOffBtnOBJ, equipped);
    show(ReadyBtnOBJ, !equipped);
  };
  // The flag has to be tested as well: an emptied slot keeps its index, and the initial 0 would
  // make drone 1 look equipped.
  const bool inRight = DronOnOff == 1 && FollowDronIndex == d;
  const bool inLeft = DronOnOff_L == 1 && FollowDronIndex_L == d;

  if (!uses) {
    if (LockOpen(d + 1) >= 1) {
      Usable(DronAddBtnR, true);
      hud::setText(DronGetText, slot(kNameSlots));
      show(LockImageOBJ, false);
      show(UnLockBtnOBJ, false);
      equipButtons(inRight);
    } else {
      hud::setText(DronGetText, RequirementText(d));
      show(LockImageOBJ, true);
      show(UnLockBtnOBJ, true);
      show(ReadyBtnOBJ, false);
      show(DronOffBtnOBJ, false);
      // This decides whether Unlock can be pressed, which DronUnLock relies on and the blinking
      // outline follows.
      const bool met = RequirementMet(d);
      Usable(UnLockBTN, met);
      if (LLang) hud::setText(UnLockBtnTXT, met ? LLang->DronUnlockSTR : LLang->DronLockSTR);
      // A locked drone must not be put into an empty right slot. With the slot filled the button
      // is left as it was.
      if (DronOnOff != 1) Usable(DronAddBtnR, false);
    }
    show(AdButtonOBJ, false);
    // Clears the count left by drone 10 when the player steps back to drone 9; the lower drones
    // are reached past it.
    if (d == kFirstUseDron - 1) hud::setText(DronLifeTxt, "");
    hud::setText(DronSkillText, slot(kSkillSlots));
    show(LBtnOBJ, d != 0);
    return;
  }

  const int left = LockOpen(d + 1);
  if (left < 1) {
    hud::setText(DronLifeTxt, "");
    show(AdButtonOBJ, true);
    // DronUnLock_Coin reads this to open the shop instead of buying. A title without its upgrade
    // part counts as short of coins.
    if (TL) TL->GoShopOn = !TL->TU || TL->TU->Coins < hangar::kUsesPrice;
    hud::setText(DronGetText, LLang ? LLang->DronGetSTR10 : std::string());
    show(LockImageOBJ, true);
    show(UnLockBtnOBJ, true);
    // It takes presses, though for these drones it only plays the effect and redraws: the
    // coin and ad buttons beside it bring the uses.
    Usable(UnLockBTN, true);
    if (LLang) hud::setText(UnLockBtnTXT, LLang->DronUnlockSTR);
    show(ReadyBtnOBJ, false);
    show(DronOffBtnOBJ, false);
    if (DronOnOff != 1) Usable(DronAddBtnR, false);
    if (DronOnOff_L != 1) Usable(DronAddBtnL, false);
  } else {
    // 3 uses give "< 3/5 >"; 100, the purchased amount, gives no count.
    hud::setText(DronLifeTxt, left > 99 ? std::string() : "< " + std::to_string(left) + "/5 >");
    show(AdButtonOBJ, false);
    hud::setText(DronGetText, slot(kNameSlots));
    show(LockImageOBJ, false);
    show(UnLockBtnOBJ, false);
    // A drone of uses may sit in either slot, while drones 1 to 9 are tested against the right one
    // alone.
    equipButtons(inRight || inLeft);
  }
  hud::setText(DronSkillText, slot(kSkillSlots));
  show(LBtnOBJ, true);
}

// DronIndex and DronLastSelect step together, so the panel must have been drawn once to make them
// equal. The old picture is hidden before the step, while DronIndex still names it.
void PlayerDronSelect::LeftArrow() {
  if (DronLastSelect <= 0) return;
  if (TL) TL->SoundPlay(0);
  ShowPicture(DronIndex, false);
  DronIndex -= 1;
  DronLastSelect -= 1;
  ShowPicture(DronIndex, true);
  show(RBtnOBJ, true);
  DronSelect();
}

void PlayerDronSelect::RightArrow() {
  if (DronLastSelect >= DronCount() - 1) return;
  if (TL) TL->SoundPlay(0);
  ShowPicture(DronIndex, false);
  DronIndex += 1;
  DronLastSelect += 1;
  // DronSelect never touches the right arrow, so the arrows handle it: with 12 pictures it
  // disappears on the step from index 10 to 11, and LeftArrow brings it back.
  if (DronIndex == DronCount() - 1) show(RBtnOBJ, false);
  ShowPicture(DronIndex, true);
  DronSelect();
}

void PlayerDronSelect::UnlockBtnOulineOn() { startRoutine(&PlayerDronSelect::UnlockBtnOuline); }

void PlayerDronSelect::UnlockBtnOulineOff() {
  stopRoutine(&PlayerDronSelect::UnlockBtnOuline);
  // Stopped in a lit spell, the outline would stay lit on the next opening.
  if (Outline* outline = UnLockBTN ? UnLockBTN->gameObject().getComponent<Outline>() : nullptr)
    outline->setEnabled(false);
}

// Blinks 0.3 seconds lit and 0.3 dark, and never ends by itself: UnlockBtnOulineOff has to stop
// it. The condition is tested again each round, so blinking follows the drone on view.
Routine PlayerDronSelect::UnlockBtnOuline() {
  Ref<Outline> outline = UnLockBTN ? UnLockBTN->gameObject().getComponent<Outline>() : nullptr;
  for (;;) {
    // The index test is needed because the button is interactable for drones of uses too, where no
    // mark has been reached.
    if (UnLockBTN && UnLockBTN->interactable() && DronIndex >= 0 && DronIndex < kFirstUseDron) {
      if (outline) outline->setEnabled(true);
      co_await seconds(0.3f);
      if (outline) outline->setEnabled(false);
      co_await seconds(0.3f);
    } else {
      // The idle branch must wait as well, or the loop would spin without ever giving control
      // back.
      co_await seconds(0.3f);
    }
  }
}

}  // namespace zv
