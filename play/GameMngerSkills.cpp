// The player's skills: the shield and the bomb with their stock and cool-downs, the start
// shield, the special gauge and its button, the hold gauge, and the skill menu that
// pauses the play.
#include <string>

#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/LaserScript.h"

namespace zv {

using hud::addValue;
using hud::enable;
using hud::setText;
using hud::setValue;
using hud::show;
using hud::value;

namespace {
// The bomb's extra visuals: which entry of PlayerBombObj a plane adds, and where.
struct BombVisual {
  int plane;
  size_t entry;
  float x, y, z;
};
// A plane may have several rows, and each one spawns its own object: plane 2 gets entry 0 four
// times at different places, and a plane without a row gets nothing extra.
constexpr BombVisual kBombVisuals[] = {
    {12, 2, 0, 0, 0},     {5, 1, 0, 0, 0},     {2, 0, 0, -2, -7.5f},
    {2, 0, -1, -4, -6},   {2, 0, 1.7f, -1, -2}, {2, 0, 1, -7, -2},
};

// The gauge frame's colours at the top level, 0.05 s each, round and round.
constexpr Color kSpMaxColors[] = {rgb(255, 116, 84), rgb(255, 250, 84), rgb(90, 255, 84),
                                  rgb(84, 255, 255), rgb(90, 84, 255),  rgb(255, 84, 255)};

// The plane's special-attack component, when it has one.
LaserScript* laserOf(const Ref<PlayerMove>& pm) {
  // The result is null when there is no plane, no special component, or one of another type, so
  // callers must test it.
  return pm && pm->LS ? dynamic_cast<LaserScript*>(pm->LS.get()) : nullptr;
}

// The special's sound, muted while the skill menu holds a running special.
AudioSource* laserAudio(const Ref<PlayerMove>& pm) {
  LaserScript* ls = laserOf(pm);
  return ls && ls->AS ? ls->AS.get() : nullptr;
}
}  // namespace

// The star slider itself holds the shared stock of shield and bomb. Without a slider the stock
// reads 0 and neither skill can be used.
float GameMnger::Stock() const { return value(StarSlider); }

// ---------------------------------------------------------------- shield

void GameMnger::ShieldItem() {
  SkillUiCtr();
  if (!ShieldOn) {
    Log::info("GameMnger: the shield is cooling down");
    return;
  }
  if (Stock() < 1) return;
  ShieldUp();
  // One shield timer at a time: a shield made ready early must not be cut short by the last one's end.
  cancelCall(&GameMnger::ShieldOff);
  callLater(&GameMnger::ShieldOff, ShieldTime);
  if (PM) PM->PowUP -= 1;
  addValue(StarSlider, -1);
  // ShieldOn means "ready to use", while ShieldState means "up now". It must be false before the
  // cool-down starts, since CoolDown() takes a true flag as a reset and quits.
  ShieldOn = false;
  show(ShieldBTN_OBJ, false);
  // The last unit of stock is gone, so the bomb can't be used either. Its bar is emptied only if
  // it was ready; a bar still filling belongs to the bomb's own cool-down.
  if (Stock() == 0) {
    show(BombBTN_OBJ, false);
    if (BombOn) setValue(BombSlider, 0);
  }
  // The old routine is stopped first, as two running together would each add to the bars and halve
  // the wait.
  stopRoutine(&GameMnger::ShieldCoolTime);
  startRoutine(&GameMnger::ShieldCoolTime);
  if (ShieldTimerText) {
    ShieldTimerText->setEnabled(true);
    stopRoutine(&GameMnger::ShieldTimer);
    startRoutine(&GameMnger::ShieldTimer);
  }
  if (PM) PM->WeaponPower();
  UsedSkillCount += 1;
}

// Both bars rise by 1 a second until the second one reaches SkillFull(): with a full value of 20
// and an emptied bar that takes 20 seconds. That bar is the actual counter, so writing to it
// during a cool-down changes the wait; only when it is missing does a local count from 0 take
// over. The caller sets the ready flag, not this routine.
Routine GameMnger::CoolDown(Ref<Slider> button, Ref<Slider> hud, bool GameMnger::*ready) {
  const float full = SkillFull();
  if (hud) hud->setMaxValue(full);
  float cooled = value(hud);
  while (cooled < full) {
    co_await seconds(1);
    // Made ready meanwhile (a drone, the boss's entry): that reset ends this cool-down.
    if (this->*ready) co_return;
    addValue(button, 1);
    addValue(hud, 1);
    cooled = hud ? hud->value() : cooled + 1;
  }
}

Routine GameMnger::ShieldCoolTime() {
  co_await CoolDown(ShieldSlider, ShieldOnSlider, &GameMnger::ShieldOn);
  if (ShieldOn) co_return;  // a reset made it ready, and said nothing
  ShieldOn = true;
  if (GS == GameState::Play && LLangP) ShowDialog(280, LLangP->DialogText9, 2);
  if (Stock() != 0)
    show(ShieldBTN_OBJ, true);
  else
    setValue(ShieldSlider, 0);
}

// The text shows the percentage of shield time left. With ShieldTime at 5 it loses 20 points a
// second, so a frame of 0.1 s takes 100 to 98. A ShieldTime of 0 or less ends the routine before
// the division is reached.
Routine GameMnger::ShieldTimer() {
  float left = 100;
  for (;;) {
    if (left <= 0 || ShieldTime <= 0) {
      enable(ShieldTimerText, false);
      co_await nextFrame();
      co_return;
    }
    left -= 100 / ShieldTime * Time::deltaTime();
    setText(ShieldTimerText, std::to_string(left > 0 ? static_cast<int>(left) : 0) + "%");
    co_await nextFrame();
  }
}

// Once the boss is killed only the visible effect goes: the plane keeps its Shield flag, and no
// bullets are cleared. Otherwise the bullets on the field go with the shield, so none hits the
// plane as it drops.
void GameMnger::ShieldOff() {
  ShieldState = false;
  if (!Playerobj || !PM) return;
  show(PM->shieldEffect, false);
  if (BossKilled) return;
  PM->Shield = false;
  BulletDEL();
  PM->ShieldEndEffect();
}

// Shared by the bought shield and the start shield. It spends no stock, sets no timer and leaves
// ShieldOn alone; the callers do that.
void GameMnger::ShieldUp() {
  ShieldState = true;
  setValue(ShieldSlider, 0);
  setValue(ShieldOnSlider, 0);
  if (PM) {
    PM->Shield = true;
    show(PM->shieldEffect, true);
  }
}

// No stock is spent and no end is scheduled here. ShieldOn stays false so that ShieldItem()
// refuses a second shield until ShieldOff_StartBuff() makes it ready.
void GameMnger::ShieldItem_StartBuff() {
  StartShieldOn = true;
  ShieldUp();
  ShieldOn = false;
  show(ShieldBTN_OBJ, false);
}

void GameMnger::ShieldOff_StartBuff() {
  ShieldState = false;
  if (PM) {
    show(PM->shieldEffect, false);
    if (!BossKilled) PM->ShieldEndEffect();
  }
  StartShieldOn = false;
  // The shield becomes ready at once instead of cooling down, so a cool-down still running must
  // not go on filling the bars.
  stopRoutine(&GameMnger::ShieldCoolTime);
  ShieldOn = true;
  setValue(ShieldSlider, ShieldSlider ? ShieldSlider->maxValue() : 0);
  setValue(ShieldOnSlider, ShieldOnSlider ? ShieldOnSlider->maxValue() : 0);
  if (Stock() != 0)
    show(ShieldBTN_OBJ, true);
  else
    setValue(ShieldSlider, 0);
}

// ---------------------------------------------------------------- bomb

void GameMnger::ItemBomb() {
  SkillUiCtr();
  if (!BombOn || Stock() == 0) return;
  // The plane is shielded for the first 1.5 seconds of the bomb, until BombShieldOFF() runs.
  if (PM) PM->Shield = true;
  callLater(&GameMnger::BombShieldOFF, 1.5f);
  EnemiesDEL();
  BulletDEL();
  // Bullets are cleared now, after half a second and after one second, which also removes those
  // fired while the bomb goes on.
  callLater(&GameMnger::BulletDEL, 0.5f);
  callLater(&GameMnger::BulletDEL, 1);
  setValue(BombSlider, 0);
  setValue(BombOnSlider, 0);
  if (PM) {
    PM->BombFire();
    PM->PowUP -= 1;
  }
  addValue(StarSlider, -1);
  BombOn = false;
  stopRoutine(&GameMnger::BombCoolTime);
  startRoutine(&GameMnger::BombCoolTime);
  show(BombBTN_OBJ, false);
  if (Stock() == 0) {
    show(ShieldBTN_OBJ, false);
    if (ShieldOn) setValue(ShieldSlider, 0);
  }
  for (const BombVisual& v : kBombVisuals)
    if (v.plane == playerNum && v.entry < PlayerBombObj.size())
      Spawn(PlayerBombObj[v.entry], {v.x, v.y, v.z});
  if (PM) PM->WeaponPower();
  UsedSkillCount += 1;
}

// A shield that is up at that moment keeps the flag, or the bomb's end would strip it early; after
// the boss's death the flag stays on as well.
void GameMnger::BombShieldOFF() {
  if (PM && !ShieldState && !BossKilled) PM->Shield = false;
}

Routine GameMnger::BombCoolTime() {
  co_await CoolDown(BombSlider, BombOnSlider, &GameMnger::BombOn);
  if (BombOn) co_return;
  // The bomb is usable from here on, one frame before its message and button appear. With no stock
  // left the bar is emptied and the button stays hidden.
  BombOn = true;
  co_await nextFrame();
  if (GS == GameState::Play && LLangP) ShowDialog(220, LLangP->DialogText11, 2);
  if (Stock() == 0)
    setValue(BombSlider, 0);
  else if (Stock() > 0)
    show(BombBTN_OBJ, true);
}

void GameMnger::EnemiesDEL() {
  if (!PM) return;
  // The bomb's strength follows the plane's bullets: a BulletPower of 12 gives 120 for each enemy.
  // Tagged objects without an Enemy component are passed over.
  const float power = PM->BulletPower * 10;
  for (Object* o : world().findAllWithTag("Enemy"))
    if (auto* e = o->getComponent<Enemy>()) {
      e->BombPower = power;
      e->BombCtrl();
    }
}

void GameMnger::BulletDEL() {
  for (Object* o : world().findAllWithTag("Bullet")) destroy(*o);
}

void GameMnger::MissileDEL() {
  for (Object* o : world().findAllWithTag("Missile")) destroy(*o);
}

// Only a ready skill's bars are matched to the stock. Those of a skill still cooling down are left
// alone because CoolDown() counts on them. A stock between 0 and 1 changes nothing.
void GameMnger::SkillUiCtr() {
  const float stock = Stock();
  const float full = SkillFull();
  auto refresh = [&](bool ready, const Ref<Slider>& a, const Ref<Slider>& b) {
    if (!ready) return;
    if (stock >= 1) {
      setValue(a, full);
      setValue(b, full);
    } else if (stock <= 0) {
      setValue(a, 0);
      setValue(b, 0);
    }
  };
  refresh(ShieldOn, ShieldSlider, ShieldOnSlider);
  refresh(BombOn, BombSlider, BombOnSlider);
}

// ---------------------------------------------------------------- special gauge

void GameMnger::EnemyHitSlider() {
  const float g = SpNum;
  auto levelEffect = [&](int k) {
    show(Eff_SkillLeve1, k == 1);
    show(Eff_SkillLeve2, k == 2);
    show(Eff_SkillLeve3, k == 3);
  };
  // Each bar fills only once the one before it is full, the hit that fills a bar adding
  // its whole gain to the next one too.
  if (!PowUpSlider) return;
  // With SpNum at 30 and empty bars, the fourth hit fills the first bar and puts 30 in the second,
  // the seventh fills the second, and the tenth reaches the top level. The tests on SPLevel make
  // each level's effects run once, though later hits still pass through the full bars.
  addValue(PowUpSlider, g);
  if (PowUpSlider->value() < 100) return;
  if (SPLevel == 0) {
    show(SkillLaser, true);
    levelEffect(1);
    setText(SpText, "Lv1");
    SPLevel = 1;
  }
  if (!PowUpSlider1) return;
  addValue(PowUpSlider1, g);
  if (PowUpSlider1->value() < 100) return;
  if (SPLevel == 1) {
    levelEffect(2);
    setText(SpText, "Lv2");
    SPLevel = 2;
  }
  if (!PowUpSlider2) return;
  addValue(PowUpSlider2, g);
  if (PowUpSlider2->value() < 100 || SPLevel != 2) return;
  levelEffect(3);
  setText(SpText, "MAX");
  SPLevel = 3;
  if (!SpMaxEffectON) {
    SpMaxEffectON = true;
    SpMaxColorEffect();
  }
}

void GameMnger::SpMaxColorEffect() {
  show(MaxGuageIMG, true);
  stopRoutine(&GameMnger::SpMaxColor);
  // SpMaxColor() has no end of its own and runs until it is stopped, so the stop above keeps a
  // single loop alive. One round of the six colours takes 0.3 seconds.
  startRoutine(&GameMnger::SpMaxColor);
}

void GameMnger::SpMaxColorEffectOFF() {
  show(MaxGuageIMG, false);
  stopRoutine(&GameMnger::SpMaxColor);
}

Routine GameMnger::SpMaxColor() {
  for (;;)
    for (const Color& c : kSpMaxColors) {
      if (PowUpSlider3) PowUpSlider3->setColor(c);
      co_await seconds(0.05f);
    }
}

void GameMnger::ChargeSkill() {
  show(SkillLaser, false);
  // This acts only at level 0, where it closes the menu, resumes the play and tells the player;
  // the special then ends at the next line.
  NonPowerText();
  if (SPLevel <= 0) return;
  switch (SPLevel) {
    case 3:
      LaserReady1 = LaserReady2 = false;
      LaserReady3 = true;
      LaserLevel = 3;
      break;
    case 2:
      LaserReady1 = false;
      LaserReady2 = true;
      LaserLevel = 2;
      break;
    default:
      LaserReady1 = true;
      LaserLevel = 1;
      break;
  }
  // This flag puts PowerUPGaugeCtrl() on its charging path, while LaserFire keeps the gun from
  // coming back once the touch ends.
  LaserTouchON = true;
  LaserFire = true;
  if (PM) PM->SoundPlay(3);
  // The drone of index 9 lifts a special by one level.
  if (DronON && (DronIndex == 9 || DronIndexL == 9)) {
    // Level 2 is tested before level 1, with an else between, so one use never climbs two levels.
    // At level 3 there is nothing left to lift.
    if (SPLevel == 2) {
      LaserReady1 = LaserReady2 = false;
      LaserReady3 = true;
      LaserLevel = 3;
    } else if (SPLevel == 1) {
      LaserReady1 = false;
      LaserReady2 = true;
      SPLevel = 2;
      LaserLevel = 2;
      // The second bar's progress moves on to the third before the second is set full: 40 in the
      // second becomes 100 there and 40 in the third. In the reverse order that progress would be
      // lost.
      setValue(PowUpSlider2, value(PowUpSlider1));
      setValue(PowUpSlider1, 100);
    }
  }
  if (LaserScript* ls = laserOf(PM)) {
    ls->ChargingSkill();
  } else {
    // Without its special component nothing would end this special: the gun comes back now.
    Log::error("GameMnger.ChargeSkill: the plane has no LaserScript; no special runs");
    LaserFire = false;
    if (GS == GameState::Play) {
      GunFire = true;
      FireEffectOn();
    }
  }
}

void GameMnger::NonPowerText() {
  if (GS != GameState::Play || SPLevel > 0) return;
  show(ItemButton, false);
  show(PauseBtn, false);
  show(ChargeButton, false);
  PMove = true;
  Time::setTimeScale(1);
  if (!PlayerCharge && LLangP) ShowDialog(230, LLangP->DialogText2, 3);
  show(UIPlay, true);
  show(UIInGame, true);
  ItemMove = true;
  show(SMissionMenu, false);
}

void GameMnger::LaserReadyLevel(int k, const std::string& text, bool bigDialog) {
  // A level's readiness takes over from the lower ones; a higher level already made ready
  // by an earlier hold stays so.
  bool* const ready[3] = {&LaserReady1, &LaserReady2, &LaserReady3};
  // k must be 1 to 3, as it indexes the array. For k = 3 the first two flags are cleared and the
  // third is set; for k = 1 the loop does nothing.
  for (int i = 1; i < k; ++i) *ready[i - 1] = false;
  *ready[k - 1] = true;
  LaserLevel = k;
  show(Dialog, true);
  if (bigDialog && rectTransform) rectTransform->setSizeDelta({240, 180});
  setText(DialogText, text);
  LaserFire = true;
  if (PM) {
    // From level 2 on the effect may still be showing from the level below, so it is switched off
    // first to start afresh.
    if (k >= 2) show(PM->LaserReadyEff, false);
    show(PM->LaserReadyEff, true);
    PM->SoundPlay(3);
  }
}

// The gun is silenced first and given back only without a touch, in play and with no special under
// way. While touched, the gauge gains 60 a second, so level 1 is ready after about 0.8 seconds
// (50), level 2 after 2 (120) and level 3 after 3.3 (200). The ready flags keep each step from
// repeating every frame.
void GameMnger::PowerUPGaugeCtrl() {
  GunFire = false;
  if (!LaserTouchON) {
    PlayerCharge = false;
    gauge = 0;
    if (GS == GameState::Play && !LaserFire) {
      GunFire = true;
      if (PM) {
        show(PM->FireEffect, true);
        PM->PlayerChargeOFF();
      }
    }
    return;
  }
  if (PM) show(PM->FireEffect, false);
  ItemUiControl();
  PlayerCharge = true;
  if (PM) PM->PlayerChargeON();
  const float add = 60 * Time::deltaTime();
  // The lambda returns a reference, so the empty fallback must live out here, not inside it.
  const std::string none;
  auto text = [&](std::string Localizing_Language_Play::*t) -> const std::string& {
    return LLangP ? LLangP.get()->*t : none;
  };
  switch (SPLevel) {
    case 1:
      if (gauge < 50) gauge += add;
      if (gauge >= 50 && !LaserReady1) LaserReadyLevel(1, text(&Localizing_Language_Play::DialogText5), true);
      break;
    case 2:
      if (gauge < 120) gauge += add;
      if (gauge >= 50 && gauge < 120 && !LaserReady1)
        LaserReadyLevel(1, text(&Localizing_Language_Play::DialogText3), false);
      else if (gauge >= 120 && !LaserReady2)
        LaserReadyLevel(2, text(&Localizing_Language_Play::DialogText5), true);
      break;
    case 3:
      if (gauge < 240) gauge += add;
      if (gauge >= 50 && gauge < 120 && !LaserReady1)
        LaserReadyLevel(1, text(&Localizing_Language_Play::DialogText3), false);
      else if (gauge >= 120 && gauge < 200 && !LaserReady2)
        LaserReadyLevel(2, text(&Localizing_Language_Play::DialogText4), false);
      else if (gauge >= 200 && !LaserReady3)
        LaserReadyLevel(3, text(&Localizing_Language_Play::DialogText5), true);
      if (PowUpSlider3) PowUpSlider3->setColor(kSpMaxColors[0]);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the skill menu

void GameMnger::ItemUI() {
  if (!InfinityMode) {
    show(SMissionMenu, true);
    SMissionING();
  }
  if (Camera* cam = Camera::main()) {
    // A camera movement cut off by the menu would leave the view displaced, so its tweens are
    // ended before it is put back in its resting place.
    Tween::stop(cam->gameObject());
    tw::kill(cam->gameObject());
    cam->transform().setPosition({0, 0, -10});
  }
  PMove = false;
  // With a special under way the menu shows the locked button and mutes the special's sound;
  // ItemUIOff() takes the mute off again.
  if (LaserFire) {
    show(ItemButton, true);
    show(PauseBtn, true);
    show(UIPlay, false);
    show(ChargeBtnObj, false);
    show(ChargeLockBtnObj, true);
    Time::setTimeScale(0);
    ItemMove = false;
    if (AudioSource* a = laserAudio(PM)) a->setMute(true);
  } else {
    // The locked face of a menu opened during an earlier special would otherwise stay for
    // the rest of the play, and the menu's special could never be pressed again.
    show(ChargeLockBtnObj, false);
    show(ChargeBtnObj, true);
    if (SPLevel >= 1) show(ChargeButton, true);
    show(ItemButton, true);
    show(PauseBtn, true);
    Time::setTimeScale(0);
    SkillUiCtr();
    ItemMove = false;
  }
  show(Dialog, false);
  if (rectTransform) rectTransform->setSizeDelta({150, 174.77f});
}

// The common way back into play, also run on each charging pass of PowerUPGaugeCtrl(). It sets GS
// to Play whatever it was and returns time to normal speed.
void GameMnger::ItemUiControl() {
  show(UIInGame, true);
  show(UIPlay, true);
  GS = GameState::Play;
  ItemMove = true;
  Time::setTimeScale(1);
  show(ItemButton, false);
  show(PauseBtn, true);
  PMove = true;
}

void GameMnger::ItemUIOff() {
  show(SMissionMenu, false);
  show(PauseBtn, false);
  ItemUiControl();
  show(ChargeButton, false);
  if (GS == GameState::Play) {
    GunFire = true;
    if (PM) show(PM->FireEffect, true);
  }
  // The sound comes back only when effects are switched on, or closing the menu would override
  // that setting.
  if (SFXVol == 1)
    if (AudioSource* a = laserAudio(PM)) a->setMute(false);
}

void GameMnger::ItemLaser() {
  LaserFire = !LaserFire;
  GunFire = !GunFire;
  ItemUiControl();
}

void GameMnger::ClickFire() { GunFire = !GunFire; }
void GameMnger::ClickPowerUp() { LaserFire = !LaserFire; }

void GameMnger::LaserReadyEffectOFF() {
  if (PM) show(PM->LaserReadyEff, false);
}

}  // namespace zv
