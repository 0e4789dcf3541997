// Steering: the relative drag and its factor, the field's clamp, the start glide, the
// press on the plane itself and the offset drag after a stage clear.
#include "PlayerFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

struct DragCase {
  const char* name;
  float factor;
  glm::vec2 from, to;  // finger, world units
  glm::vec2 planeAfter;
};

const DragCase kDrags[] = {
    {"factor 1, one unit right", 1, {3, -4}, {4, -4}, {1, 0}},
    {"factor 2, one unit right", 2, {3, -4}, {4, -4}, {2, 0}},
    {"factor 2, diagonal", 2, {-2, 2}, {-1.5f, 1}, {1, -2}},
    {"factor 1.5, up", 1.5f, {0, -6}, {0, -4}, {0, 3}},
    {"past the right edge", 2, {0, -6}, {4, -6}, {4.8f, 0}},
    {"past the left edge", 1, {0, -6}, {-7, -6}, {-4.8f, 0}},
    {"past the top", 2, {0, -6}, {0, -2}, {0, 6.0f}},
    {"past the bottom", 1, {0, 2}, {0, -7}, {0, -5.8f}},
};

class Drag : public PlayerTest, public ::testing::WithParamInterface<DragCase> {};

}  // namespace

TEST_P(Drag, MovesThePlaneByTheFingersTravelTimesTheFactorWithinTheField) {
  const DragCase& c = GetParam();
  buildHub();
  gm->m_nMoveFactor = c.factor;
  PlayerMove& p = planeInField();
  InputScript s;
  s.drag(0, px(c.from.x, c.from.y), px(c.to.x, c.to.y), 10);
  Input::runScript(s);
  frame();
  EXPECT_TRUE(p._isPlayerMove);
  EXPECT_FLOAT_EQ(p.m_dwMoveRate, c.factor);
  frames(10);
  const glm::vec3 at = p.transform().position();
  EXPECT_NEAR(at.x, c.planeAfter.x, 1e-4f);
  EXPECT_NEAR(at.y, c.planeAfter.y, 1e-4f);
  EXPECT_EQ(at.z, 0) << "the clamp brings z back to the field";
  frame();  // the finger lifts
  EXPECT_FALSE(p._isPlayerMove);
  frames(5);
  EXPECT_NEAR(p.transform().position().x, c.planeAfter.x, 1e-4f) << "a lifted finger leaves the plane where it is";
}

INSTANTIATE_TEST_SUITE_P(Cases, Drag, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(PlayerTest, AFingerAtRestDoesNotMoveThePlaneAndNoSteeringWhileNotAllowed) {
  buildHub();
  PlayerMove& p = planeInField();
  InputScript s;
  s.hold(0, px(3, 3), 20);
  Input::runScript(s);
  frames(20);
  EXPECT_EQ(p.transform().position(), glm::vec3(0, 0, 0));

  gm->PMove = false;  // the countdown, a pause
  InputScript d;
  d.drag(0, px(0, -6), px(2, -6), 10);
  Input::runScript(d);
  frames(12);
  EXPECT_EQ(p.transform().position(), glm::vec3(0, 0, 0));
}

// The pointer-driven drag has no caller, not even by name; called directly it holds the
// plane to the screen, 5.4 by 9.6 units each way of the middle.
TEST_F(PlayerTest, ThePointerDragIsNoNamedMethodAndHoldsThePlaneToTheScreen) {
  buildHub();
  gm->PMove = false;   // the touch drag stays out of it
  gm->m_nMoveFactor = 2;
  PlayerMove& p = planeInField();
  p.ClearMoving = true;  // and so does the field's clamp
  EXPECT_FALSE(p.methods().find("MovePlayer"));
  struct Case {
    const char* name;
    glm::vec2 from, to;
    glm::vec2 planeAfter;
  };
  const Case cases[] = {{"inside", {0, -6}, {1, -5}, {2, 2}},
                        {"past the right", {0, -6}, {4, -6}, {5.4f, 0}},
                        {"past the left and the bottom", {2, 6}, {-2, 0}, {-5.4f, -9.6f}},
                        {"past the top", {0, -8}, {0, 0}, {0, 9.6f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.transform().setPosition({0, 0, 0});
    InputScript s;
    s.drag(0, px(c.from.x, c.from.y), px(c.to.x, c.to.y), 10);
    Input::runScript(s);
    for (int f = 0; f < 11; ++f) {
      frame();
      p.MovePlayer();
    }
    const glm::vec3 at = p.transform().position();
    EXPECT_NEAR(at.x, c.planeAfter.x, 1e-3f);
    EXPECT_NEAR(at.y, c.planeAfter.y, 1e-3f);
    frames(3);
  }
}

TEST_F(PlayerTest, TheClampHoldsEvenWithoutSteering) {
  buildHub();
  gm->PMove = false;
  PlayerMove& p = planeInField();
  p.transform().setPosition({9, 9, 3});
  frame();
  EXPECT_EQ(p.transform().position(), glm::vec3(4.8f, 6.0f, 0));
  p.ClearMoving = true;  // the fly-out
  p.transform().setPosition({9, 20, 0});
  frame();
  EXPECT_EQ(p.transform().position(), glm::vec3(9, 20, 0));
}

TEST_F(PlayerTest, TheStartGlideRisesTo161AtTwoUnitsASecond) {
  buildHub();
  gm->PMove = false;
  Ref<Object> tmpl = Resources::load(planeTemplatePath(1));
  Object& plane = world.instantiate(*tmpl, {0, -8.33f, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(plane.transform().position().y, -8.33f) << "where the manager puts it";
  std::vector<float> ys;
  for (int f = 0; f < 200; ++f) {
    frame();
    ys.push_back(plane.transform().position().y);
  }
  // Its first frame's clamp holds the plane at the field's lower edge before the glide
  // takes its first step, so the glide runs from -5.8: 4.19 units at 2 a second.
  EXPECT_FLOAT_EQ(ys[0], -5.8f);
  for (size_t i = 1; i < ys.size(); ++i) ASSERT_GE(ys[i], ys[i - 1]) << "frame " << i;
  EXPECT_FLOAT_EQ(ys.back(), -1.61f);
  const int arrived = static_cast<int>(std::find(ys.begin(), ys.end(), -1.61f) - ys.begin()) + 1;
  EXPECT_NEAR(arrived / 60.0f, (5.8f - 1.61f) / 2, 2.0f / 60) << "frame " << arrived;
  // The circular ease-out is fast first: more than half the way in the first quarter.
  EXPECT_GT(ys[static_cast<size_t>(arrived / 4)], -5.8f + 4.19f / 2);
}

TEST_F(PlayerTest, ATouchEndsTheGlideOnlyFromHalfASecondOn) {
  buildHub();
  gm->PMove = false;
  PlayerMove& p = spawnPlane();
  InputScript early;
  early.hold(0, px(3, 3), 20);  // frames 1 to 21: lifted before the 0.5 s mark
  Input::runScript(early);
  frames(40);
  EXPECT_EQ(Tween::count(p.gameObject()), 1) << "the glide goes on";
  const float y = p.transform().position().y;
  InputScript late;
  late.touchDown(0, px(3, 3));
  Input::runScript(late);
  frame();
  EXPECT_EQ(Tween::count(p.gameObject()), 0) << "stopped where it was";
  frames(10);
  EXPECT_NEAR(p.transform().position().y, y, 0.3f);
  EXPECT_LT(p.transform().position().y, -1.7f);
}

TEST_F(PlayerTest, ATouchHeldAtTheStartStopsTheGlideAtHalfASecond) {
  buildHub();
  gm->PMove = false;
  PlayerMove& p = spawnPlane();
  InputScript s;
  s.touchDown(0, px(3, 3));
  Input::runScript(s);
  const int f = framesUntil([&] { return Tween::count(p.gameObject()) == 0; }, 120);
  EXPECT_EQ(f, 30) << "0.5 s after the plane started";
}

TEST_F(PlayerTest, ADragThatStartsOnThePlaneMovesItOnceByTheFactor) {
  buildHub();
  gm->m_nMoveFactor = 2;
  PlayerMove& p = planeInField();
  InputScript s;
  s.drag(0, px(0, 0), px(1, 0), 10);
  Input::runScript(s);
  frame();
  p.onPointerDown();  // what the engine reports for a press on the plane's collider
  std::vector<float> xs;
  for (int f = 0; f < 10; ++f) {
    frame();
    xs.push_back(p.transform().position().x);
    EXPECT_TRUE(p._isPlayerMove);
  }
  // Each frame the plane is where the relative drag puts it: travel x 2, never more.
  for (int f = 0; f < 10; ++f) EXPECT_NEAR(xs[static_cast<size_t>(f)], 2 * 0.1f * static_cast<float>(f + 1), 1e-4f);
  frames(2);
  EXPECT_FALSE(p._isPlayerMove);
  EXPECT_NEAR(p.transform().position().x, 2, 1e-4f);
}

TEST_F(PlayerTest, AfterTheStageClearTheFingerDragsThePlaneOneToOne) {
  buildHub();
  gm->m_nMoveFactor = 2;
  PlayerMove& p = planeInField();
  p._isLastMove = true;
  InputScript s;
  s.drag(0, px(2, 0), px(3, 1), 5);
  Input::runScript(s);
  frames(7);
  EXPECT_NEAR(p.transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(p.transform().position().y, 1, 1e-4f);
  p._isGameOver = true;  // the fly-out has begun: no steering at all
  InputScript d;
  d.drag(0, px(0, 0), px(-2, -2), 5);
  Input::runScript(d);
  frames(7);
  EXPECT_NEAR(p.transform().position().x, 1, 1e-4f);
}

TEST_F(PlayerTest, TheBankTiltLeansIntoASidewaysDragAndLevelsOut) {
  buildHub();
  PlayerMove& p = planeInField();
  InputScript s;
  s.drag(0, px(2, -4), px(-2, -4), 60);
  Input::runScript(s);
  frames(61);
  const float lean = glm::degrees(glm::angle(p.transform().rotation()));
  EXPECT_NEAR(lean, 30, 0.5f) << "a leftward drag leans to +30 degrees about y";
  EXPECT_GT(glm::axis(p.transform().rotation()).y, 0.99f);
  frames(120);
  EXPECT_LT(glm::degrees(glm::angle(p.transform().rotation())), 0.1f) << "levelled once the finger stops";
}
