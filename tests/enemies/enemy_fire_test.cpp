// The firing routines: single volleys and bursts, from one to four muzzles, timed by the
// shot component and stopped by its switch.
#include <vector>

#include "EnemiesFixture.h"

using namespace zv;
using namespace zv::test;

namespace {
// Notes the frame and place of every copy of the template it sits on.
struct ShotLog {
  struct Entry {
    uint64_t frame;
    glm::vec3 at;
  };
  static std::vector<Entry>& all() {
    static std::vector<Entry> v;
    return v;
  }
};
struct ShotRecorder : Component {
  ZV_CLASS(ShotRecorder)
  void onCreate() override { ShotLog::all().push_back({Time::frameCount(), transform().position()}); }
};

class EnemyFireTest : public EnemiesTest {
 protected:
  EnemyFireTest() {
    ShotLog::all().clear();
    bulletTemplate->addComponent<ShotRecorder>();
  }
  // Frames (counted from the first frame) on which volleys were fired, one per volley.
  std::vector<uint64_t> volleyFrames() const {
    std::vector<uint64_t> out;
    for (const auto& e : ShotLog::all())
      if (out.empty() || out.back() != e.frame - first_) out.push_back(e.frame - first_);
    return out;
  }
  void begin() {
    frame();
    first_ = Time::frameCount();
  }
  uint64_t first_ = 0;
};
}  // namespace

TEST_F(EnemyFireTest, SingleVolleysComeAfterTheFirstWaitThenEveryPeriodAndAFrame) {
  Enemy& e = enemy({.canShot = true, .shotDelay = 0.5f, .ShotTime = 1});
  auto& as = e.gameObject().addComponent<AudioSource>(AudioSource::Def{.clip = {"sfx_enemy_shot", 0.1f}});
  begin();
  frames(60 * 3);
  // 1 s, then 0.5 s + one frame each: frames 60, 91, 122, 153 after the start frame.
  const std::vector<uint64_t> expected = {60, 91, 122, 153};
  EXPECT_EQ(volleyFrames(), expected);
  EXPECT_TRUE(as.isPlaying() || !ShotLog::all().empty());
}

TEST_F(EnemyFireTest, ABurstIsTheSceneCountPlusTheDifficultysThenAPause) {
  gm->BulletShotNum = 1;
  Enemy& e = enemy({.canShot = true, .semiAuto = true, .shotDelay = 0.1f, .BulletShotNum = 3});
  e.SemiAutoShotTime = 1;
  begin();
  frames(60 * 4);
  const std::vector<uint64_t> v = volleyFrames();
  ASSERT_GE(v.size(), 8u);
  // Four volleys 0.1 s + a frame apart (7 frames), then the pause of 1 s on top.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(v[i] - v[i - 1], 7u) << i;
  EXPECT_EQ(v[4] - v[3], 67u);
  for (int i = 5; i < 8; ++i) EXPECT_EQ(v[i] - v[i - 1], 7u) << i;
  EXPECT_EQ(e.spaceship->BulletShotNum, 4);
}

TEST_F(EnemyFireTest, EveryMuzzleOfTheRowFiresInOrder) {
  struct Case {
    int muzzles;
    bool burst;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}}) {
    ShotLog::all().clear();
    Enemy& e = enemy({.canShot = true, .semiAuto = c.burst, .shotDelay = 10, .BulletShotNum = 2,
                      .muzzles = c.muzzles, .at = {0, 3}});
    frames(2);  // the start, then the first wait of 0 s
    ASSERT_EQ(ShotLog::all().size(), static_cast<size_t>(c.muzzles + 1)) << c.muzzles;
    for (int i = 0; i <= c.muzzles; ++i)
      EXPECT_FLOAT_EQ(ShotLog::all()[static_cast<size_t>(i)].at.x, 0.5f * static_cast<float>(i));
    e.spaceship->canShot = false;
  }
}

TEST_F(EnemyFireTest, ClearingTheSwitchEndsTheFireForGoodUntilShotCtr) {
  Enemy& e = enemy({.canShot = true, .shotDelay = 0.2f});
  begin();
  frames(30);
  const size_t before = ShotLog::all().size();
  e.spaceship->canShot = false;
  frames(60);
  const size_t stopped = ShotLog::all().size();
  EXPECT_LE(stopped, before + 1);  // a volley already on its way is the last
  e.spaceship->canShot = true;
  frames(60);
  EXPECT_EQ(ShotLog::all().size(), stopped);  // it does not restart by itself
  e.ShotCtr();
  frames(60);
  EXPECT_GT(ShotLog::all().size(), stopped);
}

TEST_F(EnemyFireTest, NoFireWithoutTheSwitchAndEachShotCtrAddsARoutine) {
  Enemy& quiet = enemy();
  begin();
  frames(120);
  EXPECT_TRUE(ShotLog::all().empty());
  quiet.spaceship->canShot = true;
  quiet.spaceship->shotDelay = 100;
  quiet.ShotCtr();
  quiet.ShotCtr();
  frame();
  EXPECT_EQ(ShotLog::all().size(), 2u);  // two routines side by side
}

TEST_F(EnemyFireTest, ShotsLeaveWithTheMuzzlesTurn) {
  Enemy& e = enemy({.canShot = true, .shotDelay = 10});
  e.transform().find("ShotPosition")->setLocalEulerAngles({0, 0, 180});
  frames(2);
  Object* copy = nullptr;
  for (const auto& o : world.objects())
    if (o->name() == "EnemyBullet(Clone)") copy = o.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->transform().up().y, -1, 1e-5f);
}

// Every row of the routine table: the muzzle count picks how many muzzles fire, in order,
// and SemiAuto picks bursts with their pause over single volleys.
namespace {
struct RoutineRow {
  const char* name;
  int muzzles;  // extra muzzles
  bool burst;
};
void PrintTo(const RoutineRow& r, std::ostream* os) { *os << r.name; }
const RoutineRow kRoutineRows[] = {
    {"Shot", 0, false},         {"Shot2", 1, false},         {"Shot3", 2, false},         {"Shot4", 3, false},
    {"SemiAutoShot", 0, true},  {"SemiAutoShot2", 1, true},  {"SemiAutoShot3", 2, true},  {"SemiAutoShot4", 3, true},
};
class EnemyRoutineTest : public EnemyFireTest, public ::testing::WithParamInterface<RoutineRow> {};
}  // namespace

TEST_P(EnemyRoutineTest, TheRowFiresItsMuzzlesInOrderAndItsOwnRhythm) {
  const RoutineRow& r = GetParam();
  Enemy& e = enemy({.canShot = true, .semiAuto = r.burst, .shotDelay = 0.1f, .BulletShotNum = 2,
                    .muzzles = r.muzzles, .at = {0, 3}});
  e.SemiAutoShotTime = 0.5f;
  e.gameObject().addComponent<AudioSource>(AudioSource::Def{.clip = {"sfx_enemy_shot", 0.01f}, .playOnAwake = false});
  begin();
  frames(150);
  const std::vector<uint64_t> v = volleyFrames();
  ASSERT_GE(v.size(), 5u);
  // Each volley: one shot per muzzle of the row, "ShotPosition" first, then 1, 2, 3.
  const size_t perVolley = static_cast<size_t>(r.muzzles) + 1;
  EXPECT_EQ(ShotLog::all().size(), v.size() * perVolley);
  for (size_t i = 0; i < ShotLog::all().size(); ++i)
    EXPECT_FLOAT_EQ(ShotLog::all()[i].at.x, 0.5f * static_cast<float>(i % perVolley)) << "shot " << i;
  // Single volleys 0.1 s and a frame apart; bursts of two with 0.5 s more after each.
  std::vector<uint64_t> gaps;
  for (size_t i = 1; i < 5; ++i) gaps.push_back(v[i] - v[i - 1]);
  EXPECT_EQ(gaps, r.burst ? (std::vector<uint64_t>{7, 37, 7, 37}) : (std::vector<uint64_t>{7, 7, 7, 7}));
  EXPECT_EQ(AudioLog::plays("sfx_enemy_shot"), static_cast<int>(v.size())) << "one sound a volley";
}

INSTANTIATE_TEST_SUITE_P(Routines, EnemyRoutineTest, ::testing::ValuesIn(kRoutineRows),
                         [](const auto& info) { return std::string(info.param.name); });
