// The drone hangar's state and actions: loading, the alarm, the slots, the unlocks, the
// uses of drones 10 to 12 and their ad. The panel's drawing is PlayerDronSelectPanel.cpp.
#include "hangar/PlayerDronSelect.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "hangar/DronCatalogue.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hangar::isDronIndex;
using hangar::isUseDron;
using hangar::kUnlimitedUses;
using hud::show;

namespace {
// "3/5"; nothing for an unlimited drone.
std::string usesText(int uses) { return uses > 99 ? std::string() : std::to_string(uses) + "/5"; }

// A saved drone index, checked before anything is picked by it: out of range is no drone.
std::optional<int> savedIndex(std::string_view key, bool leftSlot) {
  // A key that was never saved answers 0 before the range test, so even the left slot, which
  // accepts only drones of uses, gets 0 here and not nullopt. The caller then keeps the slot's
  // saved on/off flag.
  if (!EncryptedPlayerPrefs::HasKey(key)) return 0;
  const int i = EncryptedPlayerPrefs::GetInt(key);
  // The slots accept different ranges: a saved 4 is fine for the right slot but nullopt for the
  // left, while 10 passes for both.
  if (leftSlot ? isUseDron(i) : isDronIndex(i)) return i;
  return std::nullopt;
}
}  // namespace

// The order is the rule here: entry n - 1 must be drone n's field, since LockOpen and SetLockOpen
// pick by position alone.
const std::array<int PlayerDronSelect::*, 12> PlayerDronSelect::kLockOpen = {
    &PlayerDronSelect::Dron1LockOpen, &PlayerDronSelect::Dron2LockOpen,  &PlayerDronSelect::Dron3LockOpen,
    &PlayerDronSelect::Dron4LockOpen, &PlayerDronSelect::Dron5LockOpen,  &PlayerDronSelect::Dron6LockOpen,
    &PlayerDronSelect::Dron7LockOpen, &PlayerDronSelect::Dron8LockOpen,  &PlayerDronSelect::Dron9LockOpen,
    &PlayerDronSelect::Dron10LockOpen, &PlayerDronSelect::Dron11LockOpen, &PlayerDronSelect::Dron12LockOpen};

// Takes the drone number, not the index, so callers holding an index pass index + 1: index 9 asks
// for LockOpen(10), which reads entry 9, Dron10LockOpen. A number out of range answers 0, the same
// as a locked drone.
int PlayerDronSelect::LockOpen(int dron) const {
  return dron >= 1 && dron <= hangar::kDrons ? this->*kLockOpen[static_cast<size_t>(dron - 1)] : 0;
}

void PlayerDronSelect::SetLockOpen(int dron, int value) {
  if (dron >= 1 && dron <= hangar::kDrons) this->*kLockOpen[static_cast<size_t>(dron - 1)] = value;
}

// The order matters: DronSelectStart1 loads the state and sets DronAlarmNum, which the alarm line
// tests, and DronSelectStart2 draws the slots from what was loaded.
void PlayerDronSelect::onStart() {
  DronSelectStart1();
  if (DronAlarmNum > 0) show(DronAlarmObj, true);
  DronSelectStart2();
  if (LLang) {
    for (const Ref<Text>& t : {UnLockBtnTXT, DronOffBtnTXT, ReadyBtnTXT})
      if (t) t->setFont(LLang->font);
    hud::setText(DronOffBtnTXT, LLang->DronOffSTR);
    hud::setText(ReadyBtnTXT, LLang->DronOnSTR);
    hud::setText(DronPriceTxt, LLang->Dron1PriceStr);
  }
}

// Loads the saved state into the members. The lock values have to be in before the uses texts are
// written and before the alarm check runs, as both read them.
void PlayerDronSelect::DronSelectStart1() {
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  TL = onMainCamera<Title_LevelSelect>();
  LLang = onMainCamera<Localizing_Language>();

  DronOnOff = EncryptedPlayerPrefs::GetInt("dronOn");
  DronOnOff_L = EncryptedPlayerPrefs::GetInt("dronOnL");
  // A slot whose saved drone no hangar could have put there holds no drone.
  if (auto right = savedIndex("DronNum", false)) {
    // Until DronSelect runs, DronIndex holds the right slot's drone, and DronSelectStart2 reads it
    // as such. Drawing the panel first would put the wrong figure in the right slot.
    DronIndex = FollowDronIndex = *right;
  } else {
    Log::info("PlayerDronSelect: saved \"DronNum\" " + std::to_string(EncryptedPlayerPrefs::GetInt("DronNum")) +
              " is no drone; the right slot is empty");
    DronIndex = FollowDronIndex = 0;
    // Only the member is cleared. The saved "dronOn" stays as it was until a slot action writes
    // it.
    DronOnOff = 0;
  }
  if (auto left = savedIndex("DronNumL", true)) {
    DronIndex_L = FollowDronIndex_L = *left;
  } else {
    // A rejected index is worth a log line only if the left slot was on; otherwise the slot was
    // empty anyway.
    if (DronOnOff_L == 1)
      Log::info("PlayerDronSelect: saved \"DronNumL\" " + std::to_string(EncryptedPlayerPrefs::GetInt("DronNumL")) +
                " is no drone of the left slot; the left slot is empty");
    DronIndex_L = FollowDronIndex_L = 0;
    DronOnOff_L = 0;
  }

  // This loop counts drones from 1, the next one counts indexes from 0. WriteUsesText adds the 1
  // itself.
  for (int dron = 1; dron <= hangar::kDrons; ++dron) SetLockOpen(dron, EncryptedPlayerPrefs::GetInt(dronLockKey(dron)));
  for (int i = hangar::kFirstUseDron; i < hangar::kDrons; ++i) WriteUsesText(i);

  DronLastSelect = EncryptedPlayerPrefs::GetInt("dronLastSelect");
  if (!isDronIndex(DronLastSelect)) {
    Log::info("PlayerDronSelect: saved \"dronLastSelect\" " + std::to_string(DronLastSelect) +
              " is no drone; the panel opens on drone 1");
    DronLastSelect = 0;
  }
  // Last on purpose: it needs the lock values, and a drone waiting to be unlocked replaces the
  // DronLastSelect just loaded.
  DronAlarmCheck();
}

// One test for two callers. The alarm passes the saved best score and panel = false;
// RequirementMet passes the hub's score and panel = true, which also makes a row with keyMustExist
// fail while its star key is absent. Drones of uses never qualify.
bool PlayerDronSelect::Qualifies(int index, int bestScore, bool panel) const {
  if (index < 0 || index >= hangar::kFirstUseDron) return false;
  const hangar::DronRow& row = hangar::kDronCatalogue[static_cast<size_t>(index)];
  switch (row.need) {
    case hangar::DronNeed::Uses: return false;
    case hangar::DronNeed::StarKey:
      if (panel && row.keyMustExist && !EncryptedPlayerPrefs::HasKey(row.starKey)) return false;
      return EncryptedPlayerPrefs::GetInt(row.starKey) >= row.at;
    case hangar::DronNeed::BestScore: return bestScore >= row.at;
    case hangar::DronNeed::BuffCount: return EncryptedPlayerPrefs::GetInt("buffCount") >= row.at;
    case hangar::DronNeed::AchieveUpgrade: return EncryptedPlayerPrefs::GetInt("AchieveUpgrade") >= row.at;
    case hangar::DronNeed::SMissionClear: return EncryptedPlayerPrefs::GetInt("smissionClear") >= row.at;
  }
  return false;
}

// Without the title the best score counts as 0.
bool PlayerDronSelect::RequirementMet(int index) const { return Qualifies(index, TL ? TL->BestScore : 0, true); }

// Finds the first drone, in index order, that is still locked but has reached its mark.
// DronAlarmNum becomes 0 or 1, not a count: if drones 2 and 5 both qualify, DronLastSelect becomes
// 1, the panel opens on drone 2 and drone 5 waits for a later check. With none found,
// DronLastSelect is left alone.
void PlayerDronSelect::DronAlarmCheck() {
  DronAlarmNum = 0;
  const int best = EncryptedPlayerPrefs::GetInt("BestScore");
  for (int i = 0; i < hangar::kFirstUseDron; ++i) {
    if (LockOpen(i + 1) != 0 || !Qualifies(i, best, false)) continue;
    DronLastSelect = i;
    DronAlarmNum = 1;
    return;
  }
}

// With no pictures attached the arrows still range over the whole table.
int PlayerDronSelect::DronCount() const {
  return DronObj.empty() ? hangar::kDrons : static_cast<int>(DronObj.size());
}

// The picture and figure lists are filled from outside and may be shorter than the table, so an
// index past their end does nothing.
void PlayerDronSelect::ShowPicture(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(DronObj.size())) show(DronObj[static_cast<size_t>(index)], on);
}

void PlayerDronSelect::ShowFigure(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(DronObj_PlayerFollow.size()))
    show(DronObj_PlayerFollow[static_cast<size_t>(index)], on);
}

// Copies the slot's position once; the figure does not follow the slot afterwards, so this is
// called each time a slot is filled.
void PlayerDronSelect::PlaceFigure(int index, const Ref<Object>& slot) {
  if (index < 0 || index >= static_cast<int>(DronObj_PlayerFollow.size()) || !slot) return;
  if (const Ref<Object>& figure = DronObj_PlayerFollow[static_cast<size_t>(index)])
    figure->transform().setPosition(slot->transform().position());
}

// Indexes, not drone numbers: 9 is drone 10. The nullptr for the rest turns WriteUsesText into a
// no-op for drones 1 to 9.
Text* PlayerDronSelect::UsesText(int index) const {
  switch (index) {
    case 9: return Dron10NumTxt.get();
    case 10: return Dron11NumTxt.get();
    case 11: return Dron12NumTxt.get();
    default: return nullptr;
  }
}

// With 3 uses left, index 10 writes "3/5" into Dron11NumTxt; with 100 it writes an empty text.
void PlayerDronSelect::WriteUsesText(int index) {
  if (Text* t = UsesText(index)) t->setText(usesText(LockOpen(index + 1)));
}

void PlayerDronSelect::Usable(const Ref<Button>& b, bool on) {
  if (b) b->setInteractable(on);
}

// Sets a slot's flag and drone together, in the members and in the save. It leaves FollowDronIndex
// and FollowDronIndex_L to the caller, and for the right slot it leaves DronIndex alone, since
// that is the drone on view. The caller has checked d, and for the left slot that d is a drone of
// uses.
void PlayerDronSelect::FillSlot(bool left, int d) {
  if (left) {
    DronIndex_L = TempDron_L = d;
    DronOnOff_L = 1;
    EncryptedPlayerPrefs::SetInt("dronOnL", 1);
    EncryptedPlayerPrefs::SetInt("DronNumL", d);
  } else {
    TempDron_R = d;
    DronOnOff = 1;
    EncryptedPlayerPrefs::SetInt("dronOn", 1);
    EncryptedPlayerPrefs::SetInt("DronNum", d);
  }
}

void PlayerDronSelect::DronSelectStart2() {
  ShowPicture(DronLastSelect, true);
  if (DronLastSelect >= DronCount() - 1) show(RBtnOBJ, false);

  // Lets one loop serve both slots. The flag and the temp are member pointers because the loop
  // writes them; the index is a copy, only read.
  struct Slot {
    int PlayerDronSelect::*onOff;
    const Ref<Object>& mark;
    const Ref<Button>& button;
    int index;
    const Ref<Object>& pos;
    int PlayerDronSelect::*temp;
    const char* key;
  };
  for (const Slot& s : {Slot{&PlayerDronSelect::DronOnOff, DronAddBtnROBJ, DronAddBtnR, DronIndex, DronAddPosObjR,
                             &PlayerDronSelect::TempDron_R, "dronOn"},
                        Slot{&PlayerDronSelect::DronOnOff_L, DronAddBtnROBJ_L, DronAddBtnL, DronIndex_L, DronAddPosObjL,
                             &PlayerDronSelect::TempDron_L, "dronOnL"}}) {
    Usable(s.button, true);
    if (this->*s.onOff != 1) {
      show(s.mark, true);
      continue;
    }
    show(s.mark, false);
    PlaceFigure(s.index, s.pos);
    ShowFigure(s.index, true);
    // Remembered so that a later replacement or removal hides the right figure, whatever drone is
    // then on view.
    this->*s.temp = s.index;
    // A drone of uses with none left drops out of its slot.
    if (isUseDron(s.index) && LockOpen(s.index + 1) <= 0) {
      this->*s.onOff = 0;
      ShowFigure(s.index, false);
      show(s.mark, true);
      EncryptedPlayerPrefs::SetInt(s.key, 0);
    }
  }
  // For drones 1 to 9 there is no uses count to show, and there are drones to the right.
  if (DronLastSelect < hangar::kFirstUseDron) {
    hud::setText(DronLifeTxt, "");
    show(RBtnOBJ, true);
  }
}

// Spawns the effect relative to the main camera, at a fixed height: a camera at (0, 20, 5) gives
// (0, 2, 16). Without a camera the origin stands in for it.
void PlayerDronSelect::GetEffect() {
  if (!DronGetEffect) return;
  Camera* cam = Camera::main();
  const glm::vec3 c = cam ? cam->transform().position() : glm::vec3(0);
  instantiate(*DronGetEffect, {c.x, 2, c.z + 11}, transform().rotation());
}

// Does not test the requirement itself: DronSelect makes the Unlock button interactable for drones
// 1 to 9 only once it is met.
void PlayerDronSelect::DronUnLock() {
  GetEffect();
  if (DronIndex >= 0 && DronIndex < hangar::kFirstUseDron) {
    SetLockOpen(DronIndex + 1, 1);
    EncryptedPlayerPrefs::SetInt(dronLockKey(DronIndex + 1), 1);
    DronAlarmNum -= 1;
    show(ReadyBtnOBJ, true);
    show(UnLockBtnOBJ, false);
  }
  // Redraws from the new lock value, so the requirement text gives way to the name.
  DronSelect();
}

// Sets the uses and does not add to them: a batch of 5 leaves exactly 5. They go to the drone on
// view when this runs.
void PlayerDronSelect::GrantUses(int uses) {
  GetEffect();
  show(AdButtonOBJ, false);
  show(ReadyBtnOBJ, true);
  show(UnLockBtnOBJ, false);
  if (isUseDron(DronIndex)) {
    SetLockOpen(DronIndex + 1, uses);
    EncryptedPlayerPrefs::SetInt(dronLockKey(DronIndex + 1), uses);
    WriteUsesText(DronIndex);
  }
  DronSelect();
}

void PlayerDronSelect::DronUnLock_AD() { GrantUses(hangar::kUsesPerBatch); }

// Paid for outside the game: the uses are kept at once, whatever comes next.
void PlayerDronSelect::DronUnLock_InApp() {
  GrantUses(kUnlimitedUses);
  PlayerPrefs::save();
}

void PlayerDronSelect::DronUnLock_Coin() {
  // The coin button stands only under a drone of uses with none left.
  if (!isUseDron(DronIndex)) return;
  Title_Upgrade* tu = TL ? TL->TU.get() : nullptr;
  // The shop also when the balance fell short after the panel was drawn: coins never go
  // below zero for a batch.
  if ((TL && TL->GoShopOn) || coins::balance() < hangar::kUsesPrice) {
    // Without the title there is no shop to open, and the press ends with nothing bought.
    if (TL) {
      TL->SoundPlay(0);
      TL->GoShopMenu_Mini();
    }
    return;
  }
  // The uses come in the save that takes their price.
  coins::buy(tu, hangar::kUsesPrice, [this] { DronUnLock_AD(); });
}

// m_bReadyToPush is the latch against a second press: it stays false until the last ad answer
// arrives. m_bResultOut is cleared before the routine starts, or its wait would end on an old
// result.
void PlayerDronSelect::OnBtnVideoAds() {
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  startRoutine(&PlayerDronSelect::ShowRewardAD);
}

// Answers arrive by callback and are handed over through m_nResult and m_bResultOut, which the
// routine polls every half second.
Routine PlayerDronSelect::ShowRewardAD() {
  // The facade's answers reach this hangar only while it lives.
  AdManager::ReceiveIntCallback last(*this, [this](int code) {
    m_nResult = code;
    m_bReadyToPush = true;
    m_bResultOut = true;
  });
  // If the first request answers 1 or 2, a second one is made with `last`, captured by value.
  // m_bResultOut stays false meanwhile, so the wait goes on. Answers 1 then 0 end with m_nResult 0
  // and one batch of uses.
  AdManager::GetInstance()->ShowRewardAD(15, {*this, [this, last](int code) {
                                               m_nResult = code;
                                               if (code == 1 || code == 2) {
                                                 AdManager::GetInstance()->ShowRewardAD(16, last);
                                                 return;
                                               }
                                               m_bReadyToPush = true;
                                               m_bResultOut = true;
                                             }});
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

// Consumes the result: clearing m_bResultOut first means one answer can grant only one batch. The
// sound mode is reset for every result, but only 0 brings uses.
void PlayerDronSelect::UpdateButton() {
  if (!m_bResultOut) return;
  m_bResultOut = false;
  if (TL) TL->SetAdMobSoundMode(false);
  if (m_nResult == 0) DronUnLock_AD();
}

void PlayerDronSelect::DronON() {
  const int d = DronIndex;
  if (!isDronIndex(d)) return;
  if (TL) TL->SoundPlay(0);
  show(ReadyBtnOBJ, false);
  show(DronOffBtnOBJ, true);
  bool left = false;
  // Drones 1 to 9 go right. A drone of uses goes left only when the right slot is taken and the
  // left is free; with both taken it replaces the right one.
  if (!isUseDron(d) || DronOnOff != 1 || DronOnOff_L == 1) {
    // Must come before FillSlot, which overwrites TempDron_R and with it the only hold on the old
    // figure.
    if (DronOnOff == 1) ShowFigure(TempDron_R, false);
    FillSlot(false, d);
  } else {
    left = true;
    FillSlot(true, d);
  }
  PlaceFigure(d, left ? DronAddPosObjL : DronAddPosObjR);
  show(left ? DronAddBtnROBJ_L : DronAddBtnROBJ, false);
  (left ? FollowDronIndex_L : FollowDronIndex) = d;
  ShowFigure(d, true);
  EncryptedPlayerPrefs::SetInt("dronLastSelect", d);
  Log::info(isUseDron(d) ? "드론장착.2" : "드론장착.1");
  Log::info("드론장착.");
}

// Only the flag marks a slot as empty; the drone's index stays in the members and the save.
// Anything reading a slot's index must test its flag too.
void PlayerDronSelect::EmptySlot(bool left, int figure) {
  (left ? DronOnOff_L : DronOnOff) = 0;
  EncryptedPlayerPrefs::SetInt(left ? "dronOnL" : "dronOn", 0);
  show(ReadyBtnOBJ, true);
  show(DronOffBtnOBJ, false);
  ShowFigure(figure, false);
}

void PlayerDronSelect::DronOFF() {
  const int d = DronIndex;
  if (TL) TL->SoundPlay(0);
  if (!isUseDron(d)) {
    EmptySlot(false, d);
    show(DronAddBtnROBJ, true);
    return;
  }
  const bool right = DronOnOff == 1, left = DronOnOff_L == 1;
  if (right && left) {
    // Both slots are full, so the left slot's drone decides: with 9 right and 10 left, viewing 10
    // empties the left slot and viewing 9 the right.
    if (d != DronIndex_L) {
      EmptySlot(false, d);
      show(DronAddBtnROBJ, true);
      show(DronAddBtnROBJ_L, false);
    } else {
      EmptySlot(true, DronIndex_L);
      show(DronAddBtnROBJ, false);
      show(DronAddBtnROBJ_L, true);
    }
    return;
  }
  if (!right && !left) return;
  if (right)
    EmptySlot(false, d);
  else
    EmptySlot(true, DronIndex_L);
  show(DronAddBtnROBJ, true);
  show(DronAddBtnROBJ_L, true);
}

void PlayerDronSelect::DronON_Right() {
  const int d = DronIndex;
  if (!isDronIndex(d)) return;
  // One drone cannot fly in both slots, so equipping it on the right takes it out of the left.
  if (isUseDron(d) && d == TempDron_L) {
    DronOnOff_L = 0;
    EncryptedPlayerPrefs::SetInt("dronOnL", 0);
    show(DronAddBtnROBJ_L, true);
  }
  FillSlot(false, d);
  PlaceFigure(d, DronAddPosObjR);
  ShowFigure(d, true);
  show(DronAddBtnROBJ, false);
  // Set before DronSelect, which compares it with the drone on view to choose between the equip
  // and unequip buttons.
  FollowDronIndex = d;
  EncryptedPlayerPrefs::SetInt("dronLastSelect", d);
  DronSelect();
}

void PlayerDronSelect::DronON_Left() {
  const int d = DronIndex;
  if (!isUseDron(d)) return;
  // The mirror of DronON_Right: the drone leaves the right slot before it enters the left.
  if (d == TempDron_R) {
    DronOnOff = 0;
    EncryptedPlayerPrefs::SetInt("dronOn", 0);
    show(DronAddBtnROBJ, true);
  }
  FillSlot(true, d);
  PlaceFigure(d, DronAddPosObjL);
  ShowFigure(d, true);
  show(DronAddBtnROBJ_L, false);
  FollowDronIndex_L = d;
  EncryptedPlayerPrefs::SetInt("dronLastSelect", d);
  DronSelect();
}

void PlayerDronSelect::DronOFF_Right() {
  DronOnOff = 0;
  EncryptedPlayerPrefs::SetInt("dronOn", 0);
  // Uses TempDron_R, not DronIndex, because the panel may be showing another drone than the one in
  // the slot.
  ShowFigure(TempDron_R, false);
  show(DronAddBtnROBJ, true);
  DronSelect();
}

void PlayerDronSelect::DronOFF_Left() {
  DronOnOff_L = 0;
  EncryptedPlayerPrefs::SetInt("dronOnL", 0);
  ShowFigure(TempDron_L, false);
  show(DronAddBtnROBJ_L, true);
  DronSelect();
}

}  // namespace zv
