// The side-weapon pod (its shots' power, its cadence, its drift and sway), the jittery
// beam and the debugging gun.
#include <algorithm>
#include <cctype>
#include <optional>

#include "WeaponsFixture.h"
#include "engine/audio/Audio.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "player/PlayerMove.h"
#include "weapons/LaserBeam.h"
#include "weapons/PlayerSideWapon.h"

namespace zv::test {

namespace {

// Frames here are physics steps of 1/64 s, which binary floats hold exactly: every start
// falls in a step, and waits of whole frames come out exact.
constexpr float kStep = 1 / 64.f;

// Each test starts with a tagged manager whose hub names a plane of BulletPower 100, and with one
// shot template that the pod templates built here share.
class PodTest : public WeaponsTest {
 protected:
  PodTest() {
    Object& canvas = world.createObject("InGameManager");
    canvas.setTag("Canvas");
    hub = &canvas.addComponent<HubStandIn>();
    Object& plane = world.createObject("Plane");
    pm = &plane.addComponent<PlayerMove>();
    pm->setEnabled(false);  // plain data: the pod reads its power
    hub->PM = pm;
    pm->BulletPower = 100;
    shotTemplate = &makeTemplate("PodShot");
    Time::setFixedDeltaTime(kStep);
  }
  // The step length is static state that outlives the fixture, so it is put back to 0.02 s here.
  // Without that, tests run later in the same process would go on in steps of 1/64 s.
  ~PodTest() override { Time::setFixedDeltaTime(0.02f); }

  // Each call makes a new pod asset, but they all point at the same shotTemplate, so a power
  // written into it by one pod shows in the shots of the others. Passing false for body leaves out
  // the Rigidbody2D and with it the drift.
  Object& podTemplate(float ShotTime, float speed, bool body = true) {
    Object& t = world.createAsset("Pod");
    t.setLayer(kLayerBulletDron);
    t.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {0.3f, 0.3f}, .isTrigger = true});
    if (body) t.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    t.addComponent<AudioSource>(AudioSource::Def{.clip = {"sfx_pod", 0.2f}, .playOnAwake = false});
    auto& p = t.addComponent<PlayerSideWapon>();
    p.SideWeapons = shotTemplate;
    p.ShotTime = ShotTime;
    p.speed = speed;
    return t;
  }
  Object& launch(Object& tmpl, glm::vec2 at = {0, 0}, float degrees = 0) {
    return world.instantiate(tmpl, {at, 0}, turned(degrees));
  }
  // The tests count one frame for each step, which lets them compare Time::frameCount() with step
  // numbers directly.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }

  HubStandIn* hub = nullptr;
  PlayerMove* pm = nullptr;
  Object* shotTemplate = nullptr;
};

}  // namespace

TEST_F(PodTest, EveryShotOfEveryPodCarriesTheLatestPodsShareOfThePlanesPower) {
  Object& tmpl = podTemplate(0.5f, 0);
  launch(tmpl);
  // The pod works out the power when it starts, so one step has to pass before the template can be
  // read.
  steps(1);
  EXPECT_FLOAT_EQ(shotTemplate->getComponent<Bullet>()->power, 12) << "100 x 0.12, on the template itself";
  pm->BulletPower = 50;
  steps(5);
  EXPECT_FLOAT_EQ(shotTemplate->getComponent<Bullet>()->power, 12) << "read when a pod starts, not after";
  launch(tmpl, {2, 0});
  steps(1);
  EXPECT_FLOAT_EQ(shotTemplate->getComponent<Bullet>()->power, 6);
  placed().clear();
  // The first pod fires at its step 32 and the second at its own step 32, six steps later. By now
  // 47 steps have run, so both have fired once and neither has reached its second shot. Both shots
  // came after the second pod had started, so they carry 50 x 0.12 = 6.
  steps(40);
  std::vector<float> powers;
  for (const auto& o : world.objects())
    if (o->name() == "PodShot(Clone)") powers.push_back(o->getComponent<Bullet>()->power);
  ASSERT_GE(powers.size(), 2u) << "both pods fired";
  for (float p : powers) EXPECT_FLOAT_EQ(p, 6);
}

TEST_F(PodTest, APodFiresShotTimeAfterItIsCreatedAndThenEveryShotTimeAndAFrame) {
  struct Row {
    const char* name;
    float ShotTime;
    int first, gap;  // steps of 1/64 s
  };
  // At 64 steps a second, 0.5 s is 32 steps and 0.25 s is 16. The gap is one step longer than the
  // first wait, because the routine takes a frame of its own between shots.
  for (const Row& r : {Row{"half a second", 0.5f, 32, 33}, Row{"a quarter", 0.25f, 16, 17}}) {
    SCOPED_TRACE(r.name);
    placed().clear();
    AudioLog::clear();
    // Read before the launch, so that the first shot's frame is counted from the pod's creation.
    const uint64_t made = Time::frameCount();
    Object& pod = launch(podTemplate(r.ShotTime, 0), {1, 2}, 30);
    // This ends exactly on the fourth shot. For half a second that is 32 + 3 x 33 = 131 steps,
    // with shots at 32, 65, 98 and 131.
    steps(r.first + 3 * r.gap);
    const std::vector<Placed> shots = placedNamed("PodShot(Clone)");
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0].frame - made, static_cast<uint64_t>(r.first));
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i].frame - shots[i - 1].frame, static_cast<uint64_t>(r.gap));
    EXPECT_EQ(AudioLog::plays("sfx_pod"), 4) << "its own sound with every shot";
    // At the pod's place and turn.
    EXPECT_NEAR(shots[0].degrees, 30, 1e-3f);
    EXPECT_NEAR(shots[0].position.y, 2, 1e-4f);
    world.destroy(pod);
    steps(1);
    // With the step above, this is time enough for three more shots if the pod's routine were
    // still running.
    steps(3 * r.gap);
    EXPECT_EQ(placedNamed("PodShot(Clone)").size(), 4u) << "its routines end with it";
  }
}

TEST_F(PodTest, APodDriftsAlongItsDownAxisBySpeed) {
  struct Row {
    const char* name;
    float degrees, speed;
    glm::vec2 perSecond;
  };
  const Row rows[] = {
      {"positive speed drifts down the screen", 0, 2, {0, -2}},
      {"negative speed moves up", 0, -2, {0, 2}},
      // Turned a quarter to the left, its down axis points right.
      {"turned 90 degrees", 90, 1.5f, {1.5f, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A ShotTime of 10 s keeps the pod from firing during the 65 steps of a row.
    Object& pod = launch(podTemplate(10, r.speed), {0, 0}, r.degrees);
    steps(1);
    // The starting height is taken after the first step, when the pod has started. The 64 steps
    // that follow are exactly one second, so the distance covered equals the speed.
    const float y0 = pod.transform().position().y;
    steps(64);
    // The sway writes x; y is the drift alone.
    EXPECT_NEAR(pod.transform().position().y - y0, r.perSecond.y, 1e-3f);
    // Sideways drift can't be read from the position, so it is checked on the body's velocity.
    // Only the turned row expects a value other than zero here.
    EXPECT_NEAR(pod.getComponent<Rigidbody2D>()->velocity().x, r.perSecond.x, 1e-4f);
    world.destroy(pod);
    steps(1);
  }
}

TEST_F(PodTest, APodSlidesHalfLeftRestsThenSwaysHalfEitherSideOfItsStart) {
  Object& pod = launch(podTemplate(10, 0), {1, 0});
  // The limits start far outside the real range, so the first sample replaces both.
  float lo = 1e9f, hi = -1e9f;
  // Steps the world up to the given frame and returns x there. It can't go back: for a frame
  // already passed it returns the present x, so the calls below must come in rising order of time.
  auto xAt = [&](int step) {
    std::optional<float> x;
    while (Time::frameCount() < static_cast<uint64_t>(step)) {
      steps(1);
      const float now = pod.transform().position().x;
      // The opening slide and the rest are left out, so lo and hi describe the swings alone.
      if (Time::timeExact() > 1.05) {
        lo = std::min(lo, now);
        hi = std::max(hi, now);
      }
    }
    return pod.transform().position().x;
  };
  const uint64_t s0 = Time::frameCount();
  // Adding 0.5 before the cast rounds to the nearest step: 0.9 s is 57.6 steps and becomes 58.
  auto at = [&](float seconds) { return xAt(static_cast<int>(s0) + static_cast<int>(seconds / kStep + 0.5f)); };
  // The slide covers half a unit in half a second, so a quarter of a unit is gone by now. The
  // tolerance of 0.03 is a little under two steps of that movement.
  EXPECT_NEAR(at(0.25f), 1 - 0.25f, 0.03f) << "linear slide";
  EXPECT_NEAR(at(0.5f), 0.5f, 0.03f);
  EXPECT_NEAR(at(0.9f), 0.5f, 1e-4f) << "resting";
  EXPECT_NEAR(at(2.0f), 1.5f, 0.01f) << "a full swing right in a second";
  EXPECT_NEAR(at(3.0f), 0.5f, 0.01f) << "and back";
  // The swings run from 1 to 2 s, 2 to 3 s and 3 to 4 s, so this is the middle of the third, on
  // its way from 0.5 to 1.5.
  EXPECT_NEAR(at(3.5f), 1.0f, 0.05f) << "through the middle";
  // Called for its side effect: it runs on through several more swings so that lo and hi see many
  // turning points.
  at(9.0f);
  EXPECT_GE(lo, 0.5f - 1e-3f);
  EXPECT_LE(hi, 1.5f + 1e-3f);
  // The two checks above show that the sway never leaves its range, and these two that it reaches
  // both ends. A pod standing still at 1.0 would pass the first pair and fail here.
  EXPECT_LT(lo, 0.51f);
  EXPECT_GT(hi, 1.49f);
}

TEST_F(PodTest, APodWithoutBodyOrBulletOrPlaneStillSwaysAndFiresAndSaysWhatIsMissing) {
  Object& bare = world.createAsset("BareShot");
  bare.addComponent<PlaceRecorder>();
  // 0.2 s is 12.8 steps, not a whole number, so the test below asks for at least three shots
  // instead of an exact count. With a body, a speed of 3 would carry the pod about three units in
  // the 64 steps.
  Object& tmpl = podTemplate(0.2f, 3, false);
  tmpl.setName("BodylessPod");
  tmpl.getComponent<PlayerSideWapon>()->SideWeapons = &bare;
  Object& pod = launch(tmpl);
  steps(64);
  EXPECT_NEAR(pod.transform().position().y, 0, 1e-5f) << "no body, no drift";
  EXPECT_GE(placedNamed("BareShot(Clone)").size(), 3u);
  EXPECT_TRUE(log.contains("PlayerSideWapon on \"BodylessPod(Clone)\": its SideWeapons template has no Bullet"));
  launch(tmpl);
  steps(2);
  // Both pods lack the same things and share a name, so the second one must add no line. Each
  // matching line adds one to the count.
  int said = 0;
  for (const LogLine& l : log.lines()) said += l.text.starts_with("PlayerSideWapon on \"BodylessPod(Clone)\"");
  EXPECT_EQ(said, 1) << "once per pod name";

  // Cleared only now, so the pods above still had their plane. The new template gets a name of its
  // own because the report is made once per name.
  hub->PM = nullptr;
  Object& other = podTemplate(0.2f, 0);
  other.setName("OrphanPod");
  launch(other);
  steps(2);
  EXPECT_TRUE(log.contains("PlayerSideWapon on \"OrphanPod(Clone)\": no plane on the play's manager"));
}

// ---------------------------------------------------------------- the beam

namespace {

class BeamTest : public WeaponsTest {
 protected:
  LaserBeam& beam(bool withEffect = true) {
    Object& o = world.createObject("Beam");
    o.transform().setPosition({1, 2, 3});
    o.addComponent<LineRenderer>();
    if (withEffect) {
      Object& fx = world.createObject("BeamEnd", &o.transform());
      fx.addComponent<ParticleSystem>(ParticleSystem::Def{.playOnAwake = false});
    }
    // The beam goes on after the line and the effect, and a frame runs before it is returned, so
    // the tests can use lineRenderer and endEffect at once.
    auto& b = o.addComponent<LaserBeam>();
    frame();
    return b;
  }
};

struct HitsCase {
  const char* name;
  std::vector<std::pair<float, bool>> hits;  // distance, trigger
  float maxLength;
  int points;
  std::optional<float> endAt;  // the distance where the end effect sits and plays
};

// With a hit, the points are the distance rounded to a whole number, halves going to the even one,
// plus two: 7.5 gives 8 + 2 = 10 and 6.5 gives 6 + 2 = 8. With no solid hit they are maxLength
// with its fraction dropped, so 20.7 gives 20. "First" means first in the list: in the fifth row
// the wall at 4.4 wins over the nearer one at 1 that follows it.
const HitsCase kHitsCases[] = {
    {"a wall at 7.5 rounds up to 8", {{7.5f, false}}, 50, 10, 7.5f},
    {"a wall at 6.5 rounds down to 6", {{6.5f, false}}, 50, 8, 6.5f},
    {"a wall at 3.2", {{3.2f, false}}, 50, 5, 3.2f},
    {"triggers only count as nothing", {{2, true}, {4, true}}, 50, 50, std::nullopt},
    {"the first solid behind a trigger", {{2, true}, {4.4f, false}, {1, false}}, 50, 6, 4.4f},
    {"nothing, a shorter beam", {}, 20.7f, 20, std::nullopt},
};

class BeamHits : public BeamTest, public ::testing::WithParamInterface<HitsCase> {};

}  // namespace

TEST_P(BeamHits, TheFirstSolidHitSetsThePointsAndTheEndEffect) {
  const HitsCase& c = GetParam();
  LaserBeam& b = beam();
  b.maxLength = c.maxLength;
  std::vector<RayHit3D> hits;
  // The hit point lies at z = d in world space, so the effect's z can be compared with the
  // distance although the beam itself stands at z = 3.
  for (const auto& [d, trigger] : c.hits) hits.push_back({{}, d, {0, 0, d}, trigger});
  b.lengthFromHits(hits);
  EXPECT_EQ(b.length, c.points);
  EXPECT_EQ(b.lineRenderer->positionCount(), c.points);
  EXPECT_EQ(b.position.size(), static_cast<size_t>(c.points));
  ParticleSystem* fx = b.endEffect.get();
  ASSERT_TRUE(fx);
  EXPECT_EQ(fx->isPlaying(), c.endAt.has_value());
  if (c.endAt) {
    EXPECT_NEAR(fx->transform().position().z, *c.endAt, 1e-5f);
  }
  // And once nothing is hit again, the effect stops.
  b.lengthFromHits({});
  EXPECT_FALSE(fx->isPlaying());
}

// GoogleTest takes only letters, digits and underscores in these names, so the rest is dropped: "a
// wall at 3.2" becomes "awallat32". Names must still differ after that. The cast is needed because
// isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, BeamHits, ::testing::ValuesIn(kHitsCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
  return n;
});

TEST_F(BeamTest, InAWorldOf2DCollidersTheBeamIsAlwaysFullLengthAndJittersWithinItsNoise) {
  // An enemy square in the beam's way: 2D colliders are not in the 3D ray's world.
  Object& enemy = world.createObject("Enemy");
  enemy.setTag("Enemy");
  enemy.transform().setPosition({1, 2, 8});
  enemy.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {4, 4}});
  LaserBeam& b = beam(false);
  b.noise = 0.25f;
  // The noise moves the points about from frame to frame, so several frames are checked.
  for (int f = 0; f < 5; ++f) {
    frame();
    ASSERT_EQ(b.length, 50);
    const LineRenderer& line = *b.lineRenderer;
    ASSERT_EQ(line.positionCount(), 50);
    EXPECT_EQ(line.getPosition(0), glm::vec3(1, 2, 3)) << "the first point is the beam's own place";
    for (int i = 1; i < 50; ++i) {
      const glm::vec3 p = line.getPosition(i);
      EXPECT_NEAR(p.x, 1, 0.25f + 1e-5f);
      // Only the first point takes the beam's height of 2; the others lie at y = 0. Along z they
      // are one unit apart, so point 10 is found between 12.75 and 13.25.
      EXPECT_EQ(p.y, 0);
      EXPECT_NEAR(p.z, 3 + i, 0.25f + 1e-5f);
    }
    EXPECT_EQ(line.startColor(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(line.startWidth(), 1);
    EXPECT_FLOAT_EQ(line.endWidth(), 1);
  }
}

TEST_F(BeamTest, ABeamWithoutALineSaysSoAndDrawsNothing) {
  Object& o = world.createObject("Lineless");
  o.addComponent<LaserBeam>();
  frames(3);
  EXPECT_TRUE(log.contains("LaserBeam on \"Lineless\": no LineRenderer"));
}

TEST_F(BeamTest, TheDebugGunLogsTheEnemyItsRayHitsFirst) {
  Object& gun = world.createObject("Gun");
  auto& w = gun.addComponent<Weapon>();
  Object& barrel = world.createObject("Barrel", &gun.transform());
  w.gunBarrel = &barrel;
  Object& enemy = world.createObject("Saucer");
  enemy.setTag("Enemy");
  Object& rock = world.createObject("Rock");
  // The hits are handed in directly, nearest first, so this part needs no colliders.
  w.LaserFire(std::vector<RayHit3D>{{&enemy, 3, {}, false}, {&rock, 5, {}, false}});
  EXPECT_TRUE(log.contains("hit : Saucer"));
  // Without this, the line from the first call would be counted below.
  log.clear();
  w.LaserFire(std::vector<RayHit3D>{{&rock, 1, {}, false}, {&enemy, 3, {}, false}});
  EXPECT_EQ(log.lines().size(), 0u) << "the nearest hit is no enemy";
  // In the game's 2D world its ray meets nothing, with an enemy collider right ahead.
  enemy.transform().setPosition({0, 2, 0});
  auto& col = enemy.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 1});
  frame();
  w.LaserFire(col);
  EXPECT_EQ(log.lines().size(), 0u);
  w.gunBarrel = nullptr;
  w.LaserFire(col);
  EXPECT_TRUE(log.contains("Weapon on \"Gun\": no gunBarrel"));
}

}  // namespace zv::test
