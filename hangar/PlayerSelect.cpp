// The plane hangar's model: creation, the ownership recount, the coin purchase and the
// store's purchase results. The panel's drawing is PlayerSelectPanel.cpp.
#include "hangar/PlayerSelect.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "hangar/PlaneCatalogue.h"
#include "play/Hud.h"
#include "player/HubMessages.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hangar::kPlanes;
using hangar::planeRow;
using hud::show;

namespace {
constexpr Color kCoinLineColor{0, 1, 1, 1};
}  // namespace

// Slot plane - 2 holds the flag, so plane 2 reads slot 0 and plane 26 slot 24. The table has 25
// slots, so kPlanes can't go past 26 without a new field and a new slot.
int PlayerSelect::LockOpen(int plane) const {
  if (plane == 1) return 1;
  if (plane < 2 || plane > kPlanes) return 0;
  return this->*kLockOpen[static_cast<size_t>(plane - 2)];
}

// Changes the field in memory only; the purchase paths write the saved key themselves. Plane 1 has
// no slot, so a write to it is dropped.
void PlayerSelect::SetLockOpen(int plane, int value) {
  if (plane >= 2 && plane <= kPlanes) this->*kLockOpen[static_cast<size_t>(plane - 2)] = value;
}

// The static empty string gives an out-of-range number something that outlives the call, since the
// result is a reference.
const std::string& PlayerSelect::PlayerName(int plane) const {
  static const std::string none;
  if (plane < 1 || plane > kPlanes) return none;
  return this->*kPlaneNameSlots<PlayerSelect>[static_cast<size_t>(plane - 1)];
}

void PlayerSelect::onCreate() {
  // The key setup has to come before PSstarting, which reads the ownership flags and the chosen
  // plane through these preferences.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  // Both lookups come before PSstarting: its bonuses colour lines through TL, and its panel
  // refresh takes the sale and bonus texts from LLang.
  TL = onMainCamera<Title_LevelSelect>();
  LLang = onMainCamera<Localizing_Language>();
  // The key numbers are price groups, not planes: 2 is C, 3 is B, 4 is A and 5 is S, the same
  // mapping inAppPrice uses.
  PlaneTypeCPriceStr = PlayerPrefs::getString(planeTypePriceKey(2));
  PlaneTypeBPriceStr = PlayerPrefs::getString(planeTypePriceKey(3));
  PlaneTypeAPriceStr = PlayerPrefs::getString(planeTypePriceKey(4));
  PlaneTypeSPriceStr = PlayerPrefs::getString(planeTypePriceKey(5));
  if (LLang) {
    FreePlayStrMain = LLang->FreePlayStrMain;
    FreePlayStr = LLang->FreePlayStr;
  }
  PSstarting();
  if (LLang) {
    for (const Ref<Text>& t : {TestFlightNumText, TestFlightNumTextUP, PlayerLockMessageText, PlayerNameUnLockText})
      if (t) t->setFont(LLang->ExtraFont);
    for (size_t i = 0; i < kPlaneNameSlots<PlayerSelect>.size(); ++i)
      this->*kPlaneNameSlots<PlayerSelect>[i] = (*LLang).*kPlaneNameSlots<Localizing_Language>[i];
  }
  // Runs once per creation, because it lowers the objects from where they stand and a second run
  // would lower them again.
  TallScreenLayout();
}

void PlayerSelect::PSstarting() {
  // The sums restart at zero, so a repeated recount doesn't add the same planes twice.
  PlayrBuyNum = 0;
  AddBulletPower = 0;
  AddMissilePower = 0;
  for (int plane = 2; plane <= kPlanes; ++plane) {
    const int owned = EncryptedPlayerPrefs::GetInt(lockOpenKey(plane));
    SetLockOpen(plane, owned);
    if (owned < 1) continue;
    PlayrBuyNum += 1;
    // Ability bonuses start at plane 15; planes 2 to 14 only raise the count.
    if (plane >= 15) AddBonus(plane, planeRow(plane)->grade.color);
  }

  // The selection restore: the plane chosen last is on view. A number no arrow could have
  // written shows the first plane.
  show(LeftButton, false);
  show(LockButton01, false);
  // All models go off first, so that just the restored one is on afterwards.
  for (size_t i = 0; i < playerObj.size(); ++i) ShowModel(static_cast<int>(i), false);
  // The saved number is an index from 0: a saved 3 puts plane 4 on view.
  int i = EncryptedPlayerPrefs::GetInt("PlayerNum");
  if (i < 0 || i >= kPlanes) {
    if (i != 0) Log::info("PlayerSelect: saved plane index " + std::to_string(i) + " is out of range; plane 1 is shown");
    i = 0;
  }
  ShowModel(i, true);
  // Must be set before PlayerSelectCtr, which works out its plane from playerIndex.
  playerIndex = i;
  PlayerSelectCtr();
  if (playerIndex == LastIndex()) show(RightButton, false);
}

int PlayerSelect::LastIndex() const {
  return (playerObj.empty() ? kPlanes : static_cast<int>(playerObj.size())) - 1;
}

// An index without a model is ignored, so callers need no check when the model list is short or
// empty.
void PlayerSelect::ShowModel(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(playerObj.size())) show(playerObj[static_cast<size_t>(index)], on);
}

int PlayerSelect::PerfectClears() {
  // The one live facade holds the count; a copy made by a second title would be gone.
  Ref<AdManager> ad = AdManager::GetInstance();
  // Without a facade the count is 0, so a rule that asks for at least one perfect clear does not
  // hold.
  return ad ? ad->PerfectClearCount : 0;
}

// Reads the live counts at each call, and reaching the limit is enough: with a saleAt of 5, the
// PlanesOwned rule holds from PlayrBuyNum 5 on, plane 1 not counted.
bool PlayerSelect::SaleHolds(int plane) const {
  const hangar::PlaneRow* row = planeRow(plane);
  if (!row) return false;
  switch (row->sale) {
    case hangar::SaleRule::None: return false;
    case hangar::SaleRule::BuffCount: return EncryptedPlayerPrefs::GetInt("buffCount") >= row->saleAt;
    case hangar::SaleRule::PerfectClears: return PerfectClears() >= row->saleAt;
    case hangar::SaleRule::PlanesOwned: return PlayrBuyNum >= row->saleAt;
    case hangar::SaleRule::StarKey: return EncryptedPlayerPrefs::GetInt(row->saleStarKey) >= row->saleAt;
  }
  return false;
}

// Adds on every call, so callers must make sure a plane is added once: the recount zeroes the sums
// first, and both purchase paths refuse an owned plane.
void PlayerSelect::AddBonus(int plane, Color lineColor) {
  const hangar::PlaneRow* row = planeRow(plane);
  if (!row) return;
  if (row->bonus == hangar::BonusSum::Missile) AddMissilePower += row->bonusAmount;
  if (row->bonus == hangar::BonusSum::Bullet) AddBulletPower += row->bonusAmount;
  const int line = hangar::abilityLine(plane);
  // The sum has changed by now; a missing hub or ability line only skips the colouring.
  if (TL && line >= 0 && line < static_cast<int>(TL->AbilityListTxt.size()))
    if (const Ref<Text>& t = TL->AbilityListTxt[static_cast<size_t>(line)]) t->setColor(lineColor);
}

void PlayerSelect::UpgradeRefresh() {
  if (TL && TL->TU) TL->TU->TUstarting();
}

void PlayerSelect::StartButtonOn() {
  if (!TL) return;
  if (TL->startbutton) TL->startbutton->setInteractable(true);
  show(TL->StartBtn, true);
  show(TL->PBuyBtnMain, false);
}

void PlayerSelect::DronSlotsUsable() {
  Ref<PlayerDronSelect> dron = onMainCamera<PlayerDronSelect>();
  if (!dron) return;
  for (const Ref<Button>& b : {dron->DronAddBtnL, dron->DronAddBtnR})
    if (b) b->setInteractable(true);
}

void PlayerSelect::PlayerSell() {
  const int plane = playerIndex + 1;
  const hangar::PlaneRow* row = planeRow(plane);
  // The buttons show only for a locked plane; an owned one is never sold twice.
  if (!row || plane == 1 || LockOpen(plane) != 0) {
    Log::info("PlayerSelect: plane " + std::to_string(plane) + " is not for sale; nothing is bought");
    return;
  }
  // SaleNum comes from the last panel refresh of the plane on view, so the price charged is the
  // price the panel shows.
  const int price = hangar::coinPrice(plane, SaleNum);
  // Stays null when the hub or its upgrade object is missing, hence the check before its use
  // below.
  Title_Upgrade* tu = TL ? TL->TU.get() : nullptr;
  // The plane is owned in the save that takes its price.
  const bool bought = coins::buy(tu, price, [this, plane] {
    // The same bonus the recount would add, put in at once so the sums are right without running
    // PSstarting; only the line colour differs.
    if (plane >= 15) {
      AddBonus(plane, kCoinLineColor);
      UpgradeRefresh();
    }
    SetLockOpen(plane, 1);
    PlayrBuyNum += 1;
    EncryptedPlayerPrefs::SetInt(lockOpenKey(plane), 1);
    // The cheaper enhancement step of plane 26 is in force at once.
    if (plane == 26) UpgradeRefresh();
  });
  if (!bought) {
    // A refused purchase leaves here, before the effect and the panel changes, so the panel still
    // shows the plane as locked.
    if (TL) TL->GoShopMenu_Mini();
    return;
  }
  PlayerGetEffCtrl();

  // PlayerSelectCtr isn't called on this path, so the panel is switched from its locked to its
  // owned look by hand.
  hud::enable(TestFlightNumText, false);
  hud::enable(TestFlightNumTextUP, false);
  show(UpgradeMenu, true);
  show(UpgradeMessage, true);
  show(PlayerLockMessage, false);
  show(LockButton01, false);
  show(UpgradeBtn, true);
  show(PlayerBuyBtn, false);
  if (tu) tu->UpgradeHandleCtrl();
  StartButtonOn();
  DronSlotsUsable();
  show(PGradeBuffOBJ, false);
  show(PGradeSaleOBJ, false);
}

// Takes the plane from the store's result and not from playerIndex, and takes no coins.
void PlayerSelect::BuyPlayer(int plane) {
  const hangar::PlaneRow* row = planeRow(plane);
  if (!row || plane == 1) return;
  // A store result may come again for a plane already owned (a restore, a repeated
  // report): it must not count the plane or add its bonus a second time.
  if (LockOpen(plane) != 0) {
    Log::info("PlayerSelect: plane " + std::to_string(plane) + " is already owned; the purchase grants nothing more");
    return;
  }
  PlayerGetEffCtrl();
  if (plane >= 15) {
    AddBonus(plane, row->grade.color);
    if (plane != 21 && plane != 22) UpgradeRefresh();
  }
  // The flag has to be set before PlayerSelectCtr below, which would otherwise draw the plane as
  // locked again.
  SetLockOpen(plane, 1);
  PlayrBuyNum += 1;
  EncryptedPlayerPrefs::SetInt(lockOpenKey(plane), 1);
  // Paid for outside the game: the plane is kept at once, whatever comes next.
  PlayerPrefs::save();
  PlayerSelectCtr();
  BuyBtnOff();
  DronSlotsUsable();
  if (plane >= 4) {
    show(PGradeBuffOBJ, false);
    show(PGradeSaleOBJ, false);
  }
  if (plane == 26) UpgradeRefresh();
}

void PlayerSelect::BuyBtnOff() {
  // Looks the hub up again instead of relying on the one found at creation; StartButtonOn does
  // nothing if there is none.
  TL = onMainCamera<Title_LevelSelect>();
  StartButtonOn();
}

void PlayerSelect::PlayerGetEffCtrl() {
  // No effect plays until TutorialCheck2 has passed 4.
  if (!TL || TL->TutorialCheck2 <= 4 || !PlayerGetEff) return;
  // The height is taken from the first model, whichever plane is on view, and is 0 without one.
  const float y = !playerObj.empty() && playerObj[0] ? playerObj[0]->transform().position().y : 0.f;
  instantiate(*PlayerGetEff, {transform().position().x, y, 0}, transform().rotation());
}

}  // namespace zv
