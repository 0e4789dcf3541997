// The player's missiles: how fast each way of flying goes step by step, the guided
// missile's seeded choice of target and its loss, the aimed-once turn, Lifetime, and the
// unguided ramps going by the physics step whatever the frame rate.
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "WeaponsFixture.h"
#include "engine/Random.h"
#include "weapons/MissilePlayer.h"

namespace zv::test {

namespace {

// The component has three separate flags, of which a test sets at most one. NoFlag stands for all
// three being false.
enum class Mode { Guided, OneGuided, NoFlag, NonGuided };

// An aggregate, so that a row can write just {mode, speed} and keep the five seconds of Lifetime.
struct Flags {
  Mode mode;
  float speed;
  float Lifetime = 5;
};

class MissileTest : public WeaponsTest {
 protected:
  // A missile template like the plane's side missile: a box trigger on "Missile(Player)".
  Object& missileTemplate(const Flags& f) {
    Object& t = world.createAsset("Missile");
    t.setLayer(kLayerMissilePlayer);
    t.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {0.2f, 0.5f}, .isTrigger = true});
    t.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    auto& m = t.addComponent<MissilePlayer>();
    m.speed = f.speed;
    m.Lifetime = f.Lifetime;
    m.Guided = f.mode == Mode::Guided;
    m.OneGuided = f.mode == Mode::OneGuided;
    m.NonGuided = f.mode == Mode::NonGuided;
    return t;
  }
  // Builds a fresh template for each launch, so changing one missile's settings cannot reach
  // another. Positive degrees turn the nose to the left.
  MissilePlayer& launch(const Flags& f, glm::vec2 at = {0, 0}, float degrees = 0) {
    Object& copy = world.instantiate(missileTemplate(f), {at, 0}, turned(degrees));
    return *copy.getComponent<MissilePlayer>();
  }
  // The tag is what makes it a target. The name is free and only tells the enemies of one test
  // apart.
  Object& enemyAt(glm::vec2 at, const std::string& name = "Enemy") {
    Object& e = world.createObject(name);
    e.setTag("Enemy");
    e.transform().setPosition({at, 0});
    return e;
  }
  // Advances one physics step (a frame of exactly one) and answers the distance flown
  // along the missile's up axis in it, in units a second.
  float stepSpeed(MissilePlayer& m) {
    // Position and up axis are both taken before the step, since the missile may turn during it.
    // Flying backwards gives a negative result: at 12 forward a step of 0.02 s covers 0.24 units
    // and answers 12.
    const glm::vec3 before = m.transform().position();
    const glm::vec3 up = m.transform().up();
    fixedStep();
    return glm::dot(m.transform().position() - before, up) / Time::fixedDeltaTime();
  }
};

// The expected speeds follow a rule for each mode. Guided flies at minus its speed. Aimed once
// flies at the speed squared, so -3 and +3 both give 9. No flag gains 2 a step. NonGuided at -10
// follows -8 + 0.45 x step, so step 17 gives -0.35 and step 18 gives 0.1, where it turns forward.
struct SpeedRow {
  const char* name;
  Flags flags;
  std::vector<std::pair<int, float>> steps;  // step number (1 = the first) -> speed along up
};

// The numbers the modes are written with: forward is along the missile's up axis.
const SpeedRow kSpeedRows[] = {
    {"guided at -12 flies 12 forward", {Mode::Guided, -12}, {{1, 12}, {2, 12}, {30, 12}}},
    {"guided at 0 stands", {Mode::Guided, 0}, {{1, 0}, {10, 0}}},
    {"aimed once at -3 flies 9", {Mode::OneGuided, -3}, {{1, 9}, {2, 9}, {30, 9}}},
    {"aimed once at +3 flies 9 too", {Mode::OneGuided, 3}, {{1, 9}, {30, 9}}},
    {"no flag at -10 gains 2 a step", {Mode::NoFlag, -10}, {{1, 2}, {2, 4}, {10, 20}, {11, 22}}},
    {"NonGuided at -10 backs off, turns, speeds up",
     {Mode::NonGuided, -10},
     {{1, -7.55f}, {2, -7.1f}, {17, -0.35f}, {18, 0.1f}, {19, 0.55f}, {20, 1.0f}}},
};

class MissileSpeeds : public MissileTest, public ::testing::WithParamInterface<SpeedRow> {};

}  // namespace

TEST_P(MissileSpeeds, PerPhysicsStep) {
  const SpeedRow& r = GetParam();
  MissilePlayer& m = launch(r.flags);
  std::map<int, float> seen;
  int last = 0;
  for (const auto& [step, v] : r.steps) last = std::max(last, step);
  // Every step up to the last listed one is flown and measured, because the ramps build on the
  // steps before. Only the listed ones are compared.
  for (int step = 1; step <= last; ++step) seen[step] = stepSpeed(m);
  for (const auto& [step, v] : r.steps) EXPECT_NEAR(seen[step], v, 1e-3f) << "step " << step;
}

INSTANTIATE_TEST_SUITE_P(Modes, MissileSpeeds, ::testing::ValuesIn(kSpeedRows), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
  return n;
});

TEST_F(MissileTest, TheUnguidedRampsGoByTheStepNotTheFrame) {
  // One second of game time at three frame rates, and a paused stretch in the middle of one.
  struct Rate {
    const char* name;
    float dt;
  };
  // Holds the height reached at the first frame rate, which the other two must match. It is
  // emptied for each mode, as the modes end at different heights.
  std::optional<float> reference;
  for (Mode mode : {Mode::NoFlag, Mode::NonGuided}) {
    reference.reset();
    for (const Rate& rate : {Rate{"60 fps", 1 / 60.f}, Rate{"30 fps", 1 / 30.f}, Rate{"144 fps", 1 / 144.f}}) {
      SCOPED_TRACE(rate.name);
      MissilePlayer& m = launch({mode, -10}, {0, 0});
      // The loop below stops within 1e-9 of this time, so that sixty additions of 1/60 falling a
      // hair short do not cost a sixty-first frame.
      const double until = Time::timeExact() + 1.0;
      while (Time::timeExact() < until - 1e-9) world.step(rate.dt);
      const float y = m.transform().position().y;
      if (!reference) reference = y;
      // The tolerance is far smaller than one step's travel. Gaining 2 a step, a missile does
      // about 100 units a second after fifty steps, which is 2 units a step, so a single step more
      // or less would show.
      EXPECT_NEAR(y, *reference, 0.02f) << "where one second of flight leaves it";
      world.destroy(m.gameObject());
      fixedStep();
    }
  }
  MissilePlayer& m = launch({Mode::NoFlag, -10});
  for (int i = 0; i < 5; ++i) fixedStep();
  const float before = m.NonSpeed;
  Time::setTimeScale(0);
  // With the time scale at 0 the frames still run but no game time passes. A ramp counted in
  // frames would move NonSpeed here.
  frames(60);
  EXPECT_FLOAT_EQ(m.NonSpeed, before) << "no speed is gained while the game stands";
}

TEST_F(MissileTest, AGuidedMissileDrawsItsTargetFromTheSeed) {
  Object& a = enemyAt({-4, 6}, "A");
  Object& b = enemyAt({0, 6}, "B");
  Object& c = enemyAt({4, 6}, "C");
  // Listed in the order of creation, which the look-up is expected to keep. A drawn index can then
  // be compared directly.
  const Object* byIndex[] = {&a, &b, &c};
  std::set<const Object*> chosen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // What this seed draws first for three enemies, in the look-up's order.
    Random::initState(seed);
    const int expected = Random::range(0, 3);
    // Seeding again rewinds the sequence, so the missile's own draw repeats the one just made. Any
    // other draw between here and the missile's choice would upset the expectation.
    Random::initState(seed);
    MissilePlayer& m = launch({Mode::Guided, -12});
    fixedStep();
    ASSERT_TRUE(m.EnemyOBJ);
    EXPECT_EQ(m.EnemyOBJ.get(), byIndex[expected]) << "seed " << seed;
    EXPECT_EQ(m.Target.get(), &m.EnemyOBJ->transform());
    EXPECT_EQ(m.EnemiesOBJ.size(), 3u);
    chosen.insert(m.EnemyOBJ.get());
    world.destroy(m.gameObject());
    fixedStep();
  }
  // Guards against a choice that agrees with the draw but never reaches one of the three. Forty
  // seeds are enough to hit each index.
  EXPECT_EQ(chosen.size(), 3u) << "every enemy is a possible target";
  // Two launched together draw one after the other and may part ways.
  Random::initState(3);
  // The two initialisers run from left to right, so first really is the earlier draw.
  const int first = Random::range(0, 3), second = Random::range(0, 3);
  Random::initState(3);
  MissilePlayer& m1 = launch({Mode::Guided, -12});
  MissilePlayer& m2 = launch({Mode::Guided, -12});
  fixedStep();
  EXPECT_EQ(m1.EnemyOBJ.get(), byIndex[first]);
  EXPECT_EQ(m2.EnemyOBJ.get(), byIndex[second]);
}

TEST_F(MissileTest, AGuidedMissileTurnsToItsTargetAndFliesOnWhenItIsGone) {
  // Up and to the right by equal amounts, so the full turn from straight up is -45 degrees.
  Object& target = enemyAt({6, 6});
  MissilePlayer& m = launch({Mode::Guided, 0});
  // At 50 frames a second, 15 x 0.02 of the remaining turn to -45 degrees each frame.
  fixedStep();
  EXPECT_NEAR(zDegrees(m.transform().rotation()), -45 * 0.3f, 1e-2f);
  fixedStep();
  // Each step leaves 0.7 of the remaining turn. The first reaches -13.5 degrees, and the second
  // leaves 0.49 of 45, which is -22.95.
  EXPECT_NEAR(zDegrees(m.transform().rotation()), -45 * (1 - 0.7f * 0.7f), 1e-2f);
  fixedStep(60);
  EXPECT_NEAR(zDegrees(m.transform().rotation()), -45, 1e-2f);
  EXPECT_FLOAT_EQ(m.transform().position().y, 0) << "speed 0 stands while it turns";

  // A second enemy, well off the present heading, gives the missile something to switch to.
  // Without it the check that it never re-targets would prove nothing.
  enemyAt({-6, 20}, "Other");
  world.destroy(target);
  m.speed = -6;
  // One step for the loss of the target and the new speed to take hold before the heading and the
  // starting point are noted.
  fixedStep();
  const glm::quat heading = m.transform().rotation();
  const glm::vec3 at = m.transform().position();
  fixedStep(30);
  EXPECT_NEAR(zDegrees(m.transform().rotation()), zDegrees(heading), 1e-4f) << "steering stops, never re-targets";
  EXPECT_FALSE(m.EnemyOBJ);
  const glm::vec2 flown = glm::vec2(m.transform().position() - at);
  // Six units a second for 30 steps of 0.02 s make 3.6 units.
  EXPECT_NEAR(glm::length(flown), 6 * 30 * Time::fixedDeltaTime(), 1e-3f);
  EXPECT_GT(glm::dot(glm::normalize(flown), glm::vec2(heading * glm::vec3(0, 1, 0))), 0.9999f);
}

TEST_F(MissileTest, WithNoEnemyAGuidedOrAimedMissileFliesStraight) {
  for (Mode mode : {Mode::Guided, Mode::OneGuided}) {
    // Launched at a slant so that keeping its own heading differs from flying straight up the
    // screen.
    MissilePlayer& m = launch({mode, -4}, {0, 0}, 30);
    frames(30);
    EXPECT_FALSE(m.EnemyOBJ);
    EXPECT_NEAR(zDegrees(m.transform().rotation()), 30, 1e-3f);
    // The launch was at the origin, so the position itself is the path flown.
    const glm::vec2 dir = glm::normalize(glm::vec2(m.transform().position()));
    EXPECT_NEAR(dir.x, heading(30).x, 1e-4f);
    EXPECT_NEAR(dir.y, heading(30).y, 1e-4f);
    world.destroy(m.gameObject());
    fixedStep();
  }
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(MissileTest, AnAimedMissileFacesTheFirstEnemyOnceAndKeepsThatLine) {
  Object& first = enemyAt({-5, 5}, "First");
  enemyAt({5, 5}, "Second");
  MissilePlayer& m = launch({Mode::OneGuided, -3});
  fixedStep();
  EXPECT_EQ(m.EnemyOBJ.get(), &first) << "on its first frame";
  EXPECT_NEAR(zDegrees(m.transform().rotation()), 45, 1e-3f);
  // The enemy jumps to the opposite side, so a missile still steering would swing far away from 45
  // degrees.
  first.transform().setPosition({5, -5, 0});
  frames(20);
  EXPECT_NEAR(zDegrees(m.transform().rotation()), 45, 1e-3f) << "turned once only";
}

TEST_F(MissileTest, AMissileGoesAfterItsLifetime) {
  struct Row {
    const char* name;
    float Lifetime;
    // Lifetime times 60: 5 s is 300 frames and 1.5 s is 90.
    int gone;  // frames at 60 a second
  };
  for (const Row& r : {Row{"default", 5, 300}, Row{"template's own", 1.5f, 90}}) {
    SCOPED_TRACE(r.name);
    MissilePlayer& m = launch({Mode::Guided, 0, r.Lifetime});
    // The reference is taken while the missile lives, since m itself must not be touched once the
    // object is gone.
    Ref<Object> o = &m.gameObject();
    // The checks fall two frames before the due frame and one after it, which leaves room for
    // rounding in the summed frame times.
    frames(r.gone - 2);
    EXPECT_TRUE(o) << "still there just before";
    frames(3);
    EXPECT_FALSE(o);
  }
}

TEST_F(MissileTest, PlaneTwentyThreesSpeedChangeTakesFromTheNextFrame) {
  enemyAt({0, 8});
  MissilePlayer& m = launch({Mode::Guided, 0});
  EXPECT_NEAR(stepSpeed(m), 0, 1e-4f) << "stands while it turns";
  m.speed = -13;
  frame();  // the flight reads the new speed at its next frame
  EXPECT_NEAR(stepSpeed(m), 13, 1e-3f);
}

TEST_F(MissileTest, EveryMissileBodyIsSweptThroughItsSteps) {
  for (Mode mode : {Mode::Guided, Mode::OneGuided, Mode::NoFlag, Mode::NonGuided}) {
    MissilePlayer& m = launch({mode, -6});
    fixedStep();
    // Looked at only after a step has run. The assertion stops the test before an empty reference
    // is followed.
    ASSERT_TRUE(m.ERigid);
    EXPECT_TRUE(m.ERigid->continuous());
  }
}

// ---------------------------------------------------------------- the cut-down variant

TEST_F(MissileTest, TheChargeVariantWaitsAFrameAndFliesAtSpeedSquared) {
  struct Row {
    const char* name;
    bool Guided, OneGuided;
    float speed;
    // Guided flies at minus its speed, so -4 gives 4. The other two square it and give 16.
    float forward;  // units a second along up, from its second frame
  };
  // Straight ahead of the launch point, so aiming at it turns nothing and the y coordinate alone
  // measures the flight.
  enemyAt({0, 30}, "First");
  for (const Row& r : {Row{"guided", true, false, -4, 4}, Row{"aimed once", false, true, -4, 16},
                       Row{"unguided", false, false, -4, 16}}) {
    SCOPED_TRACE(r.name);
    Object& t = world.createAsset("Charge");
    t.setLayer(kLayerMissilePlayer);
    t.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {0.2f, 0.5f}, .isTrigger = true});
    t.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    auto& c = t.addComponent<MissilePlayer_Charge>();
    c.Guided = r.Guided;
    c.OneGuided = r.OneGuided;
    c.speed = r.speed;
    Object& copy = world.instantiate(t, {0, 0, 0}, turned(0));
    fixedStep();
    if (r.Guided) {
      EXPECT_EQ(copy.getComponent<MissilePlayer_Charge>()->EnemyOBJ.get(), world.find("First"));
    }
    EXPECT_FLOAT_EQ(copy.transform().position().y, 0) << "the first frame does not move";
    fixedStep();
    fixedStep();
    // Three steps have run but just one step's travel is expected: 0.08 units for the guided row
    // and 0.32 for the others.
    EXPECT_NEAR(copy.transform().position().y, r.forward * Time::fixedDeltaTime(), 1e-4f);
    world.destroy(copy);
    fixedStep();
  }
}

}  // namespace zv::test
