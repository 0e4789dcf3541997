/*
 * Runs the timed and scripted parts of a wave: each onStart launches one routine or one tween, and
 * that carries the behaviour from then on. The routines wait by seconds, frames or physics steps,
 * while the patrol's tweens name the method that starts the next leg. References are tested again
 * after a wait, since a target can vanish while a routine is suspended. EnemyBoss111 reaches into
 * Enemy to kill its parts, and its own removal is the signal another segment can wait for.
 */
#include "enemies/EnemyBehaviours.h"

#include <string>

#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"

namespace zv {

namespace {
// The emitter's schedule: seconds after its start at which entry i appears.
constexpr float kEmitAt[EnemyEmitter::kWaves] = {1, 6, 10, 14, 18, 22, 26, 30};

// Gives null for an index outside the list, so a short list is tolerated. Callers test both the
// pointer and the Ref behind it, because an entry can exist and still be empty.
template <class T>
const Ref<T>* entry(const std::vector<Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- EnemyEmitter

void EnemyEmitter::onStart() { startRoutine(Emit()); }

Routine EnemyEmitter::Emit() {
  float elapsed = 0;
  for (int i = 0; i < kWaves; ++i) {
    // The schedule holds absolute times, so each wait is the gap since the previous entry: 6 - 1 =
    // 5 s before entry 1, then 10 - 6 = 4 s. The times must therefore ascend.
    co_await seconds(kEmitAt[i] - elapsed);
    elapsed = kEmitAt[i];
    const Ref<Object>* wave = entry(EnemyWave, i);
    if (wave && *wave)
      instantiate(**wave, transform().position(), glm::quat(1, 0, 0, 0));
    else
      Log::error("EnemyEmitter \"" + name() + "\": no wave entry " + std::to_string(i));
  }
}

// ---------------------------------------------------------------- EnemyMoveCtrl

void EnemyMoveCtrl::onStart() {
  Tween::moveTo(gameObject(), {{"y", -1},
                               {"time", 2},
                               {"delay", 1},
                               {"easetype", "linear"},
                               {"oncomplete", "Xmove"},
                               {"oncompletetarget", gameObject()}});
}

// Reached by name from the tweens in onStart and Xmove2, so a rename has to change those strings
// too.
void EnemyMoveCtrl::Xmove() {
  Tween::rotateTo(gameObject(),
                  {{"z", 0.05f}, {"time", 1}, {"easetype", "linear"}, {"oncomplete", "Xmove2"}, {"oncompletetarget", gameObject()}});
}

void EnemyMoveCtrl::Xmove2() {
  Tween::moveTo(gameObject(),
                {{"y", 8}, {"time", 2}, {"easetype", "linear"}, {"oncomplete", "Xmove"}, {"oncompletetarget", gameObject()}});
}

// ---------------------------------------------------------------- EnemyRotateControl

void EnemyRotateControl::onStart() {
  Tween::rotateBy(gameObject(), {{"z", RAngle},
                                 {"speed", RSpeed},
                                 {"easeType", "easeInOutQuad"},
                                 {"loopType", "pingPong"},
                                 {"delay", 0.4f}});
}

// ---------------------------------------------------------------- FollowEnemy

void FollowEnemy::onStart() {
  if (EnemyTarget)
    Target = &EnemyTarget->transform();
  else
    Log::error("FollowEnemy \"" + name() + "\": no EnemyTarget to follow");
  // Without an EnemyTarget the routine still starts, but its loop condition fails at once and it
  // ends.
  startRoutine(Follow());
}

Routine FollowEnemy::Follow() {
  while (EnemyTarget && Target) {
    transform().setPosition(Target->position());
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- EnemyDestroy

void EnemyDestroy::onStart() { startRoutine(&EnemyDestroy::DestroyOBJ); }

Routine EnemyDestroy::DestroyOBJ() {
  while (DestroyTaget) co_await nextFrame();
  destroy(gameObject());
}

// ---------------------------------------------------------------- EnemyBoss111

void EnemyBoss111::onStart() { startRoutine(BreakUp()); }

Routine EnemyBoss111::BreakUp() {
  while (PreviousBody) co_await nextFrame();
  // Counted from the loss of PreviousBody, the parts go at 0.2, 0.4 and so on to 1.2 s, and the
  // segment itself at 1.4 s.
  co_await seconds(kStep);
  for (int i = 0; i < kParts; ++i) {
    const Ref<Object>* moving = entry(MovingBody, i);
    const Ref<Object>* part = entry(NextBody, i);
    if (moving && *moving) (*moving)->setActive(false);
    // Null when the part is gone, its entry is empty or it carries no Enemy; the effect then plays
    // where the moving body stands.
    Enemy* e = part && *part ? (*part)->getComponent<Enemy>() : nullptr;
    if (e) {
      e->EnemyDestroyEvent();
    } else if (DestroyEff && moving && *moving) {
      instantiate(*DestroyEff, (*moving)->transform().position(), transform().rotation());
    }
    co_await seconds(kStep);
  }
  destroy(gameObject());
}

// ---------------------------------------------------------------- EnemyBoss111_Infi

void EnemyBoss111_Infi::onStart() { startRoutine(WakeNext()); }

Routine EnemyBoss111_Infi::WakeNext() {
  for (;;) {
    if (gameObject().activeInHierarchy()) {
      if (NextBody) NextBody->setActive(true);
      // Ends the routine after one wake, so it does not wake a NextBody that is switched off
      // later.
      co_return;
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- EnemyScore

void EnemyScore::onStart() {
  pos = transform().position();
  startRoutine(&EnemyScore::DisplayScore);
}

Routine EnemyScore::DisplayScore() {
  co_await seconds(ScoreDelay);
  // Single precision on purpose: twenty steps from 1 show before a drops below 0.
  for (float a = 1; a >= 0; a -= 0.05f) {
    if (ScoreText) ScoreText->setColor(Color{1, 1, 1, a});
    pos.y += 0.01f;
    transform().setPosition(pos);
    co_await fixedStep();
  }
  destroy(gameObject());
}

}  // namespace zv
