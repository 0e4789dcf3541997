// The rules every wave template that exists keeps: each group's counted enemies equal its
// EnemiesGroup and start after the countdown; the resource paths the templates name exist;
// the method names bound to delayed calls exist; the templates carry what the code reads
// from them, each kind what its behaviours read; each sub-stage lasts 60 to 120 seconds,
// has its boss or none as its stage gives it, its ground and light; the stages grow harder
// one after another, each from stage 2 on brings two kinds of its own, and no two
// sub-stages send the same group shapes in the same order.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <functional>
#include <set>
#include <span>
#include <string>

#include "bosses/BossKit.h"
#include "content/BossParts.h"
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemySetActive.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "enemies/ItemDrop.h"
#include "engine/PhysicsFixture.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderers.h"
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
    content::registerContent();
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
  // A stage's rows with its number; it reads as the rows themselves too.
  struct StageRows {
    int stage;
    std::span<const content::StageWaveDef> rows;
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    const content::StageWaveDef& front() const { return rows.front(); }
    const content::StageWaveDef& operator[](size_t i) const { return rows[i]; }
    operator std::span<const content::StageWaveDef>() const { return rows; }
  };
  static std::vector<StageRows> stageRows() {
    return {{1, content::stageOneWaves()},    {2, content::stageTwoWaves()},    {3, content::stageThreeWaves()},
            {4, content::stageFourWaves()},   {5, content::stageFiveWaves()},   {6, content::stageSixWaves()},
            {7, content::stageSevenWaves()},  {8, content::stageEightWaves()},  {9, content::stageNineWaves()},
            {10, content::stageTenWaves()}, {11, content::stageElevenWaves()}, {12, content::stageTwelveWaves()},
            {13, content::stageThirteenWaves()}};
  }
  static std::vector<const content::StageWaveDef*> allRows() {
    std::vector<const content::StageWaveDef*> out;
    for (const StageRows& stage : stageRows())
      for (const content::StageWaveDef& s : stage.rows) out.push_back(&s);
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
  // One that drops in holds where its drop takes it as long as the drop lasts.
  const float hold = k.dropTime * (k.dropBounce ? 6.f : 1.f);
  return g.StartTime + hold + (content::kSpawnY + content::kStagger - kFieldExitY + k.radius) / std::abs(k.speed);
}

// A kind that goes for the plane: by its own gun, a gun on top, a beam or itself.
bool attacks(const content::EnemyKindDef& k) { return k.canShot || k.turret || k.beamAfter > 0 || k.aimOnce; }

// The kinds each stage's groups use, stage by stage.
std::set<std::string> kindsOf(std::span<const content::StageWaveDef> stage) {
  std::set<std::string> out;
  for (const content::StageWaveDef& s : stage)
    for (const content::WaveGroupDef& g : s.groups) out.insert(g.kind);
  return out;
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
  // Stage 1 on its first, third and fifth sub-stages, stage 2 on all five, stages 3, 5, 8,
  // 9, 10 and 13 as stage 1, stage 4 on its third and fifth, stages 11 and 12 on their first
  // and fifth.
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
      {"Prefab/WaveStage055", "BossPattern_55"}, {"Prefab/WaveStage061", "BossPattern_61"},
      {"Prefab/WaveStage062", nullptr},          {"Prefab/WaveStage063", "BossPattern_63"},
      {"Prefab/WaveStage064", nullptr},          {"Prefab/WaveStage065", "BossPattern_65"},
      {"Prefab/WaveStage071", "BossPattern_71"}, {"Prefab/WaveStage072", nullptr},
      {"Prefab/WaveStage073", nullptr},          {"Prefab/WaveStage074", nullptr},
      {"Prefab/WaveStage075", "BossPattern_75"},
      {"Prefab/WaveStage081", "BossPattern_81"},
      {"Prefab/WaveStage082", nullptr},          {"Prefab/WaveStage083", "BossPattern_83"},
      {"Prefab/WaveStage084", nullptr},          {"Prefab/WaveStage085", "BossPattern_85"},
      {"Prefab/WaveStage091", "BossPattern_91"}, {"Prefab/WaveStage092", nullptr},
      {"Prefab/WaveStage093", "BossPattern_93"}, {"Prefab/WaveStage094", nullptr},
      {"Prefab/WaveStage095", "BossPattern_95"},
      {"Prefab/WaveStage0101", "BossPattern_101"},
      {"Prefab/WaveStage0102", nullptr},         {"Prefab/WaveStage0103", "BossPattern_103"},
      {"Prefab/WaveStage0104", nullptr},         {"Prefab/WaveStage0105", "BossPattern_105"},
      {"Prefab/WaveStage0111", "BossPattern_111"}, {"Prefab/WaveStage0112", nullptr},
      {"Prefab/WaveStage0113", nullptr},         {"Prefab/WaveStage0114", nullptr},
      {"Prefab/WaveStage0115", "BossPattern_115"}, {"Prefab/WaveStage0121", "BossPattern_121"},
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
  for (const content::StageKindDef* k : content::stageKinds()) {
    Ref<Object> t = Resources::load(k->kind.path);
    ASSERT_TRUE(t) << k->kind.path;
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
  for (const content::StageKindDef* k : content::stageKinds()) {
    paths.insert(k->kind.path);
    if (k->kind.bullet) paths.insert(k->kind.bullet);
  }
  for (const content::StageWaveDef* s : allRows()) {
    paths.insert(s->path);
    paths.insert(s->ground);
    if (s->boss) paths.insert(s->boss);
  }
  for (int sub = 1; sub <= 5; ++sub)
    for (int stage = 1; stage <= 13; ++stage) paths.insert(waveTemplatePath(stage, sub));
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
// stages 2 to 5 light it by their own preset, stage 6 only its first, stage 7 its first,
// second and fourth, stage 8 none, stage 9 only its first; the others lie in the play
// scene's default.
TEST_F(StageTemplatesTest, EverySubStageLaysItsStagesGroundAndLight) {
  using B = Block_Loop;
  struct StageLight {
    int stage;
    const bool B::*presets[5];
  };
  const StageLight stages[] = {
      {2, {&B::Stage21, &B::Stage22, nullptr, &B::Stage24, nullptr}},
      {3, {&B::Stage31, &B::Stage32, nullptr, &B::Stage34, nullptr}},
      {4, {&B::Stage41, &B::Stage42, nullptr, &B::Stage44, nullptr}},
      {5, {&B::Stage51, &B::Stage52, nullptr, &B::Stage54, nullptr}},
      {6, {&B::Stage61, nullptr, nullptr, nullptr, nullptr}},
      {7, {&B::Stage71, &B::Stage72, nullptr, &B::Stage74, nullptr}},
      {8, {nullptr, nullptr, nullptr, nullptr, nullptr}},
      {9, {&B::Stage91, nullptr, nullptr, nullptr, nullptr}},
  };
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
      const bool B::*preset = st.presets[sub - 1];
      if (preset) {
        EXPECT_TRUE(loop->*preset);
      }
      for (const bool B::*other : {&B::Stage21, &B::Stage22, &B::Stage24, &B::Stage31, &B::Stage32, &B::Stage34,
                                   &B::Stage41, &B::Stage42, &B::Stage44, &B::Stage51, &B::Stage52, &B::Stage54,
                                   &B::Stage61, &B::Stage71, &B::Stage72, &B::Stage74, &B::Stage91})
        if (other != preset) {
          EXPECT_FALSE(loop->*other);
        }
    }
}

// From stage 8 on, each stage brings at least two kinds that no earlier stage's groups
// used, each a template of its own that carries what its behaviours read.
TEST_F(StageTemplatesTest, StagesEightAndNineBringTwoKindsOfTheirOwn) {
  std::set<std::string> earlier;
  for (const content::StageWaveDef* s : allRows()) {
    const std::string path = s->path;
    const int stage = std::stoi(path.substr(std::string("Prefab/WaveStage").size(), path.size() - 17));
    if (stage < 8)
      for (const content::WaveGroupDef& g : s->groups) earlier.insert(g.kind);
  }
  for (auto stage : {content::stageEightWaves(), content::stageNineWaves()}) {
    SCOPED_TRACE(stage.front().path);
    std::set<std::string> own;
    for (const content::StageWaveDef& s : stage)
      for (const content::WaveGroupDef& g : s.groups) {
        EXPECT_EQ(content::enemyKind(g.kind).path, std::string(g.kind)) << "a kind of the table";
        if (!earlier.contains(g.kind)) own.insert(g.kind);
      }
    EXPECT_GE(own.size(), 2u);
    for (const std::string& k : own) {
      Ref<Object> t = Resources::load(k);
      ASSERT_TRUE(t) << k;
      // Its behaviours: a gun of its own (turrets on top) or its shot component's.
      const bool turret = t->getComponentInChildren<EnemyTurret>(true) != nullptr;
      const bool ownGun = t->getComponent<Spaceship>()->canShot;
      EXPECT_TRUE(turret || ownGun) << k << " fires";
      for (const EnemyTurret* gun : t->getComponentsInChildren<EnemyTurret>(true)) {
        EXPECT_TRUE(gun->bullet) << k;
        EXPECT_NE(gun->transform().find("ShotPosition"), nullptr) << k;
      }
    }
    for (const std::string& k : own) earlier.insert(k);
  }
}

// From stage to stage the groups hold more enemies that go for the plane, and the life they carry
// on easy (the title's life base times their template's multiple) grows.
TEST_F(StageTemplatesTest, EachStageIsHarderThanTheOneBefore) {
  float lastLife = 0;
  int lastShooters = 0;
  std::vector<float> meanLife;  // a group enemy's, stage by stage
  const auto rows = stageRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string first = rows[i].front().path;
    const int stage = std::stoi(first.substr(std::string("Prefab/WaveStage").size(), first.size() - 17));
    SCOPED_TRACE("stage " + std::to_string(stage));
    float life = 0;
    int shooters = 0, enemies = 0;
    for (const content::StageWaveDef& s : rows[i]) {
      if (s.path == std::string(kFallbackWaveTemplate)) continue;
      const int sub = s.path[std::string(s.path).size() - 1] - '0';
      for (const content::WaveGroupDef& g : s.groups) {
        if (g.BossAfter) continue;
        const content::EnemyKindDef& k = content::enemyKind(g.kind);
        life += static_cast<float>(g.count) * k.AddHp * s.groupLife * titleLife(stage, sub);
        enemies += g.count;
        // A kind attacks by its own moves and shots, or by a gun of its own on top.
        const bool fires = attacks(k) || Resources::load(k.path)->getComponentInChildren<EnemyTurret>(true);
        shooters += fires ? g.count : 0;
      }
    }
    EXPECT_GT(life, lastLife);
    EXPECT_GE(shooters, lastShooters);
    // The groups' life multiple smooths the title's life base; it never drops by more than
    // a third from one stage to the next, so the base still shows.
    for (const content::StageWaveDef& s : rows[i])
      if (i > 0 && s.path != std::string(kFallbackWaveTemplate)) {
        EXPECT_LE(s.groupLife, 1.f) << s.path;
        EXPECT_GE(s.groupLife * 1.5f, rows[i - 1][0].groupLife) << s.path;
      }
    lastLife = life;
    lastShooters = shooters;
    meanLife.push_back(life / static_cast<float>(enemies));
  }
  // The last two stages' multiples keep the base's growth showing in each enemy: a group
  // enemy of stage 12 carries more life than one of stage 11, and one of the last stage
  // the most of any.
  ASSERT_EQ(meanLife.size(), 13u);
  EXPECT_GT(meanLife[11], meanLife[10]);
  EXPECT_EQ(std::max_element(meanLife.begin(), meanLife.end()) - meanLife.begin(), 12);
}

// Stages 6 and 7 each bring two kinds no earlier stage used, kinds of their own file, and
// every sub-stage mixes them with earlier ones.
TEST_F(StageTemplatesTest, StagesSixAndSevenEachBringTwoKindsOfTheirOwnAmongEarlierOnes) {
  const auto rows = stageRows();
  std::set<std::string> earlier;
  for (size_t i = 0; i < 5; ++i)
    for (const content::StageWaveDef& s : rows[i].rows)
      for (const content::WaveGroupDef& g : s.groups) earlier.insert(g.kind);
  const std::span<const content::StageKindDef> own[] = {content::stageSixKinds(), content::stageSevenKinds()};
  for (size_t i = 5; i < 7; ++i) {
    SCOPED_TRACE("stage " + std::to_string(i + 1));
    std::set<std::string> mine;
    for (const content::StageKindDef& k : own[i - 5]) {
      EXPECT_FALSE(earlier.count(k.kind.path)) << k.kind.path;
      EXPECT_NE(k.moves, nullptr) << "moves of its own: " << k.kind.path;
      EXPECT_EQ(&content::enemyKind(k.kind.path), &k.kind) << "found by its path";
      mine.insert(k.kind.path);
    }
    EXPECT_EQ(mine.size(), 2u);
    for (const content::StageWaveDef& s : rows[i].rows) {
      int theirs = 0, before = 0;
      for (const content::WaveGroupDef& g : s.groups) (mine.count(g.kind) ? theirs : before) += g.count;
      EXPECT_GT(theirs, 0) << s.path;
      EXPECT_GT(before, 0) << s.path;
    }
    for (const std::string& k : mine) earlier.insert(k);
  }
}

// A stage kind's own moves reach its template and the enemies the waves place.
TEST_F(StageTemplatesTest, TheStageKindsCarryTheirOwnMoves) {
  struct Row {
    const char* path;
    bool RotationOn, RotationPing, Rotation2On, OneGuided;
  };
  static constexpr Row kRows[] = {
      {"Prefab/Enemy/Looper", true, false, false, false},
      {"Prefab/Enemy/Weaver", false, true, false, false},
      {"Prefab/Enemy/Hunter", true, false, false, true},  // swings about to dive at the plane
      {"Prefab/Enemy/Spiraler", false, false, true, false},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.path);
    Ref<Object> t = Resources::load(r.path);
    ASSERT_TRUE(t);
    const Enemy& e = *t->getComponent<Enemy>();
    EXPECT_EQ(e.RotationOn, r.RotationOn);
    EXPECT_EQ(e.RotationPing, r.RotationPing);
    EXPECT_EQ(e.Rotation2On, r.Rotation2On);
    EXPECT_EQ(e.OneGuided, r.OneGuided);
    if (r.RotationOn || r.RotationPing || r.Rotation2On) {
      EXPECT_GT(e.RAngle, 0.f);
      EXPECT_GT(e.RSpeed, 0.f);
    }
  }
  // In a wave template too: 6-1 opens with loopers.
  Ref<Object> wave = Resources::load("Prefab/WaveStage061");
  ASSERT_TRUE(wave);
  const Enemy* first = wave->transform().find("EnemyGroup1")->gameObject().getComponentInChildren<Enemy>(true);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->RotationOn);
}

// From stage 2 on, a stage brings at least two kinds no stage before used, and every one of
// its sub-stages mixes its own kinds with earlier ones.
TEST_F(StageTemplatesTest, FromStageTwoOnEachStageBringsTwoKindsOfItsOwnAmongEarlierOnes) {
  const auto rows = stageRows();
  std::set<std::string> earlier = kindsOf(rows[0]);
  for (size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE("stage " + std::to_string(i + 1));
    std::set<std::string> own;
    for (const std::string& k : kindsOf(rows[i]))
      if (!earlier.count(k)) own.insert(k);
    EXPECT_GE(own.size(), 2u);
    for (const content::StageWaveDef& s : rows[i]) {
      int mine = 0, before = 0;
      for (const content::WaveGroupDef& g : s.groups) (own.count(g.kind) ? mine : before) += g.count;
      EXPECT_GT(mine, 0) << s.path;
      EXPECT_GT(before, 0) << s.path;
    }
    for (const std::string& k : own) earlier.insert(k);
  }
}

// No two sub-stages anywhere send their groups in the same shapes in the same order.
TEST_F(StageTemplatesTest, NoTwoSubStagesShareTheirGroupShapesInTheSameOrder) {
  std::map<std::vector<std::tuple<int, float, float>>, std::string> seen;
  for (const content::StageWaveDef* s : allRows()) {
    std::vector<std::tuple<int, float, float>> shapes;
    for (const content::WaveGroupDef& g : s->groups) shapes.emplace_back(g.count, g.x, g.dx);
    const auto [at, fresh] = seen.emplace(shapes, s->path);
    EXPECT_TRUE(fresh) << s->path << " sends the groups of " << at->second;
  }
}

// What each kind's behaviours read is on its template: the slide, the drop, the turn to
// the plane, the gun on top, the missiles, the beam; and every kind drifts, so one that is
// not shot down leaves the field.
TEST_F(StageTemplatesTest, EveryKindCarriesWhatItsBehavioursRead) {
  for (const content::EnemyKindDef& k : content::enemyKinds()) {
    // A kind that builds more of its own (a later stage's) is checked by its stage's test.
    if (k.more) continue;
    SCOPED_TRACE(k.path);
    Ref<Object> t = Resources::load(k.path);
    ASSERT_TRUE(t);
    const Enemy& e = *t->getComponent<Enemy>();
    const Spaceship& ss = *t->getComponent<Spaceship>();
    // Down the field; one that turns its nose to the plane flies up its own axis, at it.
    if (k.aimOnce) {
      EXPECT_LT(ss.speed, 0.f);
    } else {
      EXPECT_GT(ss.speed, 0.f);
    }
    EXPECT_EQ(e.Xmove, k.slideMeter != 0);
    if (e.Xmove) {
      EXPECT_GT(e.XSpeed, 0.f);
    }
    EXPECT_EQ(e.Ymove, k.dropTime > 0 || k.entryY != 0);
    if (e.Ymove && !e.Boss) {
      EXPECT_GT(e.YMeter, 2.f) << "it holds in the upper field, above the plane";
      EXPECT_LT(e.YMeter, 9.f) << "inside the view";
    }
    EXPECT_EQ(e.OneGuided, k.aimOnce);
    const Transform* gun = t->transform().find("Gun");
    EXPECT_EQ(gun != nullptr, k.turret != nullptr);
    if (gun) {
      const EnemyTurret* turret = gun->gameObject().getComponent<EnemyTurret>();
      ASSERT_NE(turret, nullptr);
      ASSERT_TRUE(turret->bullet);
      EXPECT_NE(turret->bullet->getComponent<Bullet>(), nullptr);
      EXPECT_NE(turretMode(turret->canShot, turret->SemiAuto, turret->MuzzleFire, turret->RotationShot,
                           turret->Shot360),
                TurretMode::None);
      EXPECT_NE(gun->find("ShotPosition"), nullptr);
    }
    if (ss.canShot && std::string_view(k.bullet) == "Prefab/Missile/EnemyMissile") {
      EXPECT_NE(ss.bullet->getComponent<MissileEnemy>(), nullptr);
    }
    const Transform* beam = t->transform().find("TargetLaser");
    EXPECT_EQ(beam != nullptr, k.beamAfter > 0);
    if (beam) {
      const LaserScript_Enemy* laser = beam->gameObject().getComponent<LaserScript_Enemy>();
      ASSERT_NE(laser, nullptr);
      EXPECT_TRUE(laser->LaserON);
      EXPECT_TRUE(laser->LaserCharge);
      EXPECT_NE(beam->gameObject().getComponent<LineRenderer>(), nullptr);
      EXPECT_GT(laser->LaserShootime, 0.f);
      EXPECT_GT(laser->LaserStartSize, 0.f);
    }
    EXPECT_TRUE(attacks(k) || k.path == std::string(content::kFlyer)) << "only the flyer is plain fodder";
  }
}

// Stages 10 to 13 lay their own blocks; 10-1, 11-1, 11-2, 12-2 and 12-4 light them by their
// own presets, the others by the play scene's default.
TEST_F(StageTemplatesTest, StagesTenToThirteenLayTheirGroundsAndLights) {
  struct Row {
    int stage, sub;
    bool Block_Loop::*preset;
  };
  static constexpr Row kRows[] = {
      {10, 1, &Block_Loop::Stage101}, {10, 2, nullptr}, {10, 3, nullptr},
      {10, 4, nullptr},               {10, 5, nullptr}, {11, 1, &Block_Loop::Stage111},
      {11, 2, &Block_Loop::Stage112}, {11, 3, nullptr}, {11, 4, nullptr},
      {11, 5, nullptr},               {12, 1, nullptr}, {12, 2, &Block_Loop::Stage122},
      {12, 3, nullptr},               {12, 4, &Block_Loop::Stage124}, {12, 5, nullptr},
      {13, 1, nullptr},               {13, 2, nullptr}, {13, 3, nullptr},
      {13, 4, nullptr},               {13, 5, nullptr},
  };
  bool Block_Loop::*const every[] = {
      &Block_Loop::Stage_Low, &Block_Loop::Stage11,  &Block_Loop::Stage12,  &Block_Loop::Stage14,
      &Block_Loop::Stage21,   &Block_Loop::Stage22,  &Block_Loop::Stage24,  &Block_Loop::Stage31,
      &Block_Loop::Stage32,   &Block_Loop::Stage34,  &Block_Loop::Stage41,  &Block_Loop::Stage42,
      &Block_Loop::Stage44,   &Block_Loop::Stage51,  &Block_Loop::Stage52,  &Block_Loop::Stage54,
      &Block_Loop::Stage61,   &Block_Loop::Stage71,  &Block_Loop::Stage72,  &Block_Loop::Stage74,
      &Block_Loop::Stage91,   &Block_Loop::Stage101, &Block_Loop::Stage111, &Block_Loop::Stage112,
      &Block_Loop::Stage122,  &Block_Loop::Stage124};
  for (const Row& r : kRows) {
    const std::string path = waveTemplatePath(r.stage, r.sub);
    SCOPED_TRACE(path);
    Ref<Object> wave = Resources::load(path);
    ASSERT_TRUE(wave);
    const Object* ground = wave->getComponent<BossControl>()->LevelStage.get();
    ASSERT_NE(ground, nullptr);
    const Block_Loop* loop = ground->getComponentInChildren<Block_Loop>(true);
    ASSERT_NE(loop, nullptr);
    const std::string block = "Prefab/GroundBlock" + std::to_string(r.stage);
    EXPECT_EQ(loop->Block.get(), Resources::load(block).get());
    for (const Object* b : {loop->A_Zone.get(), loop->B_Zone.get()}) {
      ASSERT_NE(b, nullptr);
      const auto* look = b->getComponent<SpriteRenderer>();
      ASSERT_NE(look, nullptr);
      EXPECT_EQ(look->sprite(), "ground_block_" + std::to_string(r.stage)) << "its own look, not the sea's";
    }
    for (bool Block_Loop::*flag : every) EXPECT_EQ(loop->*flag, flag == r.preset);
  }
}

// Each of stages 10 to 13 brings two kinds no earlier stage flies, and each kind of 10 and
// 11 carries the move its name tells, in its own template and as the wave templates place it.
TEST_F(StageTemplatesTest, StagesTenToThirteenBringKindsOfTheirOwnWithTheirMoves) {
  struct Own {
    int stage;
    std::span<const content::StageKindDef> kinds;
  };
  const Own own[] = {{10, content::stageTenKinds()},
                     {11, content::stageElevenKinds()},
                     {12, content::stageTwelveKinds()},
                     {13, content::stageThirteenKinds()}};
  for (const Own& o : own) {
    SCOPED_TRACE("stage " + std::to_string(o.stage));
    std::set<std::string> earlier, mine;
    for (const StageRows& r : stageRows())
      for (const content::StageWaveDef& s : r.rows)
        for (const content::WaveGroupDef& g : s.groups) (r.stage < o.stage ? earlier : mine).insert(g.kind);
    int fresh = 0;
    for (const content::StageKindDef& k : o.kinds) {
      EXPECT_TRUE(mine.count(k.kind.path)) << k.kind.path << " flies in its stage";
      fresh += !earlier.count(k.kind.path);
    }
    EXPECT_GE(fresh, 2);
  }

  // What each kind's move reads, against the values it was written with.
  struct Move {
    const char* path;
    std::function<void(const Object&)> check;
  };
  const Move moves[] = {
      {"Prefab/Enemy/Rocker",
       [](const Object& o) {
         const auto* r = o.getComponent<EnemyRotateControl>();
         ASSERT_NE(r, nullptr);
         EXPECT_FLOAT_EQ(r->RAngle, 1.0f / 12);
         EXPECT_FLOAT_EQ(r->RSpeed, 24);
       }},
      {"Prefab/Enemy/Plunger",
       [](const Object& o) {
         const Enemy& e = *o.getComponent<Enemy>();
         EXPECT_TRUE(e.Ymove && e.YBounce);
         EXPECT_FLOAT_EQ(e.YMeter, 3.5f);
         EXPECT_FLOAT_EQ(e.YSpeed, 0.5f);
       }},
      {"Prefab/Enemy/Zigzagger",
       [](const Object& o) {
         const Enemy& e = *o.getComponent<Enemy>();
         EXPECT_TRUE(e.XLoofmove);
         EXPECT_FLOAT_EQ(e.XLoofMeter, 0.9f);
         EXPECT_FLOAT_EQ(e.XLoofSpeed, 0.45f);
       }},
      {"Prefab/Enemy/Lunger",
       [](const Object& o) {
         const Enemy& e = *o.getComponent<Enemy>();
         EXPECT_TRUE(e.Xmove);
         EXPECT_FLOAT_EQ(e.XMeter, 3);
         EXPECT_FLOAT_EQ(e.XSpeed, 0.7f);
         EXPECT_FLOAT_EQ(e.XDelayTime, 1.8f);
       }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.path);
    Ref<Object> t = Resources::load(m.path);
    ASSERT_TRUE(t);
    ASSERT_NE(t->getComponent<Enemy>(), nullptr);
    m.check(*t);
    // Placed by a wave template of stage 10 or 11, with the same move.
    const content::EnemyKindDef& kind = content::enemyKind(m.path);
    int placed = 0;
    for (const char* wave : {"Prefab/WaveStage0101", "Prefab/WaveStage0111"}) {
      Ref<Object> w = Resources::load(wave);
      for (const Enemy* e : w->getComponentsInChildren<Enemy>(true)) {
        const auto* look = e->getComponent<SpriteRenderer>();
        if (!look || look->sprite() != kind.sprite) continue;
        ++placed;
        m.check(e->gameObject());
      }
    }
    EXPECT_GT(placed, 0);
  }
}
