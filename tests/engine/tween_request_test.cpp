// Name/value tween requests: keys, replacement, speed, loops, completion by name, stop.
#include "TweenFixture.h"

using namespace zv;
using namespace zv::test;

namespace {
using Issue = void (*)(Object&, const TweenArgs&);
}

// ---------------------------------------------------------------- replacement

TEST_F(TweenTest, AMoveToXStartedWhileAMoveToYRunsReplacesIt) {
  Object& o = make("boss");
  Tween::moveTo(o, {{"y", 10}, {"time", 2}, {"easetype", "linear"}});
  frames(60);
  EXPECT_NEAR(o.transform().position().y, 5, 1e-3);
  // The request names x and not y, yet it ends the whole y move, because both are moveTo requests.
  // The y axis is not left to finish on its own.
  Tween::moveTo(o, {{"x", 4}, {"time", 1}, {"easetype", "linear"}});
  // This is twice what the x move needs. Left alone, the y move would have reached 10 by now, so
  // the value near 5.08 checked below shows that it ended early.
  frames(120);
  glm::vec3 p = o.transform().position();
  EXPECT_NEAR(p.x, 4, 1e-5);
  // The y move stopped where it stood when the x move started (one frame later).
  EXPECT_NEAR(p.y, 10 * 61 / 120.0f, 1e-3);
  EXPECT_EQ(Tween::count(o), 0);
}

// Requests made by the same call, such as two moveTo, replace one another whatever axes they name
// and whatever islocal says. A To runs alongside a By or a From of the same property.
TEST_F(TweenTest, OnlyTheSameKindAndFormReplaces) {
  struct Case {
    const char* name;
    Issue first;
    TweenArgs firstArgs;
    Issue second;
    TweenArgs secondArgs;
    bool replaces;
  };
  // The first requests last 2 s, so they are far from done after the 10 frames below, and a second
  // one that names no time lasts 1 s. A count of 1 therefore comes from a replacement and not from
  // a request that ran out.
  const Case cases[] = {
      {"move to y, move to x", Tween::moveTo, {{"y", 10}, {"time", 2}}, Tween::moveTo, {{"x", 4}}, true},
      {"move to y, move to y", Tween::moveTo, {{"y", 10}, {"time", 2}}, Tween::moveTo, {{"y", -3}}, true},
      {"move to, local move to", Tween::moveTo, {{"y", 10}, {"time", 2}}, Tween::moveTo, {{"x", 1}, {"islocal", true}}, true},
      {"move to y, move by x", Tween::moveTo, {{"y", 10}, {"time", 2}}, Tween::moveBy, {{"x", 4}}, false},
      {"move to y, move from x", Tween::moveTo, {{"y", 10}, {"time", 2}}, Tween::moveFrom, {{"x", 4}}, false},
      {"move by x, move by y", Tween::moveBy, {{"x", 1}, {"time", 2}}, Tween::moveBy, {{"y", 1}}, true},
      {"rotate to z, rotate to x", Tween::rotateTo, {{"z", 90}, {"time", 2}}, Tween::rotateTo, {{"x", 30}}, true},
      {"rotate to z, rotate by z", Tween::rotateTo, {{"z", 90}, {"time", 2}}, Tween::rotateBy, {{"z", 1}}, false},
      {"move by, rotate by", Tween::moveBy, {{"x", 1}, {"time", 2}}, Tween::rotateBy, {{"z", 1}}, false},
      {"scale to, scale from", Tween::scaleTo, {{"x", 2}, {"time", 2}}, Tween::scaleFrom, {{"x", 3}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = make(c.name);
    c.first(o, c.firstArgs);
    frames(10);
    c.second(o, c.secondArgs);
    // The replacement happens when the second request starts, not inside the call that makes it,
    // so a frame has to pass before the count is read.
    frame();
    EXPECT_EQ(Tween::count(o), c.replaces ? 1 : 2);
    Tween::stop(o);
  }
}

TEST_F(TweenTest, AnIdenticalRequestIsDroppedAndTheRunningOneGoesOn) {
  Object& o = make("drone");
  Tween::moveBy(o, {{"x", 1}, {"time", 1}, {"easetype", "linear"}, {"looptype", "pingPong"}});
  frames(30);
  // Same keys and values, written in another order and case.
  Tween::moveBy(o, {{" LoopType", "pingPong"}, {"TIME", 1}, {"x", 1}, {"easeType", "linear"}});
  frames(30);
  EXPECT_EQ(Tween::count(o), 1);
  // Undisturbed: the first swing ends exactly one unit over, on time.
  EXPECT_NEAR(o.transform().position().x, 1, 1e-4);
  // A replaced move would have restarted from about 0.5 and would also have stood near 1 at the
  // reading above. By this second reading it would be near 1 again instead of 0, which tells the
  // two cases apart.
  frames(60);
  EXPECT_NEAR(o.transform().position().x, 0, 1e-4);
}

TEST_F(TweenTest, ARequestReplacesOnlyWhenItStartsAfterItsDelay) {
  Object& o = make("boss");
  Tween::moveTo(o, {{"y", 10}, {"time", 2}, {"easetype", "linear"}});
  // The delay of 1 s keeps this request pending for 60 frames. It already counts as one of the
  // object's requests, but it leaves the y move alone until it starts.
  Tween::moveTo(o, {{"x", 4}, {"time", 1}, {"delay", 1}, {"easetype", "linear"}});
  frames(59);
  EXPECT_EQ(Tween::count(o), 2);
  EXPECT_NEAR(o.transform().position().y, 10 * 59 / 120.0f, 1e-3);
  // By frame 180 the x move has had 60 frames of delay and its 60 frames of motion. y still stands
  // where frame 60 left it, at 10 * 60 / 120 = 5.
  frames(121);
  EXPECT_NEAR(o.transform().position().y, 5, 1e-3);
  EXPECT_NEAR(o.transform().position().x, 4, 1e-5);
}

// A boss turns down from wherever its eased rise has brought it when the fall starts.
TEST_F(TweenTest, TheLaterMoveByTakesOverFromWhereTheEarlierOneStands) {
  Object& o = make("boss");
  // 6 units at speed 1 take 6 s, and the second request starts at 5.5 s, so the rise is cut off
  // with half a second still to go.
  Tween::moveBy(o, {{"y", 6}, {"speed", 1}, {"easeType", "easeInOutBack"}, {"delay", 0}});
  Tween::moveBy(o, {{"y", -6}, {"speed", 2}, {"easeType", "easeInOutBack"}, {"delay", 5.5}});
  frames(330);
  float turnedAt = o.transform().position().y;
  EXPECT_GT(turnedAt, 5.5f);
  // 6 units at speed 2 take 3 s, or 180 frames. The end is measured from turnedAt, not from the
  // height where the rise began, so a moveBy reads its start when it starts.
  frames(180);
  EXPECT_NEAR(o.transform().position().y, turnedAt - 6, 1e-3);
  EXPECT_EQ(Tween::count(o), 0);
}

// ---------------------------------------------------------------- durations

TEST_F(TweenTest, SpeedGivesTheDurationFromTheDistance) {
  struct Case {
    const char* name;
    Issue issue;
    TweenArgs args;
    glm::vec3 startPos;
    float startZ;  // degrees
    float seconds;
  };
  // Seconds are distance over speed: from y -5 to -1.61 is 3.39 units, at 2 a second 1.695 s. An
  // amount of (3, 4) counts by its length, 5. A rotateBy is in turns but its speed in degrees, so
  // 0.2 turns are 72 degrees, 2 s at 36. From 350 to 10 is 20 degrees by the short way.
  const Case cases[] = {
      {"glide up to y -1.61 at 2", Tween::moveTo, {{"y", -1.61}, {"speed", 2}, {"easeType", "easeOutCirc"}}, {0, -5, 0}, 0, 1.695f},
      {"move by x -3 at 0.5", Tween::moveBy, {{"x", -3}, {"speed", 0.5}}, {0, 0, 0}, 0, 6},
      {"move by (3, 4) at 1", Tween::moveBy, {{"amount", glm::vec3(3, 4, 0)}, {"speed", 1}}, {0, 0, 0}, 0, 5},
      {"rotate by 0.2 turns at 36 deg/s", Tween::rotateBy, {{"z", 0.2}, {"speed", 36}}, {0, 0, 0}, 0, 2},
      {"rotate to 90 from 0 at 45 deg/s", Tween::rotateTo, {{"z", 90}, {"speed", 45}}, {0, 0, 0}, 0, 2},
      {"rotate to 10 from 350 at 10 deg/s", Tween::rotateTo, {{"z", 10}, {"speed", 10}}, {0, 0, 0}, 350, 2},
      {"scale to x 3 at 1", Tween::scaleTo, {{"x", 3}, {"speed", 1}}, {0, 0, 0}, 0, 2},
      {"speed wins over time", Tween::moveBy, {{"x", 2}, {"time", 9}, {"speed", 4}}, {0, 0, 0}, 0, 0.5f},
      {"time alone", Tween::moveBy, {{"x", 2}, {"time", 1.5}}, {0, 0, 0}, 0, 1.5f},
      {"nothing named lasts a second", Tween::moveBy, {{"x", 2}}, {0, 0, 0}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = make(c.name, c.startPos);
    o.transform().setEulerAngles({0, 0, c.startZ});
    c.issue(o, c.args);
    // A frame of tolerance is needed because a duration need not be a whole number of frames:
    // 1.695 s is 101.7 frames.
    EXPECT_NEAR(framesUntilIdle(o), c.seconds * 60, 1.0);
  }
}

TEST_F(TweenTest, SpeedIsTakenWhenTheRequestStartsNotWhenItIsMade) {
  Object& o = make("title");
  // Measured at this call, the distance would be 10 units and the move would last 2 s. The idle
  // count below would then be 30 + 120 = 150 frames instead of 90.
  Tween::moveTo(o, {{"x", 10}, {"speed", 5}, {"delay", 1}, {"easetype", "linear"}});
  frames(30);
  o.transform().setPosition({5, 0, 0});  // halfway there before it starts
  EXPECT_NEAR(framesUntilIdle(o), 90, 1.0);  // 0.5 s left of the delay, then 5 units at 5 a second
  EXPECT_NEAR(o.transform().position().x, 10, 1e-5);
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, PingPongSwingsBackAndLoopStartsOver) {
  struct Case {
    const char* loopType;
    int frame;
    float x;
  };
  // One pass from 0 to 2 takes 60 frames. Frame 75 is a quarter into the second pass: pingPong is
  // on its way back at 1.5, loop has begun again at 0.5, and none rests at 2. Frame 165 is three
  // quarters into the third pass, which runs forward again.
  const Case cases[] = {
      {"pingPong", 45, 1.5f}, {"pingPong", 75, 1.5f}, {"pingPong", 105, 0.5f}, {"pingPong", 165, 1.5f},
      {"loop", 45, 1.5f},     {"loop", 75, 0.5f},     {"loop", 105, 1.5f},     {"loop ", 75, 0.5f},
      {" PINGPONG", 75, 1.5f}, {"none", 75, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.loopType) + " @" + std::to_string(c.frame));
    Object& o = make("swing");
    Tween::moveTo(o, {{"x", 2}, {"time", 1}, {"easetype", "linear"}, {"looptype", c.loopType}});
    frames(c.frame);
    EXPECT_NEAR(o.transform().position().x, c.x, 1e-3);
    // A looping request does not end by itself, so it is stopped before the next row makes its own
    // object.
    Tween::stop(o);
  }
}

TEST_F(TweenTest, AMoveByLoopJumpsBackAndItsPingPongRunsBackAndForth) {
  Object& a = make("loop");
  Object& b = make("pingPong");
  Tween::moveBy(a, {{"x", 1}, {"time", 1}, {"easetype", "linear"}, {"looptype", "loop"}});
  Tween::moveBy(b, {{"x", 1}, {"time", 1}, {"easetype", "linear"}, {"looptype", "pingPong"}});
  // Halfway through the second pass both stand at 0.5, one going up and the other coming down. The
  // 20 frames after this separate them.
  frames(90);
  EXPECT_NEAR(a.transform().position().x, 0.5f, 1e-3);
  EXPECT_NEAR(b.transform().position().x, 0.5f, 1e-3);
  frames(20);
  EXPECT_NEAR(a.transform().position().x, 0.5f + 20 / 60.0f, 1e-3);
  EXPECT_NEAR(b.transform().position().x, 0.5f - 20 / 60.0f, 1e-3);
  frames(6000);  // a hundred swings later they have not drifted
  // 6110 frames are 101 whole passes and 50 frames. The loop is therefore 50 / 60 into a forward
  // pass, and the ping-pong, after an odd number of passes, is as far into a backward one.
  EXPECT_NEAR(a.transform().position().x, 0.8333f, 1e-3);
  EXPECT_NEAR(b.transform().position().x, 0.1667f, 1e-3);
}

// ---------------------------------------------------------------- completion by name

TEST_F(TweenTest, OnCompleteCallsTheMethodOnTheTargetObject) {
  Object& enemy = make("enemy");
  enemy.addComponent<Mover>();
  Tween::moveTo(enemy, {{"y", -1}, {"time", 2}, {"delay", 1}, {"easetype", "linear"}, {"oncomplete", "Xmove"},
                        {"oncompletetarget", enemy}});
  // Delay and time together are 3 s, or 180 frames, so this stops one frame short of the
  // completion.
  frames(179);
  EXPECT_EQ(countPrefix("Xmove@"), 0);
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"Xmove@180"});
  EXPECT_NEAR(enemy.transform().position().y, -1, 1e-6);
  // The name is called once for the request; frames that pass after the end do not call it again.
  frames(200);
  EXPECT_EQ(countPrefix("Xmove@"), 1);
}

namespace {
// Each completion issues the next request, as a scripted enemy does.
struct Chain : Behaviour {
  // These are the names that the requests below pass as strings in oncomplete.
  ZV_METHODS(Chain, Xmove, Xmove2)
  void onStart() override {
    Tween::moveTo(gameObject(), {{"y", -1}, {"time", 2}, {"delay", 1}, {"easetype", "linear"},
                                 {"oncomplete", "Xmove"}, {"oncompletetarget", gameObject()}});
  }
  // Runs from inside the completion of the move and issues a rotation, so a request must be able
  // to add another one while completions are being called.
  void Xmove() {
    record("Xmove@" + std::to_string(Time::frameCount()));
    Tween::rotateTo(gameObject(), {{"z", 0.05}, {"time", 1}, {"easetype", "linear"}, {"oncomplete", "Xmove2"},
                                   {"oncompletetarget", gameObject()}});
  }
  // Names Xmove again, which closes the circle: move, rotate, move and so on without end. The test
  // reads the first three completions.
  void Xmove2() {
    record("Xmove2@" + std::to_string(Time::frameCount()));
    Tween::moveTo(gameObject(), {{"y", 8}, {"time", 2}, {"easetype", "linear"}, {"oncomplete", "Xmove"},
                                 {"oncompletetarget", gameObject()}});
  }
};
}  // namespace

TEST_F(TweenTest, CompletionsChainRequestsWhoseClocksStartWhenTheyAreMade) {
  Object& o = make("enemy", {0, 5, 0});
  o.addComponent<Chain>();
  // Started in frame 1, so the first request's clock runs from frame 2 on: 3 s is frame 181.
  frames(181);
  EXPECT_EQ(events(), std::vector<std::string>{"Xmove@181"});
  // The rotation was requested during frame 181 and lasts 60 frames. Its end at exactly 241 shows
  // that no frame is lost or gained between one request and the next.
  frames(60);
  EXPECT_EQ(events().back(), "Xmove2@241");
  EXPECT_NEAR(o.transform().eulerAngles().z, 0.05f, 1e-3);
  frames(120);
  EXPECT_EQ(events().back(), "Xmove@361");
  EXPECT_NEAR(o.transform().position().y, 8, 1e-5);
}

TEST_F(TweenTest, OnCompleteGoesToTheTweenedObjectUnlessAnotherIsNamed) {
  Object& moved = make("moved");
  Object& told = make("told");
  moved.addComponent<Mover>();
  told.addComponent<Mover>();
  Tween::moveBy(moved, {{"x", 1}, {"time", 0.5}, {"oncomplete", "Xmove2"}});
  Tween::scaleTo(moved, {{"x", 2}, {"time", 0.5}, {"oncomplete", "Xmove"}, {"oncompletetarget", told}});
  frames(30);
  // Both requests end in frame 30, and their completions come in the order in which the requests
  // were made.
  EXPECT_EQ(events(), (std::vector<std::string>{"Xmove2@30", "Xmove@30"}));
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(TweenTest, AnUnknownCompletionNameIsLoggedAndAThrowingOneDoesNotStopTheFrame) {
  Object& o = make("enemy");
  o.addComponent<Mover>();
  Tween::moveBy(o, {{"x", 1}, {"time", 0.5}, {"oncomplete", "Xmuve"}});
  // This one ends in frame 15, long before the others. Its exception is logged, and the remaining
  // requests still run to their ends.
  Tween::rotateBy(o, {{"z", 1}, {"time", 0.25}, {"oncomplete", "Boom"}});
  // Made after the request with the unknown name and ending in the same frame, so its completion
  // shows that the failed lookup did not cut the frame short.
  Tween::scaleTo(o, {{"x", 2}, {"time", 0.5}, {"oncomplete", "Xmove"}});
  frames(30);
  EXPECT_TRUE(log.contains("\"enemy\" has no method named \"Xmuve\""));
  EXPECT_TRUE(log.contains("Mover.Boom: boom"));
  EXPECT_EQ(events(), std::vector<std::string>{"Xmove@30"});
}

TEST_F(TweenTest, ACompletionTargetThatHasGoneIsSkippedQuietly) {
  Object& moved = make("moved");
  Object& told = make("told");
  told.addComponent<Mover>();
  Tween::moveBy(moved, {{"x", 1}, {"time", 0.5}, {"oncomplete", "Xmove"}, {"oncompletetarget", told}});
  frames(10);
  destroy(told);
  // The move needs 30 frames in all and its target went after 10. It still runs to its end, and
  // just the call is left out.
  frames(30);
  EXPECT_NEAR(moved.transform().position().x, 1, 1e-5);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(log.errors(), 0);
}

// ---------------------------------------------------------------- stop

TEST_F(TweenTest, StopEndsRunningRequestsAndDropsPendingOnes) {
  Object& o = make("boss");
  Object& other = make("other");
  o.addComponent<Mover>();
  Tween::moveTo(o, {{"y", 3}, {"time", 5}, {"easetype", "linear"}});
  // Still waiting out its delay when the stop comes at frame 60. If it survived, it would start at
  // frame 120, move x and finally call Xmove.
  Tween::moveTo(o, {{"x", 5}, {"speed", 1}, {"delay", 2}, {"oncomplete", "Xmove"}});
  Tween::rotateBy(o, {{"z", 1}, {"time", 1}, {"delay", 3}});
  Tween::moveBy(other, {{"x", 1}, {"time", 2}});
  frames(60);
  float y = o.transform().position().y;
  Tween::stop(o);
  // The count falls to 0 at once, with no frame in between, while the other object keeps its
  // request.
  EXPECT_EQ(Tween::count(o), 0);
  EXPECT_EQ(Tween::count(other), 1);
  // 10 s is longer than the slowest stopped request would have needed, which is 2 s of delay and 5
  // units at speed 1. Anything left alive would have shown itself by now.
  frames(600);
  EXPECT_EQ(o.transform().position(), glm::vec3(0, y, 0));
  EXPECT_NEAR(o.transform().eulerAngles().z, 0, 1e-4);
  EXPECT_TRUE(events().empty());
  EXPECT_NEAR(other.transform().position().x, 1, 1e-5);
}

TEST_F(TweenTest, ARequestMadeAfterAStopRuns) {
  Object& o = make("boss");
  Tween::moveTo(o, {{"x", 4}, {"time", 1}});
  frames(10);
  Tween::stop(o);
  // Made in the same frame as the stop, with the same call as the stopped request. The stop must
  // drop what was there before it and not what comes after.
  Tween::moveTo(o, {{"y", 2}, {"speed", 1}, {"easetype", "linear"}});
  frames(150);
  EXPECT_NEAR(o.transform().position().y, 2, 1e-5);
}

// ---------------------------------------------------------------- keys and forms

TEST_F(TweenTest, KeysMatchWithoutRegardToCaseAndBlanks) {
  Object& o = make("stage button");
  // Blanks and case are ignored in the ease name as well as in the keys. With the delay the move
  // takes 1.05 s, or 63 frames, so 70 are enough.
  Tween::moveBy(o, {{"Y", 15}, {" Time ", 1}, {"EASETYPE", " easeinoutback "}, {"Delay", 0.05}});
  frames(70);
  EXPECT_NEAR(o.transform().position().y, 15, 1e-4);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(TweenTest, BadKeysAndValuesAreLoggedAndTheDefaultsUsed) {
  struct Case {
    TweenArgs args;
    const char* logged;
    float seconds;
  };
  // A bad entry costs only itself, and the request still runs. A time given as the text "2" falls
  // back to the default of 1 s, while a speed of 0 is dropped and the valid time of 0.5 s beside
  // it counts.
  const Case cases[] = {
      {{{"x", 1}, {"tiem", 2}}, "unknown key \"tiem\"", 1},
      {{{"x", 1}, {"time", "2"}}, "\"time\" wants a number", 1},
      {{{"x", 1}, {"time", 0.5}, {"speed", 0}}, "\"speed\" must be above 0", 0.5f},
      {{{"x", 1}, {"time", 0.5}, {"easetype", "easeOutNowhere"}}, "unknown ease \"easeOutNowhere\"", 0.5f},
      {{{"x", 1}, {"time", 0.5}, {"looptype", "bounce"}}, "unknown loop type \"bounce\"", 0.5f},
      {{{"x", "far"}, {"time", 0.5}}, "\"x\" wants a number", 0.5f},
      {{{"amount", 3}, {"time", 0.5}}, "\"amount\" wants a vector", 0.5f},
      {{{"x", 1}, {"islocal", 1}, {"time", 0.5}}, "\"islocal\" wants true or false", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    log.clear();
    Object& o = make("o");
    Tween::moveBy(o, c.args);
    // The message is there before a frame has run, so the arguments are checked in the call
    // itself.
    EXPECT_TRUE(log.contains(std::string("Tween.moveBy: ") + c.logged));
    EXPECT_NEAR(framesUntilIdle(o), c.seconds * 60, 1.0);
  }
}

TEST_F(TweenTest, MoveByRunsAlongTheObjectsOwnAxesAndRidesOnOtherMovement) {
  Object& turned = make("turned");
  turned.transform().setEulerAngles({0, 0, 90});
  // With the object turned by 90 degrees about z, its own y axis points along world -x, so 2 units
  // up become x -2.
  Tween::moveBy(turned, {{"y", 2}, {"time", 1}});
  // A chase moving the drone while its sway runs: the sway adds to it.
  Object& drone = make("drone");
  Tween::moveBy(drone, {{"x", -0.5}, {"speed", 0.5}, {"easetype", "linear"}});
  for (int i = 0; i < 60; ++i) {
    // Over 60 frames this adds 0.6 to x and 1.2 to y. The tween takes 0.5 off x in the same time,
    // which leaves 0.1. It has to add its steps to the position, since writing absolute values
    // would wipe these out.
    drone.transform().translate({0.01f, 0.02f, 0}, Transform::Space::World);
    frame();
  }
  EXPECT_NEAR(turned.transform().position().x, -2, 1e-4);
  EXPECT_NEAR(turned.transform().position().y, 0, 1e-4);
  EXPECT_NEAR(drone.transform().position().x, 0.6f - 0.5f, 1e-4);
  EXPECT_NEAR(drone.transform().position().y, 1.2f, 1e-4);
}

TEST_F(TweenTest, EachFormEndsWhereItShould) {
  struct Case {
    const char* name;
    Issue issue;
    TweenArgs args;
    glm::vec3 pos, euler, scale;  // expected at the end
  };
  const glm::vec3 one(1), zero(0);
  // None of the rows names a time or speed, so they take the default second. The object starts at
  // x 1 under a parent at x 10, and a move without islocal works in world space: move to y 5 keeps
  // x at 1.
  const Case cases[] = {
      {"move to y", Tween::moveTo, {{"y", 5}}, {1, 5, 0}, zero, one},
      {"move to position", Tween::moveTo, {{"position", glm::vec3(3, 4, 5)}}, {3, 4, 5}, zero, one},
      {"local move to under a parent at x 10", Tween::moveTo, {{"x", 2}, {"islocal", true}}, {12, 0, 0}, zero, one},
      {"move from x 10 comes back", Tween::moveFrom, {{"x", 10}}, {1, 0, 0}, zero, one},
      {"move add", Tween::moveAdd, {{"amount", glm::vec3(1, 2, 0)}}, {2, 2, 0}, zero, one},
      {"rotate by a quarter turn", Tween::rotateBy, {{"z", 0.25}}, {1, 0, 0}, {0, 0, 90}, one},
      {"rotate by a whole turn", Tween::rotateBy, {{"z", -1}}, {1, 0, 0}, zero, one},
      {"rotate add degrees", Tween::rotateAdd, {{"z", 45}}, {1, 0, 0}, {0, 0, 45}, one},
      {"rotate to", Tween::rotateTo, {{"rotation", glm::vec3(0, 0, 80)}}, {1, 0, 0}, {0, 0, 80}, one},
      {"scale to", Tween::scaleTo, {{"scale", glm::vec3(2.5f)}}, {1, 0, 0}, zero, glm::vec3(2.5f)},
      {"scale from 2 comes back", Tween::scaleFrom, {{"x", 2}, {"y", 2}, {"z", 2}}, {1, 0, 0}, zero, one},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object& parent = make("parent", {10, 0, 0});
    Object& o = world.createObject("o", &parent.transform());
    // The start is chosen by the word "parent" in the row's name, so renaming a row can change its
    // start. That row begins on the parent, at local 0, and local x 2 is world x 12.
    o.transform().setPosition(std::string(c.name).find("parent") != std::string::npos ? glm::vec3(10, 0, 0)
                                                                                        : glm::vec3(1, 0, 0));
    c.issue(o, c.args);
    framesUntilIdle(o);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(o.transform().position()[i], c.pos[i], 1e-4) << i;
      // Angles are compared by their gap because one direction can be written as several angles,
      // such as 0 and 360 after a whole turn.
      EXPECT_LT(angleGap(o.transform().eulerAngles()[i], c.euler[i]), 1e-3) << i;
      EXPECT_NEAR(o.transform().localScale()[i], c.scale[i], 1e-5) << i;
    }
  }
}

TEST_F(TweenTest, FromFormsShowTheirStartWhenTheyStartAfterTheDelay) {
  Object& box = make("box", {2, 0, 0});
  Tween::moveFrom(box, {{"x", 10}, {"time", 5}, {"delay", 0.1}, {"easetype", "linear"}});
  // The delay of 0.1 s is 6 frames. Through the fifth the box stays exactly where it was, and in
  // the sixth it jumps to x 10.
  frames(5);
  EXPECT_EQ(box.transform().position().x, 2);
  frames(1);
  EXPECT_NEAR(box.transform().position().x, 10, 1e-4);
  // 2.5 s of the 5 s have passed, so the box is halfway from 10 back to 2.
  frames(150);
  EXPECT_NEAR(box.transform().position().x, 6, 1e-2);
}

TEST_F(TweenTest, RotateToTakesTheShortWayRound) {
  Object& o = make("earth");
  o.transform().setEulerAngles({0, 0, 350});
  Tween::rotateTo(o, {{"z", 10}, {"time", 1}, {"easetype", "linear"}});
  // Halfway through the 20 degrees from 350 up to 10 the angle is 0. The long way round would be
  // at 180 here.
  frames(30);
  EXPECT_LT(angleGap(o.transform().eulerAngles().z, 0), 0.05f);
  frames(30);
  EXPECT_LT(angleGap(o.transform().eulerAngles().z, 10), 1e-3f);
}

TEST_F(TweenTest, FadeToSetsEveryColourTargetFromItsOwnAlpha) {
  Object& o = make("panel");
  auto& own = o.addComponent<FakeSprite>();
  Object& child = world.createObject("child", &o.transform());
  auto& kid = child.addComponent<FakeSprite>();
  kid.colour = {0.2f, 0.4f, 0.6f, 0.5f};
  // One request drives both sprites, but each fades from its own alpha: at half time 1 has become
  // 0.5 and 0.5 has become 0.25.
  Tween::fadeTo(o, {{"alpha", 0}, {"time", 1}, {"easetype", "linear"}});
  frames(30);
  EXPECT_NEAR(own.colour.a, 0.5f, 1e-3);
  EXPECT_NEAR(kid.colour.a, 0.25f, 1e-3);
  EXPECT_EQ(glm::vec3(kid.colour), glm::vec3(0.2f, 0.4f, 0.6f));
  frames(30);
  EXPECT_EQ(own.colour.a, 0);
  EXPECT_EQ(kid.colour.a, 0);

  Object& solo = make("solo");
  auto& mine = solo.addComponent<FakeSprite>();
  auto& notMine = world.createObject("child", &solo.transform()).addComponent<FakeSprite>();
  // Here the target alpha is given as amount instead of alpha, and the child is left out.
  Tween::fadeTo(solo, {{"amount", 0.3}, {"time", 0.5}, {"includechildren", false}});
  frames(30);
  EXPECT_NEAR(mine.colour.a, 0.3f, 1e-6);
  EXPECT_EQ(notMine.colour.a, 1);
}

TEST_F(TweenTest, CameraFadesDriveTheOverlayAndASceneLoadClearsIt) {
  Tween::cameraFadeFrom({{"amount", 0.5}, {"time", 1.2}, {"easetype", "linear"}});
  EXPECT_EQ(Tween::cameraFadeAlpha(), 0);
  // The overlay was still 0 after the call and takes its start value in the first frame, already
  // one step of 72 on its way down, as 1.2 s are 72 frames.
  frame();
  EXPECT_NEAR(Tween::cameraFadeAlpha(), 0.5f - 0.5f / 72, 1e-4);
  frames(71);
  EXPECT_EQ(Tween::cameraFadeAlpha(), 0);

  Tween::cameraFadeTo({{"amount", 1}, {"time", 2}, {"delay", 1}, {"easetype", "linear"}});
  frames(120);
  EXPECT_NEAR(Tween::cameraFadeAlpha(), 0.5f, 1e-3);
  // Loading comes halfway through the fade, at 0.5. The alpha must drop to 0 at once, and the 120
  // frames that follow, which would have carried it to 1, must not bring it back.
  world.clearScene();
  EXPECT_EQ(Tween::cameraFadeAlpha(), 0);
  frames(120);
  EXPECT_EQ(Tween::cameraFadeAlpha(), 0);
}

// ---------------------------------------------------------------- the object's life

TEST_F(TweenTest, RequestsStandStillWhileTheirObjectIsInactive) {
  Object& o = make("menu");
  // Ignoring the time scale does not keep the clock going while the object is inactive: the 100
  // frames below count for nothing, and the second half still takes 30 frames.
  Tween::moveBy(o, {{"y", -1}, {"time", 1}, {"easetype", "linear"}, {"ignoretimescale", true}});
  frames(30);
  o.setActive(false);
  frames(100);
  EXPECT_NEAR(o.transform().position().y, -0.5f, 1e-4);
  o.setActive(true);
  frames(30);
  EXPECT_NEAR(o.transform().position().y, -1, 1e-4);
}

TEST_F(TweenTest, ARequestWhoseObjectIsDestroyedDiesQuietly) {
  Object& boss = make("boss");
  Object& script = make("script");
  script.addComponent<Mover>();
  Tween::moveBy(boss, {{"y", 25}, {"speed", 0.5}, {"oncomplete", "Xmove"}, {"oncompletetarget", script}});
  Tween::rotateTo(boss, {{"y", 30}, {"time", 40}, {"delay", 5}});
  frames(30);
  destroy(boss);
  // The move would have taken 50 s and the delayed rotation 45 s, so 3000 frames reach past both
  // ends. The completion target is still alive, and it must hear nothing.
  frames(3000);
  EXPECT_EQ(sys().count(), 0);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(log.errors(), 0);
}
