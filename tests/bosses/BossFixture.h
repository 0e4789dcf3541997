#pragma once
// The enemies' play scene with the boss scripts' pieces: parts as child enemies, a
// beam part, a next-gun effect, and a game service the test scripts.
#include <memory>

#include "bosses/BossPattern_11.h"
#include "bosses/BossPattern_13.h"
#include "bosses/BossPattern_15.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/EnemiesFixture.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tween.h"

namespace zv::test {

class BossTest : public EnemiesTest {
 protected:
  BossTest() {
    PlayerPrefs::deleteAll();
    nextGun = &world.createAsset("NextGunFx");
  }

  void service(bool signedIn, Outcome answer = Outcome::Success) {
    LocalGameService::Script s;
    s.signedIn = signedIn;
    s.answer = answer;
    platform().install(std::make_unique<LocalGameService>(platform().answers(), s));
  }

  // Takes `amount` of life off an enemy with one player shot.
  void damage(Enemy& e, float amount) { hit(e, shot(kLayerBulletPlayer, amount)); }

  Object& under(Object& parent, const std::string& name, bool active = true) {
    Object& o = world.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.setActive(active);
    return o;
  }

  Object* nextGun = nullptr;
};

}  // namespace zv::test
