// Every plane's level-3 special in a seeded play of sub-stage 1-1: the pilot fills the
// special gauge with the game's own hits, presses the special button, and flies on. The
// play logs no error, the special runs to its end, and two runs from one seed end in the
// same state.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "StageRunFixture.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Controls.h"

using namespace zv;

namespace {

struct SpecialRun {
  int plane = 0;
  bool pressed = false;
  int used = 0;
  int errors = 0;
  std::string firstError;
  uint64_t hash = 0;
};

SpecialRun playSpecial(int plane, uint32_t seed) {
  World world;
  LogCapture log;
  SpecialRun r;
  GameMnger* gm = test::openStageOne(seed, 1, plane - 1);
  if (!gm) return r;
  constexpr int kPressAt = 60 * 6, kEndAt = 60 * 26;
  for (int f = 0; f < kEndAt; ++f) {
    world.step(1 / 60.f);
    if (f == kPressAt && gm->GS == GameState::Play) {
      // The gauge fills hit by hit, as the enemies' hits fill it.
      for (int hit = 0; hit < 2000 && gm->SPLevel < 3; ++hit) gm->EnemyHitSlider();
      Button* special = gm->SkillLaser ? gm->SkillLaser->getComponent<Button>() : nullptr;
      r.pressed = gm->SPLevel == 3 && special && gm->SkillLaser->activeSelf() && special->click();
    }
  }
  r.plane = gm->playerNum;
  r.used = gm->UsedSkillCount;
  for (const LogLine& l : log.lines())
    if (l.level == LogLevel::Error && r.errors++ == 0) r.firstError = l.text;
  r.hash = world.stateHash();
  Physics2D::resetLayerCollisions();
  return r;
}

class SpecialRunTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(SpecialRunTest, ALevelThreeSpecialOnOneOneLogsNoErrorAndReplaysExactly) {
  const int plane = GetParam();
  const SpecialRun a = playSpecial(plane, 11);
  ASSERT_EQ(a.plane, plane);
  ASSERT_TRUE(a.pressed) << "the gauge full and the special button shown";
  EXPECT_EQ(a.errors, 0) << a.firstError;
  EXPECT_EQ(a.used, 1) << "the special ran to its end";
  const SpecialRun b = playSpecial(plane, 11);
  EXPECT_EQ(a.hash, b.hash);
}

INSTANTIATE_TEST_SUITE_P(EveryPlane, SpecialRunTest, ::testing::Range(1, 27),
                         [](const auto& info) { return "Plane" + std::to_string(info.param); });
