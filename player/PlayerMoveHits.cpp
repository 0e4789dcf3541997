// What the plane touches, the hits it takes, its death and revive, and the stage clear.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/DronPerks.h"
#include "player/HubMessages.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/LaserScript.h"
#include "weapons/Spaceship.h"

namespace zv {

using EPP = EncryptedPlayerPrefs;

namespace {

// What a contact means, by the layer name of the other collider.
enum class Touched : std::uint8_t { Nothing, Hit, Coin, Medal, BigCoin };

// The meaning of amount depends on what: a coin row holds its kind, a medal row its number of
// medals. pickCoin and pickMedal get these values straight from the row, so a new coin or medal
// layer needs only a row of its own.
struct TouchRow {
  std::string_view layer;
  Touched what;
  int amount;  // the coin kind (1 to 3), or the medals of a medal
  int score;   // what a medal scores
};

constexpr std::array<TouchRow, 9> kTouchTable = {{
    {"Enemy", Touched::Hit, 0, 0},
    {"Bullet(Enemy)", Touched::Hit, 0, 0},
    {"Missile(Enemy)", Touched::Hit, 0, 0},
    {"Coin", Touched::Coin, 1, 0},
    {"Coin2", Touched::Coin, 2, 0},
    {"Coin3", Touched::Coin, 3, 0},
    {"PowerUP", Touched::Medal, 1, 500},
    {"SuperPowerUp", Touched::Medal, 3, 1000},
    {"Item_Coin", Touched::BigCoin, 0, 500},
}};

// Layers missing from the table come back as Nothing with zero amounts, so onTriggerEnter can
// switch on the result without a separate check for not found.
constexpr TouchRow touchRow(std::string_view layer) {
  for (const TouchRow& r : kTouchTable)
    if (r.layer == layer) return r;
  return {layer, Touched::Nothing, 0, 0};
}

constexpr float kDialogHeight = 174.77f;
constexpr float kDialogRestWidth = 150.0f;
constexpr glm::vec3 kRevivePosition{0, -3, 0};
// Slowed time from a shot-down to the revive or the game-over path.
constexpr float kDownTimeScale = 0.15f;
constexpr float kDownDelay = 0.3f;

// The big coin's count-up: from 1 in steps of 2 while the counter stays within the target.
constexpr int bigCoinSteps(int target) { return target >= 1 ? (target - 1) / 2 + 1 : 0; }
// A target of 50 counts 1, 3, ... 49, which is 25 steps of 2 coins, so 50 coins; a target of 100
// takes 50 steps.
constexpr int kBigCoinTarget = 50, kBigCoinBuffTarget = 100;
// Credit and count-up agree only for even targets: 51 would take 26 steps and pay 52 coins, which
// this check would refuse.
static_assert(bigCoinSteps(kBigCoinTarget) * 2 == 50 && bigCoinSteps(kBigCoinBuffTarget) * 2 == 100);

void setShown(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

// Tells shots, which are used up by the plane, from enemy bodies, which stay. Null is allowed
// because a laser hit has no collider object to pass.
bool isShot(const Object* other) {
  if (!other) return false;
  const std::string& layer = Layers::name(other->layer());
  return layer == "Bullet(Enemy)" || layer == "Missile(Enemy)";
}

}  // namespace

// ---------------------------------------------------------------------------- contacts

void PlayerMove::onTriggerEnter(Collider2D& col) {
  Object& other = col.gameObject();
  const TouchRow row = touchRow(Layers::name(other.layer()));
  switch (row.what) {
    case Touched::Hit: {
      // The table marks all three enemy layers just as Hit, so the name is looked at again here.
      // Whatever is neither of the first two counts as a missile; a further Hit row would need its
      // own case.
      const std::string& layer = Layers::name(other.layer());
      const HitSource source = layer == "Enemy"           ? HitSource::EnemyBody
                               : layer == "Bullet(Enemy)" ? HitSource::EnemyBullet
                                                          : HitSource::EnemyMissile;
      takeHit(source, &other);
      break;
    }
    case Touched::Coin:
      pickCoin(row.amount, other);
      break;
    case Touched::Medal:
      pickMedal(row.amount, row.score, other);
      break;
    case Touched::BigCoin:
      pickBigCoin(other);
      break;
    case Touched::Nothing:
      break;
  }
}

// The effect, the sound and the removal of the coin happen without a manager too; only the
// manager's own handling, chosen by kind, is skipped then.
void PlayerMove::pickCoin(int kind, Object& coin) {
  coinGetEffect();
  destroy(coin);
  SoundPlay(0);
  if (!GM) return;
  if (kind == 1)
    callByName(*GM, "CoinGet");
  else if (kind == 2)
    callByName(*GM, "CoinGet2");
  else
    callByName(*GM, "CoinGet3");
}

void PlayerMove::pickMedal(int medals, int score, Object& medal) {
  if (GM) {
    GM->gamescore += score;
    GM->EnemyMaxScore += score;
    GM->GmaeScore();
  }
  PowEffect();
  destroy(medal);
  if (StarSlider) {
    StarSlider->setValue(StarSlider->value() + static_cast<float>(medals));
    StarSlider->setEnabled(false);
  }
  startRoutine(ItemGetColor());
  // Kept apart from the slider: PowUP grows even when there is no slider to show it.
  PowUP += medals;
  PlayerTextDrop();
  showSkillButtons();
  if (GM) callByName(*GM, "SkillUiCtr");
  // Comes after the slider and PowUP have grown, so the power is worked out with this medal
  // included.
  WeaponPower();
}

// This only turns buttons on. Hiding them again, for an empty slider or a skill that is off, is
// done in PlayerON.
void PlayerMove::showSkillButtons() {
  if (!GM) return;
  if (GM->ShieldOn) setShown(GM->ShieldBTN_OBJ, true);
  if (GM->BombOn) setShown(GM->BombBTN_OBJ, true);
}

void PlayerMove::pickBigCoin(Object& item) {
  if (GM) {
    GM->gamescore += 500;
    GM->EnemyMaxScore += 500;
    GM->GmaeScore();
    if (GM->ItemCoinTextOBJ)
      instantiate(*GM->ItemCoinTextOBJ, transform().position(), glm::quat(1, 0, 0, 0));
  }
  // The coins are the player's the moment the item is touched; the count-up is only
  // the text catching up, so a shot-down in the middle of it loses nothing.
  const int target = RandomBuffNum == 1 ? kBigCoinBuffTarget : kBigCoinTarget;
  // Worked out from the same steps BigCoinCount will take, so the running text ends exactly on the
  // credited total.
  const int credit = bigCoinSteps(target) * 2;
  if (GM) GM->Coin += credit;
  // Added to, not set, because a second big coin may be touched while the first is still counting.
  // It has to grow before the routine starts, as each step takes 2 off it.
  m_nCoinsUncounted += credit;
  startRoutine(BigCoinCount());
  destroy(item);
}

Routine PlayerMove::BigCoinCount() {
  const int target = RandomBuffNum == 1 ? kBigCoinBuffTarget : kBigCoinTarget;
  for (int counter = 1; counter <= target; counter += 2) {
    SoundPlay(0);
    // With 300 coins before the pick-up, Coin is already 350 and 50 are uncounted: the first step
    // leaves 48 and shows 302, the last leaves 0 and shows 350. Count-ups running together share
    // this one number, and the floor of 0 keeps the text from passing Coin.
    m_nCoinsUncounted = std::max(0, m_nCoinsUncounted - 2);
    if (GM && GM->Text_Coin) {
      GM->Text_Coin->setFontSize(90);
      GM->Text_Coin->setText(formatNumber(static_cast<std::int64_t>(GM->Coin - m_nCoinsUncounted)));
    }
    // The extra frame after the short wait means one step per frame at the most, so a count-up of
    // 25 steps is seen running and not done at once.
    co_await seconds(0.002f);
    co_await nextFrame();
  }
  if (GM && GM->Text_Coin) GM->Text_Coin->setFontSize(60);
}

void PlayerMove::onDisable() {
  // A count-up cut short by the plane going down: the text shows what was credited.
  if (m_nCoinsUncounted > 0) {
    // Cleared so that the next big coin does not start with a remainder no routine is left to
    // count down.
    m_nCoinsUncounted = 0;
    if (GM && GM->Text_Coin) {
      GM->Text_Coin->setText(formatNumber(static_cast<std::int64_t>(GM->Coin)));
      GM->Text_Coin->setFontSize(60);
    }
  }
}

// ---------------------------------------------------------------------------- hits

void PlayerMove::takeHit(HitSource source, Object* other) {
  // While the plane is down further contacts are ignored, so several shots arriving together cost
  // one life. PlayerON or the auto-shield clears the flag.
  if (PDestroyed) return;
  if (Shield)
    shieldedHit(source, other);
  else
    shotDown(source, other);
}

void PlayerMove::shieldedHit(HitSource source, Object* other) {
  const bool laser = source == HitSource::Laser;
  // The start-of-stage shield takes one hit and leaves the flash's invulnerability.
  if (GM && GM->StartShieldOn && (laser || GM->GS == GameState::Play)) {
    callByName(*GM, "ShieldOff_StartBuff");
    // The flashing takes about 2.55 seconds and Shield stays on during it; the routine itself
    // drops the shield at the end.
    startRoutine(RestartShieldEff());
  }
  PlyerDamage = true;
  // A laser hit stops here: there is no object to remove, and the dialog, the flash and the shake
  // are for contacts.
  if (laser) return;

  if (LLangP) showDialog(200, LLangP->DialogText13, 2);
  startRoutine(ItemGetColor());
  if (GM) setShown(GM->ScreenDamageImg, true);
  callLater(&PlayerMove::ScreenDamageOff, 0.1f);
  if (source == HitSource::EnemyBullet) {
    if (spaceship) spaceship->HitEffect();
    cameraShake(0.05f, 0.1f);
  } else if (source == HitSource::EnemyMissile) {
    if (spaceship) spaceship->MHitEffect();
    cameraShake(0.2f, 0.3f);
  }
  // Only shots are used up by the shield; an enemy body that touched it remains in play.
  if (isShot(other)) destroy(*other);
}

void PlayerMove::shotDown(HitSource source, Object* other) {
  const bool laser = source == HitSource::Laser;
  // Set before anything else so that a StageClear asked for from here on is put off until the
  // revive. The auto-shield takes it back below.
  PDestroyed = true;

  // Drone perks of the right slot, then the auto-shield of either slot.
  bool autoShieldDrone = false;
  if (GM && GM->DronON) {
    const DronPerk right = dronPerk(GM->DronIndex);
    if (right == DronPerk::PowerPerShotDown) WeaponPower();
    // This turns ShieldOn on before the auto-shield test reads it, so on a contact hit a reset
    // drone on the right can make the left drone's auto-shield usable.
    if (right == DronPerk::SkillReset) SkillTimeReset();
    if (right == DronPerk::MedalOnShotDown && spareLives() != 0) dropMedal();
    const bool leftAuto = dronPerk(GM->DronIndexL) == DronPerk::AutoShield;
    if (laser) {
      // The laser path asks the left slot only when the right drone has no perk of its own here.
      const bool rightHandled = right == DronPerk::PowerPerShotDown || right == DronPerk::SkillReset ||
                                right == DronPerk::MedalOnShotDown;
      // Example: with SkillReset on the right and AutoShield on the left, a laser gets no
      // auto-shield, while a contact hit does.
      autoShieldDrone = right == DronPerk::AutoShield || (!rightHandled && leftAuto);
    } else {
      autoShieldDrone = right == DronPerk::AutoShield || leftAuto;
    }
  }
  if (autoShieldDrone && !UsedAutoShield && GM->ShieldOn && StarSlider &&
      StarSlider->value() >= dronPerkValue(DronPerk::AutoShield)) {
    // The hit is undone here, before the life, the combo and the scene are touched. UsedAutoShield
    // stops a second rescue for as long as it stays set.
    PDestroyed = false;
    callByName(*GM, "ShieldItem");
    UsedAutoShield = true;
    return;
  }

  ++PlayerDestroyed;
  if (GM) {
    // The amount grows with each loss: 500 for the first, 1000 for the second, 1500 for the third,
    // 3000 in all.
    GM->EnemyMaxScore += 500 * PlayerDestroyed;
    // The best combo has to be taken before the running one is zeroed on the next line.
    GM->Bestcombo = std::max(GM->Bestcombo, GM->combo);
    GM->combo = 0;
    if (GM->Text_Combo) GM->Text_Combo->setText("");
  }

  if (LS) callByName(*LS, "LaserHide");
  // Plane 26's special ends here without its own end: its slow time must not stick.
  if (GM) GM->P26SkillON = false;
  if (GM && !laser) GM->GS = GameState::End;
  // Switching the object off also leads to onDisable, which settles a running coin count-up. The
  // revive is scheduled after this, so it relies on delayed calls still arriving while the plane
  // is inactive.
  gameObject().setActive(false);
  if (spaceship) spaceship->Explosion();
  cameraShake(laser ? 0.05f : 0.1f, laser ? 0.1f : 1.3f);

  if (!laser) {
    if (isShot(other)) {
      destroy(*other);
      PlyerDamage = true;
    }
  }

  if (spareLives() != 0) {
    if (GM) GM->ItemMove = false;
    callLater(&PlayerMove::PlayerON, kDownDelay);
    Time::setTimeScale(kDownTimeScale);
    // Taken off now and not at the revive, so the slider already shows the loss while the plane is
    // down.
    setSpareLives(spareLives() - 1);
    // On a contact hit this is a second medal besides the one dropped above; a laser hit drops
    // just the first. The plane has not moved to its revive position yet, so the medal appears
    // where it fell.
    if (!laser && GM && GM->DronON && dronPerk(GM->DronIndex) == DronPerk::MedalOnShotDown) dropMedal();
  } else if (GM) {
    // The laser path hides the HUD before the field is cleared, the contact path after.
    if (laser) setShown(GM->UIInGame, false);
    callByName(*GM, "BulletDEL");
    callByName(*GM, "MissileDEL");
    if (!laser) setShown(GM->UIInGame, false);
    // Above 2 the end screen is reached through GameOverUiON after a slowed moment, and that call
    // puts the time scale back to 1. Otherwise GameOverText takes over at once.
    if (GM->ContinueCheck > 2) {
      callLater(&PlayerMove::GameOverUiON, kDownDelay);
      Time::setTimeScale(kDownTimeScale);
      MagnetMeter = 0;
    } else {
      GM->GameOverText();
    }
    // The manager's field is a flag; the plane's own member of the same name counts the losses.
    GM->PlayerDestroyed = true;
    GM->GunFire = false;
    if (GM->Items.size() > 8 && GM->Items[8])
      instantiate(*GM->Items[8], transform().position(), glm::quat(1, 0, 0, 0));
    setShown(GM->ItemOnBtn, false);
  }

  if (GM) {
    setShown(GM->Dialog, false);
    setShown(GM->ControlBoxOBJ, false);
  }
  if (laser) PlyerDamage = true;
}

// Position and damage are ignored: a laser call is one whole hit, whatever its strength. The null
// object is why the hit code checks other before using it.
void PlayerMove::OnDamage(glm::vec3, float) { takeHit(HitSource::Laser, nullptr); }

void PlayerMove::dropMedal() {
  if (GM && GM->Items.size() > 1 && GM->Items[1])
    instantiate(*GM->Items[1], transform().position(), glm::quat(1, 0, 0, 0));
}

void PlayerMove::GameOverUiON() {
  if (GM) GM->ADShow_And_GoGameOverUi();
  Time::setTimeScale(1);
}

// ---------------------------------------------------------------------------- revive

void PlayerMove::PlayerON() {
  // Must be cleared before the StageClear call further down, which would otherwise only mark
  // itself pending again.
  PDestroyed = false;
  Time::setTimeScale(1);
  if (GM) {
    GM->PlayerDestroyed = false;
    GM->GS = GameState::Play;
    setShown(GM->ChargeButton, false);
  }

  gameObject().setActive(true);
  transform().setPosition(kRevivePosition);
  // Invulnerable from the moment it reappears until RestartShieldEff has finished its flashes.
  Shield = true;
  if (GM) GM->ItemMove = true;
  startRoutine(RestartShieldEff());

  // Stays ahead of the StageClear check, which turns the gun and the fire effect off again when
  // the stage is already won.
  if (GM) GM->GunFire = true;
  setShown(FireEffect, true);
  PalyerSelectShot();
  RestartEffect();

  if (GM) GM->LaserReady1 = GM->LaserReady2 = GM->LaserReady3 = false;
  if (LS) {
    // A LaserOff still waiting from before the shot-down is dropped and run right now, so it
    // cannot cut into a laser fired after the revive.
    LS->cancelCall(&LaserScript::LaserOff);
    callByName(*LS, "LaserOff");
  }
  setShown(ChargeShotEff, false);

  if (GM && spaceship) {
    auto hideEvent = [&](size_t i) {
      if (i < spaceship->EventObj.size()) setShown(spaceship->EventObj[i], false);
    };
    if (GM->playerNum == 26) setShown(spaceship->PowUpBullet, false);
    if (GM->playerNum == 25) {
      hideEvent(0);
      hideEvent(1);
    }
    if (GM->playerNum == 24) hideEvent(0);
  }

  // A boss that fell while the plane was down clears the stage; in the endless mode its
  // wave runner goes on to the next wave instead.
  if ((GM && GM->BossKilled && !GM->InfinityMode) || m_bClearPending) StageClear();

  if (GM) {
    if (GM->ControlBoxCol) callOn(*GM->ControlBoxCol, "ControlBoxArea", "IconAlphaCtrl");
    setShown(GM->ControlBoxOBJ, true);
    // With no medals left both buttons go, even if their skills are on; with at least one, each
    // button follows its own flag.
    if (StarSlider && StarSlider->value() == 0) {
      setShown(GM->BombBTN_OBJ, false);
      setShown(GM->ShieldBTN_OBJ, false);
    } else {
      setShown(GM->BombBTN_OBJ, GM->BombOn);
      setShown(GM->ShieldBTN_OBJ, GM->ShieldOn);
    }
    if (GM->SPLevel > 0) setShown(GM->SkillLaser, true);
  }
  WeaponPower();
}

// Lasts times x (white + own) seconds and ends on the plane's own texture, so a caller need not
// restore it.
Routine PlayerMove::flashes(int times, float white, float own) {
  for (int i = 0; i < times; ++i) {
    setFlash(true);
    co_await seconds(white);
    setFlash(false);
    co_await seconds(own);
  }
}

Routine PlayerMove::RestartShieldEff() {
  co_await flashes(15, 0.07f, 0.1f);
  // After a boss kill the shield stays up for the clear sequence. If the manager's ShieldState is
  // on, Shield is left as it is, so the end of the flashing does not cancel that shield.
  if (GM && GM->BossKilled)
    Shield = true;
  else if (!GM || !GM->ShieldState)
    Shield = false;
  co_await nextFrame();
}

Routine PlayerMove::ItemGetColor() {
  // Four rounds of 0.12 seconds and a last white of 0.05 make about 0.53 seconds.
  co_await flashes(4, 0.05f, 0.07f);
  setFlash(true);
  co_await seconds(0.05f);
  setFlash(false);
}

void PlayerMove::setFlash(bool white) {
  if (RD) RD->material().mainTexture = white ? Texture{} : texture;
}

// ---------------------------------------------------------------------------- stage clear

void PlayerMove::StageClear() {
  // One stage clear per play. Asked for while the plane is down (the boss died as it
  // fell), it waits for the revive, which asks again.
  if (m_bClearStarted) return;
  if (PDestroyed) {
    m_bClearPending = true;
    return;
  }
  m_bClearStarted = true;
  m_bClearPending = false;

  constexpr std::string_view adFlag = savedKey("ShowContinueAD").name;
  const bool withAd = EPP::HasKey(adFlag) && EPP::GetInt(adFlag) == 1;
  if (withAd && GM) GM->m_bStageClear = true;

  _isPlayerMove = false;
  // From here onUpdate steers with offsetDrag, which keeps the plane under the finger without the
  // move factor, until EndingAnimation stops it.
  _isLastMove = true;
  Shield = true;
  Time::setTimeScale(1);
  if (GM) {
    setShown(GM->UIInGame, false);
    GM->GS = GameState::Gameover;
    GM->GunFire = false;
  }
  setShown(FireEffect, false);
  if (LLangP) showDialog(210, LLangP->DialogText17, 3);
  callLater(&PlayerMove::ClearTextON, 4);
  if (GM) setShown(GM->UIBossHP, false);
  callLater(&PlayerMove::EndingAnimation, 6);
  // Timeline: text at 4 seconds, fly-out at 6, result at 8. With the ad flag set the result is not
  // scheduled here; ClearTextON leads to ShowContinueAD 4.5 seconds after the text, at 8.5.
  if (!withAd) callLater(&PlayerMove::StageClearText, 8);
}

void PlayerMove::ClearTextON() {
  if (GM) setShown(GM->ClearText, true);
  if (EPP::GetInt(savedKey("ShowContinueAD").name) == 1) callLater(&PlayerMove::ShowContinueAD, 4.5f);
}

void PlayerMove::ShowContinueAD() {
  if (GM) setShown(GM->ClearText, false);
  // Cleared before the manager's call, so the offer is made once for each time the flag is set.
  EPP::SetInt(savedKey("ShowContinueAD").name, 0);
  if (GM) GM->ShowContinueAD(60);
}

void PlayerMove::EndingAnimation() {
  // Lifts the clamp of onUpdate, which would hold the plane at y 6 and stop the fly-out.
  // _isGameOver ends the last steering, so a finger cannot pull against the tween.
  ClearMoving = true;
  _isPlayerMove = false;
  _isGameOver = true;
  // Half a second of delay and 1.5 of flight, started at 6 seconds, end at 8, when the result is
  // due.
  tw::moveLocalY(transform(), 15, 1.5f).relative().delay(0.5f).ease(Ease::InBack);
}

void PlayerMove::StageClearText() {
  // The results credit stars and coins: once per play, however often this is reached.
  if (m_bResultShown) return;
  m_bResultShown = true;
  if (GM) callByName(*GM, "StageClearText");
  Time::setTimeScale(1);
  if (GM) {
    GM->ItemMove = true;
    setShown(GM->UIInGame, false);
    setShown(GM->ClearText, false);
  }
}

// Reaches the same result by another name; the guard in StageClearText makes a repeat do nothing.
void PlayerMove::StageClear_UIShow_withAD_2() { StageClearText(); }

void PlayerMove::NoneBossStageClear() {
  Time::setTimeScale(1);
  if (GM) {
    // Stops the steering in onUpdate at once, while the clamp to the field goes on because
    // ClearMoving is not set.
    GM->PMove = false;
    GM->GunFire = false;
  }
  setShown(FireEffect, false);
  callLater(&PlayerMove::StageClearText, 3);
  Tween::cameraFadeTo({{"amount", 1}, {"time", 2}, {"delay", 7}});
  // Starts at 9 seconds, just as the fade above ends (7 + 2).
  Tween::cameraFadeFrom({{"amount", 0}, {"time", 1}, {"delay", 9}});
}

void PlayerMove::TutorialClear() {
  // The clamp has to be off before the plane can rise out of the field, as in EndingAnimation, but
  // here the flight starts without delay.
  ClearMoving = true;
  tw::moveLocalY(transform(), 15, 1.5f).relative().ease(Ease::InBack);
}

// ---------------------------------------------------------------------------- small operations

void PlayerMove::showDialog(float width, const std::string& text, float hideAfter) {
  if (!GM) return;
  if (GM->rectTransform) GM->rectTransform->setSizeDelta({width, kDialogHeight});
  setShown(GM->Dialog, true);
  if (GM->DialogText) GM->DialogText->setText(text);
  callLater(&PlayerMove::DialLogHide, hideAfter);
}

void PlayerMove::DialLogHide() {
  if (!GM) return;
  setShown(GM->Dialog, false);
  if (GM->rectTransform) GM->rectTransform->setSizeDelta({kDialogRestWidth, kDialogHeight});
}

void PlayerMove::DialLogHide2() {
  DialLogHide();
  if (GM && GM->DialogText) GM->DialogText->setColor(Color::white());
}

void PlayerMove::ScreenDamageOff() {
  if (GM) setShown(GM->ScreenDamageImg, false);
}

void PlayerMove::cameraShake(float duration, float strength) {
  // The z strength is 0, so the shake moves the picture sideways and up and down but leaves the
  // camera's depth alone.
  if (Camera* cam = Camera::main())
    tw::shakePosition(cam->transform(), duration, {strength, strength, 0}, 500, 90, false, true);
}

void PlayerMove::spawnAtPlane(const Ref<Object>& tmpl, bool withRotation) {
  if (!tmpl) return;
  instantiate(*tmpl, transform().position(), withRotation ? transform().rotation() : glm::quat(1, 0, 0, 0));
}

void PlayerMove::coinGetEffect() { spawnAtPlane(CoinGetEffect, true); }
void PlayerMove::PowEffect() { spawnAtPlane(PowGetEffect, true); }
void PlayerMove::MagEffect() { spawnAtPlane(MagGetEffect, true); }
void PlayerMove::RestartEffect() { spawnAtPlane(RestartEff, true); }
void PlayerMove::ShieldEndEffect() { spawnAtPlane(ShieldEndEff, true); }

void PlayerMove::PlayerTextDrop() {
  if (!PlayerText) return;
  if (LLangP)
    if (Text* label = PlayerText->getComponentInChildren<Text>(true)) {
      // Text and font are written to the template itself, before the copy is made, so the copy
      // appears in the player's language from its first frame.
      label->setText(LLangP->PwerupMessage);
      label->setFont(LLangP->font);
    }
  spawnAtPlane(PlayerText, false);
}

// Raises the count alone; the slider and the weapon power are not brought up to date here.
void PlayerMove::PowerUPGet() { ++PowUP; }

// Fills both skill sliders and marks both skills as on. shotDown uses it for the SkillReset drone.
void PlayerMove::SkillTimeReset() {
  if (!GM) return;
  if (GM->ShieldOnSlider) GM->ShieldOnSlider->setValue(GM->ShieldOnSlider->maxValue());
  if (GM->BombOnSlider) GM->BombOnSlider->setValue(GM->BombOnSlider->maxValue());
  GM->BombOn = GM->ShieldOn = true;
}

}  // namespace zv
