// The scripted turns and moves an enemy starts with, one row per flag: which tween each
// flag starts, its ease, delay, length and loops, what it moves (world or own axis, by or
// to), and the value it leaves in the field it scales. Every row sets every number, each
// to a value of its own, so a flag that reads another flag's number shows up.
#include <cmath>
#include <optional>

#include "EnemiesFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

using namespace zv;
using namespace zv::test;

namespace {

enum class Helper { None, xloofmove, xmove, ymove };
enum class Watch { None, WorldX, WorldY, TurnZ };

struct MoveCase {
  const char* name;
  bool RotationOn = false, RotationPing = false, Rotation2On = false;
  bool XLoofmove = false, Xmove = false, Ymove = false, YBounce = false;
  Helper helper = Helper::None;  // called once the enemy has started
  float YSpeed = 1.5f;
  // expected
  int tweens = 1;
  Watch watch = Watch::None;
  float from = 0, to = 0;  // the watched value at the start and at the end of the first leg
  Ease ease = Ease::Linear;
  float delay = 0, duration = 0;
  bool endless = false;  // back and forth without end; otherwise once
  bool request = false;  // a name/value request rather than a chained tween
  float RAngleAfter = 0.25f;
  float YSpeedAfter = 1.5f;
};

// The enemy stands at (1, 2) in a group turned a quarter turn, so its local x axis (the
// group's) is the world's y; it is turned with its group.
// The numbers every row sets: turns 0.25 of a turn over 1.2 s after 0.5 s; sway 2 over
// 0.9 s after 0.25 s; side move -1.5 over 0.6 s after 0.75 s; drop to y -3 over YSpeed
// after 1 s.
const MoveCase kMoves[] = {
    {.name = "RotationOnTurnsByItsFullTurnsInWorldAxesOnce",
     .RotationOn = true, .watch = Watch::TurnZ, .from = 90, .to = 180,
     .ease = Ease::InOutBack, .delay = 0.5f, .duration = 1.2f, .RAngleAfter = 90},
    {.name = "RotationPingSwingsByRequestWithoutEnd",
     .RotationPing = true, .watch = Watch::TurnZ, .from = 90, .to = 180,
     .ease = Ease::InSine, .delay = 0.5f, .duration = 1.2f, .endless = true, .request = true},
    {.name = "Rotation2OnTurnsOnceWithTheOtherEase",
     .Rotation2On = true, .watch = Watch::TurnZ, .from = 90, .to = 180,
     .ease = Ease::InSine, .delay = 0.5f, .duration = 1.2f, .RAngleAfter = 90},
    {.name = "RotationOnWinsOverBothOthers",
     .RotationOn = true, .RotationPing = true, .Rotation2On = true, .watch = Watch::TurnZ, .from = 90, .to = 180,
     .ease = Ease::InOutBack, .delay = 0.5f, .duration = 1.2f, .RAngleAfter = 90},
    {.name = "RotationPingWinsOverRotation2On",
     .RotationPing = true, .Rotation2On = true, .watch = Watch::TurnZ, .from = 90, .to = 180,
     .ease = Ease::InSine, .delay = 0.5f, .duration = 1.2f, .endless = true, .request = true},
    {.name = "XLoofmoveSwaysAlongTheWorldsXByItsDistanceWithoutEnd",
     .XLoofmove = true, .watch = Watch::WorldX, .from = 1, .to = 3,
     .ease = Ease::InOutQuad, .delay = 0.25f, .duration = 0.9f, .endless = true},
    {.name = "XmoveGoesAlongItsLocalXByItsDistanceOnce",
     .Xmove = true, .watch = Watch::WorldY, .from = 2, .to = 0.5f,
     .ease = Ease::InOutQuad, .delay = 0.75f, .duration = 0.6f},
    {.name = "YmoveGoesToTheWorldYOnce",
     .Ymove = true, .watch = Watch::WorldY, .from = 2, .to = -3,
     .ease = Ease::InOutQuad, .delay = 1, .duration = 1.5f},
    {.name = "YBounceOvershootsAndTakesSixTimesAsLong",
     .Ymove = true, .YBounce = true, .YSpeed = 0.25f, .watch = Watch::WorldY, .from = 2, .to = -3,
     .ease = Ease::InOutBack, .delay = 1, .duration = 1.5f, .YSpeedAfter = 1.5f},
    {.name = "YBounceWithoutYmoveDoesNothing", .YBounce = true, .YSpeed = 0.25f, .tweens = 0, .YSpeedAfter = 0.25f},
    {.name = "NoFlagNoTween", .tweens = 0},
    {.name = "EveryMoveAtOnceEachWithItsOwnNumbers",
     .RotationOn = true, .XLoofmove = true, .Xmove = true, .Ymove = true, .tweens = 4, .RAngleAfter = 90},
    // The helpers nothing calls: without delay, and to the value rather than by it.
    {.name = "xloofmoveSwaysToTheValueWithoutDelay",
     .helper = Helper::xloofmove, .watch = Watch::WorldX, .from = 1, .to = 2,
     .ease = Ease::InOutQuad, .delay = 0, .duration = 0.9f, .endless = true},
    {.name = "xmoveGoesToTheWorldXOnce",
     .helper = Helper::xmove, .watch = Watch::WorldX, .from = 1, .to = -1.5f,
     .ease = Ease::InOutQuad, .delay = 0, .duration = 0.6f},
    {.name = "ymoveDropsWithoutItsDelay",
     .helper = Helper::ymove, .watch = Watch::WorldY, .from = 2, .to = -3,
     .ease = Ease::InOutQuad, .delay = 0, .duration = 1.5f},
    {.name = "ymoveBouncesEightTimesAsLong",
     .YBounce = true, .helper = Helper::ymove, .YSpeed = 0.25f, .watch = Watch::WorldY, .from = 2, .to = -3,
     .ease = Ease::InOutBack, .delay = 0, .duration = 2, .YSpeedAfter = 2},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

constexpr float kDt = 1.0f / 60.0f;
int framesOf(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

class EnemyMovesTest : public EnemiesTest, public ::testing::WithParamInterface<MoveCase> {
 protected:
  std::vector<const Tweener*> tweensOf(const Object& o) {
    std::vector<const Tweener*> found;
    tweens().forEach([&](const Tweener& t) {
      if (t.owner.get() == &o) found.push_back(&t);
    });
    return found;
  }
  float watched(const Enemy& e, Watch w) const {
    switch (w) {
      case Watch::WorldX: return e.transform().position().x;
      case Watch::WorldY: return e.transform().position().y;
      case Watch::TurnZ: return e.transform().eulerAngles().z;
      case Watch::None: break;
    }
    return 0;
  }
  // Steps until `frame` frames after the start frame.
  void until(int frame) {
    while (done_ < frame) {
      world.step(kDt);
      ++done_;
    }
  }
  int done_ = 0;
};

TEST_P(EnemyMovesTest, EachFlagStartsItsOwnTweenWithItsOwnNumbers) {
  const MoveCase& c = GetParam();
  Object& group = world.createObject("Group");
  group.transform().setEulerAngles({0, 0, 90});
  Enemy& e = enemy({.at = {1, 2}});
  e.transform().setEulerAngles({0, 0, 90});
  e.transform().setParent(&group.transform(), true);
  e.RotationOn = c.RotationOn;
  e.RotationPing = c.RotationPing;
  e.Rotation2On = c.Rotation2On;
  e.RSpeed = 1.2f;
  e.RAngle = 0.25f;
  e.RDelay = 0.5f;
  e.XLoofmove = c.XLoofmove;
  e.XLoofSpeed = 0.9f;
  e.XLoofMeter = 2;
  e.XLoofDelayTime = 0.25f;
  e.Xmove = c.Xmove;
  e.XSpeed = 0.6f;
  e.XMeter = -1.5f;
  e.XDelayTime = 0.75f;
  e.Ymove = c.Ymove;
  e.YBounce = c.YBounce;
  e.YSpeed = c.YSpeed;
  e.YMeter = -3;
  e.YDelayTime = 1;
  world.step(kDt);  // the start frame: its tweens have run no time yet
  switch (c.helper) {
    case Helper::xloofmove: e.xloofmove(); break;
    case Helper::xmove: e.xmove(); break;
    case Helper::ymove: e.ymove(); break;
    case Helper::None: break;
  }
  EXPECT_FLOAT_EQ(e.RAngle, c.RAngleAfter);
  EXPECT_FLOAT_EQ(e.YSpeed, c.YSpeedAfter);

  const std::vector<const Tweener*> started = tweensOf(e.gameObject());
  ASSERT_EQ(static_cast<int>(started.size()), c.tweens);
  if (c.tweens == 4) {
    // Each move takes its own delay and length, none another's.
    std::vector<std::pair<double, double>> timing;
    for (const Tweener* t : started) timing.emplace_back(std::round(t->delay * 100), std::round(t->duration * 100));
    std::sort(timing.begin(), timing.end());
    EXPECT_EQ(timing, (std::vector<std::pair<double, double>>{{25, 90}, {50, 120}, {75, 60}, {100, 150}}));
  }
  if (c.watch == Watch::None) return;

  const Tweener& t = *started.front();
  EXPECT_EQ(t.style, c.request ? TweenStyle::Request : TweenStyle::Chained);
  EXPECT_EQ(t.ease, c.ease) << easeName(t.ease);
  EXPECT_NEAR(t.delay, c.delay, 1e-6);
  EXPECT_NEAR(t.duration, c.duration, 1e-6);
  EXPECT_EQ(t.loops, c.endless ? -1 : 1);
  if (c.endless) {
    EXPECT_EQ(t.loop, Loop::Yoyo);
  }

  // What the tween does, frame by frame: nothing before its delay, its ease on the way,
  // its end value after its length, and then back again or staying.
  const int delay = framesOf(c.delay), leg = framesOf(c.duration);
  const float amount = c.to - c.from;
  const float tol = 2e-3f * std::max(1.0f, std::abs(amount));
  if (delay > 1) {
    until(delay - 1);
    EXPECT_FLOAT_EQ(watched(e, c.watch), c.from) << "still waiting out its delay";
  }
  until(delay + 1);
  EXPECT_NE(watched(e, c.watch), c.from) << "under way one frame after its delay";
  const int quarter = delay + leg / 4;
  until(quarter);
  const float p = static_cast<float>(quarter - delay) / static_cast<float>(leg);
  EXPECT_NEAR(watched(e, c.watch), c.from + amount * evaluate(c.ease, p), tol) << "eased at " << p;
  until(delay + leg);
  EXPECT_NEAR(watched(e, c.watch), c.to, tol) << "at the end of its length";
  until(delay + 2 * leg);
  EXPECT_NEAR(watched(e, c.watch), c.endless ? c.from : c.to, tol) << "one more length on";
  until(delay + 3 * leg);
  EXPECT_NEAR(watched(e, c.watch), c.to, tol) << "two more lengths on";
}

INSTANTIATE_TEST_SUITE_P(Flags, EnemyMovesTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
