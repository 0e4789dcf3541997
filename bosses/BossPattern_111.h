#pragma once
// Boss of 11-1, a shielded core with six parts: it cannot be hurt until all six are shot
// down; then it drops its shield and changes weapons, and at its death its six body
// pieces burst one after another.
#include <array>

#include "bosses/BossKit.h"

namespace zv {

class BossPattern_111 : public LifeBoss {
  ZV_METHODS_BASE(BossPattern_111, BossScript, BossShieldON, BossPattern, BossShotOFF)
 public:
  Ref<Object> Boss2;  // shown at start
  Ref<Object> Boss2_1, Boss2_2, Boss2_3, Boss2_4, Boss2_5, Boss2_6;  // the six parts
  Ref<Object> Weapon1ndL, Weapon1ndR;
  Ref<Object> Weapon2ndR, Weapon2ndL;
  Ref<Object> Weapon3;
  Ref<Object> Weapon4;
  std::array<Ref<Object>, 6> Boss2Body{};  // burst in this order
  Ref<Object> NexGunEff;
  Ref<Object> DestroyEff;

  static constexpr float kEffectBelow = 3;
  static constexpr float kBurstGap = 0.22f;

  void onStart() override;
  // Puts the core's shield back whenever it is lifted, until the parts are gone.
  Routine BossShieldON();
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
