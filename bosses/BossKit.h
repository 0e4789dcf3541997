#pragma once
// What every boss script is made of. A script is a component on the boss object whose
// phases are step routines; each phase waits on one condition, acts once and starts the
// next. Write a phase as
//
//   Routine BossPattern() {
//     while (!lifeAtOrBelow(EN, TargetHP)) co_await nextFrame();  // tests at once, then per frame
//     weapon(Weapon2, true);
//     nextGunEffect(NexGunEff, 3);
//     startRoutine(BossPattern2());   // the next watcher tests in this same frame
//   }
//
// so a hit past several thresholds runs the phases in order within one frame. Scripts
// derive from BossScript, which runs after the boss's and its parts' Enemy have started,
// so `EN.hp` read at start is the real life.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace zv {

class Enemy;
class GameMnger;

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

class BossScript : public Behaviour {
 public:
  static constexpr int executionOrder = -50;

  // A watched life at or below a threshold; a part already gone counts as at 0.
  static bool lifeAtOrBelow(const Ref<Enemy>& en, float threshold);
  static bool lifeBelow(const Ref<Enemy>& en, float threshold);
  static bool gone(const Ref<Object>& part) { return !part; }

  // Weapon on / off: activate or deactivate a weapon object.
  static void weapon(const Ref<Object>& obj, bool on);
  // A part's (or the boss's) own gun: Spaceship.canShot on, then its Enemy starts shooting.
  static void gunOn(Object& part);
  // The boss or a part can be hit: its 2D collider of type C enabled.
  template <class C>
  static void makeHittable(Object& part) {
    if (auto* c = part.getComponent<C>()) c->setEnabled(true);
  }
  // The next-gun effect at the boss's position, z lowered by dz, with the boss's rotation.
  void nextGunEffect(const Ref<Object>& effect, float dz) const;

  // The stage's achievement at the final boss's death; nothing in the endless mode.
  static void reportStageAchievement(const GameMnger* gm, int stage);
};

// A script whose phases watch its own Enemy against two fractions of the starting life.
class TwoThresholdBoss : public BossScript {
 public:
  Ref<Enemy> EN;
  float Enemyhp = 0;
  float TargetHP = 0, TargetHP2 = 0;
  float PatternStartHP1 = 0.7f, PatternStartHP2 = 0.5f;

 protected:
  // EN from the script's object, the life it has now and both thresholds.
  void readLife();
};

}  // namespace zv
