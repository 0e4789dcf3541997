// The upgrade screen: loading and repair of the saved abilities, the affordability
// refresh, the purchase, the row selection, and the store's purchase results.
#include "title/Title_Upgrade.h"

#include <algorithm>
#include <cmath>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hud::show;
using namespace upgrade_rules;

namespace {
constexpr Color kGreen{0, 1, 0, 1};
// Level 7 reads "LV 7", or "Lv7 (MAX)" with trailing spaces at the top.
std::string levelLabel(int level, bool max) {
  return max ? "Lv" + std::to_string(level) + " (MAX)   " : "LV " + std::to_string(level);
}
std::string f0(float v) { return formatFixed(v, 0); }
}  // namespace

// Each row binds one ability to its members and save keys, so the shared methods work on whichever
// row they are given. The order matters: level, gauge, price, selected flag, slider, handle,
// frame, level text and name text, then the level, gauge and price keys. Many neighbours have the
// same type, so two swapped entries would compile and mix up the counters.
const std::array<Title_Upgrade::Row, 4> Title_Upgrade::kRows = {{
    {Ability::Gun, &Title_Upgrade::GunLevelNum, &Title_Upgrade::GunSliderNum, &Title_Upgrade::GunNeedCoins,
     &Title_Upgrade::selectGun, &Title_Upgrade::GunSlider, &Title_Upgrade::GunHandle, &Title_Upgrade::SelectGun,
     &Title_Upgrade::GunLevel, &Title_Upgrade::MainGunName, "GunLevel", "GunSlider", "GunCoin"},
    {Ability::Missile, &Title_Upgrade::MissileLevelNum, &Title_Upgrade::MissileSliderNum,
     &Title_Upgrade::MissileNeedCoins, &Title_Upgrade::selectMissile, &Title_Upgrade::MissileSlider,
     &Title_Upgrade::MissileHandle, &Title_Upgrade::SelectMissile, &Title_Upgrade::MissileLevel,
     &Title_Upgrade::MissileName, "MissileLevel", "MissileSlider", "MissileCoin"},
    {Ability::Skill, &Title_Upgrade::SkillLevelNum, &Title_Upgrade::SkillSliderNum, &Title_Upgrade::SkillNeedCoins,
     &Title_Upgrade::selectSkill, &Title_Upgrade::SkillSlider, &Title_Upgrade::SkillHandle,
     &Title_Upgrade::SelectSkill, &Title_Upgrade::SkillLevel, &Title_Upgrade::SkillName, "SkillLevel", "SkillSlider",
     "SkillCoin"},
    {Ability::Magnet, &Title_Upgrade::MagnetLevelNum, &Title_Upgrade::MagnetSliderNum,
     &Title_Upgrade::MagnetNeedCoins, &Title_Upgrade::selectMagnet, &Title_Upgrade::MagnetSlider,
     &Title_Upgrade::MagnetHandle, &Title_Upgrade::SelectMagnet, &Title_Upgrade::MagnetLevel,
     &Title_Upgrade::MagnetName, "MagnetLevel", "MagnetSlider", "MagnetCoin"},
}};

Title_LevelSelect* Title_Upgrade::hub() const { return TL.get(); }

int Title_Upgrade::Steps(Ability a) const {
  const Row& r = row(a);
  return steps(this->*r.level, this->*r.gauge);
}
int Title_Upgrade::NeedCoins(Ability a) const { return this->*row(a).need; }
bool Title_Upgrade::Selected(Ability a) const { return this->*row(a).selected; }

// Select leaves one flag set, but the tutorial can clear the gun's, so callers must handle null.
const Title_Upgrade::Row* Title_Upgrade::selectedRow() const {
  for (const Row& r : kRows)
    if (this->*r.selected) return &r;
  return nullptr;
}

bool Title_Upgrade::CanBuy(const Row& r) const {
  return canBuy(r.ability, steps(this->*r.level, this->*r.gauge), MaxUpradeLevel);
}

void Title_Upgrade::LevelText(const Row& r, bool max) { hud::setText(this->*r.levelText, levelLabel(this->*r.level, max)); }

// Ten steps make a level: level 2, gauge 9 becomes level 3, gauge 0. Nothing is drawn or saved
// here; callers do both once all their steps are in.
void Title_Upgrade::AddStep(const Row& r) {
  this->*r.gauge += 1;
  if (this->*r.gauge >= 10) {
    this->*r.gauge = 0;
    this->*r.level += 1;
  }
}

void Title_Upgrade::ShowGauge(const Row& r) { hud::setValue(this->*r.slider, static_cast<float>(this->*r.gauge)); }

void Title_Upgrade::SaveCounters(const Row& r) {
  EncryptedPlayerPrefs::SetInt(r.gaugeKey, this->*r.gauge);
  EncryptedPlayerPrefs::SetInt(r.levelKey, this->*r.level);
}

void Title_Upgrade::PayButton(bool on) {
  if (CoinButtonBtn) CoinButtonBtn->setInteractable(on);
}

void Title_Upgrade::ShowBalance() {
  // While a count-up runs it owns the text, and writing the balance here would make the number
  // jump. The last count-up to finish calls this itself.
  if (countUps_ > 0) return;
  hud::setText(CurrentCoins, formatNumber(std::int64_t{Coins}));
}

// ---------------------------------------------------------------- set-up and loading

void Title_Upgrade::onStart() {
  // Must come before the balance and ability reads below, which need the store set up.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  Camera* cam = Camera::main();
  // References not already assigned are looked up on the main camera's object, or on this one when
  // there is no camera.
  const Object& home = cam ? cam->gameObject() : gameObject();
  if (!TL) TL = home.getComponent<Title_LevelSelect>();
  if (!LLang) LLang = home.getComponent<Localizing_Language>();
  Coins = coins::balance();
  hud::setText(CurrentCoins, formatNumber(std::int64_t{Coins}));
  callLater(&Title_Upgrade::TUstarting, 0.1f);
}

// The bonus changes only the text, never the stored power: power 40 with a bonus of 0.25 shows
// "50(+25%)". Without a PlayerSelect the bonus counts as 0.
void Title_Upgrade::ValueText(Ability a) {
  const PlayerSelect* ps = TL ? TL->PS.get() : nullptr;
  auto withBonus = [](const Ref<Text>& t, float value, float bonus) {
    if (!t) return;
    if (bonus != 0) {
      t->setText(f0(value * (1 + bonus)) + "(+" + formatFloat(bonus * 100) + "%)");
      t->setColor(kGreen);
    } else {
      t->setText(f0(value));
    }
  };
  switch (a) {
    case Ability::Gun: withBonus(GunText, BulletPower, ps ? ps->AddBulletPower : 0); break;
    case Ability::Missile: withBonus(MissileText, MissilePower, ps ? ps->AddMissilePower : 0); break;
    case Ability::Skill: hud::setText(SkillText, formatFixed(shownSkillTime(SkillCoolTime), 1) + "'Sec"); break;
    case Ability::Magnet: hud::setText(MagnetText, formatFixed(MagnetMeter, 2) + "M"); break;
  }
}

void Title_Upgrade::TUstarting() {
  const PlayerSelect* ps = TL ? TL->PS.get() : nullptr;
  const bool sale = ps && ps->Player26LockOpen >= 1;
  // The amount each further step adds to the price. It must be set before the price calls below,
  // and BuyStep adds it again after each purchase.
  SpendCoins = sale ? 150 : 200;
  show(UpgradSaleIcon, sale);

  auto readCounters = [&](const Row& r) {
    // A missing key keeps the member's present value, which serves as the default.
    this->*r.gauge = EncryptedPlayerPrefs::GetInt(r.gaugeKey, this->*r.gauge);
    this->*r.level = EncryptedPlayerPrefs::GetInt(r.levelKey, this->*r.level);
    ShowGauge(r);
  };
  // Adds `count` steps, then holds the counters at the ability's top state when they ran
  // past it (`topLevel`: the level of the top state, gauge 10).
  auto repair = [&](const Row& r, int count, int topLevel) {
    // For a skill at level 6, gauge 8, two steps roll over to level 7, gauge 0. That is past
    // topLevel 6, so it is held at level 6, gauge 10: the same total, but shown as a full gauge. A
    // count of 0 still writes and redraws the counters.
    for (int i = 0; i < count; ++i) AddStep(r);
    LevelText(r, false);
    if (this->*r.level > topLevel) {
      this->*r.level = topLevel;
      this->*r.gauge = 10;
      LevelText(r, true);
    }
    SaveCounters(r);
    ShowGauge(r);
  };

  // ---- gun and missile: the saved power wins; counters behind it move up.
  auto weapon = [&](Ability a, const char* powerKey, float& power, float (*value)(int), float stepsPerUnit) {
    const Row& r = row(a);
    power = EncryptedPlayerPrefs::GetFloat(powerKey, power);
    readCounters(r);
    int n = Steps(a);
    if (n > MaxUpradeLevel) {
      LevelText(r, true);
      // At the top the counters decide, and the power is set to their value whether it was above
      // or below.
      if (power != value(n)) {
        power = value(n);
        EncryptedPlayerPrefs::SetFloat(powerKey, power);
      }
    } else {
      LevelText(r, false);
      if (power > value(n)) {
        // stepsPerUnit is the inverse of what BuyStep adds: 3 per gun step gives 1/3, 2 per
        // missile step gives 0.5. A missile power 6 above its counters is therefore 3 steps ahead.
        // Changing either side alone would break the repair.
        const float d = (power - value(n)) * stepsPerUnit;
        // Counting up to a fractional d rounds it up: 2.5 gives three steps.
        for (int i = 0; static_cast<float>(i) < d; ++i) AddStep(r);
        LevelText(r, false);
        if (Steps(a) > MaxUpradeLevel) {
          // The top state, however far the saved value ran ahead of it.
          this->*r.level = (MaxUpradeLevel + 1) / 10 - 1;
          // With a cap of 79 this gives level 7 and gauge 10, which is 80 steps, one past the cap.
          // AddStep would have rolled that gauge to 0, so the state is written directly.
          this->*r.gauge = MaxUpradeLevel + 1 - 10 * this->*r.level;
          LevelText(r, true);
        }
        SaveCounters(r);
        ShowGauge(r);
      }
    }
    n = Steps(a);
    // Worked out from the step count rather than read from the saved price, so a changed
    // SpendCoins takes effect on the next load.
    this->*r.need = price(SpendCoins, n);
    ValueText(a);
  };
  BulletSpeed = EncryptedPlayerPrefs::GetFloat("BulletS", BulletSpeed);
  weapon(Ability::Gun, "BulletP", BulletPower, &gunPower, 1.0f / 3.0f);
  MissileDelay = EncryptedPlayerPrefs::GetFloat("MissileD", MissileDelay);
  MissileSpeed = EncryptedPlayerPrefs::GetFloat("MissileS", MissileSpeed);
  weapon(Ability::Missile, "MissileP", MissilePower, &missilePower, 0.5f);
  EncryptedPlayerPrefs::SetInt("MissileCoin", MissileNeedCoins);

  // ---- magnet: 70 additions of 0.15 in single precision drift from the exact range, so
  // the saved range counts as ahead of the counters only by half a step or more.
  {
    const Row& r = row(Ability::Magnet);
    MagnetMeter = EncryptedPlayerPrefs::GetFloat("Magnet", MagnetMeter);
    readCounters(r);
    const int n = Steps(Ability::Magnet);
    LevelText(r, false);
    if (n < 80) {
      // Dividing by the 0.15 metres of one purchase turns the lead into steps: 0.3 m ahead gives 2
      // steps, while 0.06 m gives 0.4 and moves nothing.
      const double ahead = (static_cast<double>(MagnetMeter) - magnetRange(n)) / 0.15;
      if (ahead >= 0.5) repair(r, static_cast<int>(std::lround(ahead)), 7);
      else SaveCounters(r);
    } else {
      LevelText(r, true);
      // An exact comparison works here because 11.0f is stored as is: the first load at the top
      // replaces the drifted sum, and later loads find it equal and write nothing.
      if (MagnetMeter != 11.0f) {
        MagnetMeter = 11.0f;
        EncryptedPlayerPrefs::SetFloat("Magnet", MagnetMeter);
        Log::info("마그넷 맥스수치 다시저장1 : " + formatFloat(MagnetMeter));
      }
    }
    MagnetNeedCoins = price(SpendCoins, Steps(Ability::Magnet));
    ValueText(Ability::Magnet);
  }

  // ---- skill: a saved time below the counters' moves them up.
  {
    const Row& r = row(Ability::Skill);
    SkillCoolTime = EncryptedPlayerPrefs::GetFloat("Skill", SkillCoolTime);
    readCounters(r);
    const int n = Steps(Ability::Skill);
    const float c = skillTime(n);
    if (n < 70) {
      LevelText(r, false);
      // Each purchase takes 0.5 s off, so twice the difference is the number of steps. A time 1.25
      // s below the counters' gives 2.5, rounded up to 3; a time above them gives none.
      const float d = (c - SkillCoolTime) * 2;
      repair(r, d > 0 ? static_cast<int>(std::ceil(d)) : 0, 6);
    } else {
      LevelText(r, true);
      if (c != SkillCoolTime) {
        SkillCoolTime = c;
        EncryptedPlayerPrefs::SetFloat("Skill", SkillCoolTime);
      }
    }
    SkillNeedCoins = price(SpendCoins, Steps(Ability::Skill));
    ValueText(Ability::Skill);
  }

  callLater(&Title_Upgrade::abilityName, 1.0f);
  // Runs after all four prices are set, since it compares each of them with the balance.
  UpgradeHandleCtrl();
  SetNoADPrice();
}

// ---------------------------------------------------------------- the refresh

void Title_Upgrade::UpgradeHandleCtrl() {
  Title_LevelSelect* tl = hub();
  // Handles are refreshed for every row that can be bought, while the pay button, the price text
  // and GoShopOn follow the selected row alone.
  for (const Row& r : kRows) {
    const bool selected = this->*r.selected;
    if (CanBuy(r)) {
      const int price = this->*r.need;
      if (Coins < price) {
        show(this->*r.handle, false);
        if (selected) {
          // The button stays enabled without enough coins, because UpgradeButton opens the small
          // shop when the purchase is refused.
          PayButton(true);
          if (tl) tl->GoShopOn = true;
        }
      } else {
        show(this->*r.handle, true);
        if (selected) {
          PayButton(true);
          if (tl) tl->GoShopOn = false;
          if (hud::value(this->*r.slider) < 10) hud::setText(UpgradCoins, formatNumber(std::int64_t{price}));
        }
        if (tl && !tl->UpgradeOn) {
          show(UpgradeIcon, true);
          show(tl->DialogOBJ, true);
        }
      }
      // Turns a full gauge into the next level while the ability can still be bought: level 2,
      // gauge 10 becomes level 3, gauge 0, which is the same number of steps. BuyStep counts on
      // this happening before it saves.
      if (hud::value(this->*r.slider) == 10) {
        hud::setValue(this->*r.slider, 0);
        this->*r.gauge = 0;
        this->*r.level += 1;
        LevelText(r, false);
      }
    } else if (selected) {
      // At the cap the gauge is left full at 10 instead of rolling over, which is how the top
      // state stays recognisable.
      show(this->*r.handle, false);
      PayButton(false);
      if (tl) tl->GoShopOn = false;
      if (LLang) hud::setText(UPMessage, LLang->UPMaxLevelStr);
      hud::setText(UpgradCoins, "MAX");
      LevelText(r, true);
    }
  }
  if (!selectedRow()) {
    PayButton(false);
    if (tl) tl->GoShopOn = false;
  }
  // Comes last so that it overrides the icon shown in the loop while the tutorial is at step 4 or
  // below.
  if (tl && tl->TutorialCheck2 <= 4) show(UpgradeIcon, false);
}

// ---------------------------------------------------------------- the purchase

void Title_Upgrade::UpgradeButton() {
  // The balance is read again first, as grants may have changed it since the last refresh.
  CoinReload();
  if (Object* p = world().findWithTag("Player")) player = &p->transform();
  Title_LevelSelect* tl = hub();
  if (Coins <= 0) {
    if (tl) tl->GoShopMenu_Mini();
    return;
  }
  const Row* sel = selectedRow();
  if (!sel) {
    CoinReload();
    ShowBalance();
    return;
  }
  const Row& r = *sel;
  // The cap holds here too: a pay button left enabled by anything else buys nothing.
  if (!CanBuy(r)) {
    Log::info("Title_Upgrade: this ability is at its top; nothing is bought");
    // The refresh disables the pay button and shows the maximum texts for this row.
    UpgradeHandleCtrl();
    return;
  }
  // Copied before the purchase because BuyStep overwrites the row's price. The callback can hold r
  // by reference, as it refers to an entry of the static kRows table.
  const int price = this->*r.need;
  // The step is bought in the save that takes its price.
  if (!coins::buy(this, price, [this, &r, price] { BuyStep(r, price); })) {
    if (tl) tl->GoShopMenu_Mini();
    return;
  }
  if (tl) tl->SoundPlay(1);
  if (UpgradeEff && player) instantiate(*UpgradeEff, player->position(), player->rotation());
  CoinReload();
}

void Title_Upgrade::CoinReload() { Coins = coins::balance(); }

// Runs as the callback of coins::buy. The gauge goes up first, the refresh then rolls a full one
// over, and only after that are the counters saved. From gauge 9 the step makes 10, the refresh
// makes it 0 with one more level, and that pair is stored; at the cap the 10 is stored.
void Title_Upgrade::BuyStep(const Row& r, int price) {
  // Each step costs SpendCoins more than the one before: after paying 1000 at the normal rate, the
  // next price is 1200.
  this->*r.need = price + SpendCoins;
  hud::setText(UpgradCoins, formatNumber(std::int64_t{this->*r.need}));
  this->*r.gauge += 1;
  ShowGauge(r);
  switch (r.ability) {
    case Ability::Gun:
      // These amounts are also built into the repair arithmetic of TUstarting and must change
      // together with it.
      BulletPower += 3;
      BulletSpeed += 0.1f;
      break;
    case Ability::Missile:
      MissilePower += 2;
      MissileDelay -= 0.05f;
      MissileSpeed -= 0.005f;
      break;
    case Ability::Skill: SkillCoolTime -= 0.5f; break;
    // Added in single precision, so small errors build up over many purchases; loading allows for
    // them with its half-step margin.
    case Ability::Magnet: MagnetMeter += 0.15f; break;
  }
  ValueText(r.ability);
  UpgradeHandleCtrl();
  // Only the bought ability's values are written; the other rows' keys stay untouched.
  switch (r.ability) {
    case Ability::Gun:
      EncryptedPlayerPrefs::SetFloat("BulletP", BulletPower);
      EncryptedPlayerPrefs::SetFloat("BulletS", BulletSpeed);
      break;
    case Ability::Missile:
      EncryptedPlayerPrefs::SetFloat("MissileP", MissilePower);
      EncryptedPlayerPrefs::SetFloat("MissileD", MissileDelay);
      EncryptedPlayerPrefs::SetFloat("MissileS", MissileSpeed);
      break;
    case Ability::Skill: EncryptedPlayerPrefs::SetFloat("Skill", SkillCoolTime); break;
    case Ability::Magnet: EncryptedPlayerPrefs::SetFloat("Magnet", MagnetMeter); break;
  }
  EncryptedPlayerPrefs::SetInt(r.coinKey, this->*r.need);
  SaveCounters(r);
  // Counts purchased steps across all four abilities, starting at 0 when the key does not exist
  // yet.
  const int bought = EncryptedPlayerPrefs::HasKey("AchieveUpgrade") ? EncryptedPlayerPrefs::GetInt("AchieveUpgrade") : 0;
  EncryptedPlayerPrefs::SetInt("AchieveUpgrade", bought + 1);
}

// ---------------------------------------------------------------- selection

void Title_Upgrade::Select(Ability a) {
  // Sets one flag and clears the rest in a single pass. It has to precede SelectImgOn, which finds
  // the frame to show through these flags.
  for (const Row& r : kRows) this->*r.selected = r.ability == a;
  SelectImgOn();
  const Row& r = row(a);
  if (LLang) {
    // Indexed by the Ability value, so the order here must match the enum: gun, missile, skill,
    // magnet.
    const std::string* help[4] = {&LLang->GunUPMessageStr, &LLang->MissUPMessageStr, &LLang->SkillUPMessageStr,
                                  &LLang->MagUPMessageStr};
    hud::setText(UPMessage, *help[static_cast<size_t>(a)]);
  }
  Title_LevelSelect* tl = hub();
  if (!CanBuy(r)) {
    // Replaces the help text set just above; at the cap the player sees the maximum message
    // instead.
    if (LLang) hud::setText(UPMessage, LLang->UPMaxLevelStr);
    hud::setText(UpgradCoins, "MAX");
    LevelText(r, true);
    show(this->*r.handle, false);
    PayButton(false);
    if (a == Ability::Gun && tl) tl->GoShopOn = false;
    return;
  }
  PayButton(true);
  // A balance equal to the price is enough: 400 coins for a price of 400 leaves the flag down.
  if (tl) tl->GoShopOn = Coins < this->*r.need;
  hud::setText(UpgradCoins, formatNumber(std::int64_t{this->*r.need}));
}

void Title_Upgrade::Select_Gun() { Select(Ability::Gun); }
void Title_Upgrade::Select_Missile() { Select(Ability::Missile); }
void Title_Upgrade::Select_Skill() { Select(Ability::Skill); }
void Title_Upgrade::Select_Magnet() { Select(Ability::Magnet); }

// Every frame and name goes back to its unselected look first, so the previous choice needs no
// tracking. With nothing selected it stops there.
void Title_Upgrade::SelectImgOn() {
  if (Title_LevelSelect* tl = hub()) tl->SoundPlay(0);
  for (const Row& r : kRows) {
    show(this->*r.frame, false);
    if (const Ref<Text>& t = this->*r.name) t->setFontSize(35);
  }
  const Row* sel = selectedRow();
  if (!sel) return;
  show(this->*sel->frame, true);
  const std::string lang = LLang ? LLang->SysLanguage : "";
  // The gun and missile names use this size in every language. Only the skill and magnet names
  // have smaller ones, such as 45 in French.
  int size = 55;
  if (sel->ability == Ability::Skill) {
    if (lang == "French" || lang == "Italian") size = 45;
    else if (lang == "Spanish" || lang == "Spanish2") size = 36;
    else if (lang == "Portuguese") size = 40;
    else if (lang == "Russian" || lang == "Polish") size = 50;
  } else if (sel->ability == Ability::Magnet) {
    if (lang == "French") size = 45;
    else if (lang == "Italian") size = 43;
  }
  if (const Ref<Text>& t = this->*sel->name) t->setFontSize(size);
  abilityName();
}

void Title_Upgrade::FullGaugeCheck(Ability a) {
  const Row& r = row(a);
  // Acts only on a completely full gauge. The rollover is the one UpgradeHandleCtrl makes, and
  // whichever runs first leaves the slider at 0, so the level cannot rise twice.
  if (hud::value(this->*r.slider) != 10) return;
  if (CanBuy(r)) {
    PayButton(true);
    show(this->*r.handle, true);
    hud::setValue(this->*r.slider, 0);
    this->*r.gauge = 0;
    this->*r.level += 1;
    LevelText(r, false);
  } else {
    show(this->*r.handle, false);
    PayButton(false);
    if (LLang) hud::setText(UPMessage, LLang->UPMaxLevelStr);
    LevelText(r, true);
  }
}

void Title_Upgrade::GunUpBtnLock() { FullGaugeCheck(Ability::Gun); }
void Title_Upgrade::MissileUpBtnLock() { FullGaugeCheck(Ability::Missile); }
void Title_Upgrade::SkillUpBtnLock() { FullGaugeCheck(Ability::Skill); }
void Title_Upgrade::MagnetUpBtnLock() { FullGaugeCheck(Ability::Magnet); }

void Title_Upgrade::abilityName() {
  if (!LLang) return;
  hud::setText(MainGunName, LLang->GunName);
  hud::setText(MissileName, LLang->MissName);
  hud::setText(SkillName, LLang->SkillName);
  hud::setText(MagnetName, LLang->MagName);
}

void Title_Upgrade::UpgradeEffON() {
  Object* p = world().findWithTag("Player");
  if (!p) return;
  player = &p->transform();
  if (UpgradeEff) instantiate(*UpgradeEff, player->position(), player->rotation());
}

void Title_Upgrade::SetNoADPrice() {
  Title_LevelSelect* tl = hub();
  // Once the purchase is recorded the sold-out text stands, and no price is written over it.
  if (EncryptedPlayerPrefs::GetInt("NoAD") == 1) {
    if (tl && tl->NoADBtn) tl->NoADBtn->setInteractable(false);
    if (LLang) hud::setText(LLang->ShopPriceText7, LLang->LifeSoldOutStr);
    return;
  }
  if (tl && tl->NoADBtn) tl->NoADBtn->setInteractable(true);
  if (!LLang) return;
  // The saved price is shown first, and a non-empty one from the ad manager replaces it. Without
  // the latter the saved text remains.
  hud::setText(LLang->ShopPriceText7, PlayerPrefs::getString("coin7price"));
  const Ref<AdManager> ads = AdManager::GetInstance();
  if (ads && !ads->m_strNoAdPrice.empty()) {
    // The store has a price: that is the usual case, not an error.
    Log::info("Not null coin7Price:" + Log::shown(ads->m_strNoAdPrice));
    hud::setText(LLang->ShopPriceText7, ads->m_strNoAdPrice);
  }
}

void Title_Upgrade::BugFixPopupClose() {
  if (Title_LevelSelect* tl = hub()) tl->BackKeyLock = false;
  show(BugFixPopupOBJ, false);
}

// ---------------------------------------------------------------- the store's results

Routine Title_Upgrade::CoinCountUp(int from, int amount, int step, float wait, int pack, bool pastAmount) {
  // Counts the count-ups in progress, since a second pack can arrive during the first. The shared
  // text and font return to normal only when this is back at 0.
  ++countUps_;
  if (CurrentCoins) CurrentCoins->setFontSize(50);
  Title_LevelSelect* tl = hub();
  int added = 0, shown = from;
  // For 100 coins in steps of 50 the loop runs twice; with pastAmount it runs a third time and
  // shows 50 too many until the real balance replaces it. A step of 0 or less skips the loop,
  // which could otherwise never end.
  while ((pastAmount ? added <= amount : added < amount) && step > 0) {
    added += step;
    if (tl) tl->SoundPlay(0);
    shown += step;
    hud::setText(CurrentCoins, formatNumber(std::int64_t{shown}));
    co_await seconds(wait);
    co_await nextFrame();
  }
  --countUps_;
  // Ends on the balance as it is now, with every grant made meanwhile.
  Coins = coins::balance();
  if (countUps_ == 0) {
    if (CurrentCoins) CurrentCoins->setFontSize(30);
    ShowBalance();
  }
  // A negative pack marks a count-up that belongs to no coin pack, so the buttons are left alone.
  if (pack < 0) co_return;
  // The pay button follows the refresh's rules: a row at its top stays disabled.
  UpgradeHandleCtrl();
  show(UpgradeIcon, false);
  if (pack == 0 && tl && tl->PS) tl->PS->PlayerSelectCtr();
}

void Title_Upgrade::CoinPack(int index) {
  // The index is not checked here; the five callbacks below pass 0 to 4.
  const Pack& p = kPacks[static_cast<size_t>(index)];
  // Must be read before the grant, or the count-up would start from a number that already includes
  // the pack.
  const int old = coins::balance();
  // The count-up first, so the display goes from the old balance; the balance itself is
  // final at once.
  startRoutine(CoinCountUp(old, p.coins, p.step, p.wait, index));
  coins::grant(this, p.coins);
  // Off during the count-up, whose closing refresh decides its state again.
  PayButton(false);
  if (CurrentCoins) CurrentCoins->setFontSize(50);
  if (Title_LevelSelect* tl = hub(); tl && tl->GetCoinsEff_OBJ && CurrentCoinsUI)
    instantiate(*tl->GetCoinsEff_OBJ, CurrentCoinsUI->transform().position(), transform().rotation());
}

void Title_Upgrade::coinsGetCount1(int) { CoinPack(0); }
void Title_Upgrade::coinsGetCount2(int) { CoinPack(1); }
void Title_Upgrade::coinsGetCount3(int) { CoinPack(2); }
void Title_Upgrade::coinsGetCount4(int) { CoinPack(3); }
void Title_Upgrade::coinsGetCount5(int) { CoinPack(4); }

void Title_Upgrade::GetLife1(int) {
  Title_LevelSelect* tl = hub();
  EncryptedPlayerPrefs::SetInt("playerlife", 1);
  // Recorded and written out before the hub is looked at, so the purchase is kept even when there
  // is no title screen to update.
  PlayerPrefs::save();
  if (!tl) return;
  tl->ShopPopUpOn = true;
  if (tl->AddLifeBtn) tl->AddLifeBtn->setInteractable(false);
  if (LLang) hud::setText(LLang->ShopPriceText6, LLang->LifeSoldOutStr);
  show(tl->BuyLifePopUp, true);
  // Blinks the heart until CloseHeartPopUp stops it.
  startRoutine(&Title_Upgrade::HeartimgCtrl);
}

Routine Title_Upgrade::HeartimgCtrl() {
  co_await seconds(0.5f);
  for (;;) {
    // Fetched anew each round rather than kept across the waits.
    Title_LevelSelect* tl = hub();
    if (tl) show(tl->ADdHeartImg, false);
    co_await seconds(0.2f);
    if (tl) show(tl->ADdHeartImg, true);
    co_await seconds(0.2f);
    co_await nextFrame();
  }
}

void Title_Upgrade::CloseHeartPopUp() {
  if (Title_LevelSelect* tl = hub()) {
    tl->ShopPopUpOn = false;
    show(tl->BuyLifePopUp, false);
  }
  // HeartimgCtrl loops forever, so closing the pop-up has to end it.
  stopRoutine(&Title_Upgrade::HeartimgCtrl);
}

// No pop-up belongs to this purchase, so the shop's pop-up flag is left alone: raised, it
// would make the next back press close a pop-up that is not there.
void Title_Upgrade::NoAD(int) {
  EncryptedPlayerPrefs::SetInt("NoAD", 1);
  // Written out at once, before the return that skips the display when there is no hub.
  PlayerPrefs::save();
  Title_LevelSelect* tl = hub();
  if (!tl) return;
  if (tl->NoADBtn) tl->NoADBtn->setInteractable(false);
  if (tl->LLang) hud::setText(tl->LLang->ShopPriceText7, tl->LLang->LifeSoldOutStr);
}

void Title_Upgrade::StageUnlock(int stage) {
  // The saved flag comes first and does not need the hub; the rest only brings the open title
  // screen up to date.
  EncryptedPlayerPrefs::SetInt(stageUnlockKey(stage), 1);
  PlayerPrefs::save();
  Title_LevelSelect* tl = hub();
  if (!tl) return;
  // Stage 2 is entry 0 and stage 8 is entry 6. The stage must lie within 2 to 8, as stage - 2 is
  // used as an index without a check.
  int* fields[7] = {&tl->stage2Unlock, &tl->stage3Unlock, &tl->stage4Unlock, &tl->stage5Unlock,
                    &tl->stage6Unlock, &tl->stage7Unlock, &tl->stage8Unlock};
  *fields[stage - 2] = 1;
  show(tl->StageUnlockMenu, false);
  show(tl->StageUnlockEff, true);
  // Called after the stage's field is set, so that it can see the new unlock.
  tl->StageRBtnOpen();
  if (LLang) hud::setText(tl->GameMessage, LLang->NewStageOpneStr);
}

// The seven callbacks pass fixed stages 2 to 8, which matches the array in StageUnlock.
void Title_Upgrade::Stage2Unlock() { StageUnlock(2); }
void Title_Upgrade::Stage3Unlock() { StageUnlock(3); }
void Title_Upgrade::Stage4Unlock() { StageUnlock(4); }
void Title_Upgrade::Stage5Unlock() { StageUnlock(5); }
void Title_Upgrade::Stage6Unlock() { StageUnlock(6); }
void Title_Upgrade::Stage7Unlock() { StageUnlock(7); }
void Title_Upgrade::Stage8Unlock() { StageUnlock(8); }

}  // namespace zv
