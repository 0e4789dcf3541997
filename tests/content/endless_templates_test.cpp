// The endless wave templates and the check that guards the manager's list: every template
// passes it and is a real wave (groups of enemy kinds that leave the field if not shot,
// each built stage's own kinds in turn, no two alike, bosses, the grounds of the stages in
// the order their progress opens them),
// "Play_01" lists them by start wave, and a template that could hang a play or a list with
// a gap is refused with a message that says why.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/EndlessWaves.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Emitter.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "engine/PhysicsFixture.h"
#include "engine/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderers.h"
#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

using namespace zv;
using namespace zv::test;

namespace {

class EndlessTemplatesTest : public PhysicsTest {
 protected:
  EndlessTemplatesTest() {
    content::registerContent();
  }

  // A small template the check passes, for the cases below to spoil one thing each.
  Object& goodTemplate() {
    Object& root = world.createAsset("Wave");
    auto& em = root.addComponent<Emitter>();
    for (auto* list : {&em.waves, &em.waves2})
      for (int i = 0; i < 2; ++i) {
        Object& g = world.createObject("Group", &root.transform());
        g.setActive(false);
        world.createObject("Enemy", &g.transform()).addComponent<Enemy>();
        list->emplace_back(&g);
      }
    Object& boss = world.createObject("Boss", &root.transform());
    boss.setActive(false);
    boss.addComponent<Enemy>().Boss = true;
    em.BossOBJ.emplace_back(&boss);
    Object& ground = world.createAsset("Ground");
    em.LevelStage.assign(content::kEndlessBackgrounds, Ref<Object>(&ground));
    return root;
  }
};

// Every enemy kind by its sprite: stage 1's table and the later stages' own.
std::map<std::string, std::string> kindsBySprite() {
  std::map<std::string, std::string> out;
  for (const content::EnemyKindDef& k : content::enemyKinds()) out[k.sprite] = k.path;
  for (const content::StageKindDef* k : content::stageKinds()) out[k->kind.sprite] = k->kind.path;
  return out;
}

// Each built stage's kinds that no earlier stage's rows send, by stage.
std::map<int, std::set<std::string>> ownKinds() {
  std::map<int, std::set<std::string>> out;
  std::set<std::string> before;
  for (const content::StageTable& t : content::registeredStages()) {
    std::set<std::string> all;
    for (const content::StageWaveDef* s : t.subs)
      for (const content::WaveGroupDef& g : s->groups) all.insert(g.kind);
    for (const std::string& k : all)
      if (!before.count(k)) out[t.stage].insert(k);
    before.insert(all.begin(), all.end());
  }
  return out;
}

// A template's groups, its first list then its second.
std::vector<Ref<Object>> groupsOf(const Object& t) {
  const Emitter& em = *t.getComponent<Emitter>();
  std::vector<Ref<Object>> out = em.waves;
  out.insert(out.end(), em.waves2.begin(), em.waves2.end());
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace

TEST_F(EndlessTemplatesTest, EveryEndlessTemplatePassesTheCheckAndIsARealWave) {
  const std::set<std::string> bosses = {"boss_1_1", "boss_1_3", "boss_1_5", "boss_infi"};
  const std::map<std::string, std::string> kinds = kindsBySprite();
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    const std::string path = content::endlessWavePath(w);
    SCOPED_TRACE(path);
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(joined(content::endlessWaveProblems(*t)), "");
    const Emitter& em = *t->getComponent<Emitter>();
    EXPECT_TRUE(t->compareTag("WaveStage"));
    for (const auto* list : {&em.waves, &em.waves2})
      for (const Ref<Object>& g : *list) {
        ASSERT_TRUE(g);
        EXPECT_GT(g->transform().childCount(), 0) << g->name();
        for (const Transform* c : g->transform().children()) {
          const Object& e = c->gameObject();
          const auto* sprite = e.getComponent<SpriteRenderer>();
          ASSERT_NE(sprite, nullptr) << g->name() << "/" << e.name();
          EXPECT_TRUE(kinds.count(sprite->sprite())) << "not an enemy kind: " << sprite->sprite();
          ASSERT_NE(e.getComponent<Enemy>(), nullptr);
          EXPECT_FALSE(e.getComponent<Enemy>()->Boss);
          // A group ends when its enemies are gone: one nobody shoots must still leave, down
          // the field or, for one that turns its nose to the plane, up its axis.
          ASSERT_NE(e.getComponent<Spaceship>(), nullptr);
          EXPECT_NE(e.getComponent<Spaceship>()->speed, 0) << g->name() << "/" << e.name();
        }
      }
    for (const Ref<Object>& b : em.BossOBJ) {
      const auto* sprite = b->getComponent<SpriteRenderer>();
      ASSERT_NE(sprite, nullptr);
      EXPECT_TRUE(bosses.count(sprite->sprite())) << sprite->sprite();
    }
    EXPECT_TRUE(em.WaveEffect);
  }
}

// Each built stage's own kinds come to the endless mode, stage after stage as the waves go
// on: a stage's kinds first come in a later template than the stage before's, and one
// template sends every kind of its own. The templates past the stages mix them all.
TEST_F(EndlessTemplatesTest, TheWavesBringEachStagesOwnKindsInTurn) {
  const std::map<std::string, std::string> kinds = kindsBySprite();
  std::vector<std::set<std::string>> sent;  // the kinds of each template
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    Ref<Object> t = Resources::load(content::endlessWavePath(w));
    ASSERT_TRUE(t);
    std::set<std::string> k;
    for (const Ref<Object>& g : groupsOf(*t))
      for (const Transform* c : g->transform().children())
        k.insert(kinds.at(c->gameObject().getComponent<SpriteRenderer>()->sprite()));
    sent.push_back(k);
  }
  std::set<std::string> earlier;
  int firstBefore = -1;
  for (const auto& [stage, own] : ownKinds()) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ASSERT_FALSE(own.empty());
    int first = -1;
    bool allInOne = false;
    for (int w = 0; w < content::kEndlessWaveCount; ++w) {
      const std::set<std::string>& k = sent[static_cast<size_t>(w)];
      const bool any = std::any_of(own.begin(), own.end(), [&](const std::string& o) { return k.count(o); });
      if (any && first < 0) first = w;
      allInOne = allInOne || std::all_of(own.begin(), own.end(), [&](const std::string& o) { return k.count(o); });
    }
    EXPECT_GT(first, firstBefore) << "its kinds come no later than the stage before's";
    EXPECT_TRUE(allInOne) << "no template sends all its own kinds";
    // The template its kinds first come in sends no kind of a later stage.
    if (first >= 0) {
      for (const std::string& k : sent[static_cast<size_t>(first)])
        EXPECT_TRUE(own.count(k) || earlier.count(k)) << k << " in " << content::endlessWavePath(first);
    }
    firstBefore = first;
    earlier.insert(own.begin(), own.end());
  }
  // The last template sends a kind of each of at least half the built stages.
  int stagesInLast = 0;
  for (const auto& [stage, own] : ownKinds())
    stagesInLast += std::any_of(own.begin(), own.end(),
                                [&](const std::string& o) { return sent.back().count(o) != 0; });
  EXPECT_GE(stagesInLast * 2, static_cast<int>(ownKinds().size()));
}

// No two templates send the same group shapes (kind, count, places) in the same order.
TEST_F(EndlessTemplatesTest, NoTwoTemplatesSendTheSameShapesInTheSameOrder) {
  std::map<std::string, int> seen;
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    Ref<Object> t = Resources::load(content::endlessWavePath(w));
    ASSERT_TRUE(t);
    std::ostringstream order;
    for (const Ref<Object>& g : groupsOf(*t)) {
      order << '|';
      for (const Transform* c : g->transform().children())
        order << c->gameObject().getComponent<SpriteRenderer>()->sprite() << '@' << std::lround(c->position().x * 10)
              << ' ';
    }
    const auto [at, added] = seen.try_emplace(order.str(), w);
    EXPECT_TRUE(added) << content::endlessWavePath(w) << " sends the shapes of " << content::endlessWavePath(at->second);
  }
}

// The backgrounds a stage's progress opens (1 to 3 with stage 1 cleared, to 6 with stage 2,
// and so on) show that stage's grounds; a stage not built yet shows a built stage's.
TEST_F(EndlessTemplatesTest, TheBackgroundsAStagesProgressOpensShowItsGrounds) {
  // The first entry of each stage's share, by the run's table; stage 13 opens 36 to 39.
  const int firstOf[] = {1, 4, 7, 10, 12, 15, 18, 21, 24, 27, 30, 33, 36, 40};
  std::map<int, std::set<std::string>> grounds;  // each built stage's
  for (const content::StageTable& t : content::registeredStages())
    for (const content::StageWaveDef* s : t.subs) grounds[t.stage].insert(std::string(s->ground).substr(13));
  std::set<std::string> anyBuilt;
  for (const auto& [stage, g] : grounds) anyBuilt.insert(g.begin(), g.end());
  // Stages 1 to 11 are built, each with five grounds.
  for (int stage = 1; stage <= 11; ++stage) EXPECT_EQ(grounds[stage].size(), 5u) << stage;
  // Written out for the first stages: the sub-stages' grounds in turn.
  const std::map<int, std::string> written = {
      {1, "Stage11"},  {2, "Stage12"},  {3, "Stage13"},  {4, "Stage21"},  {5, "Stage22"},  {6, "Stage23"},
      {7, "Stage31"},  {8, "Stage32"},  {9, "Stage33"},  {10, "Stage41"}, {11, "Stage42"}, {12, "Stage51"},
      {13, "Stage52"}, {14, "Stage53"}, {15, "Stage61"}, {17, "Stage63"}, {21, "Stage81"}, {27, "Stage101"},
      {30, "Stage111"}, {32, "Stage113"}};
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    Ref<Object> t = Resources::load(content::endlessWavePath(w));
    ASSERT_TRUE(t);
    const Emitter& em = *t->getComponent<Emitter>();
    ASSERT_EQ(em.LevelStage.size(), static_cast<size_t>(content::kEndlessBackgrounds));
    for (int stage = 1; stage <= 13; ++stage) {
      std::set<std::string> shown;
      for (int i = firstOf[stage - 1]; i < firstOf[stage]; ++i) {
        SCOPED_TRACE(content::endlessWavePath(w) + " entry " + std::to_string(i));
        ASSERT_TRUE(em.LevelStage[static_cast<size_t>(i)]);
        const std::string name = em.LevelStage[static_cast<size_t>(i)]->name();
        shown.insert(name);
        if (grounds.count(stage))
          EXPECT_TRUE(grounds[stage].count(name)) << name << " is not a ground of stage " << stage;
        else
          EXPECT_TRUE(anyBuilt.count(name)) << name;
        if (written.count(i)) {
          EXPECT_EQ(name, written.at(i));
        }
      }
      // Each entry of a stage's share shows another of its grounds.
      EXPECT_EQ(shown.size(), static_cast<size_t>(std::min(firstOf[stage] - firstOf[stage - 1], 5))) << stage;
    }
  }
}

TEST_F(EndlessTemplatesTest, LaterStartWavesHoldAtLeastAsManyGroups) {
  size_t before = 0;
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    Ref<Object> t = Resources::load(content::endlessWavePath(w));
    ASSERT_TRUE(t);
    const Emitter& em = *t->getComponent<Emitter>();
    const size_t groups = em.waves.size() + em.waves2.size();
    EXPECT_GE(groups, before) << content::endlessWavePath(w);
    before = groups;
  }
}

// The endless mode's shot factors are those of the last stages, so its copies of a stage's
// kinds and of the bosses wait longer between shots and bursts than the stage's own
// templates (a copy firing as its template does would fire almost twice as often as on its
// own stage's hard difficulty), and carry less life than them.
TEST_F(EndlessTemplatesTest, TheEndlessCopiesFireSlowerAndCarryLessLifeThanTheirTemplates) {
  const std::map<std::string, std::string> kinds = kindsBySprite();
  const std::map<std::string, std::string> bosses = {{"boss_1_1", "Prefab/Boss/Boss11"},
                                                     {"boss_1_3", "Prefab/Boss/Boss13"},
                                                     {"boss_1_5", "Prefab/Boss/Boss15"},
                                                     {"boss_infi", "Prefab/Boss/BossInfi"}};
  int shooters = 0;
  const auto compare = [&](const Object& copy, const std::string& path) {
    SCOPED_TRACE(copy.name() + " as " + path);
    Ref<Object> own = Resources::load(path);
    ASSERT_TRUE(own);
    const Enemy* e = copy.getComponent<Enemy>();
    const Enemy* o = own->getComponent<Enemy>();
    ASSERT_TRUE(e && o);
    EXPECT_LT(e->AddHp, o->AddHp);
    const Spaceship* s = copy.getComponent<Spaceship>();
    const Spaceship* so = own->getComponent<Spaceship>();
    ASSERT_TRUE(s && so);
    if (so->shotDelay > 0) {
      EXPECT_GE(s->shotDelay, 1.5f * so->shotDelay);
      ++shooters;
    }
    if (o->SemiAutoShotTime > 0) {
      EXPECT_GE(e->SemiAutoShotTime, 1.5f * o->SemiAutoShotTime);
    }
  };
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    Ref<Object> t = Resources::load(content::endlessWavePath(w));
    ASSERT_TRUE(t);
    SCOPED_TRACE(content::endlessWavePath(w));
    for (const Ref<Object>& g : groupsOf(*t))
      for (const Transform* c : g->transform().children())
        compare(c->gameObject(), kinds.at(c->gameObject().getComponent<SpriteRenderer>()->sprite()));
    for (const Ref<Object>& b : t->getComponent<Emitter>()->BossOBJ)
      compare(*b, bosses.at(b->getComponent<SpriteRenderer>()->sprite()));
  }
  EXPECT_GT(shooters, 0);
}

TEST_F(EndlessTemplatesTest, TheEndlessBossBringsItsWingsWithIt) {
  Ref<Object> boss = Resources::load("Prefab/Boss/BossInfi");
  ASSERT_TRUE(boss);
  const Enemy* body = boss->getComponent<Enemy>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->Boss);
  const auto* wake = boss->getComponent<EnemyBoss111_Infi>();
  ASSERT_NE(wake, nullptr);
  ASSERT_TRUE(wake->NextBody);
  EXPECT_FALSE(wake->NextBody->activeSelf()) << "the wings sleep until the body is out";
  int guns = 0;
  for (const Transform* c : wake->NextBody->transform().children()) {
    const Enemy* e = c->gameObject().getComponent<Enemy>();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->Boss);
    ++guns;
  }
  EXPECT_EQ(guns, 2);
}

TEST_F(EndlessTemplatesTest, PlayListsEveryEndlessTemplateByStartWave) {
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::SetInt("infinityON", 0);
  ASSERT_TRUE(SceneManager::loadNow("Play_01"));
  const GameMnger* gm = world.findObjectOfType<GameMnger>();
  ASSERT_NE(gm, nullptr);
  ASSERT_EQ(gm->InfiWaves.size(), static_cast<size_t>(content::kEndlessWaveCount));
  for (int w = 0; w < content::kEndlessWaveCount; ++w) {
    ASSERT_TRUE(gm->InfiWaves[static_cast<size_t>(w)]) << w;
    EXPECT_EQ(gm->InfiWaves[static_cast<size_t>(w)].get(), Resources::load(content::endlessWavePath(w)).get()) << w;
  }
  EXPECT_EQ(joined(content::endlessListProblems(gm->InfiWaves)), "");
  EXPECT_FALSE(log.contains("refused"));
}

TEST_F(EndlessTemplatesTest, ATemplateThatCouldNotEndIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    void (*spoil)(Object& root, Emitter& em);
    const char* says;
  };
  const Case cases[] = {
      {"an empty first list", [](Object&, Emitter& em) { em.waves.clear(); },
       "its list waves has no group: the boss would never come"},
      {"an empty second list", [](Object&, Emitter& em) { em.waves2.clear(); },
       "its list waves2 has no group: the boss would never come"},
      {"a group not set", [](Object&, Emitter& em) { em.waves2[1] = {}; }, "waves2 entry 1 is not set"},
      {"a group awake in the template", [](Object&, Emitter& em) { em.waves[0]->setActive(true); },
       "waves entry 0 is active in the template"},
      {"no boss", [](Object&, Emitter& em) { em.BossOBJ.clear(); }, "it has no boss"},
      {"a boss that is no boss", [](Object&, Emitter& em) { em.BossOBJ[0]->getComponent<Enemy>()->Boss = false; },
       "BossOBJ entry 0 is not a boss"},
      {"a boss awake in the template", [](Object&, Emitter& em) { em.BossOBJ[0]->setActive(true); },
       "BossOBJ entry 0 is active in the template"},
      {"too few backgrounds", [](Object&, Emitter& em) { em.LevelStage.resize(36); },
       "LevelStage has no background 36"},
  };
  EXPECT_EQ(content::endlessWaveProblems(world.createAsset("Bare")), std::vector<std::string>{"no Emitter on its root"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& root = goodTemplate();
    Emitter& em = *root.getComponent<Emitter>();
    ASSERT_EQ(joined(content::endlessWaveProblems(root)), "");
    c.spoil(root, em);
    const std::string problems = joined(content::endlessWaveProblems(root));
    EXPECT_NE(problems.find(c.says), std::string::npos) << problems;
  }
}

TEST_F(EndlessTemplatesTest, AListWithAGapAtAStartWaveIsRefusedWithThatWave) {
  Ref<Object> t = Resources::load(content::endlessWavePath(0));
  struct Case {
    const char* name;
    std::vector<Ref<Object>> list;
    std::vector<std::string> says;
  };
  std::vector<Ref<Object>> full(content::kEndlessWaveCount, t);
  std::vector<Ref<Object>> gap = full;
  gap[5] = {};
  std::vector<Ref<Object>> shortList(full.begin(), full.end() - 1);
  std::vector<std::string> all;
  for (int w = 0; w < content::kEndlessWaveCount; ++w) all.push_back("start wave " + std::to_string(w) + " has no template");
  const Case cases[] = {
      {"every start wave has one", full, {}},
      {"one missing in the middle", gap, {"start wave 5 has no template"}},
      {"one short", shortList, {"start wave 16 has no template"}},
      {"empty", {}, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(content::endlessListProblems(c.list), c.says);
  }
}
