// The device's pause and focus news reach the enabled behaviours on active objects, in
// hook order, and a failing listener does not keep the news from the others.
#include "EngineFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// Each hook leaves one event made of the id and a suffix, so a single list shows who heard what
// and in which order: pause(true) on id "a" gives "a.pause", focus(false) gives "a.blur".
struct Listener : Behaviour {
  std::string id = "l";
  void onApplicationPause(bool paused) override { record(id + (paused ? ".pause" : ".resume")); }
  void onApplicationFocus(bool focused) override { record(id + (focused ? ".focus" : ".blur")); }
};

// The negative order must win over creation order: the test below adds this listener after "a" and
// still expects it first.
struct EarlyListener : Listener {
  static constexpr int executionOrder = -100;
};

struct Thrower : Behaviour {
  void onApplicationPause(bool) override { throw std::runtime_error("boom"); }
};

// On pause, destroys its victim and makes a new listener, as a pause menu might.
struct Meddler : Behaviour {
  Ref<Object> victim;
  void onApplicationPause(bool) override {
    record("meddler.pause");
    // The handle is empty on a second call, once a frame has removed the victim, so the destroy is
    // skipped then.
    if (Object* v = victim.get()) world().destroy(*v);
    world().createObject("late").addComponent<Listener>().id = "late";
  }
};

Listener& listenerOn(World& w, const std::string& name, const std::string& id) {
  auto& l = w.createObject(name).addComponent<Listener>();
  l.id = id;
  return l;
}

}  // namespace

TEST_F(EngineTest, PauseAndFocusReachEnabledBehavioursOnActiveObjectsInHookOrder) {
  listenerOn(world, "a", "a");
  auto& early = world.createObject("e").addComponent<EarlyListener>();
  early.id = "early";
  // From here on come the ways to be left out: an inactive object, a disabled behaviour, an asset,
  // and a child that is active itself but sits under an inactive parent.
  listenerOn(world, "off", "off").gameObject().setActive(false);
  listenerOn(world, "disabled", "disabled").setEnabled(false);
  auto& tpl = world.createAsset("template");
  tpl.addComponent<Listener>().id = "template";
  auto& parent = world.createObject("parent");
  world.createObject("child", &parent.transform()).addComponent<Listener>().id = "child";
  parent.setActive(false);
  frame();

  world.sendApplicationFocus(false);
  world.sendApplicationPause(true);
  world.sendApplicationPause(false);
  world.sendApplicationFocus(true);
  EXPECT_EQ(events(), (std::vector<std::string>{"early.blur", "a.blur", "early.pause", "a.pause", "early.resume",
                                                "a.resume", "early.focus", "a.focus"}));
}

TEST_F(EngineTest, AFailingPauseListenerIsLoggedAndTheRestStillHear) {
  // Created before the listener, so a delivery that stopped at the throw would leave "a.pause"
  // out.
  world.createObject("t").addComponent<Thrower>();
  listenerOn(world, "a", "a");
  world.sendApplicationPause(true);
  EXPECT_EQ(events(), (std::vector<std::string>{"a.pause"}));
  EXPECT_TRUE(log.contains("Thrower.onApplicationPause: boom"));
}

TEST_F(EngineTest, OnlyThoseThereWhenThePauseCameHearItAndADestroyedOneNoMore) {
  auto& m = world.createObject("m").addComponent<Meddler>();
  auto& victim = listenerOn(world, "victim", "victim");
  m.victim = Ref<Object>(&victim.gameObject());
  world.sendApplicationPause(true);
  // Destroy waits for the frame's end, so the victim still exists when its turn comes; being
  // marked for destruction must be enough to pass it over.
  EXPECT_EQ(events(), (std::vector<std::string>{"meddler.pause"}));
  frame();
  events().clear();
  world.sendApplicationPause(false);
  // This second delivery makes another "late" object, yet there is one "late.resume": it comes
  // from the object made during the earlier pause.
  EXPECT_EQ(events(), (std::vector<std::string>{"meddler.pause", "late.resume"}));
}
