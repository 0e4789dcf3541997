#pragma once
// The small parts of a wave template around its enemies: a fixed timed spawner, a
// scripted patrol, a swinging turn, an object that rides along with an enemy, one that
// dies with its target, the chained break-up of a multi-segment enemy, and the floating
// score of a kill.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Object.h"

namespace zv {

class Text;

// Creates its eight wave entries at its own place: the first after 1 s, the second at
// 6 s, then one every 4 s.
class EnemyEmitter : public Behaviour {
  ZV_METHODS(EnemyEmitter, Emit)
  static constexpr int kWaves = 8;
  std::vector<Ref<Object>> EnemyWave;

  void onStart() override;
  Routine Emit();
};

// Down to y = -1, a small turn, up to y = 8, and round again, each leg naming the next.
class EnemyMoveCtrl : public Behaviour {
  ZV_METHODS(EnemyMoveCtrl, Xmove, Xmove2)

  void onStart() override;
  void Xmove();
  void Xmove2();
};

// An endless back-and-forth turn of RAngle full turns at RSpeed degrees per second.
class EnemyRotateControl : public Behaviour {
  ZV_CLASS(EnemyRotateControl)
  float RSpeed = 0;
  float RAngle = 0;

  void onStart() override;
};

// Rides on an enemy's position while it exists; stays where it was left after.
class FollowEnemy : public Behaviour {
  ZV_METHODS(FollowEnemy, Follow)
  Ref<Transform> Target;
  Ref<Object> EnemyTarget;

  void onStart() override;
  Routine Follow();
};

// Dies with its target.
class EnemyDestroy : public Behaviour {
  ZV_METHODS(EnemyDestroy, DestroyOBJ)
  Ref<Object> DestroyTaget;

  void onStart() override;
  Routine DestroyOBJ();
};

// One segment of a chained enemy: once the segment before it is gone it breaks apart,
// killing its six parts 0.2 s apart (or showing the effect where a part is already
// dead), and then goes itself, which releases the next segment.
class EnemyBoss111 : public Behaviour {
  ZV_METHODS(EnemyBoss111, BreakUp)
  static constexpr int kParts = 6;
  static constexpr float kStep = 0.2f;
  Ref<Object> PreviousBody;
  std::vector<Ref<Object>> NextBody;    // the part enemies
  std::vector<Ref<Object>> MovingBody;  // what shows them
  Ref<Object> DestroyEff;

  void onStart() override;
  Routine BreakUp();
};

// Wakes its next segment the first time its own object is active.
class EnemyBoss111_Infi : public Behaviour {
  ZV_METHODS(EnemyBoss111_Infi, WakeNext)
  Ref<Object> NextBody;

  void onStart() override;
  Routine WakeNext();
};

// The floating score of a kill: rests, then rises and fades out on physics steps.
class EnemyScore : public Behaviour {
  ZV_METHODS(EnemyScore, DisplayScore)
  float ScoreDelay = 0.9f;
  Ref<Text> ScoreText;
  glm::vec3 pos{0};

  void onStart() override;
  Routine DisplayScore();
};

}  // namespace zv
