// What each plane's special is worth in a real play: the plane under a field of enemies
// that aimed guns keep firing at, the special pressed at level 1 and at level 3, against
// the same play from the same seed without it. An attacking special deals more damage to
// the field than the gun would have; a defensive one lets fewer enemy shots reach the
// plane.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/ui/Controls.h"
#include "enemies/Enemy.h"
#include "play/PlayFixture.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

namespace zv::test {

namespace {

// Fires the game's enemy bullet at whatever the enemies aim at (the plane, or what stands
// in for it), as the aiming turrets do.
struct AimedGun : Behaviour {
  ZV_CLASS(AimedGun)
  Ref<GameMnger> GM;
  Ref<Object> shot;
  float period = 0.5f;
  float wait = 0;
  void onUpdate() override {
    wait -= Time::deltaTime();
    if (wait > 0 || !GM || !GM->Playerobj_Target || !shot) return;
    wait = period;
    const glm::vec3 from = transform().position();
    const glm::vec3 d = GM->Playerobj_Target->transform().position() - from;
    const glm::quat aim = glm::angleAxis(std::atan2(-d.x, d.y), glm::vec3(0, 0, 1));
    instantiate(*shot, from, aim);
  }
};

// On the plane: the enemy shots that reached it.
struct ShotsTaken : Behaviour {
  ZV_CLASS(ShotsTaken)
  int taken = 0;
  void onTriggerEnter(Collider2D& other) override {
    const int l = other.layer();
    if (l == kLayerBulletEnemy || l == kLayerMissileEnemy) ++taken;
  }
};

enum class Worth { Damage, Shots };

struct PlaneRow {
  int plane;
  Worth worth;
};

// Planes 5, 8, 16, 18, 20 and 22 guard the plane: their shields, field, zapper, saws and
// decoy take the enemy fire; every other special attacks.
constexpr PlaneRow kPlanes[] = {
    {1, Worth::Damage},  {2, Worth::Damage},  {3, Worth::Damage},  {4, Worth::Damage},  {5, Worth::Shots},
    {6, Worth::Damage},  {7, Worth::Damage},  {8, Worth::Shots},   {9, Worth::Damage},  {10, Worth::Damage},
    {11, Worth::Damage}, {12, Worth::Damage}, {13, Worth::Damage}, {14, Worth::Damage}, {15, Worth::Damage},
    {16, Worth::Shots},  {17, Worth::Damage}, {18, Worth::Shots},  {19, Worth::Damage}, {20, Worth::Shots},
    {21, Worth::Damage}, {22, Worth::Shots},  {23, Worth::Damage}, {24, Worth::Damage}, {25, Worth::Damage},
    {26, Worth::Damage},
};

struct Outcome {
  double damage = 0;
  int shotsTaken = 0;
  int used = 0;
};

class SpecialWorth : public PlayTest, public ::testing::WithParamInterface<PlaneRow> {
 protected:
  static constexpr float kLife = 1e7f;
  // Seconds of game time: the longest special (plane 23's, 9 s at level 3) and its end.
  static constexpr float kWindow = 11;

  // One play of the plane: the field set up, the special used at `level` (0: never), and
  // the window flown through.
  Outcome fly(int plane, int level) {
    Random::initState(5);
    EncryptedPlayerPrefs::SetFloat("EnemyHP", 1);  // the life base: each enemy lives kLife
    GameMnger& g = quietPlay(1, 1, 0, plane - 1);
    Transform& planeAt = g.Playerobj->transform();
    auto& taken = g.Playerobj->addComponent<ShotsTaken>();
    auto hold = [&] {
      planeAt.setPosition({0, -6.5f, 0});
      g.PM->Shield = true;
    };
    hold();
    frame();

    // Seven columns of five, from four and a half units above the plane; none dies, none
    // moves. Their life is set before their start too: shots in flight may meet them first.
    std::vector<Ref<Enemy>> field;
    Ref<Object> flyer = Resources::load("Prefab/Enemy/Flyer");
    for (int col = 0; col < 7; ++col)
      for (int row = 0; row < 5; ++row) {
        Object& e = instantiate(*flyer, {-3.0f + col, -2.0f + 1.2f * row, 0}, glm::quat(1, 0, 0, 0));
        e.getComponent<Spaceship>()->speed = 0;
        e.getComponent<Enemy>()->AddHp = kLife;
        e.getComponent<Enemy>()->hp = kLife;
        field.emplace_back(e.getComponent<Enemy>());
      }
    Ref<Object> bullet = Resources::load("Prefab/Bullet/EnemyBullet");
    for (float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
      auto& gun = world.createObject("AimedGun").addComponent<AimedGun>();
      gun.transform().setPosition({x, 5, 0});
      gun.GM = &g;
      gun.shot = bullet;
      gun.wait = 0.1f * (x + 4);
    }
    hold();
    frame();
    for (const Ref<Enemy>& e : field) e->hp = kLife;

    if (level > 0) {
      const Ref<Slider> bars[3] = {g.PowUpSlider, g.PowUpSlider1, g.PowUpSlider2};
      for (int i = 0; i < 3; ++i) bars[i]->setValue(i < level ? 100.0f : 0.0f);
      g.SPLevel = level;
      g.ChargeSkill();
    }
    // Plane 26's special slows the game down; the window is the same stretch of play.
    const float end = Time::time() + kWindow;
    for (int f = 0; f < 60 * 60 && Time::time() < end; ++f) {
      hold();
      frame();
    }
    Outcome o;
    for (const Ref<Enemy>& e : field)
      if (e) o.damage += kLife - e->hp;
    o.shotsTaken = taken.taken;
    o.used = g.UsedSkillCount;
    return o;
  }
};

}  // namespace

TEST_P(SpecialWorth, TheSpecialAtLevelsOneAndThreeIsWorthMoreThanPlayingOnWithoutIt) {
  const PlaneRow row = GetParam();
  const Outcome without = fly(row.plane, 0);
  ASSERT_GT(without.damage, 0) << "the gun reaches the field";
  if (row.worth == Worth::Shots) {
    ASSERT_GT(without.shotsTaken, 0) << "the guns reach the plane";
  }
  for (int level : {1, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Outcome with = fly(row.plane, level);
    EXPECT_EQ(with.used, 1) << "the special ran to its end";
    if (row.worth == Worth::Damage) {
      EXPECT_GT(with.damage, without.damage) << "the gun alone does as much";
    } else {
      EXPECT_LT(with.shotsTaken, without.shotsTaken) << "as many enemy shots reach the plane";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlane, SpecialWorth, ::testing::ValuesIn(kPlanes),
                         [](const auto& info) { return "Plane" + std::to_string(info.param.plane); });

}  // namespace zv::test
