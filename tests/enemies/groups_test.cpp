// The timed groups that fill the count of the stage's enemies, the short start shield,
// and the small behaviours of a wave template.
#include "EnemiesFixture.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemySetActive.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace zv;
using namespace zv::test;

namespace {
class GroupsTest : public EnemiesTest {
 protected:
  EnemySetActive& group(const char* name, float startTime, int counted, bool bossAfter = false) {
    Object& g = world.createObject(name);
    auto& s = g.addComponent<EnemySetActive>();
    s.StartTime = startTime;
    s.EnemiesGroup = counted;
    s.BossAfter = bossAfter;
    return s;
  }
};
}  // namespace

TEST_F(GroupsTest, CountedGroupsFillTheCountAsTheTemplateStarts) {
  group("Group1", 4, 4);
  group("Group2", 12, 6);
  group("Group3", 20, 5);
  group("AfterTheBoss", 30, 3, true);
  frame();
  EXPECT_EQ(gm->EnemiesCount, 15);
}

TEST_F(GroupsTest, AGroupSleepsUntilItsTimeAndItsEnemiesStartThen) {
  EnemySetActive& g = group("Group", 2, 1);
  Object& o = g.gameObject();
  Enemy& e = enemy({.AddHp = 2});
  e.transform().setParent(&o.transform(), true);
  frame();
  EXPECT_FALSE(o.activeSelf());
  EXPECT_FLOAT_EQ(e.hp, 100);  // not started: the play's life base is not applied yet
  gm->EHpPoint = 300;          // "GO" sets the factors before the group wakes
  frames(118);
  EXPECT_FALSE(o.activeSelf());
  frames(3);
  EXPECT_TRUE(o.activeSelf());
  frame();
  EXPECT_FLOAT_EQ(e.hp, 600);
}

TEST_F(GroupsTest, AGroupIsNeverWokenAfterAGameOver) {
  EnemySetActive& g = group("Group", 12, 4);
  frame();
  frames(60 * 10);
  gm->GS = GameState::Gameover;
  frames(60 * 3);
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(gm->EnemiesCount, 4);  // its count stays
  gm->GS = GameState::Gohome;
  g.EnemyStart();
  EXPECT_FALSE(g.gameObject().activeSelf());
}

TEST_F(GroupsTest, TheStartShieldLiftsAfterAFifthOfASecond) {
  Enemy& e = enemy({.shield = true});
  e.gameObject().addComponent<EnemySetActive_Shield>();
  frame();
  frames(5);  // 0.1 s
  hit(e, shot(kLayerBulletPlayer, 10));
  EXPECT_FLOAT_EQ(e.hp, 100);
  frames(12);  // 0.3 s
  hit(e, shot(kLayerBulletPlayer, 10));
  EXPECT_FLOAT_EQ(e.hp, 90);
}

TEST_F(GroupsTest, TheFloatingScoreRestsRisesAndFadesInTwentySteps) {
  Object& o = world.createObject("Score(Clone)");
  o.transform().setPosition({1, 2, 0});
  Object& label = world.createObject("Label");
  label.transform().setParent(&o.transform());
  auto& s = o.addComponent<EnemyScore>();
  s.ScoreText = &label.addComponent<Text>();
  s.ScoreText->setColor(Color{1, 1, 1, 0.5f});
  Ref<Object> alive = &o;
  frame();
  std::vector<float> alphas;
  int steps = 0;
  while (alive && steps < 400) {
    const float before = s.ScoreText->color().a;
    world.step(0.02f);  // one physics step a frame
    ++steps;
    if (alive && s.ScoreText->color().a != before) alphas.push_back(s.ScoreText->color().a);
  }
  EXPECT_FALSE(alive);
  ASSERT_EQ(alphas.size(), 20u);
  EXPECT_FLOAT_EQ(alphas.front(), 1);
  EXPECT_NEAR(alphas.back(), 0.05f, 1e-4f);
  // 0.9 s of rest (45 steps of 0.02 s) and the twenty rising steps, then it goes.
  EXPECT_NEAR(steps, 45 + 21, 2);
}

TEST_F(GroupsTest, TheEmitterSendsItsEightWavesOnSchedule) {
  Object& em = world.createObject("Emitter");
  em.transform().setPosition({0, 7, 0});
  auto& e = em.addComponent<EnemyEmitter>();
  for (int i = 0; i < 8; ++i) e.EnemyWave.emplace_back(&world.createAsset("Wave" + std::to_string(i)));
  frame();
  const float at[] = {1, 6, 10, 14, 18, 22, 26, 30};
  for (int i = 0; i < 8; ++i) {
    while (Time::time() < at[i] - 0.02f) frame();
    EXPECT_EQ(copies("Wave" + std::to_string(i)), 0) << i;
    frames(2);
    EXPECT_EQ(copies("Wave" + std::to_string(i)), 1) << i;
  }
}

TEST_F(GroupsTest, AShortEmitterListIsReportedNotIndexed) {
  Object& em = world.createObject("Emitter");
  auto& e = em.addComponent<EnemyEmitter>();
  e.EnemyWave.emplace_back(&world.createAsset("Wave0"));
  frame();
  frames(60 * 7);
  EXPECT_EQ(copies("Wave0"), 1);
  EXPECT_TRUE(log.contains("no wave entry 1"));
}

TEST_F(GroupsTest, ThePatrolGoesDownTurnsAndGoesUpAgain) {
  Object& o = world.createObject("Patrol");
  o.transform().setPosition({0, 6, 0});
  o.addComponent<EnemyMoveCtrl>();
  frame();
  frames(60 * 3 + 2);
  EXPECT_NEAR(o.transform().position().y, -1, 1e-3f);
  frames(60 + 2);
  EXPECT_NEAR(o.transform().eulerAngles().z, 0.05f, 1e-3f);
  frames(60 * 2 + 2);
  EXPECT_NEAR(o.transform().position().y, 8, 1e-3f);
}

TEST_F(GroupsTest, AFollowerRidesOnItsEnemyAndStaysWhereItWasLeft) {
  Enemy& e = enemy({.at = {2, 3}});
  Object& f = world.createObject("Follower");
  f.addComponent<FollowEnemy>().EnemyTarget = &e.gameObject();
  frame();
  EXPECT_EQ(f.transform().position(), glm::vec3(2, 3, 0));
  e.transform().setPosition({-1, 0, 0});
  frame();
  EXPECT_EQ(f.transform().position(), glm::vec3(-1, 0, 0));
  e.EnemyDestroyEvent();
  frames(2);
  EXPECT_EQ(f.transform().position(), glm::vec3(-1, 0, 0));
}

TEST_F(GroupsTest, AnObjectDiesWithItsTarget) {
  Enemy& e = enemy();
  Object& d = world.createObject("Part");
  d.addComponent<EnemyDestroy>().DestroyTaget = &e.gameObject();
  Ref<Object> part = &d;
  frames(3);
  EXPECT_TRUE(part);
  e.EnemyDestroyEvent();
  frames(3);
  EXPECT_FALSE(part);
}

TEST_F(GroupsTest, AChainedEnemyBreaksUpSegmentBySegment) {
  gm->EnemiesCount = 100;
  Object& eff = world.createAsset("SegmentBlast");
  auto segment = [&](const char* name, Object* previous) -> EnemyBoss111& {
    Object& s = world.createObject(name);
    auto& b = s.addComponent<EnemyBoss111>();
    b.PreviousBody = previous;
    b.DestroyEff = &eff;
    for (int i = 0; i < 6; ++i) {
      Enemy& part = enemy();
      Object& look = world.createObject("Look");
      b.NextBody.emplace_back(&part.gameObject());
      b.MovingBody.emplace_back(&look);
    }
    return b;
  };
  Object& head = world.createObject("Head");
  EnemyBoss111& first = segment("Segment1", &head);
  EnemyBoss111& second = segment("Segment2", &first.gameObject());
  frames(2);
  // One part of the second segment already shot down: it shows the effect instead.
  second.NextBody[2]->getComponent<Enemy>()->EnemyDestroyEvent();
  const int killedBefore = gm->EnemyCount;
  destroy(head);
  frame();
  const double headGone = Time::timeExact();
  Ref<Object> firstObj = &first.gameObject();
  while (firstObj) frame();
  // Six parts 0.2 s apart after 0.2 s: the first segment goes 1.4 s after the head.
  EXPECT_NEAR(Time::timeExact() - headGone, 1.4, 0.05);
  EXPECT_EQ(gm->EnemyCount, killedBefore + 6);
  const double firstGone = Time::timeExact();
  const int beforeSecond = gm->EnemyCount;
  while (Time::timeExact() - firstGone < 0.19) frame();
  EXPECT_EQ(gm->EnemyCount, beforeSecond);
  frames(2);
  EXPECT_EQ(gm->EnemyCount, beforeSecond + 1);
  frames(90);
  EXPECT_EQ(gm->EnemyCount, beforeSecond + 5);
  EXPECT_EQ(copies("SegmentBlast"), 1);
}

TEST_F(GroupsTest, AnEndlessSegmentWakesItsNextOnce) {
  Object& next = world.createObject("Next");
  next.setActive(false);
  Object& s = world.createObject("Segment");
  s.addComponent<EnemyBoss111_Infi>().NextBody = &next;
  frame();
  EXPECT_TRUE(next.activeSelf());
  next.setActive(false);
  frames(3);
  EXPECT_FALSE(next.activeSelf());
}

TEST_F(GroupsTest, ARotateControlSwingsBackAndForth) {
  Object& o = world.createObject("Spinner");
  auto& r = o.addComponent<EnemyRotateControl>();
  r.RAngle = 0.25f;  // a quarter turn
  r.RSpeed = 90;     // degrees per second: one second a leg
  frame();
  frames(24);  // the 0.4 s delay
  EXPECT_NEAR(o.transform().eulerAngles().z, 0, 1.0f);
  frames(62);
  EXPECT_NEAR(o.transform().eulerAngles().z, 90, 1.0f);
  frames(60);
  const float z = o.transform().eulerAngles().z;
  EXPECT_TRUE(z < 1.0f || z > 359.0f) << z;
}

namespace {
// The request running on an object, as its kind, or -1.
int runningRequest(const Object& o) {
  int kind = -1;
  tweens().forEach([&](const Tweener& t) {
    if (t.owner.get() == &o && t.style == TweenStyle::Request) kind = t.requestKind;
  });
  return kind;
}
}  // namespace

// The patrol's three requests, each naming the next: down to y -1 in 2 s after 1 s, a turn
// to 0.05 degrees in 1 s, up to y 8 in 2 s, all linear; then the last two take turns.
TEST_F(GroupsTest, ThePatrolsChainRunsEveryStepOnItsTimesAndGoesOn) {
  Object& o = world.createObject("Patrol");
  o.transform().setPosition({0, 6, 0});
  o.addComponent<EnemyMoveCtrl>();
  frame();
  const double start = Time::timeExact();
  const int moveTo = static_cast<int>(RequestKind::MoveTo), rotateTo = static_cast<int>(RequestKind::RotateTo);
  struct At {
    double second;
    float y, z;
    int request;
  } rows[] = {
      {0.5, 6, 0, moveTo},       // waiting out the delay
      {2.0, 2.5f, 0, moveTo},    // half way down, in a straight line
      {3.5, -1, 0.025f, rotateTo},
      {5.0, 3.5f, 0.05f, moveTo},  // half way up
      {6.5, 8, 0.05f, rotateTo},   // and again: the turn
      {8.0, 8, 0.05f, moveTo},     // and the climb
      {9.5, 8, 0.05f, rotateTo},
      {11.0, 8, 0.05f, moveTo},
  };
  for (const At& r : rows) {
    while (Time::timeExact() - start < r.second) frame();
    EXPECT_NEAR(o.transform().position().y, r.y, 0.1f) << r.second;
    EXPECT_NEAR(o.transform().eulerAngles().z, r.z, 0.002f) << r.second;
    EXPECT_EQ(runningRequest(o), r.request) << r.second;
  }
}

TEST_F(GroupsTest, TheSwingEasesInAndOutAfterItsDelayAndComesBackTheSameWay) {
  Object& o = world.createObject("Spinner");
  auto& r = o.addComponent<EnemyRotateControl>();
  r.RAngle = 0.25f;  // a quarter turn
  r.RSpeed = 90;     // degrees per second: one second a leg
  frame();
  const double start = Time::timeExact();
  struct At {
    double second;
    float z;
  } rows[] = {
      {0.38, 0},                                          // the delay of 0.4 s
      {0.65, 90 * evaluate(Ease::InOutQuad, 0.25f)},      // a quarter into the first leg
      {0.9, 45},                                          // half way
      {1.4, 90},
      {1.65, 90 * evaluate(Ease::InOutQuad, 0.75f)},      // a quarter of the way back
      {2.4, 0},
      {3.4, 90},
  };
  for (const At& a : rows) {
    while (Time::timeExact() - start < a.second - 1e-6) frame();
    float z = o.transform().eulerAngles().z;
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, a.z, 0.5f) << a.second;
  }
}
