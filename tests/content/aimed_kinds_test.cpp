// The kinds that take their heading at the plane as they come, played from their templates
// in a field with the plane: they close on it and what they fire goes its way, wherever
// they enter.
#include <cmath>
#include <string>

#include "content/Content.h"
#include "enemies/EnemiesFixture.h"
#include "engine/Scene.h"

using namespace zv;
using namespace zv::test;

namespace {

class AimedKindsTest : public EnemiesTest {
 protected:
  AimedKindsTest() { content::registerContent(); }
};

float distance(const Object& a, const Object& b) {
  const glm::vec3 d = a.transform().position() - b.transform().position();
  return std::hypot(d.x, d.y);
}

}  // namespace

TEST_F(AimedKindsTest, AnAimedKindClosesOnThePlaneAndFiresAtIt) {
  struct Row {
    const char* path;
    bool fires;
  };
  // The lancer charges unarmed up its own axis; the hunter swings about and dives firing.
  static constexpr Row kRows[] = {{"Prefab/Enemy/Lancer", false}, {"Prefab/Enemy/Hunter", true}};
  static constexpr glm::vec2 kPlanes[] = {{0, -6}, {-3, -6}, {3, -5}};
  static constexpr float kEntries[] = {-3, 0, 3};
  for (const Row& r : kRows)
    for (glm::vec2 at : kPlanes)
      for (float x : kEntries) {
        SCOPED_TRACE(std::string(r.path) + " entering at " + std::to_string(x) + ", the plane at " +
                     std::to_string(at.x) + ", " + std::to_string(at.y));
        plane->transform().setPosition({at.x, at.y, 0});
        Ref<Object> t = Resources::load(r.path);
        ASSERT_TRUE(t);
        Object& e = world.instantiate(*t, {x, 8, 0}, glm::quat(1, 0, 0, 0));
        const float start = distance(e, *plane);
        // Two and a half seconds: the swing and the first burst are over, and it is still on its way.
        frames(150);
        ASSERT_FALSE(e.isBeingDestroyed());
        const float now = distance(e, *plane);
        EXPECT_LT(now, start - 2) << "it flies at the plane";
        EXPECT_GT(e.transform().position().y, -12) << "and is still in the field";
        int shots = 0, atThePlane = 0;
        for (Object* b : world.findAllWithTag("Bullet")) {
          if (b->isBeingDestroyed()) continue;
          const auto* body = b->getComponent<Rigidbody2D>();
          if (!body) continue;
          const glm::vec2 v = body->velocity();
          // The line it took at the plane as it came.
          const glm::vec2 to = glm::vec2(at.x - x, at.y - 8);
          ++shots;
          // Within about 40 degrees of that line.
          atThePlane += v.x * to.x + v.y * to.y > 0.75f * std::hypot(v.x, v.y) * std::hypot(to.x, to.y);
        }
        if (r.fires) {
          EXPECT_GT(shots, 0);
          EXPECT_EQ(atThePlane, shots) << "its shots go the plane's way";
        } else {
          EXPECT_EQ(shots, 0);
        }
        world.destroyImmediate(e);
        for (Object* b : world.findAllWithTag("Bullet")) world.destroyImmediate(*b);
        frame();
      }
}
