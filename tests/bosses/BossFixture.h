#pragma once
// The enemies' play scene with the boss scripts' pieces: parts as child enemies, a
// beam part, a next-gun effect, and a game service the test scripts and counts.
#include <memory>

#include "bosses/BossPattern_11.h"
#include "bosses/BossPattern_13.h"
#include "bosses/BossPattern_15.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/EnemiesFixture.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "engine/CountingGames.h"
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

  // The game service the final bosses report to; it counts the reports.
  void service(bool signedIn, Outcome answer = Outcome::Success) {
    LocalGameService::Script s;
    s.signedIn = signedIn;
    s.answer = answer;
    auto g = std::make_unique<CountingGameService>(platform().answers(), s);
    games = g.get();
    platform().install(std::move(g));
  }

  // Takes `amount` of life off an enemy with one player shot.
  void damage(Enemy& e, float amount) { hit(e, shot(kLayerBulletPlayer, amount)); }

  Object& under(Object& parent, const std::string& name, bool active = true) {
    Object& o = world.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.setActive(active);
    return o;
  }

  // The names of the objects that are active, in the order given, space separated.
  static std::string activeOf(std::initializer_list<std::pair<const char*, const Ref<Object>*>> objs) {
    std::string on;
    for (const auto& [name, obj] : objs)
      if (*obj && (*obj)->activeSelf()) {
        if (!on.empty()) on += ' ';
        on += name;
      }
    return on;
  }

  Object* nextGun = nullptr;
  CountingGameService* games = nullptr;
};

}  // namespace zv::test
