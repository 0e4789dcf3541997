// Step routines: where their steps run, each kind of wait, stopping, and ending safely.
#include "EngineFixture.h"
#include "engine/Time.h"

using namespace zv;
using namespace zv::test;

namespace {

struct Runner : Behaviour {
  ZV_METHODS(Runner, Named, Blink)
  Routine Steps(WaitAwaiter wait, std::string tag) {
    record(tag + ".0");
    co_await std::move(wait);
    record(tag + ".1");
  }
  Routine Named() {
    for (int i = 0;; ++i) {
      record("named." + std::to_string(i));
      co_await nextFrame();
    }
  }
  Routine Blink() {
    for (;;) {
      record("blink");
      co_await nextFrame();
    }
  }
  void onUpdate() override { record("update"); }
  void onLateUpdate() override { record("late"); }
};

struct SelfStopper : Behaviour {
  ZV_METHODS(SelfStopper, Loop)
  bool destroyInstead = false;
  void onStart() override { startRoutine("Loop"); }
  Routine Loop() {
    record("loop.a");
    co_await nextFrame();
    if (destroyInstead) {
      world().destroyImmediate(gameObject());
    } else {
      stopRoutine("Loop");
    }
    record("loop.after-stop");  // runs to the next suspension, then never again
    co_await nextFrame();
    record("loop.never");
  }
};

Routine child(std::string tag) {
  record(tag + ".child.0");
  co_await seconds(0.1f);
  record(tag + ".child.1");
}

}  // namespace

TEST_F(EngineTest, TheFirstStepRunsInsideStartRoutine) {
  auto& r = world.createObject("r").addComponent<Runner>();
  frame();
  events().clear();
  r.startRoutine(r.Steps(nextFrame(), "x"));
  EXPECT_EQ(events(), std::vector<std::string>{"x.0"});
}

// Each wait: how many frames pass before the step after it, at time scale 1 and 0.
TEST_F(EngineTest, EachWaitResumesWhenItShould) {
  struct Case {
    const char* name;
    WaitAwaiter (*wait)();
    float timeScale;
    int framesUntilResume;  // -1: not within 120 frames
  };
  const Case cases[] = {
      {"next frame", []() -> WaitAwaiter { return nextFrame(); }, 1, 1},
      {"zero seconds", []() -> WaitAwaiter { return seconds(0); }, 1, 1},
      {"0.5 s", []() -> WaitAwaiter { return seconds(0.5f); }, 1, 30},
      {"0.5 s at scale 0", []() -> WaitAwaiter { return seconds(0.5f); }, 0, -1},
      {"next frame at scale 0", []() -> WaitAwaiter { return nextFrame(); }, 0, 1},
      {"0.5 real s at scale 0", []() -> WaitAwaiter { return realSeconds(0.5f); }, 0, 30},
      {"end of frame", []() -> WaitAwaiter { return endOfFrame(); }, 1, 1},
      {"fixed step", []() -> WaitAwaiter { return fixedStep(); }, 1, 1},
      {"fixed step at scale 0", []() -> WaitAwaiter { return fixedStep(); }, 0, -1},
  };
  for (const auto& c : cases) {
    World w;
    events().clear();
    Time::setTimeScale(c.timeScale);
    auto& r = w.createObject("r").addComponent<Runner>();
    w.step(1 / 60.f);
    r.startRoutine(r.Steps(c.wait(), "w"));
    int resumed = indexOf("w.1") >= 0 ? 0 : -1;
    for (int f = 1; f <= 120 && resumed < 0; ++f) {
      w.step(1 / 60.f);
      if (indexOf("w.1") >= 0) resumed = f;
    }
    EXPECT_EQ(resumed, c.framesUntilResume) << c.name;
  }
  Time::setTimeScale(1);
}

// Waiters wake in the order in which their waits began, whichever of them waits again, sleeps
// on, or starts another routine inside its step.
TEST_F(EngineTest, WaitersWakeInTheOrderTheirWaitsBegan) {
  auto& r = world.createObject("r").addComponent<Runner>();
  frame();
  auto loop = [](std::string tag) -> Routine {
    for (;;) {
      record(tag);
      co_await nextFrame();
    }
  };
  // a waits every frame; b, begun after it, sleeps three frames. From a's second wait on,
  // b's wait is the older one, so on the frame b wakes it goes first.
  r.startRoutine(loop("a"));
  r.startRoutine(r.Steps(seconds(0.05f), "b"));
  events().clear();
  frames(3);
  EXPECT_EQ(events(), (std::vector<std::string>{"update", "a", "late", "update", "a", "late", "update", "b.1", "a", "late"}));

  // c starts d inside its step, before its own wait: d's wait is older than c's next one,
  // and e's (begun after c) younger.
  World w;
  auto& q = w.createObject("q").addComponent<Runner>();
  w.step(1 / 60.f);
  auto starter = [&q, loop](std::string tag) -> Routine {
    record(tag);
    co_await nextFrame();
    record(tag);
    q.startRoutine(loop("d"));
    for (;;) {
      co_await nextFrame();
      record(tag);
    }
  };
  q.startRoutine(starter("c"));
  q.startRoutine(loop("e"));
  w.step(1 / 60.f);
  events().clear();
  w.step(1 / 60.f);
  w.step(1 / 60.f);
  EXPECT_EQ(events(), (std::vector<std::string>{"update", "d", "c", "e", "late", "update", "d", "c", "e", "late"}));
}

TEST_F(EngineTest, EndOfFrameWaitsResumeAfterLateUpdate) {
  auto& r = world.createObject("r").addComponent<Runner>();
  frame();
  events().clear();
  r.startRoutine(r.Steps(endOfFrame(), "e"));
  frame();
  EXPECT_LT(indexOf("late"), indexOf("e.1"));
}

TEST_F(EngineTest, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
  auto& r = world.createObject("r").addComponent<Runner>();
  auto parent = [](std::string tag) -> Routine {
    co_await child(tag);
    record(tag + ".parent.after");
  };
  r.startRoutine(parent("n"));
  EXPECT_EQ(events().back(), "n.child.0");
  frames(3);
  EXPECT_EQ(indexOf("n.parent.after"), -1);
  frames(5);
  EXPECT_LT(indexOf("n.child.1"), indexOf("n.parent.after"));
}

TEST_F(EngineTest, StopByNameEndsOnlyThoseStartedByThatName) {
  auto& r = world.createObject("r").addComponent<Runner>();
  r.startRoutine("Named");
  r.startRoutine("Named");
  r.startRoutine("Blink");
  RoutineRef direct = r.startRoutine(r.Named());
  frames(2);
  r.stopRoutine("Named");
  events().clear();
  frames(2);
  EXPECT_EQ(countOf("blink"), 2);
  EXPECT_EQ(countOf("named.3"), 1) << "the routine started directly keeps going";
  EXPECT_TRUE(direct.running());
  r.stopRoutine(direct);
  EXPECT_FALSE(direct.running());
}

TEST_F(EngineTest, DeactivationEndsRoutinesForGood) {
  Object& o = world.createObject("r");
  auto& r = o.addComponent<Runner>();
  r.startRoutine("Blink");
  frames(2);
  o.setActive(false);
  o.setActive(true);
  events().clear();
  frames(3);
  EXPECT_EQ(countOf("blink"), 0);
}

TEST_F(EngineTest, ARoutineOnAnInactiveObjectDoesNotStartAndSaysSo) {
  Object& o = world.createObject("r");
  auto& r = o.addComponent<Runner>();
  o.setActive(false);
  RoutineRef ref = r.startRoutine("Blink");
  EXPECT_FALSE(ref.running());
  EXPECT_EQ(countOf("blink"), 0);
  EXPECT_TRUE(log.contains("inactive"));
}

TEST_F(EngineTest, ARoutineThatStopsItselfOrDestroysItsObjectIsSafe) {
  for (bool destroy : {false, true}) {
    World w;
    events().clear();
    auto& s = w.createObject("s").addComponent<SelfStopper>();
    s.destroyInstead = destroy;
    w.run(5);
    EXPECT_EQ(countOf("loop.a"), 1) << destroy;
    EXPECT_EQ(countOf("loop.after-stop"), 1) << destroy;
    EXPECT_EQ(countOf("loop.never"), 0) << destroy;
  }
}

TEST_F(EngineTest, AThrowingRoutineIsLoggedAndEnds) {
  auto& r = world.createObject("r").addComponent<Runner>();
  auto bad = []() -> Routine {
    co_await nextFrame();
    throw std::runtime_error("boom");
  };
  RoutineRef ref = r.startRoutine(bad());
  frames(2);
  EXPECT_FALSE(ref.running());
  EXPECT_TRUE(log.contains("boom"));
  EXPECT_EQ(countOf("update"), 2);
}

namespace {

int g_asked = 0;  // how often the failing condition was asked

Routine failing(bool inCondition) {
  record("failing.0");
  if (inCondition) {
    co_await until([]() -> bool {
      if (++g_asked >= 2) throw std::runtime_error("boom");
      return false;
    });
  } else {
    co_await nextFrame();
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
  record("failing.after");
}

Routine awaitsFailing(bool inCondition) {
  co_await failing(inCondition);
  record("parent.after");
}

}  // namespace

// A throwing until() condition fails its routine as a throwing step does: logged once, the
// routine ends, a parent awaiting it does not go on, and the rest of the frame runs.
TEST_F(EngineTest, AThrowingConditionEndsItsRoutineLikeAThrowingStep) {
  struct Case {
    const char* name;
    bool inCondition;
    bool nested;
  };
  const Case cases[] = {
      {"a step throws", false, false},
      {"a condition throws", true, false},
      {"a step throws inside an awaited routine", false, true},
      {"a condition throws inside an awaited routine", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    events().clear();
    log.clear();
    g_asked = 0;
    auto& r = w.createObject("r").addComponent<Runner>();
    w.step(1 / 60.f);
    RoutineRef ref = r.startRoutine(c.nested ? awaitsFailing(c.inCondition) : failing(c.inCondition));
    ASSERT_TRUE(ref.running());
    events().clear();
    for (int i = 0; i < 6; ++i) w.step(1 / 60.f);
    EXPECT_FALSE(ref.running());
    EXPECT_EQ(log.errors(), 1) << "logged once";
    EXPECT_TRUE(log.contains("boom"));
    if (c.inCondition) {
      EXPECT_EQ(g_asked, 2) << "never asked again";
    }
    EXPECT_EQ(countOf("failing.after"), 0);
    EXPECT_EQ(countOf("parent.after"), 0);
    EXPECT_EQ(countOf("update"), 6);
  }
}
