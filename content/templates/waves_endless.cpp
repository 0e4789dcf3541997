// The endless mode's wave templates "Prefab/InfiWave00" to "Prefab/InfiWave16". Each root
// carries the wave runner with its two lists of groups (a stage's own groups, stage after
// stage as the start wave grows, then every stage's kinds together), the bosses it draws
// one from, the backgrounds of every stage in the order their progress opens them and its
// wave-clear effect. Also the endless-only boss, whose gun wings come out with it, and the
// check that keeps a template that could not end out of the manager's list.
#include <algorithm>
#include <cstddef>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "content/BossParts.h"
#include "content/Content.h"
#include "content/EndlessWaves.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Emitter.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyTurret.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/Particles.h"
#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

// The bosses, by letter: the three of stage 1 and the endless one.
struct EndlessBossDef {
  char letter;
  const char* path;
};
constexpr const char* kInfiBoss = "Prefab/Boss/BossInfi";
constexpr EndlessBossDef kBosses[] = {
    {'1', "Prefab/Boss/Boss11"}, {'3', "Prefab/Boss/Boss13"}, {'5', "Prefab/Boss/Boss15"}, {'i', kInfiBoss}};

// One template: the stage whose groups it sends (0: every stage in turn), how many groups
// its first and second list hold, and the bosses it draws from. The groups themselves come
// from the stage's own rows, so a stage's kinds and shapes reach the endless mode as its
// templates are built; a stage not built yet lends the nearest built one before it.
struct EndlessWaveDef {
  int stage;
  int groups, groups2;
  const char* bosses;
};
// The two lists run side by side, a group of each on the field at a time, so a wave lasts
// about as many rounds as its longer list holds groups, each round as long as its slower
// group takes to cross the field if it is not shot: the later waves hold more groups in
// even lists rather than longer ones. The last template, which comes again past the end,
// brings the bosses that fall soonest.
constexpr EndlessWaveDef kWaves[kEndlessWaveCount] = {
    /* 0 */ {1, 3, 2, "1"},
    /* 1 */ {2, 3, 2, "13"},
    /* 2 */ {3, 3, 3, "3i"},
    /* 3 */ {4, 3, 3, "1i"},
    /* 4 */ {5, 4, 3, "13i"},
    /* 5 */ {6, 4, 3, "35"},
    /* 6 */ {7, 4, 4, "15i"},
    /* 7 */ {8, 4, 4, "3i"},
    /* 8 */ {9, 4, 4, "135"},
    /* 9 */ {10, 5, 4, "5i"},
    /* 10 */ {11, 5, 4, "135i"},
    /* 11 */ {12, 5, 5, "35i"},
    /* 12 */ {13, 5, 5, "15i"},
    /* 13 */ {0, 5, 5, "35i"},
    /* 14 */ {0, 5, 5, "135i"},
    /* 15 */ {0, 5, 5, "5i"},
    /* 16 */ {0, 5, 5, "15"},
};

// A group as a stage sends it: its kind and its shape.
struct GroupShape {
  const char* kind;
  int count;
  float x, dx;
};

// A stage's groups, sub-stage after sub-stage (the escorts that come with a boss left out),
// and the kinds no earlier stage sends.
struct StagePool {
  int stage = 0;
  std::vector<GroupShape> groups;
  std::set<std::string_view> own;
  bool owns(const GroupShape& g) const { return own.count(g.kind) != 0; }
};

std::vector<StagePool> stagePools() {
  std::vector<StagePool> out;
  std::set<std::string_view> before;
  for (const StageTable& t : registeredStages()) {
    StagePool p;
    p.stage = t.stage;
    for (const StageWaveDef* s : t.subs)
      for (const WaveGroupDef& g : s->groups)
        if (!g.BossAfter) p.groups.push_back({g.kind, g.count, g.x, g.dx});
    if (p.groups.empty()) continue;
    for (const GroupShape& g : p.groups)
      if (!before.count(g.kind)) p.own.insert(g.kind);
    for (const GroupShape& g : p.groups) before.insert(g.kind);
    out.push_back(std::move(p));
  }
  return out;
}

// The stage a template sends: its own if built, else the nearest built one before it.
const StagePool* poolFor(const std::vector<StagePool>& pools, int stage) {
  const StagePool* found = pools.empty() ? nullptr : &pools.front();
  for (const StagePool& p : pools)
    if (p.stage <= stage) found = &p;
  return found;
}

// The groups of template `index`: a run of its stage's groups, from a place of its own, in
// which each of the stage's own kinds comes at least once. An all-stages template takes a
// group of each stage's own kinds in turn.
std::vector<GroupShape> pickGroups(const std::vector<StagePool>& pools, int index, const EndlessWaveDef& def) {
  std::vector<GroupShape> out;
  const size_t n = static_cast<size_t>(def.groups + def.groups2);
  if (pools.empty()) return out;
  const size_t w = static_cast<size_t>(index);
  if (def.stage == 0) {
    for (size_t j = 0; j < n; ++j) {
      const StagePool& p = pools[(w + j) % pools.size()];
      std::vector<const GroupShape*> own;
      for (const GroupShape& g : p.groups)
        if (p.owns(g) || p.own.empty()) own.push_back(&g);
      out.push_back(*own[(w * 3 + j) % own.size()]);
    }
    return out;
  }
  const StagePool& p = *poolFor(pools, def.stage);
  const size_t from = (w * 5) % p.groups.size();
  for (size_t j = 0; j < n; ++j) out.push_back(p.groups[(from + j) % p.groups.size()]);
  // A kind of its own the run missed takes the place of a later group of an earlier kind,
  // or else of a kind the run sends more than once.
  const auto sends = [&](std::string_view kind) {
    return std::count_if(out.begin(), out.end(), [&](const GroupShape& g) { return g.kind == kind; });
  };
  for (std::string_view kind : p.own) {
    if (sends(kind) > 0) continue;
    const GroupShape* first = nullptr;
    for (size_t j = 0; j < p.groups.size() && !first; ++j)
      if (p.groups[(from + j) % p.groups.size()].kind == kind) first = &p.groups[(from + j) % p.groups.size()];
    size_t at = out.size();
    for (size_t j = out.size(); j-- > 0 && at == out.size();)
      if (!p.owns(out[j])) at = j;
    for (size_t j = out.size(); j-- > 0 && at == out.size();)
      if (sends(out[j].kind) > 1) at = j;
    if (at < out.size()) out[at] = *first;
  }
  return out;
}

// The backgrounds: the entries a stage's progress opens show that stage's grounds, its
// sub-stages in turn (a stage whose grounds are not built yet shows those of the built
// stage it falls on, counting round).
std::string groundOf(int entry) {
  int stage = 1;
  while (stage < 13 && entry >= endlessBackgroundLimit(stage)) ++stage;
  const int first = stage == 1 ? 1 : endlessBackgroundLimit(stage - 1);
  const std::vector<StageTable> built = registeredStages();
  if (built.empty()) return "Prefab/Level/Stage11";
  const StageTable* shown = &built[static_cast<size_t>(stage - 1) % built.size()];
  for (const StageTable& t : built)
    if (t.stage == stage) shown = &t;
  const size_t sub = static_cast<size_t>(std::max(0, entry - first)) % shown->subs.size();
  return shown->subs[sub]->ground;
}

constexpr const char* kWaveEffect = "Prefab/Effect/WaveClear";

// Enemies of a group come in as a shallow zigzag, as in the stages.
constexpr float kGroupStagger = 0.8f;

// The endless life base starts well above a stage's (400, twice that in the hard variant)
// and gains 100 every wave: the endless copies of the kinds and bosses carry a share of
// their stage life, so the first waves are about as tough as sub-stage 1-1, and a later
// start wave's template carries a smaller share, so its enemies' life grows about half as
// fast as the base does on the hard variant (the plane's power-ups in a run do not grow
// with it). The last template comes again with twice the life each time: it carries half
// the share, so its first pass is a breather and its first repeat about as tough as the
// template before it.
constexpr float kGroupLifeShare = 0.18f;
constexpr float kBossLifeShare = 0.13f;
constexpr float kHardLifeBase = 800, kLifePerWave = 100;
float lifeShare(float share, int index) {
  const float base = kHardLifeBase + kLifePerWave * static_cast<float>(index);
  const float last = index == kEndlessWaveCount - 1 ? 0.5f : 1.0f;
  return share * last * (kHardLifeBase + 0.5f * kLifePerWave * static_cast<float>(index)) / base;
}

void scaleLife(Object& root, float share) {
  for (Enemy* e : root.getComponentsInChildren<Enemy>(true)) e->AddHp *= share;
}

// The endless mode fires at the rate of the last stages (its delay factor starts at 1.2 on
// hard, where stages 1 to 5 on hard give 2.1 to 2.25): its copies of a stage's kinds and
// bosses wait longer between shots and bursts, so they fire at about the rate they do on
// their own stage's hard difficulty and the waves' pressure comes from their number, their
// life and the bosses.
constexpr float kGroupShotSlowdown = 1.6f;

void slowShots(Object& root, float factor) {
  for (Spaceship* s : root.getComponentsInChildren<Spaceship>(true)) s->shotDelay *= factor;
  for (Enemy* e : root.getComponentsInChildren<Enemy>(true)) e->SemiAutoShotTime *= factor;
  for (EnemyTurret* t : root.getComponentsInChildren<EnemyTurret>(true)) {
    t->shotDelay *= factor;
    t->SemiAutoShotTime *= factor;
  }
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

// One list: a group per shape, asleep until the runner shows it.
std::vector<Ref<Object>> buildList(ObjectBuilder& root, const char* listName, std::span<const GroupShape> groups,
                                   float share) {
  std::vector<Ref<Object>> list;
  int n = 0;
  for (const GroupShape& def : groups) {
    auto group = root.child(std::string(listName) + "Group" + std::to_string(++n)).active(false);
    for (int i = 0; i < def.count; ++i) {
      auto e = group.child("Enemy" + std::to_string(i))
                   .at(def.x + def.dx * static_cast<float>(i), kSpawnY + (i % 2 == 1 ? kGroupStagger : 0));
      buildKind(e, def.kind).AddHp *= share;
    }
    slowShots(group.object(), kGroupShotSlowdown);
    list.emplace_back(&group.object());
  }
  return list;
}

void buildEndlessWave(ObjectBuilder& root, int index) {
  const EndlessWaveDef& def = kWaves[index];
  root.tag("WaveStage");
  auto& runner = root.add<Emitter>();
  // The groups go to the two lists in turn, the first list taking the ones left over.
  std::vector<GroupShape> first, second;
  const std::vector<GroupShape> groups = pickGroups(stagePools(), index, def);
  for (size_t j = 0; j < groups.size(); ++j)
    (j % 2 == 1 && static_cast<int>(second.size()) < def.groups2 ? second : first).push_back(groups[j]);
  const float share = lifeShare(kGroupLifeShare, index);
  runner.waves = buildList(root, "Waves", first, share);
  runner.waves2 = buildList(root, "Waves2", second, share);
  int n = 0;
  for (const char* c = def.bosses; *c; ++c) {
    const EndlessBossDef* boss = byLetter(kBosses, *c);
    if (!boss) {
      Log::error(std::string("content: no endless boss '") + *c + "'");
      continue;
    }
    auto o = root.child("Boss" + std::to_string(++n)).at(0, kBossSpawnY).active(false);
    buildWaveBoss(o, boss->path);
    scaleLife(o.object(), lifeShare(kBossLifeShare, index));
    slowShots(o.object(), kGroupShotSlowdown);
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
    Resources::define(endlessWavePath(w), [w](ObjectBuilder& root) { buildEndlessWave(root, w); });
}

}  // namespace zv::content
