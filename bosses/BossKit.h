#pragma once
// What every boss script is made of. A script is a component on the boss object whose
// phases are step routines; each phase waits on one condition, acts once and starts the
// next. Write a phase as
//
//   Routine BossPattern_33::BossPattern() {
//     co_await untilLife(EN, TargetHP);     // tests at once, then once a frame
//     weapon(Weapon1, true);
//     startRoutine(&BossPattern_33::BossPattern2);  // the next watcher tests in this frame
//     nextGunEffect(NexGunEff, 3);
//   }
//
// so a hit past several thresholds runs the phases in order within one frame. Scripts
// derive from BossScript, which runs after the boss's and its parts' Enemy have started,
// so a life read at start is the real life. The pieces below are the whole vocabulary of
// the 37 scripts: conditions and watchers, switches and retunes, effects, the player's gun
// in a cut-scene, camera shakes, timed sequences as tables, the sway mover, the shot-off
// at death, explosion sequences, the death drift, spins and swings, shield keepers and
// the achievement report.
#include <functional>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Ease.h"

namespace zv {

class Enemy;
class EnemyTurret;
class GameMnger;
class PlayerMove;
class Spaceship;

// ---------------------------------------------------------------- achievements

// The achievement keys of each stage's final boss, by difficulty 0, 1, 2.
struct StageAchievementKeys {
  std::string_view byDifficulty[3];
};
inline constexpr int kAchievementStages = 13;
inline constexpr StageAchievementKeys kStageAchievements[kAchievementStages] = {
    {{"achieve003", "achieve101", "achieve201"}}, {{"achieve004", "achieve102", "achieve202"}},
    {{"achieve005", "achieve103", "achieve203"}}, {{"achieve006", "achieve104", "achieve204"}},
    {{"achieve007", "achieve105", "achieve205"}}, {{"achieve008", "achieve106", "achieve206"}},
    {{"achieve009", "achieve107", "achieve207"}}, {{"achieve010", "achieve108", "achieve208"}},
    {{"achieve011", "achieve109", "achieve209"}}, {{"achieve012", "achieve110", "achieve210"}},
    {{"achieve013", "achieve111", "achieve211"}}, {{"achieve014", "achieve112", "achieve212"}},
    {{"achieve015", "achieve113", "achieve213"}},
};
// The key for a stage (1 to 13) and a saved difficulty; none for anything else.
std::optional<std::string_view> stageAchievementKey(int stage, int difficulty);
// The saved values of an achievement key: reported, or waiting to be sent again.
inline constexpr int kAchievementReported = 1;
inline constexpr int kAchievementPending = 2;

// ---------------------------------------------------------------- timed sequences

// One step of a timed sequence on the boss object or on one of the objects the script
// hands in, then its wait. Requests are the name/value tween requests (they replace a
// running one of their own kind on that object); chained tweens never replace.
struct SeqStep {
  enum Kind : uint8_t {
    MoveBy,          // request: `amount` along the object's own `axis`
    MoveTo,          // request: to world coordinate `amount` on `axis`
    RotateBy,        // request: `amount` whole turns about `axis`
    RotateTo,        // request: to `amount` degrees about `axis`
    TweenMove,       // chained: world `axis` to `amount` (by it when relative)
    TweenMoveLocal,  // chained: local `axis` to `amount` (by it when relative)
    TweenTurnLocal,  // chained: `amount` degrees about the local `axis`, added to the turn
    On,              // the target activated
    Off,             // the target deactivated
    Nothing,         // only the wait
  };
  // The boss object itself; other targets are indexes into the objects handed in.
  static constexpr int kSelf = -1;

  Kind kind = Nothing;
  int target = kSelf;
  char axis = 'x';
  float amount = 0;
  float speed = 0;                // requests: "speed" (units a second) when above 0
  float time = 0;                 // requests: "time" when no speed; chained: the length
  Ease ease = Ease::Linear;
  float delay = 0;                // "delay", or the chained tween's delay
  const char* loopType = nullptr; // requests: "loopType" as the script writes it
  int loops = 1;                  // chained: legs, -1 without end
  Loop loop = Loop::Restart;      // chained: how the legs follow
  bool relative = false;          // chained
  float wait = 0;                 // seconds after the step (none at 0: the next step runs now)
  bool thenFrame = false;         // and one frame more
};

// The sway that nine scripts share: 3 units left, then 3 either side forever, 12 s a way.
inline constexpr SeqStep kSway[] = {
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = -3, .speed = 0.5f, .ease = Ease::InOutBack, .wait = 6},
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = 6, .speed = 0.5f, .ease = Ease::InOutBack,
     .loopType = "pingPong"},
};

// The final bosses' drift away: the boss rises out of the view while its carrier (object
// 0) turns away and sinks back.
inline constexpr SeqStep kDeathDrift[] = {
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 25, .speed = 0.5f},
    {.kind = SeqStep::RotateTo, .target = 0, .axis = 'y', .amount = 30, .time = 40},
    {.kind = SeqStep::MoveBy, .target = 0, .axis = 'z', .amount = 5, .speed = 0.1f},
};

// ---------------------------------------------------------------- explosion sequences

// A place fixed once from the boss's position when the sequence begins.
struct BlastPoint {
  float dx, dy, dz;
};
// One step: a big blast and then a small one at points (indexes; -1 for none), then the
// wait (none after the last step).
struct BlastStep {
  int big, small;
  float wait;
};
struct BlastSequence {
  std::span<const BlastPoint> points;
  std::span<const BlastStep> steps;
};
// The warship's and the carrier's death (stages 3 and 4): twelve blasts over 2.1 s.
inline constexpr BlastPoint kShipBlastPoints[] = {{-2, 3, 1}, {2, 5, -2}, {-2, 5, 0},
                                                  {3, -5, 5}, {-1, -2, 4}, {2, 3, 3}};
inline constexpr BlastStep kShipBlastSteps[] = {
    {-1, 0, 0.1f}, {-1, 1, 0.2f}, {4, -1, 0.1f}, {2, -1, 0.2f}, {3, -1, 0.1f},
    {5, -1, 0.1f}, {2, 0, 0.2f},  {3, 1, 0.1f},  {5, 0, 0},
};
inline constexpr BlastSequence kShipBlasts{kShipBlastPoints, kShipBlastSteps};

// ---------------------------------------------------------------- shot-off and retunes

// What a shot-off does when the life reaches 0. The parts are independent switches, so
// their order within the frame does not show: turrets silenced (they stay on show),
// weapon objects off, the boss's tween requests stopped, the sway mover stopped.
struct ShotOff {
  std::vector<Ref<Object>> off{};
  std::vector<Ref<EnemyTurret>> silence{};
  bool stopMoves = false;
  bool stopSway = false;
};

// A turret retune, applied to whatever the turret holds at that moment (its set-up has
// already scaled its values by the difficulty).
struct Retune {
  Ref<Object> bullet{};          // a new bullet template, when set
  float pauseLess = 0;           // seconds off the pause after each burst
  int moreVolleys = 0;           // volleys added to each burst
  std::optional<bool> guided{};  // aiming on or off
};

// The two camera shakes of the cut-scenes.
struct ShakeDef {
  float seconds, strength;
};
inline constexpr ShakeDef kShakeShort{1, 0.3f};
inline constexpr ShakeDef kShakeLong{5, 0.5f};

// One leg of a leg swing: turned by `degrees` and back, forever, after `delay`.
struct LegSwing {
  float degrees, delay;
};

// ---------------------------------------------------------------- the script base

class BossScript : public Behaviour {
  ZV_METHODS(BossScript, BossMovePattern, MissileDEL)
 public:
  static constexpr int executionOrder = -50;

  // ---- conditions (a part already destroyed counts as gone, its life as 0)
  static bool lifeAtOrBelow(const Ref<Enemy>& en, float threshold);
  static bool lifeBelow(const Ref<Enemy>& en, float threshold);
  static bool gone(const Ref<Object>& part) { return !part; }
  static bool allGone(std::initializer_list<Ref<Object>> parts);
  static bool anyGone(std::initializer_list<Ref<Object>> parts);
  // Gone, or still there with its death already handled (its Enemy's Edestroyed).
  static bool retired(const Ref<Object>& part);

  // ---- watchers: `co_await` them inside a phase. Each tests at once, in the frame it is
  // reached, and then once a frame until it holds.
  static Routine watch(std::function<bool()> holds);
  static Routine untilLife(Ref<Enemy> en, float threshold);      // at or below
  static Routine untilLifeBelow(Ref<Enemy> en, float threshold); // strictly below
  static Routine untilGone(std::vector<Ref<Object>> parts);      // all of them
  static Routine untilAnyGone(std::vector<Ref<Object>> parts);
  // A watcher that looks only now and then: first after `first` seconds, then after each
  // `gap` seconds and a frame (the frame before the gap when frameFirst).
  static Routine poll(std::function<bool()> holds, float first, float gap, bool frameFirst);

  // ---- lives read from other objects
  static Ref<Enemy> enemyOf(const Ref<Object>& part);
  static Ref<EnemyTurret> turretOf(const Ref<Object>& part);
  // A threshold taken now: the fraction of that life, 0 when the part is gone.
  static float fractionOf(const Ref<Enemy>& en, float fraction);

  // ---- switches
  static void weapon(const Ref<Object>& obj, bool on);
  static void weapons(std::initializer_list<Ref<Object>> objs, bool on);
  // A part's (or the boss's) own gun: Spaceship.canShot on, then its Enemy starts shooting.
  static void gunOn(Object& part);
  // The boss or a part can be hit: its 2D collider of type C enabled.
  template <class C>
  static void makeHittable(Object& part) {
    if (auto* c = part.getComponent<C>()) c->setEnabled(true);
  }
  static void silence(const Ref<EnemyTurret>& turret);
  static void retune(const Ref<EnemyTurret>& turret, const Retune& r);
  // Longer bursts: a volley more from the boss's own gun, two more from each turret.
  static void longerBursts(const Ref<Spaceship>& own, std::initializer_list<Ref<EnemyTurret>> turrets);
  // Every tween request on the boss object ends, those waiting out a delay too.
  void stopMoves();
  void shotOff(const ShotOff& what);

  // ---- effects: copies of a template, each with the boss's rotation unless told
  // The next-gun effect at the boss's position, z lowered by dz.
  void nextGunEffect(const Ref<Object>& effect, float dz) const;
  // The same at another object's position.
  void nextGunEffectAt(const Ref<Object>& effect, const Ref<Object>& at, float dz) const;
  void effect(const Ref<Object>& tmpl, glm::vec3 position) const;
  // At the boss's position plus an offset, read now.
  void effectOffset(const Ref<Object>& tmpl, glm::vec3 offset) const;
  // At another object's position; nothing when it is gone.
  void effectAt(const Ref<Object>& tmpl, const Ref<Object>& at) const;
  // The weapon-on effect: at the weapon's own position and rotation.
  static void weaponOnEffect(const Ref<Object>& tmpl, const Ref<Object>& weapon);

  // ---- the player's gun in a cut-scene: it stops firing and its muzzle fire hides
  static void gunPause(GameMnger* gm, PlayerMove* pm);
  static void gunResume(GameMnger* gm, PlayerMove* pm);
  // The gun hold: paused every frame until `release` is true.
  static Routine holdGun(Ref<GameMnger> gm, Ref<PlayerMove> pm, const bool& release);
  static void shakeCamera(const ShakeDef& shake);

  // ---- clearing the field
  // Every object tagged "Missile" goes.
  void MissileDEL();
  // Destroys an object the boss owns, if it is still there (when the boss goes, say),
  // now or that many seconds later.
  static void destroyLinked(const Ref<Object>& obj, float after = 0);

  // ---- timed sequences
  // Runs the steps in order with their waits; with repeatFrom, goes on from that step
  // after the last one, forever. A step whose target is gone is skipped.
  Routine play(std::span<const SeqStep> steps, std::vector<Ref<Object>> objects = {}, int repeatFrom = -1);
  // Every step at once, waits ignored: requests with delays are issued together.
  void issue(std::span<const SeqStep> steps, std::span<const Ref<Object>> objects = {});
  // The sway mover, started and stopped by its name "BossMovePattern".
  Routine BossMovePattern();
  // The boss rises away, its carrier turns and sinks; the carrier goes after removeAfter.
  void deathDrift(const Ref<Object>& carrier, float removeAfter);
  // The explosion sequence: one frame, the points taken once, a second, then the steps.
  Routine blasts(const BlastSequence& seq, Ref<Object> small, Ref<Object> big);
  // An endless turn about the local z axis, one `degrees` every `period` seconds.
  static TweenHandle spin(Transform& t, float degrees, float period, float delay = 0);
  // A swing about the local z axis and back, forever, eased in.
  static TweenHandle swing(Transform& t, float degrees, float seconds, float delay);

  // ---- shields
  // Sets the shield again every frame for as long as it runs (stop it by name).
  static Routine keepShielded(Ref<Enemy> en);
  // Puts the shield back the first time it finds it lifted, then ends.
  static Routine shieldOnce(Ref<Enemy> en);

  // The stage's achievement at the final boss's death; nothing in the endless mode.
  static void reportStageAchievement(const GameMnger* gm, int stage);

 private:
  void runStep(const SeqStep& s, std::span<const Ref<Object>> objects);
};

// A script that watches one life (its own Enemy's unless told) and the life it had at start.
class LifeBoss : public BossScript {
 public:
  Ref<Enemy> EN;
  float Enemyhp = 0;

 protected:
  void readLife(const Ref<Enemy>& watched);
  void readLife();
};

// ... with one, two or three thresholds, each a fraction of the life at start, taken once.
class OneThresholdBoss : public LifeBoss {
 public:
  float TargetHP = 0;

 protected:
  void readLife(float first, const Ref<Enemy>& watched);
  void readLife(float first);
};

class TwoThresholdBoss : public LifeBoss {
 public:
  float TargetHP = 0, TargetHP2 = 0;

 protected:
  void readLife(float first, float second, const Ref<Enemy>& watched);
  void readLife(float first, float second);
};

class ThreeThresholdBoss : public TwoThresholdBoss {
 public:
  float TargetHP3 = 0;

 protected:
  void readLife(float first, float second, float third);
};

}  // namespace zv
