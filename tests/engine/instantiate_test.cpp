// Templates and copies: what a copy carries, where its references point, the per-scene cache.
#include "EngineFixture.h"
#include "engine/Scene.h"

using namespace zv;
using namespace zv::test;

namespace {

struct Holder : Behaviour {
  ZV_CLASS(Holder)
  int hp = 10;
  Ref<Object> part;       // inside the tree
  Ref<Object> target;     // outside it
  Ref<Holder> self;       // the component itself
  Ref<Holder> wingman;    // another ship's
  // The name is read at the time of the call, so an entry such as "Ship(Clone).create" also shows
  // that the copy had its new name before onCreate ran.
  void onCreate() override { record(name() + ".create"); }
  void onStart() override { record(name() + ".start"); }
};

// Registers a recipe under a path; the tree is built when the path is loaded. Both references set
// here point into the template's own tree, which is what a copy has to redirect. The target and
// wingman references stay empty for the tests to fill.
void defineShip() {
  Resources::define("Test/Ship", [](ObjectBuilder& root) {
    root.tag("Enemy");
    auto gun = root.child("Gun").at(0, 1);
    auto& h = root.add<Holder>();
    h.part = &gun.object();
    h.self = &h;
  });
}

class InstantiateTest : public EngineTest {
 protected:
  InstantiateTest() { defineShip(); }
};

}  // namespace

TEST_F(InstantiateTest, ACopyCarriesTheTemplateAsItIsAtTheTimeOfTheCopy) {
  Holder* tpl = Resources::load<Holder>("Test/Ship");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(countOf("Ship.create"), 0) << "a template is not a live object";

  // This copy is taken while hp is 10 and the next one after the write of 99. Adding 1 to the
  // first then gives 11, 99 and 99, so neither copy shares its value with the template or the
  // other copy.
  Object& first = world.instantiate(tpl->gameObject());
  tpl->hp = 99;  // written after load, as the game's set-up does
  Object& second = world.instantiate(tpl->gameObject());
  first.getComponent<Holder>()->hp += 1;

  EXPECT_EQ(first.getComponent<Holder>()->hp, 11);
  EXPECT_EQ(second.getComponent<Holder>()->hp, 99);
  EXPECT_EQ(tpl->hp, 99);
  EXPECT_EQ(first.name(), "Ship(Clone)");
  EXPECT_EQ(first.tag(), "Enemy");
  EXPECT_EQ(first.transform().parent(), nullptr) << "copies are scene roots";
  EXPECT_EQ(countOf("Ship(Clone).create"), 2);
  // Creation is reported inside instantiate, but onStart waits for a frame, hence the step between
  // the two counts.
  frame();
  EXPECT_EQ(countOf("Ship(Clone).start"), 2);
}

TEST_F(InstantiateTest, ReferencesInsideTheTreePointIntoTheCopyAndOutsideOnesStay) {
  Object& player = world.createObject("Player");
  Holder* tpl = Resources::load<Holder>("Test/Ship");
  tpl->target = &player;

  // The quaternion takes w first, so this is no rotation. The gun sits 1 above its root, which
  // puts it at y = 3 + 1 = 4 in the copy.
  Object& copy = world.instantiate(tpl->gameObject(), glm::vec3(2, 3, 0), glm::quat(1, 0, 0, 0));
  auto* h = copy.getComponent<Holder>();
  Transform* gun = copy.transform().find("Gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(h->part.get(), &gun->gameObject());
  EXPECT_NE(h->part.get(), tpl->part.get());
  EXPECT_EQ(h->self.get(), h);
  EXPECT_EQ(h->target.get(), &player);
  EXPECT_FLOAT_EQ(gun->position().y, 4.f);
}

TEST_F(InstantiateTest, ACopyOfALiveObjectWorksAndKeepsItsOwnState) {
  Object& live = world.createObject("Live");
  auto& h = live.addComponent<Holder>();
  Object& kid = world.createObject("Kid", &live.transform());
  h.part = &kid;
  h.hp = 5;
  // Lets the original start before it is copied. The copy must then get a start of its own, and
  // the original must not start again.
  frame();
  Object& copy = world.instantiate(live);
  auto* ch = copy.getComponent<Holder>();
  EXPECT_EQ(ch->hp, 5);
  EXPECT_EQ(ch->part.get(), &copy.transform().find("Kid")->gameObject());
  EXPECT_EQ(countOf("Live(Clone).create"), 1);
  frame();
  EXPECT_EQ(countOf("Live(Clone).start"), 1);
  EXPECT_EQ(countOf("Live.start"), 1);
}

TEST_F(InstantiateTest, TemplatesAreBuiltOncePerSceneAndAnUnknownPathIsEmpty) {
  SceneManager::define("Test/Empty", [](SceneBuilder&) {});
  // Held as Ref, not as plain pointers, so that the scene load below can be seen to empty them.
  Ref<Object> a = Resources::load("Test/Ship");
  Ref<Object> b = Resources::load("Test/Ship");
  EXPECT_EQ(a.get(), b.get());
  a->getComponent<Holder>()->hp = 42;

  SceneManager::loadNow("Test/Empty");
  EXPECT_FALSE(a) << "a scene load drops the built templates";
  // The recipe outlives the scene load, so the path loads again and is built anew with hp 10; the
  // 42 went with the old template.
  Ref<Object> c = Resources::load("Test/Ship");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->getComponent<Holder>()->hp, 10) << "written values do not cross a scene load";
  EXPECT_FALSE(Resources::load("Test/Nothing"));
  EXPECT_EQ(Resources::load<Holder>("Test/Nothing"), nullptr);
}

// A reference to a destroyed object keeps its old generation; when the dead one's place in the
// handle table has been given to something inside the copied tree (or to the copy itself),
// the copy's reference must stay dead rather than point into the copy.
TEST_F(InstantiateTest, AReferenceToADeadObjectWhoseSlotWasReusedStaysDeadInTheCopy) {
  // Says whose place in the handle table the case follows. Both references are set and die in each
  // case, but just one index is tracked.
  enum class Dead { Object, Component };
  struct Case {
    const char* name;
    bool asTemplate;
    Dead dead;
    bool reuseInTree;  // false: the place is left free and the copy takes it
  };
  const Case cases[] = {
      {"an object's place taken by a child of a live tree", false, Dead::Object, true},
      {"an object's place taken by a child of a template", true, Dead::Object, true},
      {"a component's place taken inside a live tree", false, Dead::Component, true},
      {"a component's place taken inside a template", true, Dead::Component, true},
      {"an object's place taken by the copy itself", false, Dead::Object, false},
      {"a component's place taken by the copy itself", true, Dead::Component, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& root = c.asTemplate ? world.createAsset("Ship") : world.createObject("Ship");
    auto& h = root.addComponent<Holder>();

    Object& gone = world.createObject("Gone");
    auto& goneHolder = gone.addComponent<Holder>();
    h.target = &gone;
    h.wingman = &goneHolder;
    // The index has to be kept from before the destruction, as it is the mark by which the new
    // owner of the place is recognised.
    const uint32_t deadIndex = c.dead == Dead::Object ? h.target.rawIndex() : h.wingman.rawIndex();
    world.destroyImmediate(gone);
    frame();  // freed at the frame's end
    ASSERT_FALSE(h.target);
    ASSERT_FALSE(h.wingman);

    Object* kid = nullptr;
    if (c.reuseInTree) {
      // Created straight after the place was freed, so that the child or one of its components
      // takes it over.
      kid = &world.createObject("Kid", &root.transform());
      kid->addComponent<Holder>();
      h.part = kid;
      bool reused = kid->handleIndex() == deadIndex;
      // The components are searched too, because the freed place may go to one of them instead of
      // the object.
      for (const auto& comp : kid->components()) reused |= comp->handleIndex() == deadIndex;
      ASSERT_TRUE(reused) << "the dead one's place is now inside the tree";
    }

    Object& copy = world.instantiate(root);
    auto* ch = copy.getComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    if (!c.reuseInTree) {
      bool taken = copy.handleIndex() == deadIndex;
      for (const auto& comp : copy.components()) taken |= comp->handleIndex() == deadIndex;
      // A check on the set-up: had the place not been reused, the expectations below would pass
      // without testing anything.
      ASSERT_TRUE(taken) << "the copy took the dead one's place";
    }
    EXPECT_FALSE(ch->target) << "the copy's reference stays dead";
    EXPECT_FALSE(ch->wingman);
    EXPECT_EQ(ch->target.get(), nullptr);
    EXPECT_FALSE(h.target) << "and the original's too";
    EXPECT_FALSE(h.wingman);
    if (kid) {
      // In the same copy a live reference must still be redirected, so leaving all references
      // untouched would not pass either.
      EXPECT_EQ(ch->part.get(), &copy.transform().find("Kid")->gameObject());
    }

    world.destroyImmediate(copy);
    // The root goes too, and the frame frees the places, so that no "Ship" or "Kid" is carried
    // into the next case.
    world.destroyImmediate(root);
    frame();
  }
}
