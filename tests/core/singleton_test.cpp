// The singleton base: one look-up per world, cached until the instance is destroyed.
#include "core/Singleton.h"
#include "engine/EngineFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

struct GameServiceStub : Singleton<GameServiceStub> {
  int id = 0;
};

class SingletonTest : public EngineTest {
 protected:
  GameServiceStub& place(int id, bool active = true) {
    auto& o = world.createObject("GPGS" + std::to_string(id));
    auto& s = o.addComponent<GameServiceStub>();
    s.id = id;
    o.setActive(active);
    return s;
  }
};

}  // namespace

TEST_F(SingletonTest, NoneInTheSceneIsAnEmptyHandleAndCallersSkip) {
  EXPECT_FALSE(GameServiceStub::GetInstance());
  place(1, false);
  EXPECT_FALSE(GameServiceStub::GetInstance()) << "inactive objects are not found";
  int calls = 0;
  if (auto s = GameServiceStub::GetInstance()) ++calls;
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(SingletonTest, TheFirstInstanceIsCachedUntilItIsDestroyed) {
  auto& first = place(1);
  place(2);
  Ref<GameServiceStub> a = GameServiceStub::GetInstance();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->id, 1);

  // A second search would not find the deactivated object; the cache still answers it.
  first.gameObject().setActive(false);
  EXPECT_TRUE(GameServiceStub::GetInstance() == a);

  world.destroy(first.gameObject());
  frame();
  auto b = GameServiceStub::GetInstance();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->id, 2) << "searched again once the cached one was gone";
}

TEST_F(SingletonTest, ASceneChangeSearchesAgain) {
  place(1);
  ASSERT_TRUE(GameServiceStub::GetInstance());
  world.clearScene();
  EXPECT_FALSE(GameServiceStub::GetInstance());
  place(3);
  auto s = GameServiceStub::GetInstance();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->id, 3);
}

// A manager that waits switched off on an active object is still the scene's one.
TEST_F(SingletonTest, ADisabledInstanceOnAnActiveObjectIsFound) {
  auto& s = place(4);
  s.setEnabled(false);
  auto found = GameServiceStub::GetInstance();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, 4);
}

// Each world keeps its own: one made while another stands (a test, a batch of runs) finds
// the instance of its own scene, and the outer world's is its answer again afterwards.
TEST_F(SingletonTest, EachWorldFindsItsOwnInstance) {
  place(1);
  ASSERT_EQ(GameServiceStub::GetInstance()->id, 1);
  {
    World inner;
    EXPECT_FALSE(GameServiceStub::GetInstance()) << "none in the inner world's scene";
    inner.createObject("GPGS2").addComponent<GameServiceStub>().id = 2;
    auto s = GameServiceStub::GetInstance();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id, 2);
  }
  auto s = GameServiceStub::GetInstance();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->id, 1);
}
