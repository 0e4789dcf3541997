// The plane hangar's panel: what it shows for the plane on view, the grade, the arrows,
// the follow icon and the store icon. The panel's places are in the title's world units;
// on the title canvas a unit is kUnit canvas pixels (the camera's 9.6 half-height over
// the canvas's 960).
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/tween/Chain.h"
#include "engine/ui/Canvas.h"
#include "hangar/PlaneCatalogue.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "player/PlaneHelpers.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hangar::planeRow;
using hud::show;

namespace {
constexpr float kUnit = 100;

// Amber while the half-price condition is still open, grey once it is met.
constexpr Color kSaleTextColor{1, 200 / 255.f, 0, 1};
constexpr Color kSaleMetColor{0.5f, 0.5f, 0.5f, 1};

// The note objects of a locked plane without test flights: the bonus line it shows (none
// for planes 2 to 14) and whether its half-price condition shows.
struct NoteRow {
  // Null means the plane has no bonus line, and the caller then leaves the bonus object hidden.
  std::string Localizing_Language::*bonusText;
  bool saleShown;
};

// The limits are tested in rising order, so each test only has to give its group's upper end:
// plane 16 fails the first two and gets the text shared by 15 to 17, with the sale condition
// shown.
NoteRow noteOf(int plane) {
  using L = Localizing_Language;
  if (plane <= 3) return {nullptr, false};
  if (plane <= 14) return {nullptr, true};
  if (plane <= 17) return {&L::P15rGradeStr, true};
  if (plane <= 20) return {&L::P18rGradeStr, false};
  switch (plane) {
    case 21: return {&L::P21rGradeStr, false};
    case 22: return {&L::P22rGradeStr, false};
    case 23: return {&L::P23rGradeStr, false};
    case 24: return {&L::P24BrGradeStr, true};
    case 25: return {&L::P25rGradeStr, true};
    default: return {&L::P26rGradeStr, true};
  }
}

// The in-app price text of a price group 2 to 5.
const std::string& inAppPrice(const PlayerSelect& ps, int group) {
  static const std::string none;
  switch (group) {
    case 2: return ps.PlaneTypeCPriceStr;
    case 3: return ps.PlaneTypeBPriceStr;
    case 4: return ps.PlaneTypeAPriceStr;
    case 5: return ps.PlaneTypeSPriceStr;
    default: return none;
  }
}

// A widget of the canvas counts in canvas pixels, an object of the world in world units.
float unitOf(const Object& o) { return o.getComponent<RectTransform>() ? kUnit : 1.f; }

// Takes world units for either kind of object: {3.2, 5.3, 0} becomes {320, 530, 0} for a canvas
// widget and stays as it is for a world object.
void placeLocal(const Ref<Object>& o, glm::vec3 units) {
  if (o) o->transform().setLocalPosition(units * unitOf(*o));
}

// Moves from the present place, so calls add up; it also sets the local z to 0.
void lower(const Ref<Object>& o, float units) {
  if (!o) return;
  glm::vec3 p = o->transform().localPosition();
  o->transform().setLocalPosition({p.x, p.y - units * unitOf(*o), 0});
}
}  // namespace

// Counted rules show progress beside the limit, so 3 of 10 reads "(3/10)"; the count isn't capped
// and can pass the limit. The star rule names its stage instead. Empty without menu texts or a
// sale rule.
std::string PlayerSelect::SaleText(int plane) const {
  const hangar::PlaneRow* row = planeRow(plane);
  if (!row || !LLang) return {};
  const Localizing_Language& L = *LLang;
  const std::string at = std::to_string(row->saleAt);
  switch (row->sale) {
    case hangar::SaleRule::None: return {};
    case hangar::SaleRule::BuffCount:
      return L.SaleStr4 + "(" + std::to_string(EncryptedPlayerPrefs::GetInt("buffCount")) + " / " + at + ")";
    case hangar::SaleRule::PerfectClears: return L.SaleStr2 + " (" + std::to_string(PerfectClears()) + "/" + at + ")";
    case hangar::SaleRule::PlanesOwned: return L.SaleStr3 + " (" + std::to_string(PlayrBuyNum) + "/" + at + ")";
    case hangar::SaleRule::StarKey: return L.SaleStr1A + std::string(row->saleStage) + L.SaleStr1B;
  }
  return {};
}

// Draws one of three states: plane 1, an owned plane, or a locked one, which splits again by test
// flights left. The states return early, so whatever must hold for all of them is reset at the
// top.
void PlayerSelect::PlayerSelectCtr() {
  const int plane = playerIndex + 1;
  PlayerGrade();
  show(PGradeBuffOBJ, false);
  show(PGradeSaleOBJ, false);
  show(SaleIcon, false);
  if (PGradeSaleTxt) PGradeSaleTxt->setColor(kSaleTextColor);
  // Reset before the early returns, or the half price of the plane viewed before would carry over
  // to this one.
  SaleNum = 1;

  if (plane == 1) {
    show(UpgradeMenu, true);
    show(LockButton, false);
    show(LockButton01, false);
    show(LeftButton, false);
    show(UpgradeBtn, true);
    show(PlayerBuyBtn, false);
    hud::enable(TestFlightNumText, false);
    hud::enable(TestFlightNumTextUP, false);
    show(UpgradeMessage, true);
    show(PlayerLockMessage, false);
    StoreIconAniStop();
    hud::setText(PlayerNameUnLockText, PlayerNameP1);
    return;
  }
  // Plane 1 has already returned, so this only stops a negative index.
  if (playerIndex < 0) return;
  show(LeftButton, true);
  show(UpgradeBtn, true);
  show(PlayerBuyBtn, false);
  const hangar::PlaneRow* row = planeRow(plane);
  if (!row) return;
  hud::setText(PlayerNameUnLockText, PlayerName(plane));

  if (LockOpen(plane) != 0) {
    show(LockButton, false);
    show(UpgradeBtn, true);
    show(PlayerBuyBtn, false);
    show(UpgradeMenu, true);
    show(UpgradeMessage, true);
    show(PlayerLockMessage, false);
    hud::enable(TestFlightNumText, false);
    hud::enable(TestFlightNumTextUP, false);
    StoreIconAniStop();
    return;
  }

  // A locked plane: the purchase group.
  show(LockButton, true);
  show(UpgradeBtn, false);
  show(PlayerBuyBtn, true);
  show(PlayerBuyCoin, true);
  // An absolute place, so repeated refreshes don't move it further: with ChangedUiPosX at 0.5 it
  // sits at 1.5 units.
  placeLocal(PlayerBuyCoin, {0, 2 - (TL ? TL->ChangedUiPosX : 0.f), 0});
  show(PlayerBuyIAP, row->inAppShown);
  show(UpgradeMenu, false);
  // Planes 2 and 3 leave before the half-price part below, so their table price is written here.
  if (plane <= 3) {
    const std::string price = formatNumber(std::int64_t{row->coinPrice});
    hud::setText(BuyCoinText_main, price);
    hud::setText(BuyCoinText, price);
  }
  if (plane >= 18) StoreIconAniStop();
  hud::setText(BuyInAppText, inAppPrice(*this, row->priceGroup));
  hud::setText(BuyInAppText_main, inAppPrice(*this, row->priceGroup));

  const int flights = EncryptedPlayerPrefs::GetInt(testFlightKey(plane));
  hud::enable(TestFlightNumText, true);
  hud::enable(TestFlightNumTextUP, true);
  // With a flight left the plane is treated as usable though not owned: the lock and the buy
  // button go, the upgrade menu comes, and LockOpen stays 0.
  if (flights >= 1) {
    FirstADS = false;
    show(LockButton, false);
    show(PlayerBuyBtn, false);
    show(UpgradeBtn, true);
    show(UpgradeMenu, true);
    const std::string left = FreePlayStr + " : " + formatNumber(std::int64_t{flights});
    hud::setText(TestFlightNumText, left);
    hud::setText(TestFlightNumTextUP, left);
    show(UpgradeMessage, true);
    show(PlayerLockMessage, false);
    // Planes up to 17 keep SaleNum at 1 here, with the buy button hidden; from 18 on, the sale
    // condition and price are still worked out.
    if (plane <= 17) return;
  } else {
    FirstADS = true;
    hud::setText(TestFlightNumText, FreePlayStrMain);
    hud::setText(TestFlightNumTextUP, FreePlayStr + " : 0");
    show(UpgradeMessage, false);
    show(PlayerLockMessage, true);
    hud::setText(PlayerLockMessageText, PlayerName(plane));
    if (plane <= 3) return;
    // Copies the world position, so the two objects needn't share a parent. It has to follow the
    // placing of PlayerBuyCoin above.
    if (PGradeTextOBJ && PlayerBuyCoin) PGradeTextOBJ->transform().setPosition(PlayerBuyCoin->transform().position());
    const NoteRow note = noteOf(plane);
    if (note.bonusText) {
      show(PGradeBuffOBJ, true);
      if (LLang) hud::setText(PGradeBuffTxt, (*LLang).*note.bonusText);
    }
    if (note.saleShown) show(PGradeSaleOBJ, true);
  }

  // The half-price condition, planes 4 to 26.
  hud::setText(PGradeSaleTxt, SaleText(plane));
  if (SaleHolds(plane)) {
    // Both the price text below and PlayerSell divide by this, so what is shown and what is
    // charged agree.
    SaleNum = 2;
    show(SaleIcon, true);
    if (PGradeSaleTxt) PGradeSaleTxt->setColor(kSaleMetColor);
  }
  // Formatted only after SaleNum is settled; without a sale the divisor is still 1.
  const std::string price = formatNumber(std::int64_t{hangar::coinPrice(plane, SaleNum)});
  hud::setText(BuyCoinText_main, price);
  hud::setText(BuyCoinText, price);
}

void PlayerSelect::PlayerGrade() {
  const hangar::PlaneRow* row = planeRow(playerIndex + 1);
  if (!row) return;
  const std::string letter(1, row->grade.letter);
  for (const Ref<Text>& t : {PGradeTxt, PGradeLockTxt}) hud::setText(t, letter);
  // The name and lock message take the grade's colour too, so the whole heading changes with the
  // plane.
  for (const Ref<Text>& t : {PGradeTxt, PGradeLockTxt, PlayerNameUnLockText, PlayerLockMessageText})
    if (t) t->setColor(row->grade.color);
}

void PlayerSelect::LeftArrow() {
  // The arrow is hidden on plane 1; a press that still comes changes nothing.
  if (playerIndex <= 0) return;
  if (TL) TL->SoundPlay(0);
  // The old model is hidden while playerIndex still points at it; after the step its index would
  // be lost.
  ShowModel(playerIndex, false);
  playerIndex -= 1;
  // After a step left there is always a plane to the right. The left arrow is handled by
  // PlayerSelectCtr, which hides it on plane 1.
  show(RightButton, true);
  ShowModel(playerIndex, true);
  // Saved at every step, for locked planes too; PSstarting reads this index back.
  EncryptedPlayerPrefs::SetInt("PlayerNum", playerIndex);
  PlayerSelectCtr();
  PlayerFollowUpdate();
}

void PlayerSelect::RightArrow() {
  if (TL) TL->SoundPlay(0);
  ShowModel(playerIndex, false);
  playerIndex += 1;
  if (playerIndex == LastIndex()) show(RightButton, false);
  // Keeps the index on a real model: with 26 models, a step from 25 gives 26, which becomes 0.
  if (playerIndex > LastIndex()) playerIndex = 0;
  ShowModel(playerIndex, true);
  EncryptedPlayerPrefs::SetInt("PlayerNum", playerIndex);
  PlayerSelectCtr();
  PlayerFollowUpdate();
}

// Called after the models are switched, so that the icon looks for the one now on view.
void PlayerSelect::PlayerFollowUpdate() {
  if (!UpgradeIcon) return;
  if (auto* follow = UpgradeIcon->getComponent<FollowPlayer>()) follow->FindPlayer();
}

void PlayerSelect::StoreIconAni() {
  if (!StoreIconOBJ) return;
  // Bobs 0.2 units (20 pixels on the canvas) from where the icon stands, 0.3 seconds each way
  // without end, and unscaled time keeps it moving while the game's time is stopped.
  tw::moveY(StoreIconOBJ->transform(), 0.2f * unitOf(*StoreIconOBJ), 0.3f)
      .ease(Ease::Linear)
      .loops(-1, Loop::Yoyo)
      .relative()
      .unscaled();
}

void PlayerSelect::StoreIconAniStop() {
  if (!StoreIconOBJ) return;
  tw::kill(*StoreIconOBJ);
  // The kill can catch the icon halfway through a bob. Since the bob is relative, the next one
  // would start from there and the icon would drift, so it goes back to its fixed place.
  placeLocal(StoreIconOBJ, {3.2f, 5.3f, 0});
}

void PlayerSelect::TallScreenLayout() {
  // The mode icon's x tells the screen's shape: at 3.26 or more the layout stays as it is.
  if (!TL || !TL->ModeBIcon || TL->ModeBIcon->transform().position().x >= 3.26f) return;
  lower(UpgradeBtn, TL->ChangedUiPosX);
  lower(PlayerBuyBtn, TL->ChangedUiPosX);
  // The models go down half as far as the buttons.
  lower(AllPlayerObj, TL->ChangedUiPosX / 2);
}

void PlayerSelect::PlayerGetEffOff() { show(PlayerGetEff, false); }

}  // namespace zv
