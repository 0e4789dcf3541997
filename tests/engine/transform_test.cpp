// World poses are kept once worked out: whatever was read in between, a change of a
// transform or of one above it must show in every read below it.
#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

glm::quat turn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

struct Chain {
  Transform *root, *mid, *leaf;
};

// Builds three objects, each the child of the one before. The pointers belong to the world's
// objects, so a Chain is of use only while that world lives.
Chain makeChain(World& w) {
  Object& a = w.createObject("a");
  Object& b = w.createObject("b", &a.transform());
  Object& c = w.createObject("c", &b.transform());
  return {&a.transform(), &b.transform(), &c.transform()};
}

// The comparison is exact, without a tolerance. Both sides come from the same arithmetic on the
// same local values, so any difference means that a stale pose was read.
struct Poses {
  glm::vec3 position, scale;
  glm::quat rotation;
  glm::mat4 toWorld, toLocal;
  bool operator==(const Poses&) const = default;
};

Poses posesOf(const Transform& t) {
  return {t.position(), t.lossyScale(), t.rotation(), t.localToWorldMatrix(), t.worldToLocalMatrix()};
}

// What every level reads now, against what it reads once the whole chain is worked out
// afresh (rewriting the root's position with itself marks everything below as changed).
void expectSamePoses(const Chain& c, const char* name) {
  // These reads must come before the root is rewritten: afterwards every level is worked out anew
  // and a stale value could no longer be seen.
  Poses now[3] = {posesOf(*c.root), posesOf(*c.mid), posesOf(*c.leaf)};
  c.root->setLocalPosition(c.root->localPosition());
  Poses fresh[3] = {posesOf(*c.root), posesOf(*c.mid), posesOf(*c.leaf)};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(now[i] == fresh[i]) << name << ", level " << i;
}

// Everything the caches hold, read from every level.
void readAll(const Chain& c) {
  // The results are thrown away; the reads matter because they fill the caches that a later change
  // has to mark as out of date.
  for (Transform* t : {c.root, c.mid, c.leaf}) {
    (void)t->position();
    (void)t->rotation();
    (void)t->lossyScale();
    (void)t->inverseTransformPoint({1, 2, 3});
  }
}

}  // namespace

TEST_F(EngineTest, ChangesAboveShowInEveryReadBelowWhateverWasReadBefore) {
  struct Case {
    const char* name;
    void (*read)(const Chain&);
    void (*change)(const Chain&);
  };
  // Several rows read one kind of value only, so that some caches are filled and others are not
  // when the change comes. A change that stopped at a level already marked could then miss the one
  // that was read.
  const Case cases[] = {
      {"root moved after the leaf was read", [](const Chain& c) { (void)c.leaf->position(); },
       [](const Chain& c) { c.root->setLocalPosition({3, -2, 1}); }},
      {"root turned after only the leaf's rotation was read", [](const Chain& c) { (void)c.leaf->rotation(); },
       [](const Chain& c) { c.root->setLocalRotation(turn(40)); }},
      {"middle scaled after the leaf's scale was read", [](const Chain& c) { (void)c.leaf->lossyScale(); },
       [](const Chain& c) { c.mid->setLocalScale({2, 0.5f, 1}); }},
      {"root moved after the leaf's inverse was read",
       [](const Chain& c) { (void)c.leaf->inverseTransformPoint({1, 1, 0}); },
       [](const Chain& c) { c.root->setPosition({-4, 5, 0}); }},
      {"everything read, then the middle turned and the root scaled", readAll,
       [](const Chain& c) {
         c.mid->rotate({0, 0, 25});
         c.root->setLocalScale({1.5f, 1.5f, 1});
       }},
      {"everything read, then the leaf moved in world space", readAll,
       [](const Chain& c) { c.leaf->translate({1, 0, 0}, Transform::Space::World); }},
      {"everything read twice between two changes",
       [](const Chain& c) {
         // The first change falls between two full reads, so the second change meets caches that
         // were marked once and filled again.
         readAll(c);
         c.root->setLocalPosition({1, 1, 0});
         readAll(c);
       },
       [](const Chain& c) { c.root->setLocalRotation(turn(-70)); }},
  };
  for (const Case& k : cases) {
    // Each case gets its own world, so no pose kept from the case before can help or spoil this
    // one.
    World w;
    Chain c = makeChain(w);
    c.root->setLocalPosition({1, 2, 0});
    c.mid->setLocalPosition({0, 1, 0});
    c.mid->setLocalRotation(turn(30));
    c.leaf->setLocalPosition({0.5f, 0, 0});
    k.read(c);
    k.change(c);
    expectSamePoses(c, k.name);
  }
}

TEST_F(EngineTest, ANewParentCarriesTheChildAndTheOldOneNoLonger) {
  Chain c = makeChain(world);
  Object& other = world.createObject("other");
  other.transform().setLocalPosition({10, 0, 0});
  c.root->setLocalPosition({1, 0, 0});
  glm::vec3 before = c.leaf->position();
  // By default the child keeps its place in the world and its local values are worked out anew:
  // the middle stood at x = 1, so under a parent at 10 its local x becomes -9.
  c.mid->setParent(&other.transform());
  EXPECT_NEAR(glm::distance(c.leaf->position(), before), 0.0f, 1e-5f);  // world pose kept
  // The old parent is moved far away, so a link left behind to it would show at once.
  c.root->setLocalPosition({-50, 0, 0});
  EXPECT_NEAR(glm::distance(c.leaf->position(), before), 0.0f, 1e-5f);
  // The new parent goes from 10 to 12, and the leaf must follow by the same 2.
  other.transform().setLocalPosition({12, 0, 0});
  EXPECT_NEAR(c.leaf->position().x, before.x + 2, 1e-5f);
  // With false the local values are kept and the place in the world changes. Without a parent, the
  // middle's local values are its world ones, so the leaf's place follows from them directly.
  c.mid->setParent(nullptr, false);
  EXPECT_EQ(c.leaf->position(), c.mid->localPosition() + c.mid->localRotation() * c.leaf->localPosition());
}

TEST_F(EngineTest, ACopyOfATreeStandsWhereItWasPut) {
  Chain c = makeChain(world);
  c.mid->setLocalPosition({0, 2, 0});
  c.leaf->setLocalPosition({1, 0, 0});
  // The originals' caches are filled before copying, so a copy that took them over would stand in
  // the old place.
  readAll(c);
  Object& copy = world.instantiate(c.root->gameObject(), glm::vec3(5, 5, 0), turn(90));
  Transform* leaf = copy.transform().find("b/c");
  ASSERT_NE(leaf, nullptr);
  // Seen from the root the leaf is at (1, 2). A quarter turn makes that (-2, 1), and adding the
  // new place (5, 5) gives (3, 6).
  glm::vec3 p = leaf->position();
  EXPECT_NEAR(p.x, 3, 1e-5f);
  EXPECT_NEAR(p.y, 6, 1e-5f);
}
