#include "bosses/BossKit.h"

#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

namespace zv {

std::optional<std::string_view> stageAchievementKey(int stage, int difficulty) {
  if (stage < 1 || stage > kAchievementStages || difficulty < 0 || difficulty > 2) return std::nullopt;
  return kStageAchievements[stage - 1].byDifficulty[difficulty];
}

bool BossScript::lifeAtOrBelow(const Ref<Enemy>& en, float threshold) {
  return en ? en->hp <= threshold : 0 <= threshold;
}

bool BossScript::lifeBelow(const Ref<Enemy>& en, float threshold) { return en ? en->hp < threshold : 0 < threshold; }

void BossScript::weapon(const Ref<Object>& obj, bool on) {
  if (Object* o = obj.get()) o->setActive(on);
}

void BossScript::gunOn(Object& part) {
  if (auto* gun = part.getComponent<Spaceship>()) gun->canShot = true;
  if (auto* en = part.getComponent<Enemy>()) en->ShotCtr();
}

void BossScript::nextGunEffect(const Ref<Object>& effect, float dz) const {
  const Object* tpl = effect.get();
  if (!tpl) return;
  const glm::vec3 p = transform().position();
  instantiate(*tpl, {p.x, p.y, p.z - dz}, transform().rotation());
}

void TwoThresholdBoss::readLife() {
  EN = getComponent<Enemy>();
  Enemyhp = EN ? EN->hp : 0;
  TargetHP = PatternStartHP1 * Enemyhp;
  TargetHP2 = PatternStartHP2 * Enemyhp;
}

void BossScript::reportStageAchievement(const GameMnger* gm, int stage) {
  if (gm && gm->InfinityMode) return;
  GameService& games = platform().games();
  const bool signedIn = games.isSignedIn();
  const auto key = stageAchievementKey(stage, EncryptedPlayerPrefs::GetInt("Difficult", 0));
  if (!key) return;
  const std::string name(*key);
  if (!signedIn) {
    if (!EncryptedPlayerPrefs::HasKey(name)) EncryptedPlayerPrefs::SetInt(name, kAchievementPending);
    return;
  }
  // The platform's identifier for the key is a setting; the key stands for itself.
  const std::string id = Settings::get("games.achievement." + name, name);
  // The answer may come after the boss is gone, so the callback holds nothing of it. A
  // failed report stays pending for the service's sync to send again.
  games.reportProgress(id, 100, Callback<bool>::detached([name](bool ok) {
    if (ok)
      EncryptedPlayerPrefs::SetInt(name, kAchievementReported);
    else if (EncryptedPlayerPrefs::GetInt(name, 0) != kAchievementReported)
      EncryptedPlayerPrefs::SetInt(name, kAchievementPending);
  }));
}

}  // namespace zv
