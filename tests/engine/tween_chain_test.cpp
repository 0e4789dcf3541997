// Chained tweens, shakes and the clocks: relative starts, loops, pausing, killing, the
// time scale, completion, and targets that go away.
#include "TweenFixture.h"
#include "engine/Random.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Graphics.h"

using namespace zv;
using namespace zv::test;

// ---------------------------------------------------------------- relative and zero-length

TEST_F(TweenTest, ARelativeAmountIsTakenWhenTheTweenStartsAfterItsDelay) {
  Object& o = make("banner");
  // The clock here makes 60 frames a second, so the delay ends at frame 60. The start is read then
  // and not at the call: x has become 5, and 5 + 10 ends at 15, where an early read would have
  // ended at 10.
  tw::moveLocalX(o.transform(), 10, 1).ease(Ease::Linear).delay(1).relative();
  frames(30);
  o.transform().setLocalPosition({5, 2, 0});  // moved by someone else during the delay
  frames(30);
  EXPECT_NEAR(o.transform().localPosition().x, 5, 1e-4);
  frames(60);
  EXPECT_EQ(o.transform().localPosition(), glm::vec3(15, 2, 0));
}

// The wave banner slides in three times and jumps back with a zero-length tween.
TEST_F(TweenTest, AZeroDurationRelativeTweenCompletesOnItsFirstStep) {
  Object& o = make("wave clear");
  o.transform().setLocalPosition({-1028.25f, 0.5f, 0});
  int done = 0;
  Transform& t = o.transform();
  // Each of the four adds to wherever x stands when its own delay ends. Three steps of 1028 make
  // 3084, from -1028.25 to 2055.75, and the last tween takes the whole 3084 back in one step.
  tw::moveLocalX(t, 1028, 1).ease(Ease::InOutBack).relative();
  tw::moveLocalX(t, 1028, 1).ease(Ease::InOutBack).delay(4).relative();
  tw::moveLocalX(t, 1028, 1).ease(Ease::InOutBack).delay(9).relative();
  tw::moveLocalX(t, -3084, 0).ease(Ease::InOutBack).delay(12).relative().onComplete([&] { ++done; });
  // One frame short of 12 seconds: the slides are done and the jump has not yet happened.
  frames(719);
  EXPECT_NEAR(t.localPosition().x, -1028.25f + 3084, 1e-2);
  EXPECT_EQ(done, 0);
  frame();  // 12 s
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(t.localPosition().x, -1028.25f, 1e-3);
  EXPECT_EQ(sys().count(), 0);
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    const char* name;
    int loops;
    Loop loop;
    int frame;
    float x;
    bool finished;
  };
  // A leg is 60 frames, so frame 90 is halfway through leg 2: restart and yoyo both stand at 0.5,
  // incremental at 1.5. At frame 105 the yoyo is three quarters into its way back, so at 0.25; at
  // 165 it is as far out again, at 0.75. Loop counts of 0 and 1 both play a single leg.
  const Case cases[] = {
      {"restart, leg 2", 3, Loop::Restart, 90, 0.5f, false},
      {"restart ends at its end", 3, Loop::Restart, 200, 1, true},
      {"yoyo twice: there and back", 2, Loop::Yoyo, 90, 0.5f, false},
      {"yoyo twice ends at the start", 2, Loop::Yoyo, 200, 0, true},
      {"yoyo three times ends at the end", 3, Loop::Yoyo, 200, 1, true},
      {"incremental goes on", 3, Loop::Incremental, 90, 1.5f, false},
      {"incremental ends three on", 3, Loop::Incremental, 200, 3, true},
      {"yoyo forever, way back", -1, Loop::Yoyo, 105, 0.25f, false},
      {"yoyo forever, way out again", -1, Loop::Yoyo, 165, 0.75f, false},
      {"restart forever", -1, Loop::Restart, 150, 0.5f, false},
      {"incremental forever", -1, Loop::Incremental, 150, 2.5f, false},
      {"one loop is once", 1, Loop::Yoyo, 90, 1, true},
      {"zero loops is once", 0, Loop::Restart, 90, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = make(c.name);
    int completed = 0;
    TweenHandle h = tw::moveLocalX(o.transform(), 1, 1).ease(Ease::Linear).loops(c.loops, c.loop).relative().onComplete(
        [&] { ++completed; });
    frames(c.frame);
    EXPECT_NEAR(o.transform().localPosition().x, c.x, 1e-3);
    EXPECT_EQ(completed, c.finished ? 1 : 0);
    EXPECT_EQ(h.isActive(), !c.finished);
    // The endless rows would otherwise run on beside the next ones.
    h.kill();
    frame();
  }
}

TEST_F(TweenTest, AnEndlessIncrementalSpinKeepsItsPaceOverManyTurns) {
  Object& boss = make("boss");
  Object& cube = world.createObject("cube", &boss.transform());
  // One turn takes 120 frames. After 180 frames the boss has made a turn and a half and stands at
  // 180 degrees; after 6030 it has made 50.25 turns and stands at 90. The cube makes the same
  // turns backwards, which reads as 270.
  tw::rotateLocal(boss.transform(), {0, 0, 360}, 2).ease(Ease::Linear).loops(-1, Loop::Incremental).relative();
  tw::rotateLocal(cube.transform(), {0, 0, -360}, 2).ease(Ease::Linear).loops(-1, Loop::Incremental).relative();
  frames(180);
  EXPECT_LT(angleGap(boss.transform().localEulerAngles().z, 180), 0.01f);
  frames(6000 - 180 + 30);  // fifty turns and a quarter
  EXPECT_LT(angleGap(boss.transform().localEulerAngles().z, 90), 0.05f);
  EXPECT_LT(angleGap(cube.transform().localEulerAngles().z, 270), 0.05f);
  // The cube turns against its parent: it stands still in the world.
  EXPECT_LT(angleGap(cube.transform().eulerAngles().z, 0), 0.05f);
}

TEST_F(TweenTest, ALegSwingsOutAndBackOnTopOfItsOwnRotation) {
  Object& leg = make("leg");
  leg.transform().setLocalEulerAngles({0, 0, 100});
  // The half second of delay is 30 frames and a leg is 60, so the swing is fully out at frame 90,
  // at 100 + 30, and back at 100 by frame 150.
  tw::rotateLocal(leg.transform(), {0, 0, 30}, 1).ease(Ease::InSine).loops(-1, Loop::Yoyo).delay(0.5f).relative();
  frames(90);
  EXPECT_LT(angleGap(leg.transform().localEulerAngles().z, 130), 1e-3f);
  frames(60);
  EXPECT_LT(angleGap(leg.transform().localEulerAngles().z, 100), 1e-3f);
}

TEST_F(TweenTest, WorldRotationIsAddedAboutTheWorldsAxesAndAbsoluteTakesTheShortWay) {
  Object& parent = make("parent");
  parent.transform().setEulerAngles({0, 0, 45});
  Object& o = world.createObject("o", &parent.transform());
  // A relative turn is not cut down to the short way: 45 + 750 = 795 degrees, which reads as 75.
  tw::rotate(o.transform(), {0, 0, 720 + 30}, 1).relative();
  Object& dial = make("dial");
  dial.transform().setEulerAngles({0, 0, 350});
  // To an absolute angle the dial goes the short way, 30 degrees up through zero from 350 to 20,
  // so halfway it stands at 5. The long way would have it at 185.
  tw::rotate(dial.transform(), {0, 0, 20}, 1).ease(Ease::Linear);
  frames(30);
  EXPECT_LT(angleGap(dial.transform().eulerAngles().z, 5), 1e-2f);
  frames(30);
  EXPECT_LT(angleGap(o.transform().eulerAngles().z, 75), 1e-3f);
  EXPECT_LT(angleGap(dial.transform().eulerAngles().z, 20), 1e-3f);
}

// ---------------------------------------------------------------- forms and targets

TEST_F(TweenTest, EachChainedFormDrivesItsOwnLanes) {
  Object& o = make("o", {1, 2, 3});
  auto& sprite = o.addComponent<FakeSprite>();
  float level = 4;
  Transform& t = o.transform();
  tw::moveY(t, -2, 0.5f);
  tw::moveZ(t, 9, 0.5f);
  // Two yoyo legs of 30 frames: the scale peaks at the first check and is back at 1 by the second.
  tw::scale(t, 2.5f, 0.5f).ease(Ease::Linear).loops(2, Loop::Yoyo);
  tw::color(sprite, {1, 0, 0, 1}, 0.5f);
  // Runs beside the colour tween on the same sprite. The final alpha of 0.25 is the fade's,
  // although the colour tween names an alpha of 1.
  tw::fade(sprite, 0.25f, 0.5f);
  // With from the given 10 is the start and the value at the call is the end, so level goes back
  // to 4.
  tw::to(sprite, [&] { return level; }, [&](float v) { level = v; }, 10, 0.5f).from();
  frames(30);
  EXPECT_EQ(t.position(), glm::vec3(1, -2, 9));
  EXPECT_NEAR(t.localScale().y, 2.5f, 1e-5);
  EXPECT_EQ(sprite.colour, glm::vec4(1, 0, 0, 0.25f));
  EXPECT_EQ(level, 4);
  frames(30);
  EXPECT_EQ(t.localScale(), glm::vec3(1));
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndComesBack) {
  Object& text = make("start text");
  text.transform().setLocalScale(glm::vec3(0.8f));
  tw::scale(text.transform(), 2, 0.5f).ease(Ease::OutElastic).from();
  frame();
  // 1.4 is the middle between 2 and 0.8. Being above it after one frame shows that the tween
  // jumped to 2 at the start and was not growing from 0.8.
  EXPECT_GT(text.transform().localScale().x, 1.4f);
  frames(29);
  EXPECT_EQ(text.transform().localScale(), glm::vec3(0.8f));
}

TEST_F(TweenTest, KillGoesByTargetAndLeavesRequestsAlone) {
  Object& a = make("a");
  Object& b = make("b");
  auto& sprite = a.addComponent<FakeSprite>();
  tw::moveX(a.transform(), 5, 1);
  tw::shakePosition(a.transform(), 1, {1, 0, 0}, 500);
  tw::fade(sprite, 0, 1);
  TweenHandle other = tw::moveX(b.transform(), 5, 1);
  Tween::moveBy(a, {{"y", 1}, {"time", 1}});
  frames(10);
  // The transform's move and shake count as two. The fade sits on the same object but has the
  // sprite as its target, so it takes a kill of its own.
  EXPECT_EQ(tw::kill(a.transform()), 2);
  EXPECT_EQ(tw::kill(sprite), 1);
  EXPECT_EQ(tw::kill(a.transform()), 0);
  EXPECT_TRUE(other.isActive());
  // The request on the object is counted apart from chained tweens and outlives each kill here;
  // its y reaches 1 at the end.
  EXPECT_EQ(Tween::count(a), 1);
  tw::moveX(a.transform(), 5, 1);
  EXPECT_EQ(tw::kill(a), 1);  // given the object: anything of it
  frames(60);
  EXPECT_NEAR(a.transform().position().y, 1, 1e-4);
}

TEST_F(TweenTest, PauseAllStopsChainedTweensUntilPlayAllAndLeavesRequestsRunning) {
  Object& body = make("body");
  Object& player = make("all players");
  tw::moveX(body.transform(), 1, 1).ease(Ease::Linear);
  tw::moveX(player.transform(), 1, 1).ease(Ease::Linear);
  Tween::moveBy(body, {{"y", 1}, {"time", 1}, {"easetype", "linear"}});
  frames(30);
  // Only tweens that exist at this moment are paused. The one made right after it runs its half
  // second and ends while the others stand still.
  tw::pauseAll();
  TweenHandle fresh = tw::moveZ(body.transform(), 1, 0.5f).ease(Ease::Linear);
  frames(30);
  EXPECT_NEAR(body.transform().position().x, 0.5f, 1e-4);
  EXPECT_NEAR(body.transform().position().y, 1, 1e-4);
  EXPECT_NEAR(body.transform().position().z, 1, 1e-4);
  EXPECT_FALSE(fresh.isActive());
  // Resumes the tweens of one target: the player goes from 0.5 to 0.75 in 15 frames while the body
  // stays where it was.
  tw::play(player.transform());
  frames(15);
  EXPECT_NEAR(player.transform().position().x, 0.75f, 1e-4);
  EXPECT_NEAR(body.transform().position().x, 0.5f, 1e-4);
  tw::playAll();
  frames(30);
  EXPECT_NEAR(body.transform().position().x, 1, 1e-4);
}

TEST_F(TweenTest, CompletionByFunctionMethodOrNameAndAThrowingOneIsLogged) {
  Object& o = make("o");
  auto& m = o.addComponent<Mover>();
  std::vector<int> order;
  tw::moveX(o.transform(), 1, 0.25f).onComplete([&] { order.push_back(1); });
  tw::moveY(o.transform(), 1, 0.25f).onComplete(m, "Xmove");
  tw::moveZ(o.transform(), 1, 0.25f).onComplete("Xmove2");
  // The exception is caught and logged under the callback's name. The tween after it lasts longer,
  // so its completion shows that the system kept stepping.
  tw::scale(o.transform(), 2, 0.25f).onComplete([] { throw std::runtime_error("bad"); });
  tw::moveLocalX(o.transform(), 1, 0.5f).onComplete([&] { order.push_back(2); });
  frames(30);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(events(), (std::vector<std::string>{"Xmove@15", "Xmove2@15"}));
  EXPECT_TRUE(log.contains("Tween.onComplete: bad"));
}

// ---------------------------------------------------------------- clocks

TEST_F(TweenTest, ScaledTweensStandAtTimeScaleZeroAndUnscaledOnesRunOn) {
  struct Case {
    const char* name;
    void (*issue)(Object&);
    bool runs;
  };
  const Case cases[] = {
      {"chained", [](Object& o) { tw::moveX(o.transform(), 1, 1); }, false},
      {"chained unscaled", [](Object& o) { tw::moveX(o.transform(), 1, 1).unscaled(); }, true},
      {"chained waiting a delay", [](Object& o) { tw::moveX(o.transform(), 1, 0.1f).delay(0.5f); }, false},
      {"unscaled waiting a delay", [](Object& o) { tw::moveX(o.transform(), 1, 0.1f).delay(0.5f).unscaled(); }, true},
      {"request", [](Object& o) { Tween::moveBy(o, {{"x", 1}}); }, false},
      {"request ignoring the time scale", [](Object& o) { Tween::moveBy(o, {{"x", 1}, {"ignoretimescale", true}}); }, true},
      {"shake", [](Object& o) { tw::shakePosition(o.transform(), 1, {1, 1, 0}, 50); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = make(c.name);
    // Time is stopped before the tween is made, so a tween on the scaled clock must not take even
    // its first step.
    Time::setTimeScale(0);
    c.issue(o);
    frames(120);
    EXPECT_EQ(o.transform().position() != glm::vec3(0), c.runs);
    // Time has to run again for the halted tweens to finish, and the next row relies on none being
    // left over.
    Time::setTimeScale(1);
    frames(120);
    EXPECT_EQ(sys().count(), 0);
  }
}

TEST_F(TweenTest, HalfTheTimeScaleTakesTwiceAsLong) {
  Object& o = make("o");
  Time::setTimeScale(0.5f);
  tw::moveX(o.transform(), 1, 1).ease(Ease::Linear);
  // Sixty frames are one second of real time but only half a second at this scale, so the tween is
  // halfway.
  frames(60);
  EXPECT_NEAR(o.transform().position().x, 0.5f, 1e-4);
  frames(60);
  EXPECT_EQ(o.transform().position().x, 1);
}

namespace {
// Starts a one-second tween and a one-second wait in the same update.
struct Starter : Behaviour {
  ZV_CLASS(Starter)
  bool once = false;
  void onUpdate() override {
    // The update runs on each frame, so the flag keeps the tween and the wait from being started
    // again.
    if (once) return;
    once = true;
    tw::moveX(transform(), 1, 1).onComplete([] { record("tween@" + std::to_string(Time::frameCount())); });
    startRoutine(waitASecond());
  }
  Routine waitASecond() {
    co_await seconds(1);
    record("wait@" + std::to_string(Time::frameCount()));
  }
};
}  // namespace

TEST_F(TweenTest, ATweenEndsOnTheFrameAWaitOfTheSameLengthStartedWithItResumes) {
  make("o").addComponent<Starter>();
  frames(70);
  // Both start in the update of frame 1 and last 60 frames, so both end on frame 61. Within that
  // frame the waiting routine resumes before the tween completes, and this order is part of the
  // check.
  EXPECT_EQ(events(), (std::vector<std::string>{"wait@61", "tween@61"}));
}

// ---------------------------------------------------------------- shakes

TEST_F(TweenTest, AShakeEndsExactlyAtItsStartAndNeverMovesAnAxisOfStrengthZero) {
  struct Case {
    const char* name;
    float duration;
    glm::vec3 strength;
    float vibrato, randomness;
    bool snapping, fadeOut;
  };
  const Case cases[] = {
      {"camera hit", 0.05f, {0.1f, 0.1f, 0}, 500, 90, false, true},
      {"bomb", 0.7f, {0.8f, 0.8f, 0}, 500, 90, false, true},
      {"boss end", 5, {0.5f, 0.5f, 0}, 500, 90, false, true},
      {"no fade, no randomness", 1, {0.3f, 0, 0}, 10, 0, false, false},
      {"snapping", 1, {3, 3, 0}, 20, 90, true, true},
      {"all three axes", 0.5f, {0.2f, 0.2f, 0.2f}, 30, 180, false, true},
  };
  // A fixed seed makes the shakes the same in every run, so a failure can be repeated.
  Random::initState(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& cam = make(c.name, {0.1f, -0.3f, -10});
    const glm::vec3 start = cam.transform().position();
    bool done = false;
    tw::shakePosition(cam.transform(), c.duration, c.strength, c.vibrato, c.randomness, c.snapping, c.fadeOut)
        .onComplete([&] { done = true; });
    glm::vec3 reach(0);
    int n = 0;
    // The longest shake is 5 seconds, or 300 frames; the cap only stops the loop if a completion
    // never comes.
    while (!done && n++ < 1000) {
      frame();
      glm::vec3 off = cam.transform().position() - start;
      for (int i = 0; i < 3; ++i) {
        reach[i] = std::max(reach[i], std::abs(off[i]));
        // Compared exactly: an axis with no strength must not be written with even a rounding
        // error.
        if (c.strength[i] == 0) {
          EXPECT_EQ(cam.transform().position()[i], start[i]) << i;
        }
        if (c.snapping) {
          EXPECT_NEAR(off[i], std::round(off[i]), 1e-5) << i;
        }
      }
    }
    EXPECT_TRUE(done);
    // Also exact, so that shakes played one after another cannot let the camera drift.
    EXPECT_EQ(cam.transform().position(), start);
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(reach[i], c.strength[i] + 1e-5f) << i;
      // The upper bound alone would also hold for a shake that does nothing, so each axis with
      // strength must have moved at least once.
      if (c.strength[i] > 0) {
        EXPECT_GT(reach[i], 0) << i;
      }
    }
  }
}

TEST_F(TweenTest, AShakeCarriesWhateverElseMovesTheObject) {
  Object& drone = make("drone");
  tw::shakePosition(drone.transform(), 0.3f, {0.1f, 0.1f, 0}, 500, 90);
  for (int i = 0; i < 30; ++i) {
    // The object moves while the shake is on it. A shake that wrote start plus offset would undo
    // these steps, so its offset has to go on top of them: 30 steps of 0.5 make 15, and the shake
    // has ended by frame 18.
    drone.transform().translate({0.5f, 0, 0.25f}, Transform::Space::World);
    frame();
  }
  EXPECT_NEAR(drone.transform().position().x, 15, 1e-4);
  EXPECT_EQ(drone.transform().position().z, 7.5f);
}

// ---------------------------------------------------------------- targets that go

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesQuietly) {
  Object& shot = make("shot");
  auto& sprite = shot.addComponent<FakeSprite>();
  Object& keep = make("keep");
  auto& fader = keep.addComponent<FakeSprite>();
  bool called = false;
  TweenHandle move = tw::moveX(shot.transform(), 5, 1).onComplete([&] { called = true; });
  tw::shakePosition(shot.transform(), 1, {1, 1, 0}, 500);
  tw::fade(sprite, 0, 1);
  // Both functions hold a reference to the sprite, so they must not be called once it is gone. The
  // sprite given as the target is what ties the tween's life to it.
  tw::to(fader, [&] { return fader.colour.r; }, [&](float v) { fader.colour.r = v; }, 0, 1);
  TweenHandle fade = tw::fade(fader, 0, 1);
  frames(10);
  destroy(shot);
  // Only the component is destroyed here, and its object lives on. The tweens must follow the
  // component they were given, not its object.
  destroy(fader);
  frames(100);
  EXPECT_FALSE(called);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(fade.isActive());
  EXPECT_EQ(sys().count(), 0);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(TweenTest, ATargetRemovedAtOnceByAnotherTweensCompletionIsSkipped) {
  Object& a = make("a");
  Object* b = &make("b");
  bool bDone = false;
  // Both tweens end on the same step and this one was made first, so its completion removes b
  // while b's own tween is due but not yet finished. The system has to notice that within the
  // step.
  tw::moveX(a.transform(), 1, 0.5f).onComplete([&] { world.destroyImmediate(*b); });
  tw::moveX(b->transform(), 1, 0.5f).onComplete([&] { bDone = true; });
  frames(40);
  EXPECT_FALSE(bDone);
  EXPECT_EQ(sys().count(), 0);
}

TEST_F(TweenTest, ChainedCameraFadeRunsFromAndTo) {
  // The first two numbers are the alpha at the start and at the end, the third the seconds, so
  // after half a second the fade stands at 0.5.
  tw::cameraFade(1, 0, 1);
  frames(30);
  EXPECT_NEAR(Tween::cameraFadeAlpha(), 0.5f, 1e-3);
  frames(30);
  EXPECT_EQ(Tween::cameraFadeAlpha(), 0);
}

// Sprites, images and texts take colour tweens through the same target the core knows.
TEST(TweenColours, SpritesAndWidgetsFade) {
  zv::Log::setQuiet(true);
  zv::World w;
  auto& o = w.createObject("s");
  auto& sprite = o.addComponent<zv::SpriteRenderer>();
  auto& text = w.createObject("t").addComponent<zv::Text>();
  // A fade drives the alpha alone and works on a sprite renderer and a text alike. Both are read
  // after their half second has passed.
  zv::tw::fade(sprite, 0.f, 0.5f).ease(zv::Ease::Linear);
  zv::tw::fade(text, 0.25f, 0.5f).ease(zv::Ease::Linear);
  w.run(31);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.f);
  EXPECT_FLOAT_EQ(text.color().a, 0.25f);
}
