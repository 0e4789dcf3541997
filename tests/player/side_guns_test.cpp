// The side weapons: for every plane, what it launches, where, when and how often, with a
// medal and without; the enemy gate and its look-ups; a volley that outlasts the gun; and
// the copies living on without the plane.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "GunsFixture.h"
#include "content/templates/SideWeapons.h"
#include "weapons/MissilePlayer.h"
#include "weapons/PlayerSideWapon.h"

namespace zv::test {

namespace {

// A side copy as it came into being, beside the plane that launched it.
struct SideSeen {
  glm::vec3 at;
  glm::vec3 plane;
  float degrees;
  uint64_t frame;
};

inline std::vector<SideSeen>& sideSeen() {
  static std::vector<SideSeen> v;
  return v;
}
inline Ref<Transform>& watchedPlane() {
  static Ref<Transform> t;
  return t;
}

struct SideWatch : Component {
  ZV_CLASS(SideWatch)
  void onCreate() override {
    const Transform* p = watchedPlane().get();
    sideSeen().push_back(
        {transform().position(), p ? p->position() : glm::vec3(0), turnOf(transform().rotation()), Time::frameCount()});
  }
};

// One wait of a routine, as the table reads: times D, or seconds, or frames.
struct Wait {
  float d = 0, s = 0;
  int frames = 0;
};
Wait D(float k = 1) { return {k, 0, 0}; }
Wait S(float s) { return {0, s, 0}; }
Wait F(int n) { return {0, 0, n}; }
using Waits = std::vector<Wait>;

// A scaled wait resumes on the first frame its time reaches: each wait counts apart.
int framesOf(const Waits& waits, float delay) {
  int n = 0;
  for (const Wait& w : waits) n += w.frames ? w.frames : framesFor(w.d != 0 ? delay * w.d : w.s);
  return n;
}

struct WantCopy {
  Waits after;  // from the volley's start
  float dx, dy, degrees;  // from the plane
};
// Left at (-x, y) turned +a, right at (+x, y) turned -a.
std::vector<WantCopy> pair(Waits after, float x, float y, float a) {
  return {{after, -x, y, a}, {after, x, y, -a}};
}
std::vector<WantCopy> operator+(std::vector<WantCopy> a, const std::vector<WantCopy>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

enum class Kind { Missile, Pod };

struct SideRow {
  int plane;
  Kind kind;
  float delayFactor;  // SideshotDelay = 3.5 x this (the planes' missile table)
  Waits first;        // from the gun going on, an enemy in the field since before
  std::vector<WantCopy> copies;  // one volley with a medal
  std::vector<Waits> sounds;     // when the shot sound plays in it
  Waits period;
  bool idleSound;  // with no medal: the sound, once per idle period
  Waits idlePeriod;
};

// The muzzle is 0.6 above the plane; the patterns' offsets are from the muzzle.
constexpr float M = 0.6f;
const Waits kNow{};
const Waits kFrame{F(1)};
// Plane 18 looks again only after 0.2 s and a frame, then waits a frame before the gun.
const Waits kPass{S(0.2f), F(2)};

const std::vector<SideRow> kSideRows = {
    {1, Kind::Missile, 1, kFrame, pair(kNow, 0.5f, M, 5), {kNow}, {D(), F(1)}, true, {D(), F(1)}},
    {2, Kind::Missile, 0.15f, kFrame, pair(kNow, 0.55f, M - 0.8f, 10), {}, {D()}, false, {D()}},
    {3, Kind::Missile, 1, kFrame, pair(kNow, 0.4f, M - 0.6f, 60), {kNow}, {D()}, true, {D()}},
    {4, Kind::Missile, 0.5f, kFrame, pair(kNow, 0.4f, M - 0.6f, 60), {kNow}, {D()}, true, {D()}},
    {5, Kind::Missile, 1, kFrame, pair(kNow, 0.7f, M - 0.8f, 60), {kNow}, {D()}, true, {D()}},
    {6, Kind::Missile, 0.3f, kFrame, pair(kNow, 0.4f, M - 1, 60), {kNow}, {D()}, true, {D()}},
    {7, Kind::Missile, 0.25f, kFrame, {{kNow, -0.7f, -0.3f, 60}, {{D()}, 0.7f, -0.3f, -60}}, {kNow, {D()}},
     {D(), D()}, false, {D()}},
    {8, Kind::Missile, 0.3f, kFrame, pair(kNow, 0.7f, M - 0.8f, 60), {kNow}, {D()}, true, {D()}},
    {9, Kind::Missile, 0.3f, kFrame, pair(kNow, 0.7f, M - 0.8f, 60), {kNow}, {D()}, true, {D()}},
    {10, Kind::Missile, 0.3f, kFrame, pair(kNow, 0.6f, M - 1, 60), {kNow}, {D(2)}, true, {D(2)}},
    {11, Kind::Missile, 0.3f, kFrame,
     pair(kNow, 0.4f, 0, 30) + pair({S(0.1f)}, 0.4f, 0, 40) + pair({S(0.1f), S(0.1f)}, 0.4f, 0, 50) +
         pair({S(0.1f), S(0.1f), S(0.1f)}, 0.4f, 0, 60),
     {{S(0.1f), S(0.1f), S(0.1f)}}, {S(0.1f), S(0.1f), S(0.1f), D(2)}, true, {D(2)}},
    {12, Kind::Pod, 1, kFrame, pair(kNow, 0.5f, M, 0) + pair({S(0.4f)}, 0.7f, M, 0), {kNow, {S(0.4f)}},
     {S(0.4f), D()}, true, {D()}},
    {13, Kind::Missile, 1, kFrame, pair(kNow, 0.3f, M - 1.5f, 150) + pair({D(0.15f)}, 0.3f, M - 1.5f, 150),
     {kNow, {D(0.15f)}}, {D(0.15f), D(0.85f)}, true, {D(0.85f)}},
    {14, Kind::Pod, 0.75f, kFrame, pair(kNow, 0.5f, 0, 2) + pair(kNow, 1, -0.1f, 12), {kNow}, {D()}, true, {D()}},
    {15, Kind::Missile, 0.3f, kFrame,
     pair(kNow, 0.4f, 0, 30) + pair({S(0.1f)}, 0.4f, 0, 40) + pair({S(0.1f), S(0.1f)}, 0.4f, 0, 50) +
         pair({S(0.1f), S(0.1f), S(0.1f)}, 0.4f, 0, 60),
     {{S(0.1f), S(0.1f), S(0.1f)}}, {S(0.1f), S(0.1f), S(0.1f), D(2)}, true, {D(2)}},
    {16, Kind::Missile, 0.3f, kFrame, {{kNow, -0.7f, -0.3f, 60}, {{D()}, 0.7f, -0.3f, -60}}, {kNow, {D()}},
     {D(), D()}, false, {D()}},
    // Its main gun is a beam that plays the same clip: its side sounds are not told apart.
    {17, Kind::Missile, 0.3f, kFrame, pair(kNow, 0.55f, M - 0.8f, 10), {}, {D()}, false, {D()}},
    {18, Kind::Missile, 0.3f, kPass, pair(kNow, 0.55f, M - 0.8f, 160), {}, {D(), S(0.2f), F(2)}, false,
     {D(), S(0.2f), F(2)}},
    {19, Kind::Pod, 0.75f, kFrame, pair(kNow, 0.5f, 0, 2) + pair(kNow, 1, -0.1f, 12), {kNow}, {D()}, true, {D()}},
    {20, Kind::Missile, 0.25f, kFrame, {{kNow, -0.7f, -0.3f, 60}, {{D()}, 0.7f, -0.3f, -60}}, {kNow, {D()}},
     {D(), D()}, false, {D()}},
    {21, Kind::Pod, 0.5f, kFrame, pair(kNow, 0.5f, M, 0) + pair({D()}, 0.7f, M, 0), {kNow, {D()}}, {D(), D()}, true,
     {D()}},
    {22, Kind::Missile, 0.25f, kFrame, {{kNow, -0.7f, -0.3f, 60}, {{D()}, 0.7f, -0.3f, -60}}, {kNow, {D()}},
     {D(), D()}, false, {D()}},
    {23, Kind::Missile, 1, kFrame, pair(kNow, 1, 0, 30), {{D(0.2f)}}, {D(0.2f), D(0.8f)}, true, {D(0.8f)}},
    {24, Kind::Pod, 0.5f, kFrame, pair(kNow, 0.6f, M, 0) + pair({D(0.1f)}, 0.8f, M - 1, 0), {kNow, {D(0.1f)}},
     {D(0.1f), D(0.9f)}, false, {D(0.9f)}},
    {25, Kind::Missile, 0.5f, kFrame, pair(kNow, 0.4f, M - 0.6f, 30) + pair(kNow, 0.8f, M - 1.3f, 89), {kNow}, {D()},
     true, {D()}},
    {26, Kind::Pod, 0.5f, kFrame, pair(kNow, 0.5f, 0, 0) + pair({S(0.2f)}, 1, -0.4f, 0), {kNow, {S(0.2f)}},
     {S(0.2f), D(0.8f)}, true, {D(0.8f)}},
};

class SideGunTest : public GunTest {
 protected:
  SideGunTest() { sideSeen().clear(); }
  ~SideGunTest() override {
    sideSeen().clear();
    watchedPlane() = Ref<Transform>();
  }

  // The plane in the field, its gun off, its side template watched. Its main gun takes
  // its first volley when the gun goes on and then waits for ever, so that the shot
  // sounds after that are the side weapon's.
  PlayerMove& armSide(int plane, int powUp) {
    Spaceship* tmpl = Resources::load(planeTemplatePath(plane))->getComponent<Spaceship>();
    const float ownDelay = tmpl->shotDelay;
    tmpl->shotDelay = 1e6f;
    arm(plane, powUp);
    tmpl->shotDelay = ownDelay;
    watchedPlane() = &pm->transform();
    if (Object* side = pm->spaceship->SideWeapons.get(); side && !side->getComponent<SideWatch>())
      side->addComponent<SideWatch>();
    sideSeen().clear();
    AudioLog::clear();
    return *pm;
  }

  Object& enemyFarAway() {
    Object& e = world.createObject("Enemy");
    e.setTag("Enemy");
    e.transform().setPosition({0, 40, 0});
    return e;
  }

  float delay() const { return pm->spaceship->SideshotDelay; }

  // Removes every copy made so far (pods never leave a field without zones).
  void clearField() {
    for (const auto& o : world.objects())
      if (o && o->name().ends_with("(Clone)")) destroy(*o);
    frame();
  }

  // Shot sounds by frame, from `from` on.
  std::vector<uint64_t> soundFrames(uint64_t from) const {
    std::vector<uint64_t> out;
    for (const AudioEvent& e : AudioLog::events())
      if (e.clip == "sfx_shot" && e.kind == AudioEventKind::Play && e.frame >= from) out.push_back(e.frame);
    return out;
  }
};

class SideTable : public SideGunTest, public ::testing::WithParamInterface<SideRow> {};

std::string describe(const std::vector<SideSeen>& seen, uint64_t start) {
  std::ostringstream o;
  o.precision(4);
  for (const SideSeen& s : seen)
    o << "[" << s.frame - start << "] (" << s.at.x - s.plane.x << ", " << s.at.y - s.plane.y << ", " << s.degrees + 0.0f
      << "°) ";
  return o.str();
}

}  // namespace

TEST_P(SideTable, TemplateFirstShotPeriodAndVolleyWithAMedal) {
  const SideRow& r = GetParam();
  enemyFarAway();
  armSide(r.plane, 1);

  // The side template the plane's shot component fires, and where the missile stats go.
  const Object* side = pm->spaceship->SideWeapons.get();
  ASSERT_TRUE(side);
  EXPECT_EQ(side->name(), std::string(content::planeSideTemplate(r.plane).path).substr(
                              std::string(content::planeSideTemplate(r.plane).path).rfind('/') + 1));
  EXPECT_EQ(side->getComponent<MissilePlayer>() != nullptr, r.kind == Kind::Missile);
  EXPECT_EQ(side->getComponent<PlayerSideWapon>() != nullptr, r.kind == Kind::Pod);
  EXPECT_EQ(static_cast<bool>(pm->Missile), r.kind == Kind::Missile);
  EXPECT_FLOAT_EQ(delay(), 3.5f * r.delayFactor);

  const float d = delay();
  const int first = framesOf(r.first, d);
  const int period = framesOf(r.period, d);
  const uint64_t on = Time::frameCount();
  gm->GunFire = true;
  for (int f = 0; f < first + 2 * period + 1; ++f) frame();

  if (std::getenv("ZV_PRINT_VOLLEYS"))
    std::cout << "plane " << r.plane << ": first " << first << ", period " << period << ": "
              << describe(sideSeen(), on) << "\n";

  // Two volleys, and the third begun on time.
  std::vector<std::tuple<uint64_t, float, float, float>> want;
  for (int v = 0; v < 2; ++v)
    for (const WantCopy& c : r.copies)
      want.emplace_back(on + first + v * period + framesOf(c.after, d), c.dx, c.dy, c.degrees);
  std::stable_sort(want.begin(), want.end(),
                   [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  std::vector<SideSeen> seen;
  bool thirdOnTime = false;
  for (const SideSeen& s : sideSeen()) {
    if (s.frame < on + first + 2 * period)
      seen.push_back(s);
    else
      thirdOnTime = thirdOnTime || s.frame == on + first + 2 * period;
  }
  ASSERT_EQ(seen.size(), want.size()) << describe(sideSeen(), on);
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("copy " + std::to_string(i));
    const auto& [frameAt, dx, dy, deg] = want[i];
    EXPECT_EQ(seen[i].frame - on, frameAt - on);
    EXPECT_NEAR(seen[i].at.x - seen[i].plane.x, dx, 1e-4f);
    EXPECT_NEAR(seen[i].at.y - seen[i].plane.y, dy, 1e-4f);
    EXPECT_NEAR(seen[i].degrees, deg, 1e-3f);
  }
  EXPECT_TRUE(thirdOnTime) << "the next volley a period after";

  if (r.plane != 17) {
    // The main gun's one volley at the switch, then the side weapon's sounds alone.
    std::vector<uint64_t> wantSounds{on + 1};
    for (int v = 0; v < 2; ++v)
      for (const Waits& w : r.sounds) wantSounds.push_back(on + first + v * period + framesOf(w, d));
    std::sort(wantSounds.begin(), wantSounds.end());
    std::vector<uint64_t> heard;
    for (uint64_t f : soundFrames(on))
      if (f < on + first + 2 * period) heard.push_back(f);
    EXPECT_EQ(heard, wantSounds);
  }
}

TEST_P(SideTable, WithoutAMedalNothingIsLaunchedAndTheSoundKeepsTheIdleCadence) {
  const SideRow& r = GetParam();
  enemyFarAway();
  armSide(r.plane, 0);
  const float d = delay();
  const int first = framesOf(r.first, d);
  const int idle = framesOf(r.idlePeriod, d);
  const uint64_t on = Time::frameCount();
  gm->GunFire = true;
  for (int f = 0; f < first + 3 * idle + 1; ++f) frame();
  EXPECT_TRUE(sideSeen().empty());
  if (r.plane == 17) return;
  std::vector<uint64_t> want{on + 1};
  if (r.idleSound)
    for (int v = 0; v < 3; ++v) want.push_back(on + first + v * idle);
  std::sort(want.begin(), want.end());
  std::vector<uint64_t> heard;
  for (uint64_t f : soundFrames(on))
    if (f < on + first + 3 * idle) heard.push_back(f);
  EXPECT_EQ(heard, want);
}

INSTANTIATE_TEST_SUITE_P(Planes, SideTable, ::testing::ValuesIn(kSideRows),
                         [](const auto& info) { return "Plane" + std::to_string(info.param.plane); });

// ---------------------------------------------------------------- the enemy gate

namespace {
enum class Gate { None, Short, Frame, Pass };
struct GateRow {
  int plane;
  Gate gate;
};
// Planes 1, 14 and 19 look for nothing; 10, 11, 13, 15 and 23 look every frame; 18 by
// passes of 0.2 s and a frame; the rest every 0.2 s and a frame.
const GateRow kGateRows[] = {
    {1, Gate::None},   {2, Gate::Short},  {3, Gate::Short},  {4, Gate::Short},  {5, Gate::Short},
    {6, Gate::Short},  {7, Gate::Short},  {8, Gate::Short},  {9, Gate::Short},  {10, Gate::Frame},
    {11, Gate::Frame}, {12, Gate::Short}, {13, Gate::Frame}, {14, Gate::None},  {15, Gate::Frame},
    {16, Gate::Short}, {17, Gate::Short}, {18, Gate::Pass},  {19, Gate::None},  {20, Gate::Short},
    {21, Gate::Short}, {22, Gate::Short}, {23, Gate::Frame}, {24, Gate::Short}, {25, Gate::Short},
    {26, Gate::Short},
};
}  // namespace

TEST_F(SideGunTest, BeforeTheFirstEnemyOnlyTheUngatedPlanesFireAndTheOthersLookAtTheirOwnPace) {
  for (const GateRow& g : kGateRows) {
    SCOPED_TRACE("plane " + std::to_string(g.plane));
    // Where the enemy turns up within the look-up cycle, and how long the first launch takes.
    std::set<int> delays;
    for (int appear = 0; appear < 14; ++appear) {
      // Every run starts at one place of the 5-in-6 physics steps, so that only `appear`
      // moves the enemy against the look-ups.
      while (Time::frameCount() % 6 != 0) frame();
      armSide(g.plane, 1);
      gm->GunFire = true;
      const uint64_t on = Time::frameCount();
      for (int f = 0; f < 40 + appear; ++f) frame();
      if (g.gate == Gate::None) {
        EXPECT_FALSE(sideSeen().empty()) << "fires from the first frame the gun is on";
        EXPECT_EQ(sideSeen().front().frame - on, 1u);
        disarm();
        clearField();
        break;
      }
      EXPECT_TRUE(sideSeen().empty()) << "nothing with no enemy, gun on or not";
      Object& e = enemyFarAway();
      const uint64_t there = Time::frameCount();
      for (int f = 0; f < 20 && sideSeen().empty(); ++f) frame();
      ASSERT_FALSE(sideSeen().empty());
      delays.insert(static_cast<int>(sideSeen().front().frame - there));
      disarm();
      destroy(e);
      clearField();
    }
    if (g.gate == Gate::None) continue;
    // Found at the next look-up, launched a frame later.
    const int lookEvery = g.gate == Gate::Frame ? 1 : framesFor(0.2f) + 1;
    EXPECT_EQ(*delays.begin(), 2);
    EXPECT_EQ(*delays.rbegin(), 1 + lookEvery);
    EXPECT_EQ(static_cast<int>(delays.size()), lookEvery);
  }
}

TEST_F(SideGunTest, OnceFiringAGatedWeaponFiresOnWithoutEnemiesUntilTheGunIsOffAndItsEnemyGone) {
  Object& e = enemyFarAway();
  armSide(3, 1);
  const int period = framesFor(delay());
  gm->GunFire = true;
  frames(2);
  ASSERT_EQ(sideSeen().size(), 2u);
  destroy(e);
  frames(2 * period);
  EXPECT_EQ(sideSeen().size(), 6u) << "the last enemy gone, the gun still on: it fires on";
  // Off with its enemy gone: back to looking, and an empty field keeps it quiet.
  gm->GunFire = false;
  frames(period);
  gm->GunFire = true;
  frames(3 * period);
  EXPECT_EQ(sideSeen().size(), 6u);
  // While its enemy lives it only waits for the gun.
  Object& e2 = enemyFarAway();
  frames(period + 20);
  const size_t before = sideSeen().size();
  EXPECT_GT(before, 6u);
  gm->GunFire = false;
  frames(period + 5);
  const size_t atOff = sideSeen().size();
  gm->GunFire = true;
  frame();
  EXPECT_EQ(sideSeen().size(), atOff + 2) << "the frame after the gun is back";
  destroy(e2);
}

TEST_F(SideGunTest, PlaneEighteenFiresOnlyInPassesThatFindAnEnemy) {
  Object& e = enemyFarAway();
  armSide(18, 1);
  gm->GunFire = true;
  frames(framesFor(0.2f) + 2 + 1);
  ASSERT_EQ(sideSeen().size(), 2u);
  destroy(e);
  frames(3 * (framesFor(delay()) + framesFor(0.2f) + 2));
  EXPECT_EQ(sideSeen().size(), 2u) << "no enemy at the look-up, no launch";
}

TEST_F(SideGunTest, TheSecondHalfOfAVolleyComesWhateverTheGunDoes) {
  enemyFarAway();
  armSide(7, 1);
  gm->GunFire = true;
  frame();
  ASSERT_EQ(sideSeen().size(), 1u);
  gm->GunFire = false;
  frames(framesFor(delay()));
  ASSERT_EQ(sideSeen().size(), 2u) << "the right-hand copy a D later";
  EXPECT_NEAR(sideSeen().back().degrees, -60, 1e-3f);
  frames(3 * framesFor(delay()));
  EXPECT_EQ(sideSeen().size(), 2u) << "and then it waits for the gun";
}

TEST_F(SideGunTest, PlaneTwentyThreeSpeedsUpTheCopiesStillFlying) {
  enemyFarAway();
  armSide(23, 1);
  gm->GunFire = true;
  frame();
  std::vector<Ref<MissilePlayer>> pairOf;
  for (const auto& o : world.objects())
    if (o->name() == "PlayerMissile(Clone)") pairOf.emplace_back(o->getComponent<MissilePlayer>());
  ASSERT_EQ(pairOf.size(), 2u);
  frame();
  EXPECT_FLOAT_EQ(pairOf[0]->speed, 0) << "the plane's missile speed: standing, turning";
  destroy(pairOf[0]->gameObject());
  frames(framesFor(0.2f * delay()) - 1);
  ASSERT_FALSE(pairOf[0]);
  EXPECT_FLOAT_EQ(pairOf[1]->speed, -13);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(SideGunTest, LaunchedCopiesFlyOnWithoutThePlane) {
  for (int plane : {2, 24}) {
    SCOPED_TRACE(plane);
    enemyFarAway();
    armSide(plane, 1);
    gm->GunFire = true;
    frame();
    std::vector<Ref<Object>> launched;
    for (const auto& o : world.objects())
      if (o->name() == std::string(content::planeSideTemplate(plane).path).substr(
                           std::string(content::planeSideTemplate(plane).path).rfind('/') + 1) +
                           "(Clone)")
        launched.emplace_back(o.get());
    ASSERT_FALSE(launched.empty());
    const glm::vec3 at = launched.front()->transform().position();
    disarm();
    frames(30);
    ASSERT_TRUE(launched.front());
    EXPECT_NE(launched.front()->transform().position(), at) << "still flying";
  }
}

TEST_F(SideGunTest, ARevivedPlaneRunsOneFreshSideWeapon) {
  enemyFarAway();
  armSide(2, 1);
  gm->HeartSlider->setValue(1);
  gm->GunFire = true;
  frames(5);
  pm->OnDamage({0, 0, 0}, 1);  // shot down: the plane's routines end with it
  frame();
  ASSERT_FALSE(pm->gameObject().activeSelf());
  sideSeen().clear();
  // The revive comes by itself, and starts the side weapon afresh.
  ASSERT_GT(framesUntil([&] { return pm->gameObject().activeSelf(); }, 600), 0);
  Time::setTimeScale(1);
  gm->GunFire = true;
  const int period = framesFor(delay());
  frames(4 * period + 20);
  std::set<uint64_t> volleyFrames;
  for (const SideSeen& s : sideSeen()) volleyFrames.insert(s.frame);
  EXPECT_EQ(sideSeen().size(), 2 * volleyFrames.size()) << "one pair at a time";
  // A fresh look-up (0.2 s and a frame at most), then one pair a period: one routine.
  EXPECT_GE(volleyFrames.size(), 4u);
  EXPECT_LE(volleyFrames.size(), 5u);
  std::vector<uint64_t> at(volleyFrames.begin(), volleyFrames.end());
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], static_cast<uint64_t>(period));
}

}  // namespace zv::test
