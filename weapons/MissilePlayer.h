#pragma once
// The player's missiles, on the layer "Missile(Player)": the side weapon of the missile
// planes and some specials' shots. A missile picks one way to fly when it starts and keeps
// it, and goes after `Lifetime` unless an enemy spends it first; the enemy it touches reads
// `MissilePower` and destroys it.
//
// How fast each mode flies, with the missile's `speed` s (the planes give negative ones):
//   guided       -(up) x s every frame, turning towards one enemy drawn at random;
//   aimed once   (up) x s x s every frame, turned once at the first enemy found;
//   no flag      (up) x NonSpeed x s, NonSpeed -0.2, -0.4, ... one step per physics step;
//   NonGuided    the same from 0.755, 0.710, ... (backwards first, then ever faster forward).
// The unguided ramps go by the physics step, not the frame, so their speed never depends on
// the frame rate; and every missile's body is continuous, so however fast a missile gets it
// cannot pass an enemy between two steps.
#include <vector>

#include "engine/Object.h"

namespace zv {

class Rigidbody2D;

// The tag of every player missile. "Missile" is the enemies' missiles' tag, by which the
// plane's hit, the bosses and the sweeping skills clear them; a player's missile must
// never be taken for one.
inline constexpr const char* kPlayerMissileTag = "PlayerMissile";

class MissilePlayer : public Behaviour {
  ZV_METHODS(MissilePlayer, RotateToTarget, OneRotateToTarget, OneGuidedMissile, GuidedMissileMove,
             OneGuidedMissileMove, NonGuidedMissileMove, NonGuidedMissileMove2)
  Ref<Rigidbody2D> ERigid;
  Ref<Transform> Target;
  std::vector<Ref<Object>> EnemiesOBJ;
  Ref<Object> EnemyOBJ;
  float speed = -6;  // negative flies forward in the guided mode; read anew every frame
  float MissilePower = 60;
  float Lifetime = 5;  // seconds of game time
  bool Guided = false;
  bool OneGuided = false;
  bool NonGuided = false;
  float NonSpeed = 0;

  // The unguided ramps, per physics step.
  static constexpr float kRampStep = 0.2f;
  static constexpr float kBackfireStart = 0.755f, kBackfireStep = 0.045f;
  // The share of the remaining turn a guided missile takes per second of game time.
  static constexpr float kTurnRate = 15;

  void onStart() override;
  // The velocity: the 2D direction given times speed.
  void Move(glm::vec2 direction);
  // One turning step towards Target, or facing it at once.
  void RotateToTarget();
  void OneRotateToTarget();
  // The first enemy found becomes the target and the missile faces it.
  void OneGuidedMissile();

  Routine GuidedMissileMove();
  Routine OneGuidedMissileMove();
  Routine NonGuidedMissileMove();
  Routine NonGuidedMissileMove2();
};

// A cut-down missile that only a template can carry: the target is the first enemy found,
// each mode waits one frame before it moves, its unguided mode flies at speed x speed, and
// its body is looked up at each move. No code reads its MissilePower.
class MissilePlayer_Charge : public Behaviour {
  ZV_METHODS(MissilePlayer_Charge, RotateToTarget, OneRotateToTarget, OneGuidedMissile, GuidedMissileMove,
             OneGuidedMissileMove, NonGuidedMissileMove)
  Ref<Transform> Target;
  Ref<Object> EnemyOBJ;
  float speed = -6;
  float MissilePower = 60;
  float Lifetime = 5;
  bool Guided = false;
  bool OneGuided = false;

  void onStart() override;
  void Move(glm::vec2 direction);
  void RotateToTarget();
  void OneRotateToTarget();
  void OneGuidedMissile();

  Routine GuidedMissileMove();
  Routine OneGuidedMissileMove();
  Routine NonGuidedMissileMove();
};

}  // namespace zv
