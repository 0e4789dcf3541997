// The boss kit on its own: when each watcher tests, the timed sequences and the sway by
// their seconds, the explosion sequence's fixed points and timetable, the drift, spins and
// swings, the shield keepers, the player's gun in a cut-scene, the shakes, the shot-off,
// retunes and effects, and the thresholds taken at start.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"

namespace zv::test {
namespace {

// A boss script with nothing of its own: the kit's pieces are started on it.
struct KitHost : ThreeThresholdBoss {
  // The using-declarations below put both bases' readLife into one overload set, so a test can
  // pass three fractions or an enemy; otherwise the nearer class's version would hide the other.
  ZV_METHODS_BASE(KitHost, BossScript, Nothing)
  void Nothing() {}
  using LifeBoss::readLife;
  using ThreeThresholdBoss::readLife;
};

// Runs a watcher and notes the frame in which it let go.
Routine noteEnd(Routine watcher, uint64_t* endedAt) {
  co_await watcher;
  *endedAt = Time::frameCount();
}

class KitTest : public BossTest {
 protected:
  KitTest() {
    boss = &enemy({.AddHp = 1, .boss = true});
    host = &boss->gameObject().addComponent<KitHost>();
    frame();
  }
  // Frames until the watcher lets go (0: in the frame it was started), or -1 within `limit`.
  int framesUntilEnd(Routine watcher, const std::function<void(int)>& each = {}, int limit = 600) {
    uint64_t ended = 0;
    const uint64_t start = Time::frameCount();
    host->startRoutine(noteEnd(std::move(watcher), &ended));
    // The callback runs before its frame, so f is one less than the frame that sees its effect: a
    // hit at f = 2 falls before the third frame, and a watcher that looks once a frame ends with
    // 3. An ended of 0 means still running, which is why the noted frame number must not be 0.
    for (int f = 0; !ended && f < limit; ++f) {
      if (each) each(f);
      frame();
    }
    return ended ? static_cast<int>(ended - start) : -1;
  }
  float x() const { return boss->transform().position().x; }
  float y() const { return boss->transform().position().y; }
  // The small slack absorbs rounding in the summed frame times; without it a wait of 0.5 s, 30
  // frames at 60 a second, could run to 31.
  void until(double second, double start) {
    while (Time::timeExact() - start < second - 1e-6) frame();
  }

  Enemy* boss = nullptr;
  KitHost* host = nullptr;
};

// ---------------------------------------------------------------- watchers

TEST_F(KitTest, EveryWatcherTestsAtOnceAndThenOnceAFrame) {
  struct Row {
    const char* name;
    std::function<Routine(std::vector<Ref<Object>>&)> watcher;
    std::function<void(int, std::vector<Ref<Object>>&)> meanwhile;  // before each frame
    int endsAfter;  // frames; 0: at once
  };
  auto kill = [](Ref<Object>& o) {
    if (o) destroy(*o);
  };
  // The life rows differ in the comparison: untilLife ends at or below its mark, untilLifeBelow
  // strictly under it. A gone enemy reads as 0, so with a mark of 0 the first ends at once and the
  // second does not end, which runs out the limit of 30 frames and gives -1.
  const Row rows[] = {
      {"a life exactly at the mark: at once",
       [this](auto&) { return BossScript::untilLife(host->getComponent<Enemy>(), 100); }, {}, 0},
      {"a life above the mark: the frame after it falls",
       [this](auto&) { return BossScript::untilLife(host->getComponent<Enemy>(), 80); },
       [this](int f, auto&) {
         if (f == 2) damage(*boss, 20);
       },
       3},
      {"strictly below: the mark itself is not enough",
       [this](auto&) { return BossScript::untilLifeBelow(host->getComponent<Enemy>(), 80); },
       [this](int f, auto&) {
         if (f == 1) damage(*boss, 20);
         if (f == 4) damage(*boss, 1);
       },
       5},
      {"a watched enemy already gone counts as at 0",
       [](auto&) { return BossScript::untilLife(nullptr, 0); }, {}, 0},
      {"a gone enemy is not below 0", [](auto&) { return BossScript::untilLifeBelow(nullptr, 0); }, {},
       -1},
      // A part destroyed between frames goes at the end of the next frame; the watcher sees
      // it gone in the frame after.
      {"all gone: only when the last part goes",
       [](auto& parts) { return BossScript::untilGone(parts); },
       [kill](int f, auto& parts) {
         if (f == 1) kill(parts[0]);
         // The second part is marked before frame 6, leaves at the end of it and is found missing
         // in frame 7. The first, gone since frame 2, must not end the wait alone.
         if (f == 5) kill(parts[1]);
       },
       7},
      {"any gone: the first part that goes",
       [](auto& parts) { return BossScript::untilAnyGone(parts); },
       [kill](int f, auto& parts) {
         if (f == 3) kill(parts[1]);
       },
       5},
      {"parts destroyed as the watcher starts: once they are gone",
       [kill](auto& parts) {
         // Both parts are marked before the watcher starts, yet are still present at its first
         // look; they leave at the end of frame 1, so frame 2 ends it. A marked part does not
         // count as gone here.
         kill(parts[0]);
         kill(parts[1]);
         return BossScript::untilGone(parts);
       },
       {}, 2},
      {"any condition, tested at once", [](auto&) { return BossScript::watch([] { return true; }); }, {},
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    boss->hp = 100;
    std::vector<Ref<Object>> parts = {&world.createObject("PartA"), &world.createObject("PartB")};
    Routine w = r.watcher(parts);
    auto each = [&](int f) {
      if (r.meanwhile) r.meanwhile(f, parts);
    };
    EXPECT_EQ(framesUntilEnd(std::move(w), each, 30), r.endsAfter);
  }
}

TEST_F(KitTest, APolledWatcherLooksFirstAfterItsWaitThenAfterEachGapAndAFrame) {
  struct Row {
    const char* name;
    float first, gap;
    bool frameFirst;
    int firstAt;  // frames after the start
    int gapFrames;
  };
  // At 60 frames a second: 3 s are 180 frames, 0.1 s 6 frames; the extra frame is one more.
  const Row rows[] = {
      {"every 3 s and a frame, the frame first", 3, 3, true, 180, 181},
      {"every 0.1 s and a frame, the gap first", 3, 0.1f, false, 180, 7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<uint64_t> tests;
    const uint64_t start = Time::frameCount();
    host->startRoutine(BossScript::poll(
        [&] {
          tests.push_back(Time::frameCount() - start);
          return tests.size() == 4;
        },
        r.first, r.gap, r.frameFirst));
    // Enough frames for four looks and five to spare: the second row looks at about 180, 187, 194
    // and 201 and gets 206 frames.
    frames(r.firstAt + 3 * r.gapFrames + 5);
    ASSERT_EQ(tests.size(), 4u) << "it ends at the fourth look";
    EXPECT_NEAR(static_cast<double>(tests[0]), r.firstAt, 1);
    for (size_t i = 1; i < tests.size(); ++i) EXPECT_NEAR(static_cast<double>(tests[i] - tests[i - 1]), r.gapFrames, 1);
  }
  // A condition that holds from the start is still seen only after the first wait.
  std::vector<uint64_t> tests;
  const uint64_t start = Time::frameCount();
  // The comma expression notes the frame and then yields true, so the first look ends the poll. A
  // second would be due near frame 361, within the 400 frames run, and would show up as a second
  // entry.
  host->startRoutine(BossScript::poll([&] { return tests.push_back(Time::frameCount() - start), true; }, 3, 3, true));
  frames(400);
  ASSERT_EQ(tests.size(), 1u);
  EXPECT_NEAR(static_cast<double>(tests[0]), 180, 1);
}

// ---------------------------------------------------------------- timed sequences

TEST_F(KitTest, ASequenceRunsItsStepsByTheirWaitsOnTheirTargetsAndSkipsTheGoneOnes) {
  Object& a = world.createObject("A");
  a.setActive(false);
  // Static storage keeps the steps alive while the routine reads them over many frames. A step
  // without a target acts on the boss, and a wait counts from its own step: move at 0, skip and
  // switch-off at 0.5, local tween a frame later, turn about 1 s after that, near 1.52 s and done
  // near 2.52 s.
  static constexpr SeqStep kSteps[] = {
      {.kind = SeqStep::On, .target = 0},  // no wait: the next step runs in the same frame
      {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 2, .time = 1, .wait = 0.5f},
      {.kind = SeqStep::MoveTo, .target = 1, .axis = 'x', .amount = 3, .time = 1},  // its target is gone
      {.kind = SeqStep::Off, .target = 0, .thenFrame = true},
      {.kind = SeqStep::TweenMoveLocal, .target = 0, .axis = 'x', .amount = 1, .time = 0.5f, .relative = true,
       .wait = 1},
      {.kind = SeqStep::TweenTurnLocal, .axis = 'z', .amount = 90, .time = 1, .relative = true},
  };
  LogCapture log;
  host->startRoutine(host->play(kSteps, {&a, nullptr}));
  const double start = Time::timeExact();
  EXPECT_TRUE(a.activeSelf()) << "the first step at once";
  EXPECT_EQ(Tween::count(boss->gameObject()), 1) << "and the move with it";
  until(0.48, start);
  EXPECT_TRUE(a.activeSelf()) << "0.5 s not yet up";
  until(0.51, start);
  EXPECT_FALSE(a.activeSelf()) << "the switch off after 0.5 s";
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0) << "the next step waits a frame more";
  until(0.56, start);
  EXPECT_GT(a.transform().localPosition().x, 0) << "a chained tween runs on an inactive object";
  until(1.4, start);
  EXPECT_NEAR(a.transform().localPosition().x, 1, 1e-4f);
  EXPECT_NEAR(y(), 2, 1e-4f);
  EXPECT_NEAR(x(), 0, 1e-6f) << "the move whose target was gone was skipped";
  EXPECT_NEAR(boss->transform().eulerAngles().z, 0, 1e-3f) << "the turn waits its second";
  until(2.6, start);
  EXPECT_NEAR(boss->transform().eulerAngles().z, 90, 1e-2f);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(KitTest, ASequenceRepeatsFromItsStepAndALoopWithoutWaitsGivesTheFrameBack) {
  Object& a = world.createObject("A");
  static constexpr SeqStep kSteps[] = {
      {.kind = SeqStep::MoveBy, .axis = 'x', .amount = -1, .time = 0.5f, .wait = 1},  // once
      {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 1, .time = 0.5f, .wait = 1},
      {.kind = SeqStep::MoveBy, .axis = 'y', .amount = -1, .time = 0.5f, .wait = 1},
  };
  // The last argument is the index to repeat from, so the x move at index 0 runs once and the loop
  // of the two y moves takes 2 s. Each move ends after 0.5 s of its second, so a look 0.9 s into
  // it finds the boss at rest: up at 1.9, down at 2.9, up again at 3.9.
  host->startRoutine(host->play(kSteps, {}, 1));
  const double start = Time::timeExact();
  struct At {
    double second;
    float x, y;
  } table[] = {{0.9, -1, 0}, {1.9, -1, 1}, {2.9, -1, 0}, {3.9, -1, 1}, {4.9, -1, 0}, {5.9, -1, 1}};
  for (const At& t : table) {
    until(t.second, start);
    EXPECT_NEAR(x(), t.x, 1e-3f) << t.second;
    EXPECT_NEAR(y(), t.y, 1e-3f) << t.second;
  }
  // Switches without a wait, repeated: one pass a frame, never a frame held for good.
  static constexpr SeqStep kFlip[] = {{.kind = SeqStep::Off, .target = 0}, {.kind = SeqStep::On, .target = 0}};
  host->startRoutine(host->play(kFlip, {&a}, 0));
  frames(3);
  EXPECT_TRUE(a.activeSelf());
}

TEST_F(KitTest, TheSwayGoesThreeLeftThenSwingsThreeEitherSideTwelveSecondsAWay) {
  host->startRoutine(&BossScript::BossMovePattern);
  const double start = Time::timeExact();
  // Moves at 0.5 units a second, eased in and out with a back swing.
  until(1.5, start);
  // Three units at 0.5 a second take 6 s, so 1.5 s is a quarter of the move. InOutBack is still
  // below 0 there, which puts the boss slightly to the right of its start before it goes left.
  EXPECT_NEAR(x(), -3 * evaluate(Ease::InOutBack, 0.25f), 0.02f);
  until(6, start);
  EXPECT_NEAR(x(), -3, 1e-3f);
  until(6 + 3, start);
  EXPECT_NEAR(x(), -3 + 6 * evaluate(Ease::InOutBack, 0.25f), 0.03f);
  for (auto [second, at] : {std::pair{18.0, 3.0f}, {30.0, -3.0f}, {42.0, 3.0f}}) {
    until(second, start);
    EXPECT_NEAR(x(), at, 0.02f) << second;
  }
}

TEST_F(KitTest, TheSwayStoppedByItsNameBeforeItsSwingNeverSwings) {
  host->startRoutine(&BossScript::BossMovePattern);
  frames(60);
  // Only the routine stops here; the tween it has started belongs to the boss and still needs its
  // 6 s. The 20 s that follow also cover the moment the swing would have begun.
  host->stopRoutine("BossMovePattern");
  frames(60 * 20);
  EXPECT_NEAR(x(), -3, 1e-3f) << "the first move runs out; the swing is never asked for";
  EXPECT_EQ(Tween::count(boss->gameObject()), 0);
}

TEST_F(KitTest, TheDriftRaisesTheBossTurnsAndSinksItsCarrierAndRemovesTheCarrierOnTime) {
  Object& carrier = world.createObject("Carrier");
  boss->transform().setParent(&carrier.transform(), false);
  Ref<Object> c = &carrier;
  host->deathDrift(c, 13);
  const double start = Time::timeExact();
  until(10, start);
  EXPECT_NEAR(boss->transform().localPosition().y, 5, 0.02f) << "25 units in 50 s, linear";
  // The carrier has turned only 7.5 degrees by now, so its turning axis strays little from the
  // world's z and the 1 unit travelled shows there almost in full, within the tolerance.
  EXPECT_NEAR(carrier.transform().position().z, 1, 0.02f) << "5 units in 50 s, along its own turning axis";
  EXPECT_NEAR(carrier.transform().eulerAngles().y, 30 * 10 / 40.0f, 0.05f) << "to 30 degrees in 40 s";
  until(12.95, start);
  EXPECT_TRUE(c);
  until(13.05, start);
  EXPECT_FALSE(c) << "the carrier goes after 13 s";
}

// ---------------------------------------------------------------- explosions

TEST_F(KitTest, TheShipBlastsFixTheirPointsAFrameInAndRunTheirTimetable) {
  Object& small = world.createAsset("SmallFx");
  Object& big = world.createAsset("BigFx");
  // Three positions far apart tell the reading times from each other: points near (1, 2, 3) would
  // mean they were read at the start, points near -50 that they were read at each blast.
  boss->transform().setPosition({1, 2, 3});
  host->startRoutine(host->blasts(kShipBlasts, &small, &big));
  boss->transform().setPosition({10, 20, 30});  // the points are read a frame later, here
  frame();
  boss->transform().setPosition({-50, -50, -50});  // ... and kept from then on
  const double start = Time::timeExact();
  // The points and the steps as the warship's death sequence gives them.
  const glm::vec3 o{10, 20, 30};
  // Entry 0 is a filler, so the points count from 1 as in the timetable; point 1, for instance, is
  // (8, 23, 31).
  const glm::vec3 P[7] = {{}, o + glm::vec3(-2, 3, 1), o + glm::vec3(2, 5, -2), o + glm::vec3(-2, 5, 0),
                          o + glm::vec3(3, -5, 5), o + glm::vec3(-1, -2, 4), o + glm::vec3(2, 3, 3)};
  struct Blast {
    double at;
    const char* fx;
    int point;
  } want[] = {
      {1.0, "SmallFx", 1}, {1.1, "SmallFx", 2}, {1.3, "BigFx", 5},   {1.4, "BigFx", 3},  {1.6, "BigFx", 4},
      {1.7, "BigFx", 6},   {1.8, "BigFx", 3},   {1.8, "SmallFx", 1}, {2.0, "BigFx", 4},  {2.0, "SmallFx", 2},
      {2.1, "BigFx", 6},   {2.1, "SmallFx", 1},
  };
  struct Seen {
    double at;
    std::string fx;
    glm::vec3 p;
  };
  std::vector<Seen> seen;
  // Each copy is renamed once seen: freed objects' places are used again, so no pointers.
  while (Time::timeExact() - start < 3) {
    frame();
    for (const auto& obj : world.objects())
      if (obj->name() == "SmallFx(Clone)" || obj->name() == "BigFx(Clone)") {
        seen.push_back({Time::timeExact() - start, obj->name().substr(0, obj->name().size() - 7),
                        obj->transform().position()});
        obj->setName("Seen");
      }
  }
  ASSERT_EQ(seen.size(), std::size(want));
  // Blasts due in the same frame, such as the big and the small one at 1.8 s, are compared by
  // place in the list, so the world must list objects in the order they were created.
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("blast " + std::to_string(i + 1));
    EXPECT_NEAR(seen[i].at, want[i].at, 1.5 / 60);
    EXPECT_EQ(seen[i].fx, want[i].fx);
    EXPECT_NEAR(glm::distance(seen[i].p, P[want[i].point]), 0, 1e-4f);
  }
}

TEST_F(KitTest, ASpinTurnsOnForeverAndASwingGoesOutAndBack) {
  Object& wheel = world.createObject("Wheel");
  Object& leg = world.createObject("Leg");
  // A full turn in 2 s is 180 degrees a second: 90 at 0.5 s, and 450, seen as 90 again, at 2.5 s.
  // The leg waits its 0.25 s once: out by 1.25, back by 2.25, out again by 3.25.
  BossScript::spin(wheel.transform(), 360, 2);
  BossScript::swing(leg.transform(), 45, 1, 0.25f);
  const double start = Time::timeExact();
  auto z = [](const Object& o) {
    // Angles come back from 0 to 360, so a leg a hair below its rest would read near 360 and fail
    // the comparison with 0; the fold turns 359.9 into -0.1.
    const float a = o.transform().eulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  until(0.5, start);
  EXPECT_NEAR(z(wheel), 90, 0.5f);
  until(0.75, start);
  EXPECT_NEAR(z(leg), 45 * evaluate(Ease::InSine, 0.5f), 0.5f);
  until(1.25, start);
  EXPECT_NEAR(z(leg), 45, 0.5f);
  until(2.25, start);
  EXPECT_NEAR(z(leg), 0, 0.5f) << "back the way it came";
  until(2.5, start);
  EXPECT_NEAR(z(wheel), 90, 0.5f) << "a turn and a quarter";
  until(3.25, start);
  EXPECT_NEAR(z(leg), 45, 0.5f);
}

// ---------------------------------------------------------------- shields, the gun, the camera

TEST_F(KitTest, AShieldKeeperPutsTheShieldBackEveryFrameAndTheOnceKeeperOnce) {
  Enemy& core = enemy({.shield = true});
  Enemy& other = enemy({.shield = true});
  frame();
  host->startRoutine(BossScript::keepShielded(&core));
  host->startRoutine(BossScript::shieldOnce(&other));
  for (int i = 0; i < 3; ++i) {
    // Both shields are lifted before every frame. The once keeper spends itself on the first lift,
    // so from i = 1 on its enemy stays unshielded while the other is covered again.
    core.Shield = false;
    other.Shield = false;
    frame();
    EXPECT_TRUE(core.Shield) << i;
    EXPECT_EQ(other.Shield, i == 0) << "only the first lift is undone";
  }
}

TEST_F(KitTest, TheCutSceneStopsThePlanesGunAndHidesItsFireUntilResumed) {
  Object& fire = world.createObject("FireEffect");
  pm->FireEffect = &fire;
  gm->GunFire = true;
  BossScript::gunPause(gm, pm);
  EXPECT_FALSE(gm->GunFire);
  EXPECT_FALSE(fire.activeSelf());
  BossScript::gunResume(gm, pm);
  EXPECT_TRUE(gm->GunFire);
  EXPECT_TRUE(fire.activeSelf());
  // The hold pauses it every frame until its flag is set, and then lets it be.
  bool release = false;
  // The flag is handed over by reference and looked at while the hold runs, so it has to outlive
  // the routine.
  host->startRoutine(BossScript::holdGun(gm, pm, release));
  for (int i = 0; i < 3; ++i) {
    gm->GunFire = true;
    frame();
    EXPECT_FALSE(gm->GunFire) << i;
  }
  release = true;
  // This frame lets the hold see the flag and end; only then are the gun and fire switched on by
  // hand, to check that nothing turns them off again.
  frame();
  gm->GunFire = true;
  fire.setActive(true);
  frames(3);
  EXPECT_TRUE(gm->GunFire);
  EXPECT_TRUE(fire.activeSelf());
  // No plane: the gun flag alone.
  BossScript::gunPause(gm, nullptr);
  EXPECT_FALSE(gm->GunFire);
}

TEST_F(KitTest, TheTwoShakesLastTheirSecondsWithinTheirStrength) {
  struct Row {
    const char* name;
    ShakeDef shake;
    float seconds, strength;
  } rows[] = {{"the short one", kShakeShort, 1, 0.3f}, {"the long one", kShakeLong, 5, 0.5f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    camera->transform().setPosition({0, 0, -10});
    BossScript::shakeCamera(r.shake);
    const double start = Time::timeExact();
    float most = 0;
    // Sampling stops 0.05 s, three frames, early so that only shaking frames count; the look after
    // the end comes as much later. Because a shake may not reach its full strength in the sampled
    // frames, the floor is 30 percent: 0.09 for the short one, 0.15 for the long one.
    while (Time::timeExact() - start < r.seconds - 0.05) {
      frame();
      const glm::vec3 p = camera->transform().position();
      most = std::max({most, std::abs(p.x), std::abs(p.y)});
      EXPECT_FLOAT_EQ(p.z, -10) << "no depth";
    }
    EXPECT_GT(most, r.strength * 0.3f) << "it shook";
    EXPECT_LE(most, r.strength + 1e-4f);
    until(r.seconds + 0.05, start);
    EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(0, 0, -10)), 0, 1e-4f) << "and ended";
  }
}

// ---------------------------------------------------------------- switches, retunes, effects

TEST_F(KitTest, TheShotOffSilencesSwitchesOffAndStopsWhatItIsTold) {
  Object& w1 = under(boss->gameObject(), "W1");
  Object& w2 = under(boss->gameObject(), "W2");
  Object& shown = under(boss->gameObject(), "Shown");
  auto& t = shown.addComponent<EnemyTurret>();
  t.canShot = true;
  host->startRoutine(&BossScript::BossMovePattern);
  Tween::moveTo(boss->gameObject(), {{"y", 3}, {"time", 5}});
  // The boss carries two moves now, the sway's and the one toward y = 3, and both must go. Null
  // entries in either list are passed over.
  host->shotOff({.off = {&w1, &w2, nullptr}, .silence = {&t, nullptr}, .stopMoves = true, .stopSway = true});
  EXPECT_FALSE(w1.activeSelf());
  EXPECT_FALSE(w2.activeSelf());
  EXPECT_TRUE(shown.activeSelf()) << "a silenced turret stays on show";
  EXPECT_FALSE(t.canShot);
  EXPECT_EQ(Tween::count(boss->gameObject()), 0);
  // Eight seconds pass the 6 s mark at which a sway still running would ask for its swing.
  frames(60 * 8);
  EXPECT_EQ(Tween::count(boss->gameObject()), 0) << "the sway routine asked for nothing more";
}

TEST_F(KitTest, ARetuneChangesWhatTheTurretHoldsNow) {
  Object& w = under(boss->gameObject(), "W");
  auto& t = w.addComponent<EnemyTurret>();
  t.SemiAutoShotTime = 3.5f;
  t.BulletShotNum = 4;
  t.Guided = true;
  t.bullet = bulletTemplate;
  Object& other = world.createAsset("OtherBullet");
  // Pause and volleys are changes applied to what the turret holds, not new values: 3.5 - 1 gives
  // 2.5 and 4 + 2 gives 6, and the second call goes on from there, 2.5 - 0.5 to 2.
  BossScript::retune(&t, {.bullet = &other, .pauseLess = 1, .moreVolleys = 2, .guided = false});
  EXPECT_EQ(t.bullet.get(), &other);
  EXPECT_FLOAT_EQ(t.SemiAutoShotTime, 2.5f);
  EXPECT_EQ(t.BulletShotNum, 6);
  EXPECT_FALSE(t.Guided);
  BossScript::retune(&t, {.pauseLess = 0.5f});
  EXPECT_EQ(t.bullet.get(), &other) << "no template given: kept";
  EXPECT_FLOAT_EQ(t.SemiAutoShotTime, 2);
  EXPECT_FALSE(t.Guided) << "no aim given: kept";
  BossScript::retune(nullptr, {.pauseLess = 1});  // a turret that is not there: nothing
}

TEST_F(KitTest, EachEffectComesWhereItIsToldWithTheRotationItIsTold) {
  boss->transform().setPosition({1, 2, 3});
  boss->transform().setEulerAngles({0, 0, 30});
  Object& part = world.createObject("Part");
  part.transform().setPosition({-4, 5, 6});
  part.transform().setEulerAngles({0, 0, 90});
  auto only = [&](const char* what) -> Object* {
    Object* found = nullptr;
    for (const auto& o : world.objects())
      if (o->name() == "NextGunFx(Clone)" && !o->isBeingDestroyed()) {
        EXPECT_EQ(found, nullptr) << what << ": one copy";
        found = o.get();
      }
    return found;
  };
  // The boss is turned by 30 and the part by 90, so the turn column shows whose rotation was used.
  // The offset is added in world axes: (1, 2, 3) plus (2, 0, -2) is (3, 2, 1), where turning it by
  // the boss's 30 degrees would give an x of about 2.73.
  struct Row {
    const char* name;
    std::function<void()> make;
    glm::vec3 at;
    float turn;
  } rows[] = {
      {"next-gun effect, z lowered", [&] { host->nextGunEffect(nextGun, 3); }, {1, 2, 0}, 30},
      {"next-gun effect at another object", [&] { host->nextGunEffectAt(nextGun, &part, 3); }, {-4, 5, 3}, 30},
      {"at an offset from the boss", [&] { host->effectOffset(nextGun, {2, 0, -2}); }, {3, 2, 1}, 30},
      {"at another object, the boss's turn", [&] { host->effectAt(nextGun, &part); }, {-4, 5, 6}, 30},
      {"weapon-on: the weapon's place and turn", [&] { BossScript::weaponOnEffect(nextGun, &part); }, {-4, 5, 6}, 90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.make();
    Object* fx = only(r.name);
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(glm::distance(fx->transform().position(), r.at), 0, 1e-4f);
    EXPECT_NEAR(fx->transform().eulerAngles().z, r.turn, 1e-3f);
    destroy(*fx);
    frame();
  }
  // Gone places and templates give nothing, and log nothing.
  LogCapture log;
  host->effectAt(nextGun, nullptr);
  host->nextGunEffectAt(nextGun, nullptr, 3);
  BossScript::weaponOnEffect(nextGun, nullptr);
  host->nextGunEffect(nullptr, 3);
  EXPECT_EQ(copies("NextGunFx"), 0);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(KitTest, MissilesAndLinkedObjectsGoAndWhatIsGoneIsLeftAlone) {
  Object& m1 = world.createObject("M1");
  m1.setTag("Missile");
  Object& m2 = world.createObject("M2");
  m2.setTag("Missile");
  Object& b = world.createObject("B");
  b.setTag("Bullet");
  // The marks can be read straight after the call because the objects stay until a frame has run;
  // after the frame() further down, m1 and m2 must not be touched.
  host->MissileDEL();
  EXPECT_TRUE(m1.isBeingDestroyed());
  EXPECT_TRUE(m2.isBeingDestroyed());
  EXPECT_FALSE(b.isBeingDestroyed());
  Object& linked = world.createObject("Linked");
  Ref<Object> l = &linked;
  BossScript::destroyLinked(l);
  frame();
  EXPECT_FALSE(l);
  BossScript::destroyLinked(l);  // already gone: nothing
}

TEST_F(KitTest, ThresholdsAreFractionsOfTheLifeAtStartTakenOnce) {
  // Written after the start frame, so readLife must take the life as it is when called: 0.8 of 200
  // is 160, and the later drop to 50 leaves that mark alone.
  boss->hp = 200;
  host->readLife(0.8f, 0.6f, 0.4f);
  EXPECT_EQ(host->EN.get(), boss);
  EXPECT_FLOAT_EQ(host->Enemyhp, 200);
  EXPECT_FLOAT_EQ(host->TargetHP, 160);
  EXPECT_FLOAT_EQ(host->TargetHP2, 120);
  EXPECT_FLOAT_EQ(host->TargetHP3, 80);
  boss->hp = 50;
  EXPECT_FLOAT_EQ(host->TargetHP, 160) << "not taken again";
  // From another object's Enemy, and a late threshold from a life that is gone.
  Enemy& part = enemy({.AddHp = 3});
  // An AddHp of 3 gives a life of 300 once this frame has run, and 0.6 of that is 180.
  frame();
  host->readLife(&part);
  EXPECT_FLOAT_EQ(host->Enemyhp, 300);
  EXPECT_FLOAT_EQ(BossScript::fractionOf(&part, 0.6f), 180);
  EXPECT_FLOAT_EQ(BossScript::fractionOf(nullptr, 0.6f), 0);
  EXPECT_EQ(BossScript::enemyOf(nullptr).get(), nullptr);
  EXPECT_EQ(BossScript::turretOf(&part.gameObject()).get(), nullptr);
}

TEST_F(KitTest, APartIsRetiredWhenGoneOrWhenItsDeathIsHandled) {
  Enemy& part = enemy();
  Ref<Object> p = &part.gameObject();
  EXPECT_FALSE(BossScript::retired(p));
  part.Edestroyed = true;
  EXPECT_TRUE(BossScript::retired(p)) << "its death handled while it is still there";
  // The call only marks the part; the frame removes it and empties p, and from then on the
  // reference to the part must not be used.
  destroy(part.gameObject());
  frame();
  EXPECT_TRUE(BossScript::retired(p));
  EXPECT_TRUE(BossScript::allGone({p, nullptr}));
  EXPECT_TRUE(BossScript::anyGone({&boss->gameObject(), p}));
  EXPECT_FALSE(BossScript::anyGone({&boss->gameObject()}));
}

}  // namespace
}  // namespace zv::test
