#include "bosses/BossPattern_111.h"

#include "enemies/Enemy.h"

namespace zv {

void BossPattern_111::onStart() {
  readLife();
  weapon(Boss2, true);
  startRoutine(&BossPattern_111::BossShieldON);
  startRoutine(&BossPattern_111::BossPattern);
}

// The core's shield is lifted by more than one thing as it comes into play (its entry
// zone, a group's start shield), and any lift while the parts live would let it die first:
// the keeper runs until the parts are gone, not just to its first lift.
Routine BossPattern_111::BossShieldON() { co_await keepShielded(EN); }

Routine BossPattern_111::BossPattern() {
  std::vector<Ref<Object>> parts{Boss2_1, Boss2_2, Boss2_3, Boss2_4, Boss2_5, Boss2_6};
  co_await untilGone(std::move(parts));
  nextGunEffect(NexGunEff, kEffectBelow);
  stopRoutine(&BossPattern_111::BossShieldON);
  if (Enemy* e = EN.get()) e->Shield = false;
  weapons({Weapon1ndR, Weapon1ndL, Weapon3}, false);
  weapons({Weapon2ndR, Weapon4}, true);
  startRoutine(&BossPattern_111::BossShotOFF);
}

Routine BossPattern_111::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapons({Weapon2ndL, Weapon2ndR, Weapon4}, false);
  co_await seconds(kBurstGap);
  for (size_t i = 0; i < Boss2Body.size(); ++i) {
    weapon(Boss2Body[i], false);
    effectAt(DestroyEff, Boss2Body[i]);
    if (i + 1 < Boss2Body.size()) co_await seconds(kBurstGap);
  }
}

}  // namespace zv
