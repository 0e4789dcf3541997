// Every one of the 37 boss scripts in a real play of its sub-stage, from its own template:
// the groups are cleared away at "GO" so the boss comes at once, its script starts after its
// Enemy (the life it reads is the started one), and one hit on each life that stands in the
// way (the parts that keep a core shut, the sub-boss before the main one) and then one on
// the boss brings its death once (one finale: its last blast once, its object removed once
// the blasts are over), the stage clear once and the result, a final boss's achievement
// once, and nothing at error level but the scripts' own lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "StageRun.h"
#include "bosses/BossSteps.h"
#include "bosses/BossKit.h"
#include "bosses/BossPattern_111.h"
#include "bosses/BossPattern_135.h"
#include "bosses/BossPattern_55.h"
#include "enemies/EnemySetActive.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "play/Difficulty.h"

using namespace zv;
using namespace zv::test;

namespace {

struct BossCase {
  int stage, sub;
  const char* script;
};
// The scripted bosses, stage by stage: the table of the boss scripts.
constexpr BossCase kBosses[] = {
    {1, 1, "BossPattern_11"},    {1, 3, "BossPattern_13"},    {1, 5, "BossPattern_15"},
    {2, 1, "BossPattern_21"},    {2, 2, "BossPattern_22"},    {2, 3, "BossPattern_23"},
    {2, 4, "BossPattern_24"},    {2, 5, "BossPattern_25"},    {3, 1, "BossPattern_31"},
    {3, 3, "BossPattern_33"},    {3, 5, "BossPattern_35"},    {4, 3, "BossPattern_43"},
    {4, 5, "BossPattern_45"},    {5, 1, "BossPattern_51"},    {5, 3, "BossPattern_53"},
    {5, 5, "BossPattern_55"},    {6, 1, "BossPattern_61"},    {6, 3, "BossPattern_63"},
    {6, 5, "BossPattern_65"},    {7, 1, "BossPattern_71"},    {7, 5, "BossPattern_75"},
    {8, 1, "BossPattern_81"},    {8, 3, "BossPattern_83"},    {8, 5, "BossPattern_85"},
    {9, 1, "BossPattern_91"},    {9, 3, "BossPattern_93"},    {9, 5, "BossPattern_95"},
    {10, 1, "BossPattern_101"},  {10, 3, "BossPattern_103"},  {10, 5, "BossPattern_105"},
    {11, 1, "BossPattern_111"},  {11, 5, "BossPattern_115"},  {12, 1, "BossPattern_121"},
    {12, 5, "BossPattern_125"},  {13, 1, "BossPattern_131"},  {13, 3, "BossPattern_133"},
    {13, 5, "BossPattern_135"},
};
static_assert(std::size(kBosses) == 37);

// The error lines that are the scripts' own: the sub-boss of 5-5 retired before its watcher
// looked.
bool scriptsOwnLine(std::string_view line) { return line == BossPattern_55::kRetiredLine; }

bool inTree(const Object& o, const Object& root) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// A life a player shot can reach now: in play, not yet dying, unshielded, its hit area on.
bool hittable(const Enemy& e) {
  if (!e.isActiveAndEnabled() || e.Edestroyed || e.Shield) return false;
  const Collider2D* c = e.getComponent<Collider2D>();
  return c && c->enabled();
}

// One player shot of overwhelming power, straight into that life.
void oneHit(World& world, Enemy& e) {
  Object& o = world.createObject("MatrixShot");
  o.setLayer(kLayerBulletPlayer);
  o.transform().setPosition({100, 100, 0});
  auto& c = o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.1f, .isTrigger = true});
  o.addComponent<Bullet>().power = 1e9f;
  e.onTriggerEnter(c);
}

// "GO", then the groups cleared away as if shot down: the boss is brought on after its
// warning, and a frame later its script has started.
void bringOn(World& world, GameMnger& gm, const Ref<Object>& boss) {
  world.step(1 / 60.f);
  ASSERT_EQ(gm.GS, GameState::Starting) << "the countdown";
  for (int f = 0; f < 60 * 10 && gm.GS != GameState::Play; ++f) world.step(1 / 60.f);
  ASSERT_EQ(gm.GS, GameState::Play);
  for (EnemySetActive* g : world.findObjectsOfType<EnemySetActive>())
    if (!inTree(*boss, g->gameObject())) destroy(g->gameObject());
  for (Object* o : world.findAllWithTag("Enemy"))
    if (!inTree(*o, *boss)) destroy(*o);
  gm.EnemiesCount = 0;
  gm.BossCtrl->EnemyAllDestroyBossOn();
  for (int f = 0; f < 60 * 15 && !boss->activeInHierarchy(); ++f) world.step(1 / 60.f);
  ASSERT_TRUE(boss->activeInHierarchy()) << "the boss comes after its warning";
  world.step(1 / 60.f);
}

// One hit on every life in the way (the parts that keep a core shut, a sub-boss), each
// once, then one on the boss; until its death. Returns the hits on the boss, and the time
// of the last in `death`.
int hitThrough(World& world, GameMnger& gm, const Ref<Object>& boss, const Ref<Enemy>& bossLife,
               const std::function<void()>& afterFrame, double& death, size_t& parts) {
  std::vector<const Enemy*> hit;
  int bossHits = 0;
  for (int f = 0; f < 60 * 60 && !gm.BossKilled && bossLife && boss; ++f) {
    if (hittable(*bossLife)) {
      death = Time::timeExact();
      oneHit(world, *bossLife);
      ++bossHits;
    } else {
      for (Enemy* e : boss->getComponentsInChildren<Enemy>(false))
        if (!e->Boss && hittable(*e) && std::find(hit.begin(), hit.end(), e) == hit.end()) {
          hit.push_back(e);
          oneHit(world, *e);
        }
    }
    world.step(1 / 60.f);
    afterFrame();
  }
  parts = hit.size();
  return bossHits;
}

class BossMatrix : public ::testing::TestWithParam<BossCase> {};

TEST_P(BossMatrix, ItsScriptStartsAfterItsEnemyAndOneHitBringsOneDeathOneClearAndNoStrayError) {
  const BossCase& c = GetParam();
  World world;
  LogCapture log;
  auto service = std::make_unique<CountingGameService>(platform().answers(), LocalGameService::Script{});
  CountingGameService* games = service.get();
  platform().install(std::move(service));
  GameMnger* gm = openStage(7, c.stage, c.sub, titleEnemyHP(c.stage, c.sub, 0));
  ASSERT_NE(gm, nullptr);
  auto* pilot = world.findObjectOfType<TestPilot>();
  ASSERT_NE(pilot, nullptr);
  pilot->ownShots = false;  // the only hits are the test's own

  // The template loads and its controller holds the boss, asleep, with its script.
  const std::string wave = waveTemplatePath(c.stage, c.sub);
  ASSERT_EQ(gm->LevelModel ? gm->LevelModel->name() : "", wave.substr(7) + "(Clone)") << "its own template";
  BossControl* bc = gm->BossCtrl.get();
  ASSERT_NE(bc, nullptr);
  Ref<Object> boss = bc->BossOBJ;
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->activeInHierarchy());
  BossScript* script = nullptr;
  for (BossScript* s : boss->getComponentsInChildren<BossScript>(true))
    if (std::string_view(s->typeName()) == c.script) script = s;
  ASSERT_NE(script, nullptr);
  Ref<Enemy> bossLife;
  for (Enemy* e : boss->getComponentsInChildren<Enemy>(true))
    if (e->Boss) bossLife = e;
  ASSERT_TRUE(bossLife);
  // Its death, counted as it happens: the life marked as dying, once.
  int deaths = 0;
  bool dying = false;
  auto watchDeath = [&] {
    const bool now = bossLife ? bossLife->Edestroyed : dying;
    deaths += now && !dying;
    dying = now;
  };

  // The finale's last blast, noted as it comes.
  blastsSeen().clear();
  ASSERT_TRUE(gm->Boss_explosion);
  gm->Boss_explosion->addComponent<BlastNote>().big = true;

  ASSERT_NO_FATAL_FAILURE(bringOn(world, *gm, boss));
  ASSERT_TRUE(script->hasStarted());
  // The script read its life after the Enemy set it from the play's life factor.
  if (auto* watcher = dynamic_cast<LifeBoss*>(script)) {
    ASSERT_TRUE(watcher->EN);
    EXPECT_TRUE(watcher->EN->hasStarted());
    EXPECT_FLOAT_EQ(watcher->Enemyhp, gm->EHpPoint * watcher->EN->AddHp) << "the started life, not the default";
  }

  // One hit on every life in the way, each once, then one on the boss.
  double death = 0;  // the hit's time: its death starts there, between two frames
  size_t parts = 0;
  const int bossHits = hitThrough(world, *gm, boss, bossLife, watchDeath, death, parts);
  ASSERT_TRUE(gm->BossKilled) << "the boss's death after " << parts << " parts";
  EXPECT_EQ(bossHits, 1) << "one hit was its death";
  double removed = 0;

  // The clear and its result follow, once.
  int clears = 0;
  bool wasOver = gm->GS == GameState::Gameover;
  clears += wasOver;
  uint64_t saved = 0;
  for (int f = 0; f < 60 * 40 && (!saved || static_cast<uint64_t>(f) < saved + 60); ++f) {
    world.step(1 / 60.f);
    watchDeath();
    if (!bossLife && !removed) removed = Time::timeExact();
    const bool over = gm->GS == GameState::Gameover;
    clears += over && !wasOver;
    wasOver = over;
    if (!saved && EncryptedPlayerPrefs::HasKey("StageName")) saved = static_cast<uint64_t>(f);
  }
  EXPECT_EQ(clears, 1) << "the plane's stage clear";
  EXPECT_GT(saved, 0u) << "the result saved the stage's progress";
  EXPECT_GE(EncryptedPlayerPrefs::GetInt(starKey(0, c.stage, c.sub)), 1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(blastsSeen().size(), 1u) << "one finale";
  ASSERT_GT(removed, 0) << "the dead boss's object goes";
  EXPECT_GE(removed - death, kRemovedAfter - 1e-6);
  EXPECT_LT(removed - death, kRemovedAfter + 1.0 / 60) << "in the frame its blasts end";

  // A final boss reports its stage's achievement on easy, once; the others report nothing.
  if (c.sub == 5) {
    EXPECT_EQ(games->reports, 1);
    EXPECT_EQ(games->reported, *stageAchievementKey(c.stage, 0));
  } else {
    EXPECT_EQ(games->reports, 0);
  }

  std::vector<std::string> errors;
  for (const LogLine& l : log.lines())
    if (l.level == LogLevel::Error && !scriptsOwnLine(l.text)) errors.push_back(l.text);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  blastsSeen().clear();
  Physics2D::resetLayerCollisions();
}

INSTANTIATE_TEST_SUITE_P(AllThirtySeven, BossMatrix, ::testing::ValuesIn(kBosses),
                         [](const ::testing::TestParamInfo<BossCase>& info) {
                           return std::string(info.param.script);
                         });

// 11-1's core in a real play, from its template: however often its shield is lifted while
// one of its six parts lives (its entry zone, a group's start shield, anything), it is put
// back before a shot can land, and the sixth part's fall opens it.
TEST(SkyFortCore, ItStaysShutThroughEveryLiftWhileOneOfItsSixPartsLives) {
  World world;
  LogCapture log;
  GameMnger* gm = openStage(7, 11, 1, titleEnemyHP(11, 1, 0));
  ASSERT_NE(gm, nullptr);
  world.findObjectOfType<TestPilot>()->ownShots = false;
  Ref<Object> boss = gm->BossCtrl->BossOBJ;
  ASSERT_TRUE(boss);
  BossPattern_111* s = boss->getComponentInChildren<BossPattern_111>(true);
  ASSERT_NE(s, nullptr);
  ASSERT_NO_FATAL_FAILURE(bringOn(world, *gm, boss));
  Ref<Enemy> core = s->EN;
  ASSERT_TRUE(core);
  const float life = core->hp;
  const Ref<Object> parts[] = {s->Boss2_1, s->Boss2_2, s->Boss2_3, s->Boss2_4, s->Boss2_5, s->Boss2_6};
  for (size_t i = 0; i < std::size(parts); ++i) {
    SCOPED_TRACE("parts down: " + std::to_string(i));
    for (int lift = 0; lift < 3; ++lift) {
      core->Shield = false;
      world.step(1 / 60.f);
      EXPECT_TRUE(core->Shield) << "shielded again after lift " << lift + 1;
      oneHit(world, *core);
      EXPECT_FLOAT_EQ(core->hp, life);
      EXPECT_FALSE(core->Edestroyed);
    }
    ASSERT_TRUE(parts[i]);
    Enemy* part = parts[i]->getComponent<Enemy>();
    ASSERT_NE(part, nullptr);
    for (int f = 0; f < 60 * 5 && !hittable(*part); ++f) world.step(1 / 60.f);
    ASSERT_TRUE(hittable(*part));
    oneHit(world, *part);
    for (int f = 0; f < 60 * 5 && parts[i]; ++f) world.step(1 / 60.f);
    EXPECT_FALSE(parts[i]) << "shot down";
  }
  for (int f = 0; f < 2 && core->Shield; ++f) world.step(1 / 60.f);
  EXPECT_FALSE(core->Shield) << "open once the sixth is gone";
  oneHit(world, *core);
  EXPECT_TRUE(gm->BossKilled);
  Physics2D::resetLayerCollisions();
}

// The game's last boss in a real play of 13-5 on each difficulty, at the life the title
// picks there: its death reports that difficulty's achievement once, and saves it.
struct LastBossPlay {
  int difficulty;
  const char* key;
};
class LastBoss : public ::testing::TestWithParam<LastBossPlay> {};

TEST_P(LastBoss, ItsDeathReportsTheAchievementOfTheDifficultyPlayedOnce) {
  const LastBossPlay& p = GetParam();
  World world;
  LogCapture log;
  auto service = std::make_unique<CountingGameService>(platform().answers(), LocalGameService::Script{});
  CountingGameService* games = service.get();
  platform().install(std::move(service));
  GameMnger* gm = openStage(7, 13, 5, titleEnemyHP(13, 5, p.difficulty), 0, p.difficulty);
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->DifficultNum, p.difficulty);
  world.findObjectOfType<TestPilot>()->ownShots = false;
  Ref<Object> boss = gm->BossCtrl->BossOBJ;
  ASSERT_TRUE(boss);
  ASSERT_NE(boss->getComponentInChildren<BossPattern_135>(true), nullptr);
  Ref<Enemy> bossLife;
  for (Enemy* e : boss->getComponentsInChildren<Enemy>(true))
    if (e->Boss) bossLife = e;
  ASSERT_TRUE(bossLife);
  ASSERT_NO_FATAL_FAILURE(bringOn(world, *gm, boss));
  double death = 0;
  size_t parts = 0;
  EXPECT_EQ(hitThrough(world, *gm, boss, bossLife, [] {}, death, parts), 1);
  ASSERT_TRUE(gm->BossKilled);
  for (int f = 0; f < 60 * 5; ++f) world.step(1 / 60.f);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, p.key);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(p.key), kAchievementReported);
  for (const char* other : {"achieve015", "achieve113", "achieve213"})
    if (std::string_view(other) != p.key) {
      EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(other)) << other;
    }
  Physics2D::resetLayerCollisions();
}
std::string difficultyName(const ::testing::TestParamInfo<LastBossPlay>& info) {
  static constexpr const char* kNames[] = {"Easy", "Normal", "Hard"};
  return kNames[info.param.difficulty];
}
INSTANTIATE_TEST_SUITE_P(EachDifficulty, LastBoss,
                         ::testing::Values(LastBossPlay{0, "achieve015"}, LastBossPlay{1, "achieve113"},
                                           LastBossPlay{2, "achieve213"}),
                         difficultyName);

}  // namespace
