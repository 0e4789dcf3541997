#pragma once
// The player's plane controller, on the root of each plane template (tagged "Player",
// layer "Player"). What stands here is what the play's set-up, countdown, pause and
// continue lean on: the relative drag steering with its clamp, the spare lives at the
// start of a play, the revive after a continue and the stage-clear fly-out. Stats,
// weapons, pick-ups, hits and the skills come with the plane's own work.
#include <glm/glm.hpp>

#include "engine/Object.h"

namespace zv {

class GameMnger;
class Slider;

class PlayerMove : public Behaviour {
  ZV_METHODS(PlayerMove, PlayerON, RestartShieldEff, EndingAnimation)

  Ref<GameMnger> GM;
  bool Shield = false;
  bool ClearMoving = false;  // the stage-clear fly-out runs: no clamp
  Ref<Object> FireEffect;    // the muzzle flash, shown while the gun fires
  Ref<Object> shieldEffect;
  Ref<Object> ChargeShotEff;
  Ref<Slider> StarSlider, HeartSlider;
  int PlayerLife = 0, PlayerLifeDaily = 0;
  int PowUP = 0;
  float MagnetMeter = 0;
  float BulletPower = 30;
  int PlayerDestroyed = 0;
  bool PDestroyed = false;

  // Steering.
  glm::vec3 screenPoint{0}, offset{0};
  float m_nMoveFactor = 1, m_dwMoveRate = 1;
  glm::vec3 m_vTempPosition{0}, m_vMovePosition{0}, m_vStartPosition{0};
  float m_dwStartTouchX = 0, m_dwStartTouchY = 0;
  bool _isPlayerMove = false, _isGameOver = false, _isLastMove = false;

  void onStart() override;
  void onUpdate() override;

  // The spare lives of this play, from the bought and the daily extra lives.
  void PlayerLifeCtrl();
  // Back in the play after a shot-down.
  void PlayerON();
  Routine RestartShieldEff();
  // The stage is cleared: the plane stops firing and flies off the top.
  void StageClear();
  void StageClear_UIShow_withAD_2();
  void EndingAnimation();

 private:
  void RelativeDrag();
  void OffsetDrag();
};

}  // namespace zv
