// Activation of a tree: a scene load, a copy and a switch back on all mark the whole
// subtree active before any hook runs, then run the hooks in hierarchy pre-order.
#include "EngineFixture.h"
#include "engine/Scene.h"

using namespace zv;
using namespace zv::test;

namespace {

// Records its hooks; the root one also records what it sees of its tree from inside them.
struct Seer : Behaviour {
  std::string id = "?";
  bool looks = false;
  void onCreate() override { hook("create"); }
  void onEnable() override { hook("enable"); }
  void onDisable() override { record(id + ".disable"); }

  void hook(const char* what) {
    record(id + "." + what);
    if (!looks) return;
    bool allActive = true;
    for (const Object* o : descendants(gameObject())) allActive &= o->activeInHierarchy();
    size_t found = getComponentsInChildren<Seer>().size() - 1;  // without itself
    record(id + "." + what + " sees " + (allActive ? "active" : "inactive") + " " + std::to_string(found) +
           (world().find("A1") ? " A1" : " -"));
  }
  static std::vector<const Object*> descendants(const Object& o) {
    std::vector<const Object*> out;
    for (const Transform* t : o.transform().children()) {
      out.push_back(&t->gameObject());
      auto more = descendants(t->gameObject());
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
};

// Root
//   A
//     A1
//   B (two components, in attachment order)
void buildTree(ObjectBuilder root) {
  auto& r = root.add<Seer>();
  r.id = "root";
  r.looks = true;
  auto a = root.child("A");
  a.add<Seer>().id = std::string("a");  // GCC 12 at -O3 misreads the assignment of a one-letter literal (-Wrestrict)
  a.child("A1").add<Seer>().id = "a1";
  auto b = root.child("B");
  b.add<Seer>().id = std::string("b");
  b.add<Seer>().id = "b2";
}

const std::vector<std::string> kCreateThenEnable{
    "root.create", "root.create sees active 4 A1", "a.create", "a1.create", "b.create", "b2.create",
    "root.enable", "root.enable sees active 4 A1", "a.enable", "a1.enable", "b.enable", "b2.enable"};
const std::vector<std::string> kEnableOnly{"root.enable", "root.enable sees active 4 A1", "a.enable", "a1.enable",
                                           "b.enable", "b2.enable"};

}  // namespace

TEST_F(EngineTest, EveryActivationPathMarksTheTreeFirstAndRunsItsHooksInPreOrder) {
  struct Case {
    const char* name;
    // Makes the tree active; the events from the activating call are what is checked.
    void (*activate)(World& w);
    const std::vector<std::string>* expect;
  };
  const Case cases[] = {
      {"scene load",
       [](World&) {
         SceneManager::define("Test/Tree", [](SceneBuilder& b) { buildTree(b.object("Root")); });
         events().clear();
         SceneManager::loadNow("Test/Tree");
       },
       &kCreateThenEnable},
      {"copy of a template",
       [](World& w) {
         Resources::define("Test/Tree", [](ObjectBuilder& root) { buildTree(root); });
         Ref<Object> tpl = Resources::load("Test/Tree");
         events().clear();
         w.instantiate(*tpl);
       },
       &kCreateThenEnable},
      {"copy of a live tree",
       [](World& w) {
         Object& live = w.createObject("Live");
         buildTree(ObjectBuilder(live));
         w.step(1 / 60.f);
         events().clear();
         w.instantiate(live);
       },
       &kCreateThenEnable},
      {"first activation of a tree made switched off",
       [](World& w) {
         Object& root = w.createObject("Root");
         root.setActive(false);
         buildTree(ObjectBuilder(root));
         events().clear();
         root.setActive(true);
       },
       &kCreateThenEnable},
      {"switched off and on again",
       [](World& w) {
         Object& root = w.createObject("Root");
         buildTree(ObjectBuilder(root));
         w.step(1 / 60.f);
         root.setActive(false);
         events().clear();
         root.setActive(true);
       },
       &kEnableOnly},
      {"its parent switched on again",
       [](World& w) {
         Object& holder = w.createObject("Holder");
         buildTree(ObjectBuilder(w.createObject("Root", &holder.transform())));
         w.step(1 / 60.f);
         holder.setActive(false);
         events().clear();
         holder.setActive(true);
       },
       &kEnableOnly},
      {"moved from a switched-off parent to the scene",
       [](World& w) {
         Object& dark = w.createObject("Dark");
         dark.setActive(false);
         Object& root = w.createObject("Root");
         buildTree(ObjectBuilder(root));
         w.step(1 / 60.f);
         root.transform().setParent(&dark.transform());
         events().clear();
         root.transform().setParent(nullptr);
       },
       &kEnableOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Log::setQuiet(true);
    c.activate(w);
    EXPECT_EQ(events(), *c.expect);
    events().clear();
  }
}

// A hook that switches a part of its own tree off before that part's turn: the part hears
// nothing (no disable without an enable), and hears its hooks once when it comes back on.
TEST_F(EngineTest, APartSwitchedOffByItsParentsHookHearsNothingUntilItComesBack) {
  struct SwitchOff : Behaviour {
    bool inCreate = true;
    void onCreate() override {
      if (inCreate) transform().find("A")->gameObject().setActive(false);
    }
    void onEnable() override {
      if (!inCreate) transform().find("A")->gameObject().setActive(false);
    }
  };
  for (bool inCreate : {true, false}) {
    SCOPED_TRACE(inCreate ? "off in onCreate" : "off in onEnable");
    World w;
    events().clear();
    Object& root = w.createObject("Root");
    root.setActive(false);
    root.addComponent<SwitchOff>().inCreate = inCreate;
    buildTree(ObjectBuilder(root));
    root.setActive(true);
    EXPECT_EQ(countOf("a.enable"), 0);
    EXPECT_EQ(countOf("a1.enable"), 0);
    EXPECT_EQ(countOf("a.disable"), 0);
    EXPECT_EQ(countOf("a1.disable"), 0);
    EXPECT_EQ(countOf("b.enable"), 1);
    root.transform().find("A")->gameObject().setActive(true);
    EXPECT_EQ(countOf("a.create"), 1);
    EXPECT_EQ(countOf("a1.create"), 1);
    EXPECT_EQ(countOf("a.enable"), 1);
    EXPECT_EQ(countOf("a1.enable"), 1);
    w.step(1 / 60.f);
  }
}

// A behaviour that switches itself off in its creation hook was never enabled: no disable.
TEST_F(EngineTest, ABehaviourSwitchedOffInItsCreationHookHearsNoDisable) {
  struct Shy : Seer {
    Shy() { id = "shy"; }
    void onCreate() override {
      Seer::onCreate();
      setEnabled(false);
    }
  };
  auto& s = world.createObject("shy").addComponent<Shy>();
  EXPECT_EQ(events(), std::vector<std::string>{"shy.create"});
  s.setEnabled(true);
  s.setEnabled(false);
  EXPECT_EQ(events(), (std::vector<std::string>{"shy.create", "shy.enable", "shy.disable"}));
}
