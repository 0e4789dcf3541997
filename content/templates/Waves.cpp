// The grounds of the wave templates: the scrolling ground and its block. The stages
// themselves are built in waves_stage1.cpp.
#include <string>

#include "content/Content.h"
#include "content/StageWaves.h"
#include "engine/Scene.h"
#include "engine/render/Renderers.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {
// The ground block: a long strip with cross stripes, so its scrolling shows.
void groundBlock(ObjectBuilder& root) {
  root.add<SpriteRenderer>({.sprite = "ground_block", .sortingOrder = -100});
  for (int i = 0; i < 5; ++i)
    root.child("Stripe" + std::to_string(i))
        .at(0, -19.0f + 9.5f * static_cast<float>(i), 0)
        .add<SpriteRenderer>({.sprite = "ground_stripe", .sortingOrder = -99});
}

}  // namespace

// The stage's ground with its lighting preset.
void stageGround(ObjectBuilder parent, bool Block_Loop::*preset) {
  auto g = parent.child("Ground");
  auto& loop = g.add<Block_Loop>();
  loop.Block = Resources::load("Prefab/GroundBlock");
  auto a = g.child("Block_A").at(0, 0, 23);
  groundBlock(a);
  auto b = g.child("Block_B").at(0, 47.5f, 23);
  groundBlock(b);
  loop.A_Zone = &a.object();
  loop.B_Zone = &b.object();
  if (preset) loop.*preset = true;
}

void registerWaveTemplates() {
  Resources::define("Prefab/GroundBlock", groundBlock);
}

}  // namespace zv::content
