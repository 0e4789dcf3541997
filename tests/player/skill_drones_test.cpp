// The skill drones of planes 15, 21 and 22 from their templates: their guns by level, their
// lives, the hunting drone's box, the special gauge they hold, and the decoy's target.
#include "SkillFixture.h"
#include "engine/ui/Controls.h"

using namespace zv;
using namespace zv::test;

namespace {

using content::kSkillDron15;
using content::kSkillDron21;
using content::kSkillDron22;

const glm::vec3 kAt{0, 2, 0};

// Every shot of the drones' shot template notes where it was made and how it was turned.
struct Made {
  glm::vec3 at;
  float degrees;
  uint64_t frame;
};
std::vector<Made>& made() {
  static std::vector<Made> v;
  return v;
}
struct ShotNote : Component {
  ZV_CLASS(ShotNote)
  void onCreate() override { made().push_back({transform().position(), turnOf(transform().rotation()), Time::frameCount()}); }
};

class DronSkillTest : public SkillTest {
 protected:
  DronSkillTest() { made().clear(); }
  ~DronSkillTest() override { made().clear(); }
  void noteShots(const Ref<Object>& shot) {
    if (shot && !shot->getComponent<ShotNote>()) shot->addComponent<ShotNote>();
  }
  // The shots of the first volley after now.
  std::vector<Made> nextVolley() {
    made().clear();
    framesUntil([] { return !made().empty(); }, 60);
    return made();
  }
};

}  // namespace

// Both gun drones pick their guns from the special's duration; any other fires as level 1.
TEST_F(DronSkillTest, TheGunDronesFireByTheLevelOfTheirDuration) {
  struct Case {
    const char* path;
    float laserTime;
    std::array<bool, 3> shown;
    std::vector<int> from;  // -1 the drone itself, else the muzzle of gun i
  };
  const Case cases[] = {
      {kSkillDron15, 8, {true, false, false}, {-1}},         {kSkillDron15, 10, {false, true, true}, {1, 2}},
      {kSkillDron15, 12, {true, true, true}, {-1, 1, 2}},    {kSkillDron15, 7, {true, false, false}, {-1}},
      {kSkillDron21, 8, {true, false, false}, {0}},          {kSkillDron21, 10, {false, true, true}, {1, 2}},
      {kSkillDron21, 12, {true, true, true}, {0, 1, 2}},     {kSkillDron21, 11, {true, false, false}, {0}},
  };
  plane(15);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.laserTime));
    const bool hunter = std::string(c.path) == kSkillDron15;
    Object& d = spawn(c.path, kAt, c.laserTime);
    std::array<Ref<Object>, 3> guns, muzzles;
    if (hunter) {
      auto* h = d.getComponent<PlayerDron_15>();
      EXPECT_FLOAT_EQ(h->EndTime, c.laserTime);
      guns = h->DronLevel;
      muzzles = h->DronLevel;
      noteShots(h->SideWeapons);
      Tween::stop(d);  // no sway, so the shots show where they come from
      h->stopRoutine(&PlayerDron_15::FindEnemies);
    } else {
      auto* t = d.getComponent<PlayerDron_21>();
      guns = t->DronLevel;
      muzzles = t->EnemiesShotPos;
      noteShots(t->SideWeapons);
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ(t->EnemiesEffect[i]->activeSelf(), c.shown[i]);
    }
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(guns[i]->activeSelf(), c.shown[i]) << "gun " << i;
    const std::vector<Made> v = nextVolley();
    ASSERT_EQ(v.size(), c.from.size());
    for (size_t k = 0; k < v.size(); ++k) {
      const int m = c.from[k];
      const Object& src = m < 0 ? d : *muzzles[static_cast<size_t>(m)];
      EXPECT_NEAR(glm::distance(v[k].at, src.transform().position()), 0, 1e-4f) << k;
      const float turn = hunter ? turnOf(d.transform().rotation())
                                : turnOf(guns[static_cast<size_t>(m)]->transform().rotation());
      EXPECT_NEAR(v[k].degrees, turn, 1e-3f) << k;
    }
    world.destroy(d);
    frame();
    if (!hunter) gm->b_DuringSkill = false;
  }
}

TEST_F(DronSkillTest, TheGunDronesLiveTenSecondsAtEveryLevelAndWriteTheirShotsPower) {
  plane(21);
  pm->BulletPower = 50;
  for (const char* path : {kSkillDron15, kSkillDron21})
    for (float t : {8.0f, 10.0f, 12.0f}) {
      SCOPED_TRACE(std::string(path) + " " + std::to_string(t));
      Ref<Object> d = &spawn(path, kAt, t);
      Ref<Object> shot;
      if (auto* h = d->getComponent<PlayerDron_15>()) {
        shot = h->SideWeapons;
        EXPECT_FLOAT_EQ(shot->getComponent<Bullet>()->power, 50 * 0.12f);
      } else {
        auto* tr = d->getComponent<PlayerDron_21>();
        shot = tr->SideWeapons;
        EXPECT_FLOAT_EQ(shot->getComponent<Bullet>()->power, 50 * 0.1f);
        EXPECT_FLOAT_EQ(tr->ShotTime, pm->spaceship->shotDelay * 0.1f);
      }
      framesUntilGone(d);
      EXPECT_NEAR(static_cast<float>(sinceSpawn() - 1) / 60, 10.1f, 2.0f / 60);
      EXPECT_FALSE(gm->b_DuringSkill);
    }
}

// It chases only what lies inside the open box |x| < 5, |y| < 7.5, to 1.5 below it and half
// a unit nearer the camera; with nothing to chase it sways and fires on.
TEST_F(DronSkillTest, TheHuntingDroneChasesOnlyEnemiesInsideTheFieldsBox) {
  plane(15);
  Object& outside = touching("Enemy", "Enemy", {5, 0});
  Object& d = spawn(kSkillDron15, kAt, 8);
  auto* h = d.getComponent<PlayerDron_15>();
  noteShots(h->SideWeapons);
  frames(120);
  EXPECT_FALSE(h->EnemyOBJ) << "x = 5 is outside";
  EXPECT_NEAR(d.transform().position().y, kAt.y, 1e-4f) << "only its sway moves it";
  EXPECT_GT(made().size(), 3u) << "its guns fire on";

  world.destroy(outside);
  Object& inside = touching("Enemy", "Enemy", {-3, 6});
  frames(60 * 3);
  EXPECT_EQ(h->EnemyOBJ.get(), &inside);
  const glm::vec3 goal = inside.transform().position() + glm::vec3(0, -1.5f, -0.5f);
  EXPECT_NEAR(d.transform().position().y, goal.y, 0.01f);
  EXPECT_NEAR(d.transform().position().z, goal.z, 0.01f);
  EXPECT_NEAR(d.transform().position().x, goal.x, 1.1f) << "give or take its sway";
  EXPECT_FALSE(gm->b_DuringSkill) << "the hunting drone holds no gauge";
}

// While the turret drone or the decoy is up the gauge gain is halved at once and 0 after any
// recompute; their end gives it back.
TEST_F(DronSkillTest, TheTurretDroneAndTheDecoyHoldTheSpecialGauge) {
  for (const char* path : {kSkillDron21, kSkillDron22}) {
    SCOPED_TRACE(path);
    plane(std::string(path) == kSkillDron21 ? 21 : 22);
    pm->WeaponPower();
    const float gain = gm->SpNum;
    ASSERT_GT(gain, 0);
    Ref<Object> d = &spawn(path, kAt, 3);
    EXPECT_TRUE(gm->b_DuringSkill);
    EXPECT_FLOAT_EQ(gm->SpNum, gain * 0.5f);
    pm->WeaponPower();
    EXPECT_FLOAT_EQ(gm->SpNum, 0);
    framesUntilGone(d);
    EXPECT_FALSE(gm->b_DuringSkill);
    EXPECT_FLOAT_EQ(gm->SpNum, gain);
    world.destroy(pm->gameObject());
    frame();
  }
}

TEST_F(DronSkillTest, TheDecoyTakesTheEnemiesAimForItsTimeAndShotsThatHitItFlyOn) {
  plane(22);
  Ref<Object> d = &spawn(kSkillDron22, kAt, 3);
  auto* decoy = d->getComponent<PlayerDron_22>();
  count(decoy->hiteffect, "hit");
  EXPECT_EQ(pm->gameObject().tag(), "PlayerPet");
  EXPECT_EQ(d->tag(), "Player");
  EXPECT_EQ(world.findWithTag("Player"), d.get());
  EXPECT_EQ(gm->Playerobj_Target.get(), d.get());

  Ref<Object> shot = &enemyBullet({kAt.x, kAt.y});
  frame();
  EXPECT_FALSE(gone(shot)) << "it flies on";
  EXPECT_EQ(countOf("copy:hit"), 1);
  EXPECT_FALSE(decoy->RD->material().mainTexture);
  frames(framesFor(0.1f));
  EXPECT_EQ(decoy->RD->material().mainTexture, decoy->Basetexture);

  Ref<Object> end = decoy->EndEffect;
  framesUntilGone(d);
  EXPECT_NEAR(static_cast<float>(sinceSpawn() - 1) / 60, 3, 2.0f / 60) << "its LaserTime";
  EXPECT_EQ(pm->gameObject().tag(), "Player");
  EXPECT_EQ(gm->Playerobj_Target.get(), &pm->gameObject());
  frame();
  ASSERT_TRUE(end) << "its end effect outlives it";
  EXPECT_TRUE(end->activeSelf());
}

// A slider that may go below 0 here, and a decoy kept past its end, show where it stops.
TEST_F(DronSkillTest, TheDecoysSliderFallsByTheFrameTimeAndStopsOnceItsTimeHasPassed) {
  plane(22);
  Ref<Object> tmpl = Resources::load(kSkillDron22);
  tmpl->getComponent<PlayerDron_22>()->TimerSlider->setMinValue(-10);
  Object& d = spawn(kSkillDron22, kAt, 2);
  auto* decoy = d.getComponent<PlayerDron_22>();
  decoy->cancelCall(&PlayerDron_22::EndMove);
  Slider& s = *decoy->TimerSlider;
  EXPECT_FLOAT_EQ(s.maxValue(), 2);
  float passed = 2 - s.value();  // its first step has lowered it by that frame's time
  EXPECT_GT(passed, 0);
  int falls = 0;
  for (int f = 0; f < 200; ++f) {
    const float before = s.value();
    frame();
    const float fall = before - s.value();
    if (passed < 2) {
      EXPECT_NEAR(fall, 1.0f / 60, 1e-4f) << f;
      passed += fall;
      ++falls;
    } else {
      EXPECT_EQ(fall, 0) << f;
    }
  }
  EXPECT_NEAR(s.value(), 2 - passed, 1e-4f);
  EXPECT_NEAR(s.value(), 0, 1.0f / 60);
  EXPECT_GT(falls, 100);
}
