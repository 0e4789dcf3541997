// The rules every wave template that exists keeps: each group's counted enemies equal its
// EnemiesGroup and start after the countdown; the resource paths the templates name exist;
// the method names bound to delayed calls exist; the templates carry what the code reads
// from them; each sub-stage lasts 60 to 120 seconds, has its boss or none as its stage
// gives it, its ground and light; and the stages grow harder one after another.
#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "bosses/BossKit.h"
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemySetActive.h"
#include "enemies/EnemyShots.h"
#include "enemies/ItemDrop.h"
#include "engine/PhysicsFixture.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphics.h"
#include "play/BlockLoop.h"
#include "play/Difficulty.h"
#include "title/Title_LevelSelect.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

using namespace zv;
using namespace zv::test;

namespace {

// The count into a play: "3", "2", "1" and "GO", 0.7 s each, after 0.7 s.
constexpr float kCountdownEnds = 0.7f * 4;
// Where an enemy leaves the play field (the exit zone's lower edge).
constexpr float kFieldExitY = -12;

class StageTemplatesTest : public PhysicsTest {
 protected:
  // The life base the title picks for a sub-stage on easy.
  static float titleLife(int stage, int sub) {
    World w;
    auto& hub = w.createObject("Hub").addComponent<Title_LevelSelect>();
    hub.StageCurrentNum = stage;
    hub.StageSubNumber = sub;
    hub.DifficultNum = 0;
    hub.StageEnemiesHP();
    return hub.HpPoint;
  }
  StageTemplatesTest() {
    static bool registered = false;
    if (!registered) {
      content::registerContent();
      registered = true;
    }
  }

  // Every wave template there is: each stage's and sub-stage's path, and the fallback.
  static std::vector<std::string> stagePaths() {
    std::vector<std::string> out;
    for (int stage = 1; stage <= 13; ++stage)
      for (int sub = 1; sub <= 5; ++sub)
        if (Resources::exists(waveTemplatePath(stage, sub))) out.push_back(waveTemplatePath(stage, sub));
    out.emplace_back(kFallbackWaveTemplate);
    return out;
  }
  // The rows the templates are built from, stage by stage.
  static std::vector<std::span<const content::StageWaveDef>> stageRows() {
    return {content::stageOneWaves(), content::stageTwoWaves(), content::stageThreeWaves(), content::stageFourWaves(),
            content::stageFiveWaves(), content::stageTwelveWaves(), content::stageThirteenWaves()};
  }
  // The stage of a stage's rows, read from its first path: "Prefab/WaveStage0" and then
  // the stage's number and the sub-stage's digit.
  static int stageOf(std::span<const content::StageWaveDef> rows) {
    const std::string path = rows.front().path;
    const std::string digits = path.substr(std::string("Prefab/WaveStage0").size());
    return std::stoi(digits.substr(0, digits.size() - 1));
  }
  static std::vector<const content::StageWaveDef*> allRows() {
    std::vector<const content::StageWaveDef*> out;
    for (auto stage : stageRows())
      for (const content::StageWaveDef& s : stage) out.push_back(&s);
    return out;
  }
};

// Every method name a component of this subtree will call on itself by name.
struct NamedCall {
  const Component* on;
  const char* method;
};

std::vector<NamedCall> namedCalls(const Object& root) {
  std::vector<NamedCall> calls;
  for (const Enemy* e : root.getComponentsInChildren<Enemy>(true)) {
    for (const char* m : {"HitColorOriginal", "hitingOff", "BaseTime", "StageBGM", "ClearEnemiesDEL"})
      calls.push_back({e, m});
  }
  for (const EnemySetActive* g : root.getComponentsInChildren<EnemySetActive>(true)) calls.push_back({g, "EnemyStart"});
  for (const BossControl* b : root.getComponentsInChildren<BossControl>(true))
    for (const char* m : {"stageClear", "BossStart", "BossStateUI", "BossStateUIHide", "PGunFire", "BossAttackSliderUI",
                          "BossDefenceSliderUI", "DialLogHide"})
      calls.push_back({b, m});
  for (const Spaceship* s : root.getComponentsInChildren<Spaceship>(true)) calls.push_back({s, "bossExplosion"});
  return calls;
}

// What the enemy code reads off an enemy template: Enemy with its shot component, tag and
// layer, a collider with a body, and a muzzle and a shot template when it fires.
void expectEnemy(const Object& o) {
  SCOPED_TRACE(o.name());
  const Enemy* e = o.getComponent<Enemy>();
  ASSERT_NE(e, nullptr);
  const Spaceship* ss = o.getComponent<Spaceship>();
  ASSERT_NE(ss, nullptr);
  // A shielded one may wait untagged, out of the pilot's and the missiles' sight, until its
  // boss script opens it.
  if (e->Shield && o.tag() == "Untagged") {
    bool scripted = false;
    for (const Transform* up = &o.transform(); up && !scripted; up = up->parent())
      scripted = !up->gameObject().getComponentsInChildren<BossScript>(true).empty();
    EXPECT_TRUE(scripted) << "a boss's part, opened by its script";
  } else {
    EXPECT_EQ(o.tag(), "Enemy");
  }
  EXPECT_EQ(o.layer(), kLayerEnemy);
  EXPECT_NE(o.getComponent<Collider2D>(), nullptr);
  EXPECT_NE(o.getComponent<Rigidbody2D>(), nullptr);
  EXPECT_NE(o.transform().find("ShotPosition"), nullptr);
  EXPECT_NE(o.getComponent<AudioSource>(), nullptr);
  EXPECT_TRUE(ss->explosion);
  EXPECT_TRUE(ss->hiteffect);
  if (ss->canShot) {
    ASSERT_TRUE(ss->bullet);
    EXPECT_TRUE(ss->bullet->getComponent<Bullet>() || ss->bullet->getComponent<MissileEnemy>())
        << "fires a bullet or an enemy missile";
    EXPECT_GT(ss->shotDelay, 0.f);
  }
  if (e->Boss) {
    EXPECT_NE(o.getComponent<PolygonCollider2D>(), nullptr);
    EXPECT_TRUE(ss->Big_explosion);
  }
  const auto* sr = o.getComponent<SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_NE(Sprites::find(sr->sprite()), nullptr);
}

// Seconds from a group's start until its slowest enemy has crossed the field.
float crossedBy(const content::WaveGroupDef& g) {
  const content::EnemyKindDef& k = content::enemyKind(g.kind);
  return g.StartTime + (content::kSpawnY + content::kStagger - kFieldExitY + k.radius) / k.speed;
}

}  // namespace

TEST_F(StageTemplatesTest, EveryGroupCountsExactlyTheEnemiesItHoldsAndStartsAfterTheCountdown) {
  for (const std::string& path : stagePaths()) {
    SCOPED_TRACE(path);
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag(), "WaveStage");
    ASSERT_NE(t->getComponent<BossControl>(), nullptr);
    for (const EnemySetActive* g : t->getComponentsInChildren<EnemySetActive>(true)) {
      SCOPED_TRACE(g->name());
      int enemies = 0;
      for (const Enemy* e : g->gameObject().getComponentsInChildren<Enemy>(true)) enemies += !e->Boss;
      EXPECT_EQ(g->BossAfter ? 0 : enemies, g->EnemiesGroup);
      EXPECT_GT(enemies, 0);
      EXPECT_GT(g->StartTime, kCountdownEnds);
    }
    // No enemy outside a group but the boss's own parts and escorts: the count would never
    // see it.
    const Object* boss = t->getComponent<BossControl>()->BossOBJ.get();
    auto ofBoss = [&](const Enemy& e) {
      for (const Transform* up = &e.transform(); up; up = up->parent())
        if (&up->gameObject() == boss) return true;
      return false;
    };
    int loose = 0;
    for (const Enemy* e : t->getComponentsInChildren<Enemy>(true))
      if (!e->Boss && !e->gameObject().getComponentInParent<EnemySetActive>() && !ofBoss(*e)) ++loose;
    EXPECT_EQ(loose, 0);
  }
}

TEST_F(StageTemplatesTest, EverySubStageBringsOnTheBossOfItsStageOrNone) {
  // Stage 1 on its first, third and fifth sub-stages, stage 2 on all five, stage 3 and
  // stage 5 as stage 1, stage 4 on its third and fifth; stage 12 on its first and fifth,
  // stage 13 as stage 1.
  const std::pair<const char*, const char*> bosses[] = {
      {"Prefab/WaveStage011", "BossPattern_11"}, {"Prefab/WaveStage012", nullptr},
      {"Prefab/WaveStage013", "BossPattern_13"}, {"Prefab/WaveStage014", nullptr},
      {"Prefab/WaveStage015", "BossPattern_15"}, {"Prefab/WaveStage021", "BossPattern_21"},
      {"Prefab/WaveStage022", "BossPattern_22"}, {"Prefab/WaveStage023", "BossPattern_23"},
      {"Prefab/WaveStage024", "BossPattern_24"}, {"Prefab/WaveStage025", "BossPattern_25"},
      {"Prefab/WaveStage031", "BossPattern_31"}, {"Prefab/WaveStage032", nullptr},
      {"Prefab/WaveStage033", "BossPattern_33"}, {"Prefab/WaveStage034", nullptr},
      {"Prefab/WaveStage035", "BossPattern_35"}, {"Prefab/WaveStage041", nullptr},
      {"Prefab/WaveStage042", nullptr},          {"Prefab/WaveStage043", "BossPattern_43"},
      {"Prefab/WaveStage044", nullptr},          {"Prefab/WaveStage045", "BossPattern_45"},
      {"Prefab/WaveStage051", "BossPattern_51"}, {"Prefab/WaveStage052", nullptr},
      {"Prefab/WaveStage053", "BossPattern_53"}, {"Prefab/WaveStage054", nullptr},
      {"Prefab/WaveStage055", "BossPattern_55"}, {"Prefab/WaveStage0121", "BossPattern_121"},
      {"Prefab/WaveStage0122", nullptr},         {"Prefab/WaveStage0123", nullptr},
      {"Prefab/WaveStage0124", nullptr},         {"Prefab/WaveStage0125", "BossPattern_125"},
      {"Prefab/WaveStage0131", "BossPattern_131"}, {"Prefab/WaveStage0132", nullptr},
      {"Prefab/WaveStage0133", "BossPattern_133"}, {"Prefab/WaveStage0134", nullptr},
      {"Prefab/WaveStage0135", "BossPattern_135"}, {kFallbackWaveTemplate, nullptr},
  };
  std::vector<std::string> listed;
  for (const auto& [path, script] : bosses) {
    SCOPED_TRACE(path);
    listed.emplace_back(path);
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    const BossControl* bc = t->getComponent<BossControl>();
    ASSERT_EQ(static_cast<bool>(bc->BossOBJ), script != nullptr);
    if (!script) continue;
    const Object& boss = *bc->BossOBJ;
    EXPECT_FALSE(boss.activeSelf());  // the controller wakes it
    EXPECT_GT(boss.transform().position().y, 9.6f);  // it comes in from above the view
    EXPECT_GT(bc->BossStartTime, 0.f);
    int scripts = 0, bossLives = 0;
    for (const BossScript* b : boss.getComponentsInChildren<BossScript>(true)) scripts += b->typeName() == std::string(script);
    for (const Enemy* e : boss.getComponentsInChildren<Enemy>(true)) bossLives += e->Boss;
    EXPECT_EQ(scripts, 1);
    EXPECT_EQ(bossLives, 1) << "one life ends the stage";
  }
  EXPECT_EQ(listed, stagePaths()) << "every wave template there is, and no other";
}

TEST_F(StageTemplatesTest, EverySubStageLastsOneToTwoMinutes) {
  for (const content::StageWaveDef* row : allRows()) {
    const content::StageWaveDef& s = *row;
    SCOPED_TRACE(s.path);
    float lastGone = 0;
    int counted = 0;
    for (const content::WaveGroupDef& g : s.groups) {
      if (g.BossAfter) continue;
      lastGone = std::max(lastGone, crossedBy(g));
      counted += g.count;
    }
    EXPECT_GE(lastGone, s.path == std::string(kFallbackWaveTemplate) ? 50.f : 60.f);
    EXPECT_LE(lastGone, 120.f);
    EXPECT_GE(counted, 20);
    if (s.path == std::string(kFallbackWaveTemplate)) {
      EXPECT_EQ(counted, content::kWaveEnemies);
    }
  }
}

TEST_F(StageTemplatesTest, EveryEnemyTemplateCarriesWhatTheCodeReads) {
  for (const content::EnemyKindDef& k : content::enemyKinds()) {
    Ref<Object> t = Resources::load(k.path);
    ASSERT_TRUE(t) << k.path;
    expectEnemy(*t);
  }
  for (const std::string& path : stagePaths()) {
    Ref<Object> t = Resources::load(path);
    for (const Enemy* e : t->getComponentsInChildren<Enemy>(true)) expectEnemy(e->gameObject());
  }
}

TEST_F(StageTemplatesTest, EveryNamedCallReachesAMethodOfThatName) {
  for (const std::string& path : stagePaths()) {
    Ref<Object> t = Resources::load(path);
    for (const NamedCall& c : namedCalls(*t))
      EXPECT_NE(c.on->methods().find(c.method), nullptr) << path << ": " << c.on->typeName() << "." << c.method;
  }
  // The floating score and the coin symbol start their routines by name.
  EXPECT_NE(Resources::load("Prefab/ScoreCanvas")->getComponent<EnemyScore>()->methods().find("DisplayScore"), nullptr);
  EXPECT_NE(Resources::load("Prefab/Item/CoinSymbol")->getComponent<ItemCoinMoving>()->methods().find("ItemMoveing"),
            nullptr);
}

TEST_F(StageTemplatesTest, EveryPathTheEnemiesLoadExists) {
  std::set<std::string> paths = {kFallbackWaveTemplate, "Prefab/ScoreCanvas", "Prefab/Level/LowQuality",
                                 "Prefab/Effect/MHitEffect"};
  for (const content::EnemyKindDef& k : content::enemyKinds()) {
    paths.insert(k.path);
    if (k.bullet) paths.insert(k.bullet);
  }
  for (const content::StageWaveDef* s : allRows()) {
    paths.insert(s->path);
    paths.insert(s->ground);
    if (s->boss) paths.insert(s->boss);
  }
  for (int sub = 1; sub <= 5; ++sub)
    for (int stage : {1, 2, 3, 4, 5, 12, 13}) paths.insert(waveTemplatePath(stage, sub));
  for (const std::string& p : paths) EXPECT_TRUE(Resources::exists(p)) << p;
}

TEST_F(StageTemplatesTest, CoinsAndItemsAreDropsThePlaneCanCollect) {
  const std::pair<const char*, int> drops[] = {
      {"Prefab/Item/Coin", kLayerCoin},         {"Prefab/Item/Coin2", kLayerCoin2},
      {"Prefab/Item/Coin3", kLayerCoin3},       {"Prefab/Item/ItemCoin", kLayerItemCoin},
      {"Prefab/Item/Medal", kLayerPowerUP},     {"Prefab/Item/SuperMedal", kLayerSuperPowerUp},
      {"Prefab/Item/CoinBag", kLayerCoin3},     {"Prefab/Item/SuperMedal2", kLayerSuperPowerUp},
  };
  for (const auto& [path, layer] : drops) {
    SCOPED_TRACE(path);
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->layer(), layer);
    EXPECT_EQ(t->tag(), "Items");
    EXPECT_NE(t->getComponent<ItemDrop>(), nullptr);
    EXPECT_NE(t->getComponent<Collider2D>(), nullptr);
    EXPECT_NE(t->getComponent<Rigidbody2D>(), nullptr);
    EXPECT_TRUE(Physics2D::getLayerCollision(layer, kLayerPlayer));
  }
  const Object& score = *Resources::load("Prefab/ScoreCanvas");
  ASSERT_NE(score.transform().find("ScoreText"), nullptr);
  EXPECT_EQ(score.getComponent<EnemyScore>()->ScoreText.get(),
            score.transform().find("ScoreText")->gameObject().getComponent<Text>());
}

// Each sub-stage lays its stage's own block; the first two and the fourth sub-stage of
// stages 2 to 5 light it by their own preset, the second and fourth of stage 12 by theirs,
// the others by the play scene's default.
TEST_F(StageTemplatesTest, EverySubStageLaysItsStagesGroundAndLight) {
  using Preset = const bool Block_Loop::*;
  struct StageLight {
    int stage;
    Preset presets[5];
  };
  const StageLight stages[] = {
      {2, {&Block_Loop::Stage21, &Block_Loop::Stage22, nullptr, &Block_Loop::Stage24, nullptr}},
      {3, {&Block_Loop::Stage31, &Block_Loop::Stage32, nullptr, &Block_Loop::Stage34, nullptr}},
      {4, {&Block_Loop::Stage41, &Block_Loop::Stage42, nullptr, &Block_Loop::Stage44, nullptr}},
      {5, {&Block_Loop::Stage51, &Block_Loop::Stage52, nullptr, &Block_Loop::Stage54, nullptr}},
      {12, {nullptr, &Block_Loop::Stage122, nullptr, &Block_Loop::Stage124, nullptr}},
      {13, {nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  const Preset all[] = {&Block_Loop::Stage21, &Block_Loop::Stage22,  &Block_Loop::Stage24,  &Block_Loop::Stage31,
                        &Block_Loop::Stage32, &Block_Loop::Stage34,  &Block_Loop::Stage41,  &Block_Loop::Stage42,
                        &Block_Loop::Stage44, &Block_Loop::Stage51,  &Block_Loop::Stage52,  &Block_Loop::Stage54,
                        &Block_Loop::Stage122, &Block_Loop::Stage124, &Block_Loop::Stage_Low};
  for (const StageLight& st : stages)
    for (int sub = 1; sub <= 5; ++sub) {
      const std::string path = waveTemplatePath(st.stage, sub);
      SCOPED_TRACE(path);
      Ref<Object> wave = Resources::load(path);
      ASSERT_TRUE(wave);
      const Object* ground = wave->getComponent<BossControl>()->LevelStage.get();
      ASSERT_NE(ground, nullptr);
      const Block_Loop* loop = ground->getComponentInChildren<Block_Loop>(true);
      ASSERT_NE(loop, nullptr);
      EXPECT_EQ(loop->Block.get(), Resources::load("Prefab/GroundBlock" + std::to_string(st.stage)).get());
      const Preset preset = st.presets[sub - 1];
      if (preset) {
        EXPECT_TRUE(loop->*preset);
      }
      for (const Preset other : all)
        if (other != preset) {
          EXPECT_FALSE(loop->*other);
        }
    }
}

// Stages 12 and 13 each bring at least two kinds no earlier stage flies, each a template of
// its own, and mix them with earlier ones.
TEST_F(StageTemplatesTest, TheLateStagesEachBringTwoKindsOfTheirOwn) {
  std::set<std::string> seen;
  for (auto rows : stageRows()) {
    const int stage = stageOf(rows);
    std::set<std::string> used;
    for (const content::StageWaveDef& s : rows)
      for (const content::WaveGroupDef& g : s.groups) used.insert(g.kind);
    int own = 0, earlier = 0;
    for (const std::string& k : used) {
      own += !seen.contains(k);
      earlier += seen.contains(k);
      EXPECT_TRUE(Resources::exists(k)) << k;
      EXPECT_EQ(content::enemyKind(k).path, k) << "a kind on the list";
    }
    if (stage >= 12) {
      SCOPED_TRACE("stage " + std::to_string(stage));
      EXPECT_GE(own, 2);
      EXPECT_GE(earlier, 2);
    }
    seen.insert(used.begin(), used.end());
  }
}

// From stage to stage the groups hold more enemies that shoot, and the life they carry
// on easy (the title's life base times their template's multiple) grows.
TEST_F(StageTemplatesTest, EachStageIsHarderThanTheOneBefore) {
  float lastLife = 0;
  int lastShooters = 0;
  const auto rows = stageRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const int stage = stageOf(rows[i]);
    SCOPED_TRACE("stage " + std::to_string(stage));
    float life = 0;
    int shooters = 0;
    for (const content::StageWaveDef& s : rows[i]) {
      if (s.path == std::string(kFallbackWaveTemplate)) continue;
      const int sub = s.path[std::string(s.path).size() - 1] - '0';
      for (const content::WaveGroupDef& g : s.groups) {
        if (g.BossAfter) continue;
        const content::EnemyKindDef& k = content::enemyKind(g.kind);
        life += static_cast<float>(g.count) * k.AddHp * s.groupLife * titleLife(stage, sub);
        shooters += k.canShot ? g.count : 0;
      }
    }
    EXPECT_GT(life, lastLife);
    EXPECT_GE(shooters, lastShooters);
    lastLife = life;
    lastShooters = shooters;
  }
}
