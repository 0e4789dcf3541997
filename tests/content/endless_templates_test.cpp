// The endless wave templates and the check that guards the manager's list: every template
// passes it and is a real wave (groups of the stage-1 kinds that leave the field if not
// shot, bosses, the grounds of the stages in the order their progress opens them),
// "Play_01" lists them by start wave, and a template that could hang a play or a list with
// a gap is refused with a message that says why.
#include <iterator>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/EndlessWaves.h"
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

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace

TEST_F(EndlessTemplatesTest, EveryEndlessTemplatePassesTheCheckAndIsARealWave) {
  const std::set<std::string> stageOneKinds = {"enemy_flyer", "enemy_swayer", "enemy_burster", "enemy_heavy"};
  const std::set<std::string> bosses = {"boss_1_1", "boss_1_3", "boss_1_5", "boss_infi"};
  // The entries a stage's progress opens (1 to 3 with stage 1 cleared, to 6 with stage 2,
  // and so on) show that stage's grounds; later ones, any built stage's.
  const char* const opened[] = {nullptr,   "Stage11", "Stage12", "Stage13", "Stage21", "Stage22", "Stage23", "Stage31",
                                "Stage32", "Stage33", "Stage41", "Stage42", "Stage51", "Stage52", "Stage53"};
  std::set<std::string> grounds;
  for (int s = 1; s <= 5; ++s)
    for (int n = 1; n <= 5; ++n) grounds.insert("Stage" + std::to_string(s) + std::to_string(n));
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
          EXPECT_TRUE(stageOneKinds.count(sprite->sprite())) << sprite->sprite();
          ASSERT_NE(e.getComponent<Enemy>(), nullptr);
          EXPECT_FALSE(e.getComponent<Enemy>()->Boss);
          // A group ends when its enemies are gone: one nobody shoots must still leave.
          ASSERT_NE(e.getComponent<Spaceship>(), nullptr);
          EXPECT_GT(e.getComponent<Spaceship>()->speed, 0) << g->name() << "/" << e.name();
        }
      }
    for (const Ref<Object>& b : em.BossOBJ) {
      const auto* sprite = b->getComponent<SpriteRenderer>();
      ASSERT_NE(sprite, nullptr);
      EXPECT_TRUE(bosses.count(sprite->sprite())) << sprite->sprite();
    }
    for (int i = 1; i < content::kEndlessBackgrounds; ++i) {
      const std::string name = em.LevelStage[static_cast<size_t>(i)]->name();
      EXPECT_TRUE(grounds.count(name)) << i;
      if (i < static_cast<int>(std::size(opened))) {
        EXPECT_EQ(name, opened[i]) << i;
      }
    }
    EXPECT_TRUE(em.WaveEffect);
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
