// The continue offer's video in the window: the ad card over the play, the continue
// countdown standing still while the card is up, and the revive when its countdown ends.
#include <climits>

#include "app/WindowAds.h"
#include "app/WindowFrame.h"
#include "engine/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/PlayFixture.h"
#include "player/PlayerMove.h"

using namespace zv;
using namespace zv::test;
using zv::app::AdOverlay;

namespace {
class ContinueCardTest : public PlayTest {
 protected:
  AdOverlay card{5};
  // Half a second of the window: the card counts real time, the game its frames.
  void windowFrames(int n) {
    for (int i = 0; i < n; ++i) {
      card.update(1.0f / 60.0f);
      frame();
    }
  }
};
}  // namespace

TEST_F(ContinueCardTest, TheVideoCardHoldsTheContinueCountdownUntilItEnds) {
  platform().install(std::make_unique<LocalAds>(platform().answers()));
  GameMnger& g = openPlay();
  untilPlay();
  frames(10);
  ASSERT_TRUE(card.attach());
  g.GS = GameState::End;
  g.PlayerDestroyed = true;
  g.PM->gameObject().setActive(false);
  g.GameOverText();
  frames(260);  // the offer is up, its countdown running
  const std::string before = g.ContinueCountText->text();
  frames(70);
  ASSERT_NE(g.ContinueCountText->text(), before) << "the countdown runs while no video is up";

  ASSERT_TRUE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click());
  windowFrames(3);
  ASSERT_TRUE(card.active()) << "the video is on screen";
  const std::string held = g.ContinueCountText->text();
  windowFrames(180);
  EXPECT_EQ(g.ContinueCountText->text(), held) << "three seconds under the card: the countdown stands";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(g.UIContinue->activeSelf());

  // What the window paints: the play, and the card over all of it.
  DrawList list;
  app::buildWindowFrame(list, &card);
  ASSERT_FALSE(list.items().empty());
  std::vector<std::string> texts;
  for (const DrawItem& it : list.items())
    if (it.order == INT_MAX)
      if (const DrawText* t = list.text(it)) texts.push_back(t->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Video ad"), texts.end());
  EXPECT_EQ(list.items().back().order, INT_MAX) << "the card is the last thing painted";

  windowFrames(150);  // the card's five seconds end: watched
  windowFrames(10);
  EXPECT_FALSE(card.active());
  EXPECT_EQ(g.ContinueCheck, 1) << "revived";
  EXPECT_TRUE(g.PM->gameObject().activeSelf());
  card.detach();
}
