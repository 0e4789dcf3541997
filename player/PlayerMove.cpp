#include "player/PlayerMove.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "play/GameMnger.h"

namespace zv {

void PlayerMove::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (GM) {
    StarSlider = GM->StarSlider;
    HeartSlider = GM->HeartSlider;
    GM->GunFire = false;
  }
  Shield = false;
  if (FireEffect) FireEffect->setActive(false);
  // The start glide up into the field.
  Tween::moveTo(gameObject(), {{"y", -1.61f}, {"speed", 2}, {"easeType", "easeOutCirc"}, {"delay", 0}});
}

void PlayerMove::onUpdate() {
  if (GM && GM->PMove) {
    if (!_isLastMove)
      RelativeDrag();
    else if (!_isGameOver)
      OffsetDrag();
  }
  if (!ClearMoving) {
    glm::vec3 p = transform().position();
    transform().setPosition({std::clamp(p.x, -4.8f, 4.8f), std::clamp(p.y, -5.8f, 6.0f), 0});
  }
}

void PlayerMove::RelativeDrag() {
  if (_isGameOver) {
    _isPlayerMove = false;
    return;
  }
  Camera* cam = Camera::main();
  if (Input::touchCount() == 0 || !cam) return;
  const Touch t = Input::getTouch(0);
  screenPoint = cam->worldToScreenPoint(transform().position());
  m_vTempPosition = cam->screenToWorldPoint({t.position.x, t.position.y, screenPoint.z});
  m_nMoveFactor = m_dwMoveRate = GM->m_nMoveFactor;
  switch (t.phase) {
    case TouchPhase::Began:
      offset = transform().position() - m_vTempPosition;
      _isPlayerMove = true;
      m_vStartPosition = transform().position();
      m_dwStartTouchX = m_vTempPosition.x;
      m_dwStartTouchY = m_vTempPosition.y;
      break;
    case TouchPhase::Moved:
      if (!_isPlayerMove) break;
      m_vMovePosition = {m_vStartPosition.x + (m_vTempPosition.x - m_dwStartTouchX) * m_dwMoveRate,
                         m_vStartPosition.y + (m_vTempPosition.y - m_dwStartTouchY) * m_dwMoveRate, screenPoint.z};
      transform().setPosition(m_vMovePosition);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      _isPlayerMove = false;
      m_vMovePosition = transform().position();
      break;
    case TouchPhase::Stationary:
      break;
  }
}

void PlayerMove::OffsetDrag() {
  Camera* cam = Camera::main();
  if (Input::touchCount() == 0 || !cam) return;
  const Touch t = Input::getTouch(0);
  if (t.phase == TouchPhase::Began) {
    screenPoint = cam->worldToScreenPoint(transform().position());
    offset = transform().position() - cam->screenToWorldPoint({t.position.x, t.position.y, screenPoint.z});
  } else if (t.phase == TouchPhase::Moved) {
    transform().setPosition(cam->screenToWorldPoint({t.position.x, t.position.y, screenPoint.z}) + offset);
  }
}

void PlayerMove::PlayerLifeCtrl() {
  if (!GM) return;
  const bool endless = GM->InfinityMode;
  int spare = 0;
  PlayerLifeDaily = EncryptedPlayerPrefs::GetInt("playerlifeDaily");
  if (PlayerLifeDaily > 0) {
    spare = endless ? 1 : 2;
    EncryptedPlayerPrefs::SetInt("playerlifeDaily", PlayerLifeDaily - 1);
  } else {
    PlayerLife = EncryptedPlayerPrefs::GetInt("playerlife");
    spare = PlayerLife == 0 ? (endless ? 0 : 1) : (endless ? 1 : 2);
  }
  if (spare > (endless ? 0 : 1) && GM->AddHeartEffct) {
    Ref<Object> at = endless ? GM->AddHeart1Pos : GM->AddHeart3Pos;
    if (at) GM->AddHeartEffct->transform().setPosition(at->transform().position());
    GM->AddHeartEffct->setActive(true);
  }
  if (HeartSlider) HeartSlider->setValue(static_cast<float>(spare));
}

void PlayerMove::PlayerON() {
  PDestroyed = false;
  Time::setTimeScale(1);
  if (GM) {
    GM->PlayerDestroyed = false;
    GM->GS = GameState::Play;
    if (GM->ChargeButton) GM->ChargeButton->setActive(false);
    GM->ItemMove = true;
    GM->GunFire = true;
  }
  gameObject().setActive(true);
  transform().setPosition({0, -3, 0});
  Shield = true;
  startRoutine("RestartShieldEff");
  if (FireEffect) FireEffect->setActive(true);
  if (GM && GM->BossKilled) StageClear();
  if (GM && GM->ControlBoxOBJ) GM->ControlBoxOBJ->setActive(true);
}

Routine PlayerMove::RestartShieldEff() {
  // The revive flash keeps the plane out of harm for its 2.55 s.
  co_await seconds(2.55f);
  if (GM && GM->BossKilled)
    Shield = true;
  else if (!GM || !GM->ShieldState)
    Shield = false;
  co_await nextFrame();
}

void PlayerMove::StageClear() {
  _isPlayerMove = false;
  _isLastMove = true;
  Shield = true;
  Time::setTimeScale(1);
  if (GM) {
    if (GM->UIInGame) GM->UIInGame->setActive(false);
    GM->GS = GameState::Gameover;
    GM->GunFire = false;
    if (GM->UIBossHP) GM->UIBossHP->setActive(false);
  }
  if (FireEffect) FireEffect->setActive(false);
  callLater("EndingAnimation", 6);
}

void PlayerMove::StageClear_UIShow_withAD_2() {
  Time::setTimeScale(1);
  if (GM) GM->ItemMove = true;
}

void PlayerMove::EndingAnimation() {
  ClearMoving = true;
  _isPlayerMove = false;
  _isGameOver = true;
  Tween::moveBy(gameObject(), {{"y", 15}, {"time", 1.5f}, {"delay", 0.5f}, {"easetype", "easeInBack"}});
}

}  // namespace zv
