// Delayed calls by name.
#include "EngineFixture.h"
#include "engine/Time.h"

using namespace zv;
using namespace zv::test;

namespace {
// The names listed in the table are the texts that callLater looks up. Each event is a letter, "@"
// and the frame, so a test can compare just the letter when the exact frame does not matter.
struct Caller : Behaviour {
  ZV_METHODS(Caller, A, B, C)
  void A() { record("A@" + std::to_string(world().frame())); }
  void B() { record("B@" + std::to_string(world().frame())); }
  void C() { record("C@" + std::to_string(world().frame())); }
};
}  // namespace

TEST_F(EngineTest, DelayedCallsFireOnTheirFrame) {
  struct Case {
    const char* what;
    float delay, timeScale;
    int frames;      // stepped after the call is made
    int fired;       // how many times "A" fired
  };
  // With frames of 1/60 s, 0.5 s is 30 frames, and at half speed 60. The rows look a frame or two
  // to either side of that (29 and 31, 58 and 62), so rounding in the summed time cannot tip them.
  const Case cases[] = {
      {"0 s fires next frame, not now", 0, 1, 0, 0},
      {"0 s after one frame", 0, 1, 1, 1},
      {"0.5 s not yet at 29 frames", 0.5f, 1, 29, 0},
      {"0.5 s by 31 frames", 0.5f, 1, 31, 1},
      {"scaled: stands at time scale 0", 0.1f, 0, 60, 0},
      {"half speed doubles the wait", 0.5f, 0.5f, 58, 0},
      {"half speed doubles the wait, then fires", 0.5f, 0.5f, 62, 1},
  };
  for (const auto& c : cases) {
    // Every row gets a world of its own, but the event list is shared and has to be cleared by
    // hand.
    World w;
    events().clear();
    auto& k = w.createObject("k").addComponent<Caller>();
    w.step(1 / 60.f);
    Time::setTimeScale(c.timeScale);
    k.callLater("A", c.delay);
    w.run(c.frames);
    int fired = 0;
    // rfind with position 0 can match only at the start, so this counts the events that begin with
    // "A@".
    for (auto& e : events()) fired += e.rfind("A@", 0) == 0;
    EXPECT_EQ(fired, c.fired) << c.what;
    // Put back at once, since the next row takes its opening step before it sets a scale of its
    // own.
    Time::setTimeScale(1);
  }
}

TEST_F(EngineTest, DelayedCallsFireOnAnInactiveObjectButNotOnADestroyedOne) {
  Object& o = world.createObject("k");
  auto& k = o.addComponent<Caller>();
  Object& d = world.createObject("d");
  auto& kd = d.addComponent<Caller>();
  frame();
  k.callLater("A", 0.1f);
  kd.callLater("B", 0.1f);
  // Deactivating keeps the pending call, while destroying drops it; ten frames are well past the
  // 0.1 s both were given.
  o.setActive(false);
  world.destroy(d);
  frames(10);
  EXPECT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].substr(0, 2), "A@");
}

TEST_F(EngineTest, PendingCallsCancelOneNameOrAllAndFireInDueOrder) {
  auto& k = world.createObject("k").addComponent<Caller>();
  frame();
  k.callLater("A", 0.2f);
  // A second call under the same name does not replace the first. Both stay pending, so sorted by
  // due time the order is B at 0.05, A at 0.1, C at 0.15 and A at 0.2.
  k.callLater("A", 0.1f);
  k.callLater("B", 0.05f);
  k.callLater("C", 0.15f);
  EXPECT_TRUE(k.isCallPending("A"));
  frames(20);
  std::vector<std::string> order;
  for (auto& e : events()) order.push_back(e.substr(0, 1));
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "C", "A"}));

  events().clear();
  k.callLater("A", 0.1f);
  k.callLater("A", 0.1f);
  k.callLater("B", 0.1f);
  // One cancel removes both pending calls of that name and leaves the other names alone.
  k.cancelCall("A");
  EXPECT_FALSE(k.isCallPending("A"));
  EXPECT_TRUE(k.isCallPending("B"));
  k.callLater("C", 0.1f);
  k.cancelAllCalls();
  frames(20);
  EXPECT_TRUE(events().empty());
}

TEST_F(EngineTest, AnUnknownNameIsLogged) {
  auto& k = world.createObject("k").addComponent<Caller>();
  // The name is plain text here, so a wrong one shows up only at run time, as a log line and not
  // as a crash.
  k.callLater("Missing", 0);
  frames(2);
  EXPECT_TRUE(log.contains("Caller has no method named \"Missing\""));
}
