// Touches, the primary pointer and keys: what a frame sees, fed from scripts.
#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"

using namespace zv;
using namespace zv::test;

namespace {

// The enum's value is the index, so these names must keep the order of TouchPhase.
const char* phaseName(TouchPhase p) {
  constexpr const char* kNames[] = {"began", "moved", "stationary", "ended", "cancelled"};
  return kNames[static_cast<int>(p)];
}

// Writes what finger 0 and the pointer look like in each hook that can see them.
struct Watcher : Behaviour {
  // Stored rather than recorded, since a frame may run no fixed step; onUpdate compares it with
  // its own text. The comparison is by prefix, because pointer and key words may follow: "-"
  // agrees with "- back".
  void onFixedUpdate() override { fixedSaw = Input::touchCount() ? phaseName(Input::getTouch(0).phase) : "-"; }
  void onUpdate() override {
    std::string s = Input::touchCount() ? phaseName(Input::getTouch(0).phase) : "-";
    if (Input::getMouseButtonDown(0)) s += " pressed";
    if (Input::getMouseButtonUp(0)) s += " released";
    if (Input::getMouseButton(0)) s += " held";
    if (Input::getKeyDown(Key::Escape)) s += " back";
    record(s);
    // Not every frame has a fixed step; one that ran must have seen this frame's state.
    if (!fixedSaw.empty() && fixedSaw != s.substr(0, fixedSaw.size())) record("fixed step saw " + fixedSaw);
    // Without this, a frame with no fixed step would be compared with what an earlier frame's step
    // saw.
    fixedSaw.clear();
  }
  std::string fixedSaw;
};

class InputTest : public EngineTest {
 protected:
  InputTest() { world.createObject("w").addComponent<Watcher>(); }
};

}  // namespace

TEST_F(InputTest, ScriptedDragBeginsMovesAndEndsOnItsFrames) {
  InputScript s;
  // The press lands on frame 2, the three moves on 3 to 5 and the release on 6; each move covers
  // (400 - 100) / 3 = 100 pixels.
  s.drag(2, {100, 200}, {400, 200}, 3);
  Input::runScript(s);
  std::vector<glm::vec2> deltas;
  for (int i = 0; i < 8; ++i) {
    frame();
    // A lifted finger still counts as a touch in its last frame, so five deltas are collected: the
    // three moves between a zero for the press and one for the release.
    if (Input::touchCount()) deltas.push_back(Input::getTouch(0).deltaPosition);
  }
  EXPECT_EQ(events(), (std::vector<std::string>{"-", "-", "began pressed held", "moved held", "moved held",
                                                "moved held", "ended released", "-"}));
  EXPECT_EQ(deltas, (std::vector<glm::vec2>{{0, 0}, {100, 0}, {100, 0}, {100, 0}, {0, 0}}));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(400, 200, 0));  // the pointer stays where it left
}

TEST_F(InputTest, FrameZeroIsTheNextFrameWhenTheScriptIsGivenMidRun) {
  frames(5);
  events().clear();
  InputScript s;
  s.hold(0, {10, 10}, 2);
  Input::runScript(s);
  frames(4);
  EXPECT_EQ(events(), (std::vector<std::string>{"began pressed held", "stationary held", "ended released", "-"}));
}

TEST_F(InputTest, DownAndUpInOneFrameStillShowBothPhases) {
  // All three events are queued before a frame runs. The release waits for the second frame so
  // that the press can be seen, and the move gets no frame of its own.
  Input::feed({InputEvent::Type::TouchDown, 0, {5, 5}});
  Input::feed({InputEvent::Type::TouchMove, 0, {6, 5}});
  Input::feed({InputEvent::Type::TouchUp, 0, {7, 5}});
  frames(3);
  EXPECT_EQ(events(), (std::vector<std::string>{"began pressed held", "ended released", "-"}));
}

TEST_F(InputTest, ReleaseAndNewPressInOneFrameAreTwoTouches) {
  InputScript s;
  // Frame 2 ends the old touch, so the new press, though scripted for the same frame, appears on
  // frame 3.
  s.touchDown(0, {1, 1}).touchUp(2, {1, 1}).touchDown(2, {9, 9});
  Input::runScript(s);
  frames(4);
  EXPECT_EQ(events(), (std::vector<std::string>{"began pressed held", "stationary held", "ended released",
                                                "began pressed held"}));
  EXPECT_EQ(Input::getTouch(0).position, glm::vec2(9, 9));
}

TEST_F(InputTest, BackKeyIsPressedForOneFrameAndFixedStepsSeeTheSameFrame) {
  InputScript s;
  s.key(1, Key::Escape);
  Input::runScript(s);
  frames(3);
  EXPECT_EQ(events(), (std::vector<std::string>{"-", "- back", "-"}));
  EXPECT_FALSE(Input::getKey(Key::Escape));
}

TEST_F(InputTest, SecondFingerIsATouchButNotThePointer) {
  InputScript s;
  // The last argument is the finger's id. The touch is still found at index 0: getTouch takes a
  // place in the list, not an id.
  s.touchDown(0, {50, 60}, 1);
  Input::runScript(s);
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0);
}

TEST_F(InputTest, PointerAxisFollowsTheMotionOfThePrimaryFinger) {
  InputScript s;
  // One move of -20 pixels reads as -2, a tenth of the distance. The test stops after two frames
  // because the next would hold the release, which has no motion.
  s.drag(0, {500, 0}, {480, 0}, 1);
  Input::runScript(s);
  frames(2);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), -2);
  EXPECT_FLOAT_EQ(Input::getAxis("Nope"), 0);
  EXPECT_TRUE(log.contains("no axis named \"Nope\""));
}

TEST_F(InputTest, TouchOutOfRangeIsLoggedAndReadsAsNoFinger) {
  Touch t = Input::getTouch(3);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_EQ(log.errors(), 1);
}

TEST(InputScriptText, ParsesStepsAndRejectsBadLinesWithTheirNumber) {
  InputScript s;
  std::string err;
  ASSERT_TRUE(InputScript::parse("# steer\n3 drag 540 400 540 900 20\n\n30 key Escape  # back\n40 tap 1 2 1\n", s, &err))
      << err;
  // The drag gives a press, 20 moves and a release; the key and the tap give two steps each. The
  // comments and the blank line add none.
  EXPECT_EQ(s.steps().size(), 22u + 2u + 2u);
  EXPECT_EQ(s.length(), 42);

  struct Bad {
    const char* text;
    const char* why;
  };
  constexpr Bad kBad[] = {
      {"x tap 1 2", "bad frame"},
      {"-1 tap 1 2", "bad frame"},
      {"1 tap 1", "usage"},
      {"1 tap 1 2 3 4", "usage"},
      {"1 drag 0 0 1 1 0", "usage"},
      {"1 drag 0 0 1 1 2.5", "usage"},
      {"1 hold 0 0 1e30", "usage"},
      {"1 tap nan 2", "usage"},
      {"1 key Banana", "no key named"},
      {"1 fly 1 2", "unknown step"},
      {"99999999999 tap 1 2", "bad frame"},
  };
  for (const Bad& b : kBad) {
    InputScript out;
    // This tap already makes two steps, so a parser that stored the good first line before failing
    // on the second would leave more than two.
    out.tap(0, {1, 1});
    std::string e;
    EXPECT_FALSE(InputScript::parse(std::string("0 tap 1 1\n") + b.text, out, &e)) << b.text;
    EXPECT_NE(e.find("line 2"), std::string::npos) << e;
    EXPECT_NE(e.find(b.why), std::string::npos) << e;
    EXPECT_EQ(out.steps().size(), 2u) << "a failed parse leaves the script alone";
  }
}

namespace {
struct Pressed : Behaviour {
  void onPointerDown() override { record(name() + ".down"); }
};
}  // namespace

// A press goes to the object whose collider lies under the pointer, nearest the camera.
TEST_F(EngineTest, APressReachesTheNearestColliderUnderThePointer) {
  auto& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0, 0, -10});
  auto make = [&](const char* n, glm::vec3 at) -> Object& {
    auto& o = world.createObject(n);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}});
    o.addComponent<Pressed>();
    return o;
  };
  make("far", {0, 0, 5});
  make("near", {0.2f, 0, 0});
  make("aside", {3, 0, 0});
  frame();
  glm::vec3 screen = Camera::main()->worldToScreenPoint({0.1f, 0, 0});
  glm::vec3 nowhere = Camera::main()->worldToScreenPoint({-4, 6, 0});
  // The first tap lies over both "near" and "far", since x = 0.1 is inside either box, and "near"
  // wins with z 0 against 5. The second tap is over no box and must add no event.
  Input::runScript(InputScript().tap(0, {screen.x, screen.y}).tap(3, {nowhere.x, nowhere.y}));
  frames(6);
  EXPECT_EQ(events(), std::vector<std::string>{"near.down"});
}
