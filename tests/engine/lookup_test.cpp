// Look-ups by tag go through an index of the tagged objects, and the main camera is kept
// between frames: each must follow every change that could alter its answer.
#include "EngineFixture.h"
#include "engine/render/Camera.h"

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

struct Scene {
  Object *old, *young;
  Camera *oldCam, *youngCam;
};

Scene twoCameras(World& w) {
  Object& a = w.createObject("old");
  a.setTag("MainCamera");
  Camera& ca = a.addComponent<Camera>();
  Object& b = w.createObject("young");
  b.setTag("MainCamera");
  Camera& cb = b.addComponent<Camera>();
  return {&a, &b, &ca, &cb};
}

}  // namespace

// Each row asks the main camera once (so it is kept), changes the scene, and asks again.
TEST_F(EngineTest, TheMainCameraFollowsEveryChangeThatMovesIt) {
  struct Case {
    const char* name;
    void (*change)(World&, Scene&);
    int expect;  // 0: the old camera, 1: the young one, -1: none
  };
  const Case cases[] = {
      {"nothing changes", [](World&, Scene&) {}, 0},
      {"the old camera is switched off", [](World&, Scene& s) { s.oldCam->setEnabled(false); }, 1},
      {"the old object is switched off", [](World&, Scene& s) { s.old->setActive(false); }, 1},
      {"the old object's parent is switched off",
       [](World& w, Scene& s) {
         Object& p = w.createObject("rig");
         s.old->transform().setParent(&p.transform());
         p.setActive(false);
       },
       1},
      {"the old object drops the tag", [](World&, Scene& s) { s.old->setTag("Untagged"); }, 1},
      {"the old object is destroyed", [](World& w, Scene& s) {
         w.destroy(*s.old);
         w.step(1 / 60.f);
       }, 1},
      {"the old camera is removed", [](World& w, Scene& s) {
         w.destroy(*s.oldCam);
         w.step(1 / 60.f);
       }, 1},
      {"both go dark", [](World&, Scene& s) {
         s.old->setActive(false);
         s.young->setActive(false);
       }, -1},
      {"both dark, then the young one comes back", [](World& w, Scene& s) {
         s.old->setActive(false);
         s.young->setActive(false);
         (void)Camera::main();
         (void)w;
         s.young->setActive(true);
       }, 1},
      {"the old one loses its camera and gains a new one",
       [](World&, Scene& s) {
         s.oldCam->setEnabled(false);
         (void)Camera::main();
         s.old->addComponent<Camera>();
       },
       0},
  };
  for (const Case& c : cases) {
    World w;
    Scene s = twoCameras(w);
    ASSERT_EQ(Camera::main(), s.oldCam) << c.name;
    c.change(w, s);
    Camera* now = Camera::main();
    Object* expected = c.expect < 0 ? nullptr : c.expect == 1 ? s.young : s.old;
    EXPECT_EQ(now ? &now->gameObject() : nullptr, expected) << c.name;
    if (c.expect == 1) {
      EXPECT_EQ(now, s.youngCam) << c.name;
    }
  }
}

TEST_F(EngineTest, ACameraTaggedLaterOrCopiedIsFoundAndTheFirstStillWins) {
  EXPECT_EQ(Camera::main(), nullptr);
  Object& plain = world.createObject("plain");
  Camera& cam = plain.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  plain.setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &cam);
  Object& copy = world.instantiate(plain);
  EXPECT_EQ(Camera::main(), &cam);  // the older one
  plain.setTag("Untagged");
  EXPECT_EQ(Camera::main(), copy.getComponent<Camera>());
  // Another world has cameras of its own.
  {
    World other;
    EXPECT_EQ(Camera::main(), nullptr);
  }
  EXPECT_EQ(Camera::main(), copy.getComponent<Camera>());
}

// Tags change at run time; the index keeps creation order through retags, copies and many
// short lives.
TEST_F(EngineTest, LookUpsByTagKeepCreationOrderThroughRetagsAndShortLives) {
  std::vector<Object*> made;
  for (int i = 0; i < 40; ++i) {
    Object& o = world.createObject(numbered("o", i));
    o.setTag(i % 2 ? "Enemy" : "Shot");
    made.push_back(&o);
  }
  for (int i = 0; i < 40; i += 2)
    if (i % 8 != 0) world.destroy(*made[static_cast<size_t>(i)]);
  frame();
  made[5]->setTag("Shot");   // an old object joins an existing tag: it goes by its age
  made[3]->setActive(false);
  std::vector<std::string> names;
  for (Object* o : world.findAllWithTag("Shot")) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"o0", "o5", "o8", "o16", "o24", "o32"}));
  EXPECT_EQ(world.findWithTag("Enemy")->name(), "o1");
  made[1]->setTag("Untagged");
  EXPECT_EQ(world.findWithTag("Enemy")->name(), "o7");
  EXPECT_EQ(world.findWithTag("Untagged")->name(), "o1");
  EXPECT_EQ(world.findWithTag("Nobody"), nullptr);
}
