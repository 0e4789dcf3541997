// The endless mode's boss falls while the plane is down: when the plane comes back, by a
// spare life or by the continue, the play goes on with the next wave; nothing clears a
// stage, however the two fall together.
#include "PlayerFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// The parameter: the spare lives left, 1 (it comes back by itself) or 0 (by the continue).
class EndlessReviveTest : public PlayerTest, public ::testing::WithParamInterface<int> {
 protected:
  PlayerMove& ready(int spareLives) {
    buildHub();
    gm->InfinityMode = true;
    PlayerMove& p = planeInField();
    gm->HeartSlider->setValue(static_cast<float>(spareLives));
    p.transform().setPosition({1, -2, 0});
    frame();
    return p;
  }
  // The endless boss's death as the enemy side does it: no stage clear, the wave runner
  // takes the play on.
  void bossDies() {
    gm->BossKilled = true;
    gm->GS = GameState::End;
    pm->Shield = true;
  }
};

}  // namespace

TEST_P(EndlessReviveTest, ThePlaneBackAfterTheEndlessBossFellClearsNoStage) {
  const int spareLives = GetParam();
  PlayerMove& p = ready(spareLives);
  p.OnDamage({0, 0, 0}, 1);
  ASSERT_FALSE(p.gameObject().activeSelf());
  bossDies();
  if (spareLives == 0) {
    ASSERT_TRUE(gm->PlayerDestroyed);
    p.PlayerON();  // the continue
  } else {
    ASSERT_GT(framesUntil([&] { return p.gameObject().activeSelf(); }, 400), 0);
  }
  EXPECT_FALSE(p.stageClearStarted());
  EXPECT_EQ(gm->GS, GameState::Play) << "back in the play";
  frames(60 * 10);
  EXPECT_EQ(countOf("StageClearText"), 0);
  EXPECT_FALSE(p.stageClearStarted());
}

INSTANTIATE_TEST_SUITE_P(Returns, EndlessReviveTest, ::testing::Values(1, 0), [](const auto& info) {
  return info.param == 1 ? std::string("BySpareLife") : std::string("ByContinue");
});
