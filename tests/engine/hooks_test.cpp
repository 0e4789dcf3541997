// Hook order, execution order, activation and failures at hook boundaries.
#include "EngineFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// A letter and a number; appended, since GCC 12 at -O3 misreads a literal plus a number
// (-Wrestrict).
std::string numbered(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

struct Probe : Behaviour {
  std::string id = "p";
  void onCreate() override { record(id + ".create"); }
  void onStart() override { record(id + ".start"); }
  void onEnable() override { record(id + ".enable"); }
  void onDisable() override { record(id + ".disable"); }
  void onUpdate() override { record(id + ".update"); }
  void onDestroy() override { record(id + ".destroy"); }
};

struct Early : Probe {
  static constexpr int executionOrder = -150;
};
struct Late : Probe {
  static constexpr int executionOrder = 50;
};

struct ChildProbe : Probe {
  ChildProbe() { id = "child"; }
};

// Creates a Probe on another object from inside its own creation hook.
struct Spawner : Behaviour {
  void onCreate() override {
    auto& o = world().createObject("spawned");
    o.addComponent<ChildProbe>();
    record("spawner.create.returned");
  }
};

struct Thrower : Behaviour {
  Ref<Object> target;
  void onUpdate() override {
    record("thrower.update");
    target->setName("never");
  }
};

}  // namespace

TEST_F(EngineTest, CreationRunsInsideTheCallStartIsDeferredToBeforeTheFirstUpdate) {
  auto& o = world.createObject("a");
  auto& p = o.addComponent<Probe>();
  EXPECT_EQ(events(), (std::vector<std::string>{"p.create", "p.enable"}));
  EXPECT_EQ(indexOf("p.start"), -1);
  (void)p;
  frame();
  EXPECT_LT(indexOf("p.start"), indexOf("p.update"));
  frame();
  EXPECT_EQ(countOf("p.start"), 1);
  EXPECT_EQ(countOf("p.update"), 2);
}

TEST_F(EngineTest, ComponentCreatedInsideAHookStartsLaterNotInsideIt) {
  world.createObject("s").addComponent<Spawner>();
  ASSERT_EQ(events().front(), "child.create");
  EXPECT_EQ(indexOf("child.start"), -1);
  frame();
  EXPECT_GE(indexOf("child.start"), 0);
}

TEST_F(EngineTest, ExecutionOrderRunsLowerFirstWhateverTheCreationOrder) {
  auto& a = world.createObject("a");
  a.addComponent<Late>().id = "late";
  a.addComponent<Probe>().id = "zero";
  world.createObject("b").addComponent<Early>().id = "early";
  events().clear();
  frame();
  std::vector<std::string> expect{"early.start", "zero.start", "late.start",
                                  "early.update", "zero.update", "late.update"};
  EXPECT_EQ(events(), expect);
}

// The per-frame lists lose their entries as components go and are squeezed now and then;
// what stays keeps its order, and what comes joins the end of its execution order.
TEST_F(EngineTest, UpdatesKeepTheirOrderAsManyComponentsComeAndGo) {
  std::vector<Object*> objs;
  auto add = [&](int i, bool early) {
    Object& o = world.createObject(numbered("o", i));
    if (early)
      o.addComponent<Early>().id = numbered("e", i);
    else
      o.addComponent<Probe>().id = numbered("p", i);
    objs.push_back(&o);
  };
  for (int i = 0; i < 60; ++i) add(i, i % 4 == 0);
  frame();
  // Three quarters go, over two frames; one is made and removed before its first pass.
  for (int i = 0; i < 60; ++i)
    if (i % 4 != 1) world.destroy(*objs[static_cast<size_t>(i)], i < 30 ? 0.0f : 0.01f);
  frame();
  Object& brief = world.createObject("brief");
  brief.addComponent<Probe>().id = "brief";
  world.destroy(brief);
  frames(2);
  for (int i = 60; i < 64; ++i) add(i, i % 2 == 0);
  frame();
  events().clear();
  frame();
  std::vector<std::string> expect = {"e60.update", "e62.update"};
  for (int i = 1; i < 60; i += 4) expect.push_back(numbered("p", i) + ".update");
  expect.push_back("p61.update");
  expect.push_back("p63.update");
  EXPECT_EQ(events(), expect);
}

TEST_F(EngineTest, DeactivatedBeforeItsFirstFrameStartsOnceAtNextActivation) {
  auto& o = world.createObject("a");
  o.addComponent<Probe>();
  o.setActive(false);
  frames(3);
  EXPECT_EQ(countOf("p.start"), 0);
  o.setActive(true);
  frame();
  o.setActive(false);
  o.setActive(true);
  frame();
  EXPECT_EQ(countOf("p.start"), 1);
  EXPECT_EQ(countOf("p.enable"), 3);
  EXPECT_EQ(countOf("p.disable"), 2);
}

TEST_F(EngineTest, InactiveObjectCreatesAtFirstActivationAndGetsNoHooks) {
  auto& parent = world.createObject("parent");
  parent.setActive(false);
  auto& child = world.createObject("child", &parent.transform());
  child.addComponent<Probe>();
  frames(2);
  EXPECT_TRUE(events().empty());
  parent.setActive(true);
  EXPECT_EQ(events(), (std::vector<std::string>{"p.create", "p.enable"}));
}

TEST_F(EngineTest, DisabledBehaviourGetsNoUpdateButKeepsItsStartPending) {
  auto& p = world.createObject("a").addComponent<Probe>();
  p.setEnabled(false);
  frames(2);
  EXPECT_EQ(countOf("p.start"), 0);
  EXPECT_EQ(countOf("p.update"), 0);
  p.setEnabled(true);
  frame();
  EXPECT_EQ(countOf("p.start"), 1);
  EXPECT_EQ(countOf("p.update"), 1);
}

TEST_F(EngineTest, MissingReferenceIsLoggedWithClassAndHookAndTheFrameGoesOn) {
  auto& victim = world.createObject("victim");
  auto& t = world.createObject("t").addComponent<Thrower>();
  t.target = &victim;
  world.createObject("after").addComponent<Probe>().id = "after";
  frame();
  world.destroy(victim);
  frame();  // destroyed at the end of this frame
  events().clear();
  log.clear();
  frame();
  EXPECT_TRUE(log.contains("onUpdate: MissingReference"));
  EXPECT_EQ(log.errors(), 1);
  EXPECT_GE(indexOf("after.update"), 0);
  EXPECT_FALSE(t.target);
}

TEST_F(EngineTest, LookUpsSeeActiveObjectsInCreationOrderAndChildrenByPath) {
  auto& a = world.createObject("a");
  a.setTag("Enemy");
  auto& b = world.createObject("b");
  b.setTag("Enemy");
  auto& hidden = world.createObject("hidden");
  hidden.setTag("Enemy");
  hidden.setActive(false);
  auto& c1 = world.createObject("Shot", &b.transform());
  auto& c2 = world.createObject("Pos", &c1.transform());
  c1.setActive(false);

  EXPECT_EQ(world.findWithTag("Enemy"), &a);
  EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<Object*>{&a, &b}));
  EXPECT_EQ(world.find("hidden"), nullptr);
  EXPECT_EQ(b.transform().find("Shot/Pos"), &c2.transform());  // inactive children too
  EXPECT_EQ(b.transform().find("Shot/Nope"), nullptr);
  auto& p = b.addComponent<Probe>();
  EXPECT_EQ(world.findObjectOfType<Probe>(), &p);
}

// A parent flattened to z scale 0 is legal: world/local conversions stay finite.
TEST_F(EngineTest, AFlatParentKeepsPositionsFinite) {
  auto& parent = world.createObject("flat");
  parent.transform().setLocalScale({2, 2, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalPosition({1, 1, 0});
  auto& child = world.createObject("kid");
  child.transform().setPosition({3, 4, 0});
  child.transform().setParent(&parent.transform(), true);
  glm::vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 3.f, 1e-5f);
  EXPECT_NEAR(p.y, 4.f, 1e-5f);
  child.transform().setPosition({-2, 5, 0});
  p = child.transform().position();
  EXPECT_NEAR(p.x, -2.f, 1e-5f);
  EXPECT_NEAR(p.y, 5.f, 1e-5f);
  EXPECT_TRUE(std::isfinite(child.transform().localPosition().z));
  glm::vec3 back = parent.transform().inverseTransformPoint(parent.transform().transformPoint({0.5f, -1, 0}));
  EXPECT_NEAR(back.x, 0.5f, 1e-5f);
  EXPECT_NEAR(back.y, -1.f, 1e-5f);
}

// Look-ups by type see every component of an active object that is not destroyed, a
// switched-off behaviour included; nothing on an inactive object or a template.
TEST_F(EngineTest, LookUpsByTypeSeeActiveObjectsWhateverTheBehavioursSwitch) {
  struct Case {
    const char* name;
    Probe& (*place)(World& w);
    bool found;
  };
  const Case cases[] = {
      {"enabled, on an active object", [](World& w) -> Probe& { return w.createObject("o").addComponent<Probe>(); },
       true},
      {"disabled, on an active object",
       [](World& w) -> Probe& {
         auto& p = w.createObject("o").addComponent<Probe>();
         p.setEnabled(false);
         return p;
       },
       true},
      {"disabled before the object was switched on",
       [](World& w) -> Probe& {
         Object& o = w.createObject("o");
         o.setActive(false);
         auto& p = o.addComponent<Probe>();
         p.setEnabled(false);
         o.setActive(true);
         return p;
       },
       true},
      {"its object destroyed this frame (readable until the frame's end)",
       [](World& w) -> Probe& {
         auto& p = w.createObject("o").addComponent<Probe>();
         w.destroy(p.gameObject());
         return p;
       },
       true},
      {"on an inactive object",
       [](World& w) -> Probe& {
         auto& p = w.createObject("o").addComponent<Probe>();
         p.gameObject().setActive(false);
         return p;
       },
       false},
      {"on an active child of an inactive parent",
       [](World& w) -> Probe& {
         Object& parent = w.createObject("parent");
         parent.setActive(false);
         return w.createObject("kid", &parent.transform()).addComponent<Probe>();
       },
       false},
      {"itself destroyed", [](World& w) -> Probe& {
         auto& p = w.createObject("o").addComponent<Probe>();
         w.destroy(p);
         return p;
       },
       false},
      {"on a template", [](World& w) -> Probe& { return w.createAsset("tpl").addComponent<Probe>(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Probe& p = c.place(w);
    EXPECT_EQ(w.findObjectOfType<Probe>(), c.found ? &p : nullptr);
    EXPECT_EQ(w.findObjectsOfType<Probe>(), c.found ? std::vector<Probe*>{&p} : std::vector<Probe*>{});
  }
}

// The destroys of one frame free their objects one after the other: a look-up from a later
// one's onDestroy must step over the places the earlier ones left.
TEST_F(EngineTest, ALookUpByTypeFromOnDestroyWhileOthersGoIsSafe) {
  struct Asker : Behaviour {
    void onDestroy() override {
      record(zv::world().findObjectOfType<Probe>() ? "found" : "none");
      record("found " + std::to_string(zv::world().findObjectsOfType<Probe>().size()));
    }
  };
  world.createObject("keeper").addComponent<Probe>();
  Object& first = world.createObject("first");
  first.addComponent<Probe>();
  Object& second = world.createObject("second");
  second.addComponent<Asker>();
  world.destroy(first);
  world.destroy(second);
  events().clear();
  frame();
  EXPECT_GE(indexOf("found"), 0);
  EXPECT_GE(indexOf("found 1"), 0);
}

namespace {
// Runs before every Probe and changes the world from inside the frame's update pass.
struct Actor : Behaviour {
  static constexpr int executionOrder = -150;
  std::function<void()> act;
  void onUpdate() override {
    if (act) std::exchange(act, nullptr)();
  }
};
}  // namespace

// A change to the probe's object, its parent or its switches, made inside the update pass
// before the probe's turn: the probe hears its update that very frame exactly when its
// object is then live.
TEST_F(EngineTest, AnObjectsChangeInsideThePassDecidesItsHooksThatFrame) {
  struct Case {
    const char* name;
    bool startsActive;  // the probe's object before the frame
    void (*change)(World&, Object& probe, Object& parent, Object& dark);
    bool updates;
  };
  const Case cases[] = {
      {"switched off", true, [](World&, Object& p, Object&, Object&) { p.setActive(false); }, false},
      {"parent switched off", true, [](World&, Object&, Object& parent, Object&) { parent.setActive(false); }, false},
      {"destroyed", true, [](World& w, Object& p, Object&, Object&) { w.destroy(p); }, false},
      {"destroyed later", true, [](World& w, Object& p, Object&, Object&) { w.destroy(p, 0.5f); }, true},
      {"destroyed at once", true, [](World& w, Object& p, Object&, Object&) { w.destroyImmediate(p); }, false},
      // A child of an object being destroyed runs its hooks until the frame's end.
      {"parent destroyed", true, [](World& w, Object&, Object& parent, Object&) { w.destroy(parent); }, true},
      {"moved under a dark parent", true,
       [](World&, Object& p, Object&, Object& dark) { p.transform().setParent(&dark.transform()); }, false},
      {"dark parent switched on", false, [](World&, Object&, Object&, Object& dark) { dark.setActive(true); }, true},
      {"moved out from under a dark parent", false,
       [](World&, Object& p, Object&, Object&) { p.transform().setParent(nullptr); }, true},
      {"behaviour switched off", true,
       [](World&, Object& p, Object&, Object&) { p.getComponent<Probe>()->setEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    World w;
    auto& actor = w.createObject("actor").addComponent<Actor>();
    auto& parent = w.createObject("parent");
    auto& dark = w.createObject("dark");
    auto& probe = w.createObject("probe", &parent.transform());
    probe.addComponent<Probe>();
    w.step(1 / 60.f);  // started and heard once
    if (!c.startsActive) {
      probe.transform().setParent(&dark.transform());
      w.step(1 / 60.f);
    }
    dark.setActive(false);
    events().clear();
    actor.act = [&] { c.change(w, probe, parent, dark); };
    w.step(1 / 60.f);
    EXPECT_EQ(countOf("p.update"), c.updates ? 1 : 0) << c.name;
  }
}

namespace {
// A first base that is no component, so the engine's part of the class below sits after it.
struct Tagged {
  virtual ~Tagged() = default;
  int mark = 7;
};
struct Mid : Behaviour {
  std::string id = "mid";
  void onUpdate() override { record(id + ".update"); }
  void onFixedUpdate() override { record(id + ".fixed"); }
  void onLateUpdate() override { record(id + ".late"); }
};
struct Inherits : Mid {};
struct Again : Mid {
  void onUpdate() override { record(id + ".again"); }
};
struct Sealed final : Mid {
  void onLateUpdate() override { record(id + ".sealed"); }
};
struct Mixed : Tagged, Behaviour {
  std::string id = "mixed";
  void onUpdate() override { record(numbered((id + ".update").c_str(), mark)); }
  void onLateUpdate() override { record(numbered((id + ".late").c_str(), mark)); }
};
}  // namespace

// Each per-frame hook calls what the component's own class makes of it, on the component
// itself: an override inherited from a base, one overridden again, a final class, a class
// whose engine part is not its first base (its own members read right), a copy of a template.
TEST_F(EngineTest, EveryPerFrameHookReachesTheOverrideOfTheComponentsOwnClass) {
  world.createObject("a").addComponent<Inherits>().id = "inherits";
  world.createObject("b").addComponent<Again>().id = "again";
  world.createObject("c").addComponent<Sealed>().id = "sealed";
  Mixed& mixed = world.createObject("d").addComponent<Mixed>();
  mixed.mark = 8;
  Object& tpl = world.createAsset("tpl");
  Mixed& kept = tpl.addComponent<Mixed>();
  kept.id = "copy";
  kept.mark = 9;
  instantiate(tpl);
  world.step(Time::fixedDeltaTime());  // starts, and one fixed step
  events().clear();
  world.step(Time::fixedDeltaTime());
  std::vector<std::string> expect{"inherits.fixed",  "again.fixed",  "sealed.fixed",  "inherits.update",
                                  "again.again",     "sealed.update", "mixed.update8", "copy.update9",
                                  "inherits.late",   "again.late",    "sealed.sealed", "mixed.late8",
                                  "copy.late9"};
  EXPECT_EQ(events(), expect);
}
