// The wave templates' common build: the stage controller, the timed groups, the boss, and
// the scrolling ground with its block. Each stage's own rows are in waves_stage<N>.cpp.
#include <array>
#include <map>
#include <string>
#include <utility>

#include "content/BossParts.h"
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySetActive.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "play/BlockLoop.h"
#include "play/Difficulty.h"

namespace zv::content {

namespace {

// The grounds' looks: stage 1's open sea, its coast, its islands, its harbour and its sea
// fort (sub-stages 1 to 5), the ice coast of stage 2, the desert of stage 3,
// the forest of stage 4, the volcano of stage 5, the reef of stage 6, the plateau of stage 7,
// the glacier sky of stage 8, the night of stage 9,
// the nebula of stage 10, the sky fort of stage 11, the badlands of stage 12 and the grey
// wastes of stage 13.
struct BlockLook {
  // Serves twice: it names the template in registerWaveTemplates and is the key stageGround
  // matches to find the row.
  const char* path;
  const char* sprite;
  const char* stripe;
};
// The first row is also stageGround's fallback for a path that matches no row, so its place
// matters. The registered builders keep references to these rows.
constexpr BlockLook kBlocks[] = {
    {"Prefab/GroundBlock", "ground_block", "ground_stripe"},
    {"Prefab/GroundBlock1_2", "ground_block_1_2", "ground_stripe_1_2"},
    {"Prefab/GroundBlock1_3", "ground_block_1_3", "ground_stripe_1_3"},
    {"Prefab/GroundBlock1_4", "ground_block_1_4", "ground_stripe_1_4"},
    {"Prefab/GroundBlock1_5", "ground_block_1_5", "ground_stripe_1_5"},
    {"Prefab/GroundBlock2", "ground_block_2", "ground_stripe_2"},
    {"Prefab/GroundBlock3", "ground_block_3", "ground_stripe_3"},
    {"Prefab/GroundBlock4", "ground_block_4", "ground_stripe_4"},
    {"Prefab/GroundBlock5", "ground_block_5", "ground_stripe_5"},
    {"Prefab/GroundBlock6", "ground_block_6", "ground_stripe_6"},
    {"Prefab/GroundBlock7", "ground_block_7", "ground_stripe_7"},
    {"Prefab/GroundBlock8", "ground_block_8", "ground_stripe_8"},
    {"Prefab/GroundBlock9", "ground_block_9", "ground_stripe_9"},
    {"Prefab/GroundBlock10", "ground_block_10", "ground_stripe_10"},
    {"Prefab/GroundBlock11", "ground_block_11", "ground_stripe_11"},
    {"Prefab/GroundBlock12", "ground_block_12", "ground_stripe_12"},
    {"Prefab/GroundBlock13", "ground_block_13", "ground_stripe_13"},
};
// Blocks are 47.5 tall, the same distance stageGround puts between Block_A and Block_B, so the two
// meet edge to edge. Change the height and that offset together.
constexpr Look kGroundLooks[] = {
    {"ground_block_1_2", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(45, 110, 120)},
    {"ground_stripe_1_2", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(210, 200, 150)},
    {"ground_block_1_3", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(35, 100, 125)},
    {"ground_stripe_1_3", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(90, 160, 110)},
    {"ground_block_1_4", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(55, 85, 100)},
    {"ground_stripe_1_4", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(150, 150, 140)},
    {"ground_block_1_5", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(30, 70, 95)},
    {"ground_stripe_1_5", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(120, 130, 140)},
    {"ground_block_2", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(70, 105, 135)},
    {"ground_stripe_2", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(190, 215, 235)},
    {"ground_block_3", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(150, 120, 70)},
    {"ground_stripe_3", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(190, 160, 100)},
    {"ground_block_4", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(50, 95, 55)},
    {"ground_stripe_4", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(90, 140, 80)},
    {"ground_block_5", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(80, 45, 40)},
    {"ground_stripe_5", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(220, 90, 40)},
    {"ground_block_6", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(30, 95, 100)},
    {"ground_stripe_6", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(90, 200, 190)},
    {"ground_block_7", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(120, 110, 60)},
    {"ground_stripe_7", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(230, 210, 120)},
    {"ground_block_8", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(40, 80, 110)},
    {"ground_stripe_8", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(150, 220, 240)},
    {"ground_block_9", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(20, 20, 45)},
    {"ground_stripe_9", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(200, 180, 90)},
    {"ground_block_10", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(45, 30, 75)},
    {"ground_stripe_10", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(170, 110, 230)},
    {"ground_block_11", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(120, 130, 150)},
    {"ground_stripe_11", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(240, 220, 150)},
    {"ground_block_12", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(128, 108, 89)},
    {"ground_stripe_12", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(175, 150, 120)},
    {"ground_block_13", Shape::Rectangle, {kGroundWidth, 47.5f}, rgb(95, 105, 108)},
    {"ground_stripe_13", Shape::Rectangle, {kGroundWidth, 0.6f}, rgb(160, 175, 180)},
};

// The ground block: a long strip with cross stripes, so its scrolling shows.
void groundBlock(ObjectBuilder& root, const BlockLook& look) {
  // One order below the stripes' -99, so the block's own sprite does not cover them.
  root.add<SpriteRenderer>({.sprite = look.sprite, .sortingOrder = -100});
  // Stripes sit at -19, -9.5, 0, 9.5 and 19. Five steps of 9.5 make 47.5, so the spacing also
  // holds across a seam: the next block's lowest stripe is at 47.5 - 19 = 28.5, again 9.5 above
  // 19.
  for (int i = 0; i < 5; ++i)
    root.child("Stripe" + std::to_string(i))
        .at(0, -19.0f + 9.5f * static_cast<float>(i), 0)
        .add<SpriteRenderer>({.sprite = look.stripe, .sortingOrder = -99});
}

}  // namespace

// Adds one child per row to root, each with its own timer component and its enemies as children.
// groupLife scales the life of every enemy built here; 1 leaves the kinds' own values.
void buildWaveGroups(ObjectBuilder& root, std::span<const WaveGroupDef> groups, float groupLife) {
  // Raised before use, so group names start at EnemyGroup1, while the enemies inside count from
  // Enemy0.
  int n = 0;
  for (const WaveGroupDef& g : groups) {
    auto group = root.child("EnemyGroup" + std::to_string(++n));
    auto& timed = group.add<EnemySetActive>();
    timed.StartTime = g.StartTime;
    timed.BossAfter = g.BossAfter;
    // A BossAfter group gets 0 here whatever its count, yet the loop below still builds all its
    // enemies.
    timed.EnemiesGroup = g.BossAfter ? 0 : g.count;
    // With x = -2, dx = 1 and count = 3 the enemies stand at x = -2, -1 and 0, and only the middle
    // one is raised by kStagger. A count of 0 leaves the group empty.
    for (int i = 0; i < g.count; ++i) {
      // Every other one a little higher, so a line comes in as a shallow zigzag.
      auto e = group.child("Enemy" + std::to_string(i)).at(g.x + g.dx * static_cast<float>(i),
                                                          kSpawnY + (i % 2 == 1 ? kStagger : 0));
      // Multiplies the value buildKind has just set, so the scaling has to follow the build.
      buildKind(e, g.kind).AddHp *= groupLife;
    }
  }
}

namespace {

// Fills one sub-stage's root: the controller with its boss settings first, then the timed groups,
// then the boss, whose object is handed back to the controller. groupLife goes to the groups only;
// the boss is built without it.
void buildStage(ObjectBuilder& root, const StageWaveDef& s) {
  root.tag("WaveStage");
  root.add<AudioSource>({.playOnAwake = false});
  auto& bc = root.add<BossControl>();
  bc.Sound = {{"sfx_boss_bar", 0.3f}};
  if (s.ground) bc.LevelStage = Resources::load(s.ground);  // none: the ground already laid stays
  bc.BossStartTime = kBossStartTime;
  bc.BossAttack = s.BossAttack;
  bc.BossDefence = s.BossDefence;

  buildWaveGroups(root, s.groups, s.groupLife);
  // A row without a boss leaves BossOBJ as the component initialises it.
  if (s.boss) {
    // Created inactive, so the boss does not take part from the start; the controller holds the
    // reference to it.
    auto boss = root.child("Boss").at(0, kBossSpawnY).active(false);
    // s.boss may name either sort: when buildBoss returns false, the name is looked up as an enemy
    // kind and built on the same child.
    if (!buildBoss(boss, s.boss)) buildEnemy(boss, enemyKind(s.boss));
    bc.BossOBJ = &boss.object();
  }
}

}  // namespace

// Builds a Ground child with two stacked blocks and the component that holds both. preset is a
// pointer to member naming the one Block_Loop flag to switch on; null leaves the flags at their
// defaults.
void stageGround(ObjectBuilder parent, bool Block_Loop::*preset, const char* block) {
  auto g = parent.child("Ground");
  auto& loop = g.add<Block_Loop>();
  loop.Block = Resources::load(block);
  const BlockLook* look = &kBlocks[0];
  // Compares the text, since equal literals need not share an address. block must not be null.
  for (const BlockLook& b : kBlocks)
    if (std::string_view(b.path) == block) look = &b;
  auto a = g.child("Block_A").at(0, 0, 23);
  groundBlock(a, *look);
  // One block height above Block_A, so the pair covers 95 units without a gap.
  auto b = g.child("Block_B").at(0, 47.5f, 23);
  groundBlock(b, *look);
  loop.A_Zone = &a.object();
  loop.B_Zone = &b.object();
  if (preset) loop.*preset = true;
}

namespace {
// The registered sub-stages' rows by stage and sub-stage. A second content registration
// notes the same rows again in the same places.
std::map<int, std::array<const StageWaveDef*, 5>>& stageTables() {
  // Created on the first call, so it is ready whichever caller comes first. The map keeps stages
  // in ascending order, which registeredStages passes on.
  static std::map<int, std::array<const StageWaveDef*, 5>> tables;
  return tables;
}
// Recovers stage and sub-stage by trying the path of each of the 13 x 5 pairs. A row whose path
// matches none is left out of the tables, though its template is still defined.
void noteStageRows(const StageWaveDef& s) {
  for (int stage = 1; stage <= 13; ++stage)
    for (int sub = 1; sub <= 5; ++sub)
      if (waveTemplatePath(stage, sub) == s.path) {
        auto [at, added] = stageTables().try_emplace(stage);
        // Clears only a new entry; otherwise noting sub-stage 2 would wipe sub-stage 1 of the same
        // stage.
        if (added) at->second.fill(nullptr);
        // Sub-stages count from 1 and slots from 0: stage 4, sub-stage 3 lands in slot 2 of entry
        // 4. Only the address is stored.
        at->second[static_cast<size_t>(sub - 1)] = &s;
        return;
      }
}
}  // namespace

// The builders and the stage tables keep references to the elements of both spans, so the arrays
// behind them must outlive every later build and lookup. Temporaries will not do.
void registerWaveStages(std::span<const StageWaveDef> stages, std::span<const GroundDef> grounds) {
  for (const GroundDef& g : grounds)
    Resources::define(g.path, [&g](ObjectBuilder& root) { stageGround(root, g.preset, g.block); });
  for (const StageWaveDef& s : stages) {
    Resources::define(s.path, [&s](ObjectBuilder& root) { buildStage(root, s); });
    noteStageRows(s);
  }
}

std::vector<StageTable> registeredStages() {
  std::vector<StageTable> out;
  for (const auto& [stage, subs] : stageTables()) {
    StageTable t{stage, {}};
    // Empty slots are dropped, so a position in subs is not the sub-stage number: with 1, 2 and 5
    // registered, index 2 holds sub-stage 5.
    for (const StageWaveDef* s : subs)
      if (s) t.subs.push_back(s);
    out.push_back(std::move(t));
  }
  return out;
}

void registerWaveTemplates() {
  defineLooks(kGroundLooks);
  // Captures the row itself, not a loop copy; kBlocks has static storage, so the reference stays
  // valid when the template is built later.
  for (const BlockLook& b : kBlocks) Resources::define(b.path, [&b](ObjectBuilder& root) { groundBlock(root, b); });
}

}  // namespace zv::content
