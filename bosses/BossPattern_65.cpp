#include "bosses/BossPattern_65.h"

#include "enemies/Enemy.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Chain.h"
#include "play/GameMnger.h"

namespace zv {

std::array<BossPattern_65::Wing, BossPattern_65::kWings> BossPattern_65::wings() {
  return {{{&WingL1, &WingL1EN, &WingL1col},
           {&WingL2, &WingL2EN, &WingL2col},
           {&WingL3, &WingL3EN, &WingL3col},
           {&WingL4, &WingL4EN, &WingL4col},
           {&WingL5, &WingL5EN, &WingL5col},
           {&WingR1, &WingR1EN, &WingR1col},
           {&WingR2, &WingR2EN, &WingR2col},
           {&WingR3, &WingR3EN, &WingR3col},
           {&WingR4, &WingR4EN, &WingR4col},
           {&WingR5, &WingR5EN, &WingR5col}}};
}

void BossPattern_65::onStart() {
  GM = GameMnger::find();
  for (const Wing& w : wings()) {
    *w.en = enemyOf(*w.obj);
    *w.col = *w.obj ? (*w.obj)->getComponent<BoxCollider2D>() : nullptr;
  }
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_65::BossPattern);
  // The shot-off watches from the start: a death before the 60 % phase silences the boss
  // and reports in its own frame, not two seconds later against the boss's removal.
  startRoutine(&BossPattern_65::BossShotOFF);
  callLater(&BossPattern_65::WingShieldON, kShieldsAfter);
}

void BossPattern_65::onDestroy() { destroyLinked(BossOBJ); }

void BossPattern_65::shields(bool on) {
  for (const Wing& w : wings())
    if (Enemy* e = w.en->get()) e->Shield = on;
}

void BossPattern_65::WingShieldON() {
  for (const Wing& w : wings())
    if (BoxCollider2D* c = w.col->get()) c->setEnabled(true);
  shields(true);
}

void BossPattern_65::WingShieldOFF() { shields(false); }

Routine BossPattern_65::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, 0);
  weapon(Weapon2_2, true);
  startRoutine(&BossPattern_65::BossPattern2);
}

Routine BossPattern_65::BossPattern2() {
  co_await seconds(kSecondPhaseAfter);
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, 0);
  weapon(Weapon3, true);
  startRoutine(&BossPattern_65::BossMovePattern);
}

// Pausing every chained tween in the scene, not only this boss's, is how the fight has
// always played.
Routine BossPattern_65::BossMovePattern() {
  WingShieldOFF();
  tw::pauseAll();
  std::vector<Ref<Object>> segments;
  for (const Wing& w : wings()) segments.push_back(*w.obj);
  co_await play(kWings65, std::move(segments), kWingsLoopFrom65);
}

// The death ends a 60 % phase still waiting out its two seconds: a dead boss opens no
// weapon. The wings' loop goes on until the boss is removed.
Routine BossPattern_65::BossShotOFF() {
  co_await untilLife(EN, 0);
  stopRoutine(&BossPattern_65::BossPattern2);
  shotOff({.off = {Weapon1, Weapon2, Weapon2_2, Weapon3}, .stopMoves = true});
  reportStageAchievement(GM.get(), kStage);
}

}  // namespace zv
