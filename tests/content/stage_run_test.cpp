// Sub-stage 1-1 played headless from "Play_01": a simple pilot steers the plane under the
// lowest enemy and fires the plane's bullets while the gun may fire; the stage's groups
// come, fly and die or leave, the boss comes after its warning and falls, and the stage
// clears. A seeded run ends in the same state every time.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/templates/SideWeapons.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

#include <gtest/gtest.h>

#include "StageRunFixture.h"

using namespace zv;

namespace {

// Put on a side weapon's shot template: counts the enemies that its copies touched as they
// died. The enemy is the older of the two, so it takes the hit first and has died when its
// killer hears of the contact. An enemy two copies touch in its last frame counts once.
struct SideKills : Behaviour {
  ZV_CLASS(SideKills)
  struct Tally {
    int kills = 0;
    std::vector<Ref<Object>> dying;  // the counted, until they are gone
  };
  static Tally& tally() {
    static Tally t;
    return t;
  }
  void onTriggerEnter(Collider2D& other) override {
    const Enemy* e = other.gameObject().getComponent<Enemy>();
    if (!e || !e->Edestroyed) return;
    Tally& t = tally();
    for (const Ref<Object>& d : t.dying)
      if (d.get() == &other.gameObject()) return;
    t.dying.emplace_back(&other.gameObject());
    ++t.kills;
  }
};

struct EndState {
  bool bossCame = false, bossKilled = false, cleared = false;
  int gs = -1;
  int gamescore = 0, EnemyCount = 0, EnemiesCount = 0, AllEnemiesCount = 0, GetCoinItemNum = 0;
  uint64_t bossOpenFrame = 0, bossAwakeFrame = 0, bossDeadFrame = 0, clearFrame = 0, savedFrame = 0;
  float timeScaleAfter = 0;
  int stageName = 0, subStageName = 0, stars = 0, achievement = 0;
  std::string positions;  // every live enemy shot's and item's place, rounded
  int sideKills = 0;       // enemies that died to the plane's side weapon
  int maxPowUP = 0;

  bool operator==(const EndState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EndState& s) {
  return os << "boss " << s.bossCame << s.bossKilled << " cleared " << s.cleared << " gs " << s.gs << " score "
            << s.gamescore << " kills " << s.EnemyCount << "/" << s.AllEnemiesCount << " left " << s.EnemiesCount
            << " coin items " << s.GetCoinItemNum << " frames " << s.bossOpenFrame << "/" << s.bossAwakeFrame << "/"
            << s.bossDeadFrame << "/" << s.clearFrame << "/" << s.savedFrame << " side kills " << s.sideKills
            << " medals " << s.maxPowUP;
}

struct PilotPlan {
  int plane = 1;
  int medalsAtGo = 0;
  bool ownShots = true;
};

EndState playStageOne(uint32_t seed, int subStage, PilotPlan plan = {}) {
  World world;
  EndState s;
  GameMnger* gm = test::openStageOne(seed, subStage, plan.plane - 1);
  if (!gm) return s;
  if (auto* pilot = world.findObjectOfType<test::TestPilot>()) {
    pilot->medalsAtGo = plan.medalsAtGo;
    pilot->ownShots = plan.ownShots;
  }
  // The plane's side shots, as its template fires them: the missile, or the pod's own shot.
  SideKills::tally() = {};
  const content::SideTemplate& side = content::planeSideTemplate(plan.plane);
  Ref<Object> sideShot = Resources::load(side.kind == content::SideKind::Pod ? content::kPodShotPath : side.path);
  if (sideShot) sideShot->addComponent<SideKills>();

  const uint64_t limit = 60 * 400;
  for (uint64_t f = 0; f < limit; ++f) {
    world.step(1 / 60.f);
    if (gm->PM) s.maxPowUP = std::max(s.maxPowUP, gm->PM->PowUP);
    BossControl* bc = gm->BossCtrl.get();
    if (!bc) continue;
    if (!s.bossCame && bc->BossOpen) {
      s.bossCame = true;
      s.bossOpenFrame = f;
    }
    if (!s.bossAwakeFrame && bc->BossOBJ && bc->BossOBJ->activeInHierarchy()) s.bossAwakeFrame = f;
    if (!s.bossKilled && gm->BossKilled) {
      s.bossKilled = true;
      s.bossDeadFrame = f;
    }
    if (s.bossKilled && !s.cleared && gm->GS == GameState::Gameover) {
      s.cleared = true;
      s.clearFrame = f;
    }
    // The result screen counts the stars and saves the stage's progress.
    if (s.cleared && !s.savedFrame && EncryptedPlayerPrefs::HasKey("StageName")) s.savedFrame = f;
    if (s.savedFrame && f > s.savedFrame + 60) break;
  }
  s.gs = static_cast<int>(gm->GS);
  s.gamescore = gm->gamescore;
  s.EnemyCount = gm->EnemyCount;
  s.EnemiesCount = gm->EnemiesCount;
  s.AllEnemiesCount = gm->AllEnemiesCount;
  s.GetCoinItemNum = gm->GetCoinItemNum;
  s.timeScaleAfter = Time::timeScale();
  s.stageName = EncryptedPlayerPrefs::GetInt("StageName");
  s.subStageName = EncryptedPlayerPrefs::GetInt("SubStageName");
  s.stars = EncryptedPlayerPrefs::GetInt(starKey(0, 1, subStage));
  s.achievement = EncryptedPlayerPrefs::GetInt("achieve003");
  std::ostringstream pos;
  for (const auto& o : world.objects())
    if (!o->isBeingDestroyed() && o->activeInHierarchy() && (o->compareTag("Items") || o->compareTag("Bullet"))) {
      const glm::vec3 p = o->transform().position();
      pos << o->name() << '@' << static_cast<int>(p.x * 100) << ',' << static_cast<int>(p.y * 100) << ';';
    }
  s.positions = pos.str();
  s.sideKills = SideKills::tally().kills;
  SideKills::tally() = {};
  Physics2D::resetLayerCollisions();
  return s;
}

}  // namespace

TEST(StageRun, SubStageOneOnePlaysToItsBossAndTheClear) {
  const EndState s = playStageOne(7, 1);
  SCOPED_TRACE(::testing::PrintToString(s));
  EXPECT_EQ(s.AllEnemiesCount, 38);  // every counted enemy of the template, known at "GO"
  ASSERT_TRUE(s.bossCame);
  // The boss comes once the groups are gone: after the last group's start at 60 s.
  EXPECT_GT(s.bossOpenFrame, 60u * 60);
  EXPECT_LT(s.bossOpenFrame, 60u * 120);
  // ... and wakes 7 s after its warning.
  EXPECT_NEAR(static_cast<double>(s.bossAwakeFrame - s.bossOpenFrame), 7 * 60, 2);
  ASSERT_TRUE(s.bossKilled);
  EXPECT_TRUE(s.cleared);
  EXPECT_EQ(s.gs, static_cast<int>(GameState::Gameover));  // the plane's stage clear
  EXPECT_FLOAT_EQ(s.timeScaleAfter, 1);
  EXPECT_GT(s.EnemyCount, 19);  // the pilot shot most of them down
  EXPECT_LE(s.EnemyCount, 38);
  EXPECT_LE(s.EnemiesCount, 0);
  EXPECT_GT(s.gamescore, 3000);
  EXPECT_LE(s.GetCoinItemNum, 5);
  // The result screen's star count ends with the stage progress save.
  EXPECT_GT(s.savedFrame, s.clearFrame);
  EXPECT_EQ(s.stageName, 1);
  EXPECT_EQ(s.subStageName, 1);
  EXPECT_GE(s.stars, 1);
}

TEST(StageRun, ASeededRunEndsInTheSameStateTwice) {
  const EndState a = playStageOne(21, 1);
  const EndState b = playStageOne(21, 1);
  EXPECT_TRUE(a.bossKilled);
  EXPECT_EQ(a, b) << ::testing::PrintToString(a) << "\n" << ::testing::PrintToString(b);
  EXPECT_EQ(a.positions, b.positions);
}

// The final boss of stage 1: the laser part, the missile pod, then the body, to the result.
TEST(StageRun, SubStageOneFiveFightsItsThreePartsToTheClear) {
  const EndState s = playStageOne(7, 5);
  SCOPED_TRACE(::testing::PrintToString(s));
  ASSERT_TRUE(s.bossCame);
  ASSERT_TRUE(s.bossKilled);
  EXPECT_TRUE(s.cleared);
  EXPECT_EQ(s.gs, static_cast<int>(GameState::Gameover));
  EXPECT_GT(s.savedFrame, s.clearFrame);
  EXPECT_EQ(s.subStageName, 5);
  EXPECT_GE(s.stars, 1);
  EXPECT_NE(s.achievement, 0) << "the body's death reports the stage's achievement";
}

// The side weapons in a real play: with the first medal taken (a side weapon launches
// nothing without one) and the pilot leaving the shooting to the plane, plane 2's guided
// missiles and plane 24's pods shoot enemies of 1-1 down beside the main gun.
TEST(StageRun, SideWeaponsKillEnemiesOfOneOne) {
  struct Row {
    const char* name;
    int plane;
  };
  for (const Row& r : {Row{"plane 2, missiles", 2}, Row{"plane 24, pods", 24}}) {
    SCOPED_TRACE(r.name);
    const EndState s = playStageOne(7, 1, {.plane = r.plane, .medalsAtGo = 1, .ownShots = false});
    std::cout << "1-1, seed 7, " << r.name << ": " << ::testing::PrintToString(s) << "\n";
    EXPECT_TRUE(s.bossKilled);
    EXPECT_TRUE(s.cleared);
    EXPECT_GT(s.sideKills, 0);
    EXPECT_LE(s.sideKills, s.EnemyCount + 3);  // the boss's parts may count, the stage's kills not
    // Seeded, it replays: the sway tweens and the missiles' draws of a target included.
    const EndState again = playStageOne(7, 1, {.plane = r.plane, .medalsAtGo = 1, .ownShots = false});
    EXPECT_EQ(again, s);
    EXPECT_EQ(again.positions, s.positions);
  }
}
