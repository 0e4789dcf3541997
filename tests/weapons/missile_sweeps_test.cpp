// The sweeps that clear the enemies' missiles (the plane's last hit, a boss's death, plane
// 16's field at its end) take every enemy missile and leave every missile of the player,
// side weapons' and specials' alike.
#include <functional>
#include <string>
#include <vector>

#include "bosses/BossKit.h"
#include "content/templates/Specials.h"
#include "engine/physics2d/GameLayers.h"
#include "play/PlayFixture.h"
#include "player/SkillObjects.h"

namespace zv::test {

namespace {

// One way of clearing missiles, as a test parameter. It gets both the world and the manager, and
// each row acts through the one it needs.
struct Sweep {
  const char* name;
  std::function<void(World&, GameMnger&)> run;
};

const Sweep kSweeps[] = {
    {"the manager's MissileDEL", [](World&, GameMnger& g) { g.MissileDEL(); }},
    {"a boss's MissileDEL",
     [](World& w, GameMnger&) { w.createObject("Boss").addComponent<BossScript>().MissileDEL(); }},
    {"plane 16's end sweep",
     [](World& w, GameMnger&) {
       // The field is placed just to reach its sweep, which is called directly, before the copy
       // has had a frame.
       Object& field = w.instantiate(*Resources::load(content::kSkillPlane16), {0, 0, 0}, glm::quat(1, 0, 0, 0));
       field.getComponent<Player16Skill>()->BulletDelDelay();
     }},
};

class MissileSweeps : public PlayTest, public ::testing::WithParamInterface<Sweep> {};

}  // namespace

TEST_P(MissileSweeps, TakeTheEnemysMissilesAndLeaveThePlayers) {
  GameMnger& g = quietPlay();
  struct Copy {
    std::string path;
    int layer;
    // Reads false once the object is gone, which a plain pointer could not tell.
    Ref<Object> obj;
  };
  std::vector<Copy> copies;
  float x = -4;
  for (const std::string& path : Resources::paths()) {
    if (!path.starts_with("Prefab/Missile/")) continue;
    Ref<Object> t = Resources::load(path);
    // The layer is noted now because a cleared copy can no longer be asked for it.
    copies.push_back({path, t->layer(), &world.instantiate(*t, {x, 2, 0}, glm::quat(1, 0, 0, 0))});
    x += 1;
  }
  ASSERT_GE(copies.size(), 7u) << "four side missiles, two specials' and the enemies'";
  GetParam().run(world, g);
  // Lets the destruction asked for by the sweep take effect before the references are read.
  frame();
  int enemies = 0;
  for (const Copy& c : copies) {
    SCOPED_TRACE(c.path);
    if (c.layer == kLayerMissileEnemy) {
      ++enemies;
      EXPECT_FALSE(c.obj) << "an enemy missile is cleared";
    } else {
      EXPECT_EQ(c.layer, kLayerMissilePlayer);
      EXPECT_TRUE(c.obj) << "a player's missile is left alone";
    }
  }
  // Without this, a set of player missiles alone would pass and prove nothing about clearing.
  EXPECT_GE(enemies, 1);
}

INSTANTIATE_TEST_SUITE_P(EverySweep, MissileSweeps, ::testing::ValuesIn(kSweeps), [](const auto& info) {
  std::string n;
  // GoogleTest takes no spaces or apostrophes in these names, so "the manager's MissileDEL"
  // becomes themanagersMissileDEL.
  for (char ch : std::string(info.param.name))
    if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
  return n;
});

}  // namespace zv::test
