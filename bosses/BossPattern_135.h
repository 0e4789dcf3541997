#pragma once
// Final boss of stage 13, the last of the game: six legs swing in a wave from the start;
// at half life its two first guns make way for three others; at its death the main gun
// falls silent and the stage's achievement is reported.
#include <vector>

#include "bosses/BossKit.h"

namespace zv {

// The legs in order: the first three swing one way and back, the others the other way,
// each a quarter second after the one before (the third and fourth together).
inline constexpr LegSwing kLegSwings135[] = {{45, 0}, {45, 0.25f}, {45, 0.5f}, {-45, 0.5f}, {-45, 0.75f}, {-45, 1}};
inline constexpr float kLegSwingSeconds135 = 1;

class BossPattern_135 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_135, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> Weapon1_Main;  // silenced at the death, never switched off
  Ref<Object> Weapon1ndL, Weapon1ndR;
  Ref<Object> Weapon2ndR, Weapon2ndL, Weapon2nd;
  Ref<Object> NexGunEff;
  std::vector<Ref<Object>> BossLeg;  // the first six swing

  static constexpr int kStage = 13;
  static constexpr float kFirst = 0.5f;
  static constexpr float kEffectDz = 3;
  static constexpr const char* kMissingLegLine = "BossPattern_135: a leg of the six is missing";

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
