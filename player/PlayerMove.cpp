// Start-up, the timed buff, spare lives and steering.
#include "player/PlayerMove.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/ItemDrop.h"
#include "engine/Format.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/HubMessages.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/Bullet.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv {

using EPP = EncryptedPlayerPrefs;

namespace {

// The play field the plane is held in while it is steered.
constexpr float kFieldMinX = -4.8f, kFieldMaxX = 4.8f;
constexpr float kFieldMinY = -5.8f, kFieldMaxY = 6.0f;

// A granted buff lasts this long after the time its offer saved.
constexpr std::int64_t kBuffSeconds = 600;

constexpr float kGlideToY = -1.61f;
constexpr float kGlideSpeed = 2.0f;

template <class T>
T* componentOf(const Ref<Object>& o) {
  return o ? o->getComponent<T>() : nullptr;
}

void setShown(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

// ---------------------------------------------------------------------------- start-up

void PlayerMove::onStart() {
  // The saved state's key list is set once when the game starts, before any scene.
  spaceship = getComponent<Spaceship>();
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (Camera* cam = Camera::main()) LLangP = cam->gameObject().getComponent<Localizing_Language_Play>();
  RD = getComponent<Renderer>();
  AS = getComponent<AudioSource>();
  if (LaserGun) LS = behaviourNamed(*LaserGun, "LaserScript");
  shotPosition = transform().find("ShotPosition");

  if (GM) {
    if (AS) AS->setVolume(GM->SFXVol * 0.5f);
    StarSlider = GM->StarSlider;
    HeartSlider = GM->HeartSlider;
  }

  Shield = false;
  if (GM) GM->GunFire = false;
  setShown(FireEffect, false);

  Tween::moveTo(gameObject(), {{"y", kGlideToY}, {"speed", kGlideSpeed}, {"easeType", "easeOutCirc"}, {"delay", 0}});
  startRoutine(PlayerStartMoveOff());

  if (spaceship) {
    bullet = componentOf<Bullet>(spaceship->bullet);
    bullet2 = componentOf<Bullet>(spaceship->bullet2);
    Missile = componentOf<MissilePlayer>(spaceship->SideWeapons);
  }

  applyStats();

  PalyerSelectShot();
  Buff();
  WeaponPower();
}

void PlayerMove::applyStats() {
  const float addBulletPower = EPP::GetFloat(savedKey("addBulletPower").name);
  const float addMissilePower = EPP::GetFloat(savedKey("addMissilePower").name);
  const bool endless = GM && GM->InfinityMode;

  // The upgrade screen starts the upgrades at the fields' own values; the endless mode
  // reads them with the same defaults, so a play before the first upgrade still hurts.
  float m = EPP::GetFloat(savedKey("MissileP").name, MissilePower);
  float b = EPP::GetFloat(savedKey("BulletP").name, BulletPower);
  if (endless) {
    MissilePower = 2 * m + 2 * m * addMissilePower;
    BulletPower = b + b * addBulletPower;
    if (GM->Hardmod > 0) {
      MissilePower /= 2;
      BulletPower /= 2;
    }
  } else {
    m = m + m * addMissilePower;
    MissilePower = (m + 0.33f * m) * 5;
    b = b + b * addBulletPower;
    const float c = b / 30;
    BulletPower = 1.5f * b + (10 * c) * (0.5f * c) + 40;
  }

  BulletSpeed = EPP::GetFloat(savedKey("BulletS").name, BulletSpeed);
  if (bullet) {
    bullet->speed = BulletSpeed;
    bullet->power = BulletPower * PowUpPower;
  }
  if (bullet2) {
    bullet2->speed = BulletSpeed;
    bullet2->power = BulletPower;
  }

  MissileDelay = 3.5f;
  MissileSpeed = EPP::GetFloat(savedKey("MissileS").name, MissileSpeed);
  MagnetMeter = EPP::GetFloat(savedKey("Magnet").name, MagnetMeter);
  if (!EPP::HasKey(savedKey("Magnet").name)) MagnetMeter = 0.5f;
}

Routine PlayerMove::PlayerStartMoveOff() {
  co_await seconds(0.5f);
  while (!_isGameOver) {
    if (Input::getMouseButton(0)) {
      // A finger on the screen takes over from the glide where it is.
      Tween::stop(gameObject());
      co_return;
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------------------- timed buff

namespace {

struct BuffRow {
  int num;
  std::string Localizing_Language_Play::*caption;
  void (PlayerMove::*apply)();
};

}  // namespace

void PlayerMove::Buff() {
  if (GM && GM->BuffText && LLangP) GM->BuffText->setFont(LLangP->font);
  RandomBuffNum = EPP::GetInt(savedKey("randombuff").name);

  // Without a readable grant time there is no way to tell the buff is still fresh: no
  // buff. A grant time ahead of the clock (the clock was set back) counts the same.
  const std::string granted = EPP::GetString(savedKey("BuffTime").name);
  const auto at = granted.empty() ? std::nullopt : parseDateTime(granted);
  if (!at) {
    RandomBuffNum = 0;
    return;
  }
  const std::int64_t age = Clock::now().secondsSince(*at);
  if (age < 0) {
    RandomBuffNum = 0;
    return;
  }
  if (age > kBuffSeconds) {
    EPP::SetInt(savedKey("randombuff").name, 0);
    RandomBuffNum = 0;
    return;
  }
  if (RandomBuffNum != 0) applyBuffRow(RandomBuffNum);
}

void PlayerMove::applyBuffRow(int buff) {
  static constexpr std::array<BuffRow, 5> kBuffs = {{
      {1, &Localizing_Language_Play::BuffListStr1, &PlayerMove::buffCoins},
      {2, &Localizing_Language_Play::BuffListStr2, &PlayerMove::buffShotDelay},
      {3, &Localizing_Language_Play::BuffListStr3, &PlayerMove::buffMedals},
      {4, &Localizing_Language_Play::BuffListStr4, &PlayerMove::buffMagnet},
      {5, &Localizing_Language_Play::BuffListStr5, &PlayerMove::buffShield},
  }};
  const BuffRow* row = nullptr;
  for (const BuffRow& r : kBuffs)
    if (r.num == buff) row = &r;
  if (!row) {
    // Not a buff the menu can grant: nothing to show or apply.
    RandomBuffNum = 0;
    return;
  }
  setShown(BuffWingEff, true);
  (this->*row->apply)();
  if (GM && GM->BuffText && LLangP) GM->BuffText->setText(LLangP.get()->*row->caption);
}

void PlayerMove::buffCoins() {
  if (!GM) return;
  GM->coin1 = 2;
  GM->coin2 = 10;
  GM->coin3 = 20;
  if (GM->coins.size() > 4) GM->coins[0] = GM->coins[4];
  if (GM->BuffCoinsText) {
    GM->BuffCoinsText->setActive(true);
    tw::moveY(GM->BuffCoinsText->transform(), -0.05f, 0.5f).relative().ease(Ease::Linear).loops(-1, Loop::Yoyo);
  }
}

void PlayerMove::buffShotDelay() {
  if (spaceship) spaceship->shotDelay *= 0.85f;
}

void PlayerMove::buffMedals() {
  if (StarSlider) StarSlider->setValue(StarSlider->value() + 6);
  PowUP += 6;
  WeaponPower();
  if (!GM) return;
  callByName(*GM, "SkillUiCtr");
  if (GM->ShieldOn) setShown(GM->ShieldBTN_OBJ, true);
  if (GM->BombOn) setShown(GM->BombBTN_OBJ, true);
}

void PlayerMove::buffMagnet() {
  MagnetMeter += 5;
  BuffMagnetMeter = MagnetMeter;
}

void PlayerMove::buffShield() {
  if (GM) GM->ShieldTime = 7.5f;
}

// ---------------------------------------------------------------------------- spare lives

void PlayerMove::PlayerLifeCtrl() {
  const bool endless = GM && GM->InfinityMode;
  PlayerLifeDaily = EPP::GetInt(savedKey("playerlifeDaily").name);
  if (PlayerLifeDaily > 0) {
    giveSpareLives();
    // The daily extra life is used up by this play.
    EPP::SetInt(savedKey("playerlifeDaily").name, PlayerLifeDaily - 1);
    return;
  }
  PlayerLife = EPP::GetInt(savedKey("playerlife").name);
  // A bought life lasts for every play; only a positive flag is one.
  if (PlayerLife > 0)
    giveSpareLives();
  else
    setSpareLives(endless ? 0 : 1);
}

void PlayerMove::giveSpareLives() {
  const bool endless = GM && GM->InfinityMode;
  setSpareLives(endless ? 1 : 2);
  if (!GM || !GM->AddHeartEffct) return;
  const Ref<Object>& place = endless ? GM->AddHeart1Pos : GM->AddHeart3Pos;
  if (place) GM->AddHeartEffct->transform().setPosition(place->transform().position());
  GM->AddHeartEffct->setActive(true);
}

int PlayerMove::spareLives() const { return HeartSlider ? static_cast<int>(HeartSlider->value()) : 0; }

void PlayerMove::setSpareLives(int n) {
  if (HeartSlider) HeartSlider->setValue(static_cast<float>(n));
}

// ---------------------------------------------------------------------------- small operations

void PlayerMove::SoundPlay(int Nem) {
  if (!AS || Nem < 0 || Nem >= static_cast<int>(Sound.size())) return;
  AS->setClip(Sound[static_cast<size_t>(Nem)]);
  AS->play();
}

void PlayerMove::PlayerChargeON() { setShown(LaserCharge, true); }
void PlayerMove::PlayerChargeOFF() { setShown(LaserCharge, false); }

void PlayerMove::BuffCoin() {
  if (GM) GM->AddCoins *= 2;
}

void PlayerMove::MagnetTimer() {
  float reach = EPP::GetFloat(savedKey("Magnet").name, 0.5f);
  if (RandomBuffNum == 4) reach = BuffMagnetMeter;
  Magnetinc = false;
  setShown(MagnetEffect, false);
  for (Object* o : world().findAllWithTag("Items"))
    if (auto* item = o->getComponent<ItemDrop>()) item->MagnetMeter = reach;
}

void PlayerMove::MagneticCtrl() {
  for (Object* o : world().findAllWithTag("Items"))
    if (auto* item = o->getComponent<ItemDrop>()) item->MagnetMeter += 5;
}

// ---------------------------------------------------------------------------- steering

float PlayerMove::moveFactor() const { return GM ? GM->m_nMoveFactor : 1.0f; }

void PlayerMove::onUpdate() {
  if (GM && GM->PMove) {
    if (!_isLastMove)
      relativeDrag();
    else if (!_isGameOver)
      offsetDrag();
  }
  if (!ClearMoving) clampToField();
}

void PlayerMove::clampToField() {
  glm::vec3 p = transform().position();
  p.x = std::clamp(p.x, kFieldMinX, kFieldMaxX);
  p.y = std::clamp(p.y, kFieldMinY, kFieldMaxY);
  p.z = 0;
  transform().setPosition(p);
}

void PlayerMove::relativeDrag() {
  if (_isGameOver) {
    _isPlayerMove = false;
    return;
  }
  Camera* cam = Camera::main();
  if (Input::touchCount() == 0 || !cam) return;
  const Touch touch = Input::getTouch(0);
  const glm::vec3 pos = transform().position();
  screenPoint = cam->worldToScreenPoint(pos);
  m_vTempPosition = cam->screenToWorldPoint({touch.position, screenPoint.z});
  m_nMoveFactor = m_dwMoveRate = moveFactor();
  switch (touch.phase) {
    case TouchPhase::Began:
      offset = pos - m_vTempPosition;
      _isPlayerMove = true;
      m_vStartPosition = pos;
      m_dwStartTouchX = m_vTempPosition.x;
      m_dwStartTouchY = m_vTempPosition.y;
      break;
    case TouchPhase::Moved:
      if (_isPlayerMove) {
        // The plane travels the finger's way times the factor, wherever the finger went down.
        m_vMovePosition = {m_vStartPosition.x + (m_vTempPosition.x - m_dwStartTouchX) * m_dwMoveRate,
                           m_vStartPosition.y + (m_vTempPosition.y - m_dwStartTouchY) * m_dwMoveRate,
                           screenPoint.z};
        transform().setPosition(m_vMovePosition);
      }
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      _isPlayerMove = false;
      m_vMovePosition = pos;
      break;
    case TouchPhase::Stationary:
      break;
  }
}

void PlayerMove::offsetDrag() {
  Camera* cam = Camera::main();
  if (Input::touchCount() == 0 || !cam) return;
  const Touch touch = Input::getTouch(0);
  if (touch.phase == TouchPhase::Began) {
    screenPoint = cam->worldToScreenPoint(transform().position());
    offset = transform().position() - cam->screenToWorldPoint({touch.position, screenPoint.z});
  } else if (touch.phase == TouchPhase::Moved) {
    transform().setPosition(cam->screenToWorldPoint({touch.position, screenPoint.z}) + offset);
  }
}

void PlayerMove::MovePlayer() {
  Camera* cam = Camera::main();
  if (!cam) return;
  const glm::vec3 pos = transform().position();
  screenPoint = cam->worldToScreenPoint(pos);
  const glm::vec2 pointer = Input::mousePosition();
  m_vTempPosition = cam->screenToWorldPoint({pointer, screenPoint.z});
  m_nMoveFactor = m_dwMoveRate = moveFactor();
  if (Input::getMouseButtonDown(0)) {
    offset = pos - m_vTempPosition;
    _isPlayerMove = true;
    m_vStartPosition = pos;
    m_dwStartTouchX = m_vTempPosition.x;
    m_dwStartTouchY = m_vTempPosition.y;
  } else if (Input::getMouseButton(0) && _isPlayerMove) {
    m_vMovePosition = {m_vStartPosition.x + (m_vTempPosition.x - m_dwStartTouchX) * m_dwMoveRate,
                       m_vStartPosition.y + (m_vTempPosition.y - m_dwStartTouchY) * m_dwMoveRate,
                       screenPoint.z};
    transform().setPosition(m_vMovePosition);
  } else if (Input::getMouseButtonUp(0)) {
    _isPlayerMove = false;
    m_vMovePosition = pos;
  }
  // Held to the screen itself: half its size each way, in the world's units the plane moves in.
  const glm::vec3 low = cam->screenToWorldPoint({0, 0, screenPoint.z});
  const glm::vec3 high = cam->screenToWorldPoint(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), screenPoint.z});
  const float hw = std::abs(high.x - low.x) * 0.5f, hh = std::abs(high.y - low.y) * 0.5f;
  glm::vec3 p = transform().position();
  p.x = std::clamp(p.x, -hw, hw);
  p.y = std::clamp(p.y, -hh, hh);
  transform().setPosition(p);
}

void PlayerMove::onPointerDown() { startRoutine(PlayerDrag()); }

Routine PlayerMove::PlayerDrag() {
  // The press on the plane is the same finger the relative drag follows; moving the
  // plane here too would add a second, unscaled motion in the same frames. So this only
  // keeps the drag marked for as long as the button is held.
  _isPlayerMove = true;
  co_await seconds(0);
  m_nMoveFactor = m_dwMoveRate = moveFactor();
  while (Input::getMouseButton(0)) co_await nextFrame();
  _isPlayerMove = false;
}

}  // namespace zv
