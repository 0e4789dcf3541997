// The endless mode's wave templates "Prefab/InfiWave00" to "Prefab/InfiWave16". Each root
// carries the wave runner with its two lists of groups (the stage-1 kinds, harder and
// longer the later the start wave), the bosses it draws one from, the backgrounds of the
// stage-1 sub-stages and its wave-clear effect. Also the endless-only boss, whose gun
// wings come out with it, and the check that keeps a template that could not end out of
// the manager's list.
#include <algorithm>
#include <cstddef>
#include <string>

#include "content/BossParts.h"
#include "content/Content.h"
#include "content/EndlessWaves.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Emitter.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/Particles.h"
#include "play/GameMnger.h"

namespace zv::content {

namespace {

// The groups a list is made of, by letter: a kind, how many, the first place and the step.
struct EndlessGroupDef {
  char letter;
  const char* kind;
  int count;
  float x, dx;
};
constexpr EndlessGroupDef kGroups[] = {
    {'f', kFlyer, 5, -3.2f, 1.6f},  // a line of five flyers
    {'F', kFlyer, 6, -3, 1.2f},     // six, closer
    {'l', kFlyer, 4, -4, 1.1f},     // four down the left half
    {'r', kFlyer, 4, 0.7f, 1.1f},   // four down the right half
    {'s', kSwayer, 3, -2.5f, 2.5f}, // three swaying shooters
    {'S', kSwayer, 4, -3, 2},       // four
    {'b', kBurster, 2, -2, 4},      // two burst shooters
    {'B', kBurster, 3, -3, 3},      // three
    {'h', kHeavy, 1, 0, 0},         // one heavy
    {'H', kHeavy, 2, -2, 4},        // two heavies
};

// The bosses, by letter: the three of stage 1 and the endless one.
struct EndlessBossDef {
  char letter;
  const char* path;
};
constexpr const char* kInfiBoss = "Prefab/Boss/BossInfi";
constexpr EndlessBossDef kBosses[] = {
    {'1', "Prefab/Boss/Boss11"}, {'3', "Prefab/Boss/Boss13"}, {'5', "Prefab/Boss/Boss15"}, {'i', kInfiBoss}};

// One template: the groups of its first and second list and the bosses it draws from.
struct EndlessWaveDef {
  const char* waves;
  const char* waves2;
  const char* bosses;
};
constexpr EndlessWaveDef kWaves[kEndlessWaveCount] = {
    /* 0 */ {"fsF", "lb", "1"},
    /* 1 */ {"fbs", "rF", "13"},
    /* 2 */ {"Fsb", "lh", "3i"},
    /* 3 */ {"fSB", "rb", "1i"},
    /* 4 */ {"FSbh", "ls", "13i"},
    /* 5 */ {"fBsF", "rh", "35"},
    /* 6 */ {"FSBh", "lbs", "15i"},
    /* 7 */ {"fHSb", "rFb", "3i"},
    /* 8 */ {"FBShf", "lsb", "135"},
    /* 9 */ {"SBHFf", "rBs", "5i"},
    /* 10 */ {"FSBhb", "lhsf", "135i"},
    /* 11 */ {"HSBFf", "rBSF", "35i"},
    /* 12 */ {"FBHSbf", "lshb", "15i"},
    /* 13 */ {"SHBFsf", "rBhF", "35i"},
    /* 14 */ {"FHBSBf", "lShbF", "135i"},
    /* 15 */ {"HBSFhBf", "rSHbF", "5i"},
    /* 16 */ {"FHBSHBF", "lSHBFr", "135i"},
};

// The backgrounds: the entries a stage's progress opens show that stage's grounds, its
// sub-stages in turn (a stage whose grounds are not built yet shows those of the built
// stage it falls on, counting round).
constexpr int kBuiltGroundStages = 5;
std::string groundOf(int entry) {
  int stage = 1;
  while (stage < 13 && entry >= endlessBackgroundLimit(stage)) ++stage;
  const int first = stage == 1 ? 1 : endlessBackgroundLimit(stage - 1);
  const int sub = (std::max(0, entry - first) % 5) + 1;
  const int shown = (stage - 1) % kBuiltGroundStages + 1;
  return "Prefab/Level/Stage" + std::to_string(shown) + std::to_string(sub);
}

constexpr const char* kWaveEffect = "Prefab/Effect/WaveClear";

// Enemies of a group come in as a shallow zigzag, as in the stages.
constexpr float kGroupStagger = 0.8f;

// The endless life base starts well above a stage's (400, twice that in the hard variant,
// and 100 more every wave): the endless copies of the stage-1 kinds and bosses carry a
// share of their stage life, so the first waves are about as tough as sub-stage 1-1 and the
// climb comes from the waves themselves.
constexpr float kGroupLifeShare = 0.25f;
constexpr float kBossLifeShare = 0.2f;

void scaleLife(Object& root, float share) {
  for (Enemy* e : root.getComponentsInChildren<Enemy>(true)) e->AddHp *= share;
}

// ---- the endless boss: a body whose two gun wings come out with it

constexpr Look kLooks[] = {
    {"boss_infi", Shape::Rectangle, {3.4f, 2.2f}, rgb(60, 160, 200)},
    {"boss_infi_wing", Shape::Triangle, {1.1f, 1.1f}, rgb(90, 200, 230)},
};
constexpr EnemyKindDef kBossInfi = {
    .path = kInfiBoss, .sprite = "boss_infi", .radius = 1.5f, .AddHp = 45, .ScoreNember = 5000, .CoinNumber = 18,
    .CoinNumber2 = 6, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.12f, .ShotTime = 2,
    .BulletShotNum = 5, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemyBullet", .muzzles = 3,
    .muzzleSpread = 1.0f, .swayMeter = 2, .swaySpeed = 2.5f, .swayDelay = 2.5f, .Boss = true, .entryY = 5,
    .HitColorOn = true};
// A wing gun rides on the body: it does not drift.
constexpr EnemyKindDef kWingGun = {
    .path = "Prefab/Boss/BossInfiWing", .sprite = "boss_infi_wing", .radius = 0.55f, .AddHp = 6,
    .ScoreNember = 400, .CoinNumber = 3, .speed = 0, .canShot = true, .shotDelay = 1.1f, .ShotTime = 1.5f,
    .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 2, .muzzleSpread = 0.3f, .HitColorOn = true};

void buildBossInfi(ObjectBuilder& root) {
  buildEnemy(root, kBossInfi);
  auto wings = root.child("Wings").active(false);
  for (float x : {-2.2f, 2.2f}) {
    auto gun = wings.child(x < 0 ? "WingL" : "WingR").at(x, -0.4f);
    buildEnemy(gun, kWingGun);
  }
  root.add<EnemyBoss111_Infi>().NextBody = &wings.object();
}

void buildWaveBoss(ObjectBuilder& boss, const char* path) {
  if (path == std::string_view(kInfiBoss))
    buildBossInfi(boss);
  else if (!buildBoss(boss, path))
    Log::error(std::string("content: no boss template ") + path);
}

// The group or boss of that letter, or null.
template <class Def, size_t N>
const Def* byLetter(const Def (&defs)[N], char letter) {
  for (const Def& d : defs)
    if (d.letter == letter) return &d;
  return nullptr;
}

// One list: a group per letter, asleep until the runner shows it.
std::vector<Ref<Object>> buildList(ObjectBuilder& root, const char* listName, const char* letters) {
  std::vector<Ref<Object>> list;
  int n = 0;
  for (const char* c = letters; *c; ++c) {
    const EndlessGroupDef* def = byLetter(kGroups, *c);
    if (!def) {
      Log::error(std::string("content: no endless group '") + *c + "'");
      continue;
    }
    auto group = root.child(std::string(listName) + "Group" + std::to_string(++n)).active(false);
    const EnemyKindDef& kind = enemyKind(def->kind);
    for (int i = 0; i < def->count; ++i) {
      auto e = group.child("Enemy" + std::to_string(i))
                   .at(def->x + def->dx * static_cast<float>(i), kSpawnY + (i % 2 == 1 ? kGroupStagger : 0));
      buildEnemy(e, kind).AddHp *= kGroupLifeShare;
    }
    list.emplace_back(&group.object());
  }
  return list;
}

void buildEndlessWave(ObjectBuilder& root, const EndlessWaveDef& def) {
  root.tag("WaveStage");
  auto& runner = root.add<Emitter>();
  runner.waves = buildList(root, "Waves", def.waves);
  runner.waves2 = buildList(root, "Waves2", def.waves2);
  int n = 0;
  for (const char* c = def.bosses; *c; ++c) {
    const EndlessBossDef* boss = byLetter(kBosses, *c);
    if (!boss) {
      Log::error(std::string("content: no endless boss '") + *c + "'");
      continue;
    }
    auto o = root.child("Boss" + std::to_string(++n)).at(0, kBossSpawnY).active(false);
    buildWaveBoss(o, boss->path);
    scaleLife(o.object(), kBossLifeShare);
    runner.BossOBJ.emplace_back(&o.object());
  }
  // Entry 0 is never drawn: it keeps stage 1-1's ground.
  for (int i = 0; i < kEndlessBackgrounds; ++i) runner.LevelStage.emplace_back(Resources::load(groundOf(std::max(i, 1))));
  runner.WaveEffect = Resources::load(kWaveEffect);
}

void buildWaveEffect(ObjectBuilder& root) {
  root.add<ParticleSystem>({.duration = 1.0f,
                            .loop = false,
                            .startLifetime = 0.8f,
                            .startSpeed = 6.0f,
                            .startSize = 0.35f,
                            .startColor = rgb(120, 230, 255),
                            .rateOverTime = 0,
                            .burstCount = 40,
                            .stopAction = StopAction::Destroy});
}

std::string entryName(const char* list, size_t k) { return std::string(list) + " entry " + std::to_string(k); }

}  // namespace

std::string endlessWavePath(int index) {
  std::string n = std::to_string(index);
  if (n.size() < 2) n.insert(0, 2 - n.size(), '0');
  return "Prefab/InfiWave" + n;
}

std::vector<std::string> endlessWaveProblems(const Object& root) {
  std::vector<std::string> out;
  const Emitter* runner = root.getComponent<Emitter>();
  if (!runner) {
    out.push_back("no Emitter on its root");
    return out;
  }
  struct ListOf {
    const char* name;
    const std::vector<Ref<Object>>& groups;
  };
  for (const ListOf& l : {ListOf{"waves", runner->waves}, ListOf{"waves2", runner->waves2}}) {
    if (l.groups.empty()) out.push_back(std::string("its list ") + l.name + " has no group: the boss would never come");
    for (size_t k = 0; k < l.groups.size(); ++k) {
      const Object* g = l.groups[k].get();
      if (!g)
        out.push_back(entryName(l.name, k) + " is not set");
      else if (g->activeSelf())
        out.push_back(entryName(l.name, k) + " is active in the template: its enemies would come at once");
    }
  }
  if (runner->BossOBJ.empty()) out.push_back("it has no boss: the wave would never clear");
  for (size_t k = 0; k < runner->BossOBJ.size(); ++k) {
    const Object* b = runner->BossOBJ[k].get();
    const Enemy* e = b ? b->getComponent<Enemy>() : nullptr;
    if (!e || !e->Boss)
      out.push_back(entryName("BossOBJ", k) + " is not a boss (an Enemy with Boss set)");
    else if (b->activeSelf())
      out.push_back(entryName("BossOBJ", k) + " is active in the template: it would fight before its warning");
  }
  for (int i = 1; i < kEndlessBackgrounds; ++i)
    if (i >= static_cast<int>(runner->LevelStage.size()) || !runner->LevelStage[static_cast<size_t>(i)]) {
      out.push_back("LevelStage has no background " + std::to_string(i) + " (1 to " +
                    std::to_string(kEndlessBackgrounds - 1) + " can be drawn)");
      break;
    }
  return out;
}

std::vector<std::string> endlessListProblems(const std::vector<Ref<Object>>& list) {
  std::vector<std::string> out;
  for (int w = 0; w < kEndlessWaveCount; ++w)
    if (w >= static_cast<int>(list.size()) || !list[static_cast<size_t>(w)])
      out.push_back("start wave " + std::to_string(w) + " has no template");
  return out;
}

void fillEndlessWaves(GameMnger& gm) {
  gm.InfiWaves.clear();
  for (int w = 0; w < kEndlessWaveCount; ++w) {
    const std::string path = endlessWavePath(w);
    Ref<Object> t = Resources::load(path);
    if (!t) {
      Log::error("content: no endless wave template \"" + path + "\"");
      gm.InfiWaves.emplace_back();
      continue;
    }
    const std::vector<std::string> problems = endlessWaveProblems(*t);
    for (const std::string& p : problems) Log::error("content: endless wave \"" + path + "\" refused: " + p);
    gm.InfiWaves.emplace_back(problems.empty() ? t : Ref<Object>());
  }
  for (const std::string& p : endlessListProblems(gm.InfiWaves)) Log::error("content: the endless list: " + p);
}

void registerEndlessWaves() {
  defineLooks(kLooks);
  Resources::define(kWaveEffect, buildWaveEffect);
  Resources::define(kInfiBoss, buildBossInfi);
  for (int w = 0; w < kEndlessWaveCount; ++w)
    Resources::define(endlessWavePath(w), [w](ObjectBuilder& root) { buildEndlessWave(root, kWaves[w]); });
}

}  // namespace zv::content
