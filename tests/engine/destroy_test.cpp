// Destroy: deferred to the frame's end, takes children, ends routines and delayed calls.
#include "EngineFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// The routine has no way out of its loop, so its ticks stop only if the engine ends it along with
// its owner. Events start with the object's name, which the hooks can still read while it is being
// destroyed.
struct Ticker : Behaviour {
  ZV_METHODS(Ticker, Ping)
  void onStart() override { startRoutine(Tick()); }
  void onDestroy() override { record(name() + ".destroy"); }
  void onDisable() override { record(name() + ".disable"); }
  void Ping() { record(name() + ".ping"); }
  Routine Tick() {
    for (;;) {
      record(name() + ".tick");
      co_await nextFrame();
    }
  }
};

struct Caller : Behaviour {
  Ref<Object> target;
  void onUpdate() override {
    record("caller.update");
    // Recorded before the handle is used, so "caller.update" appears even in the frame where the
    // dead target makes this line fail.
    target->transform().translate(glm::vec3(1, 0, 0));
  }
};

struct After : Behaviour {
  // Runs after Caller, so its event shows that a failure in an earlier hook did not end the
  // frame's updates.
  static constexpr int executionOrder = 10;
  void onUpdate() override { record("after.update"); }
};

}  // namespace

TEST_F(EngineTest, ADestroyedObjectIsReadableThisFrameAndGoneTheNext) {
  Object& o = world.createObject("Ship");
  Object& child = world.createObject("Wing", &o.transform());
  auto& t = o.addComponent<Ticker>();
  Ref<Object> ship = &o, wing = &child;
  Ref<Ticker> ticker = &t;
  frame();
  // Due in about six frames, so it is still pending when the object goes at the end of the next
  // one.
  t.callLater("Ping", 0.1f);

  world.destroy(o);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->name(), "Ship");
  EXPECT_TRUE(ship->isBeingDestroyed());
  EXPECT_EQ(world.find("Ship"), &o) << "still findable until the frame ends";
  frame();  // the frame in which it goes
  EXPECT_FALSE(ship);
  EXPECT_FALSE(wing);
  EXPECT_FALSE(ticker);
  EXPECT_EQ(countOf("Ship.destroy"), 1);
  EXPECT_LT(indexOf("Ship.disable"), indexOf("Ship.destroy"));
  // Counted only now, because the routine may still tick in the frame in which its object goes.
  // The twenty frames that follow also run past the ping's 0.1 s.
  int ticks = countOf("Ship.tick");
  frames(20);
  EXPECT_EQ(countOf("Ship.tick"), ticks) << "its routines end";
  EXPECT_EQ(countOf("Ship.ping"), 0) << "its delayed calls are dropped";
}

TEST_F(EngineTest, ADelayedDestroyWaitsScaledTime) {
  Object& o = world.createObject("Ship");
  Ref<Object> ship = &o;
  world.destroy(o, 0.5f);
  // 29 frames are 0.483 s and 31 are 0.517 s, one frame to either side of the delay.
  frames(29);
  EXPECT_TRUE(ship);
  frames(2);
  EXPECT_FALSE(ship);
}

TEST_F(EngineTest, CallingThroughADeadHandleLogsAndTheOtherHooksRun) {
  Object& target = world.createObject("Target");
  Object& c = world.createObject("C");
  c.addComponent<Caller>().target = &target;
  c.addComponent<After>();
  world.destroy(target);
  // The target can still be used during this frame, so Caller's first update succeeds. Only the
  // next one meets a dead handle, and After has run in both, hence the count of two.
  frame();  // target goes at the end of this frame
  log.clear();
  frame();
  EXPECT_EQ(log.errors(), 1);
  EXPECT_TRUE(log.contains("Caller.onUpdate: MissingReference"));
  EXPECT_EQ(countOf("after.update"), 2);
}

TEST_F(EngineTest, DestroyingAComponentLeavesTheObject) {
  Object& o = world.createObject("Ship");
  auto& t = o.addComponent<Ticker>();
  Ref<Ticker> ticker = &t;
  frame();
  world.destroy(t);
  frame();
  EXPECT_FALSE(ticker);
  EXPECT_EQ(o.getComponent<Ticker>(), nullptr);
  EXPECT_EQ(world.find("Ship"), &o);
}
