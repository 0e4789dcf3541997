// What can end the game from a play: only the QUIT button of the way out, once that is
// really up, and not a tap aimed at what lay under it a moment before. The back key and
// every other button of the scene never do.
#include "PlayFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiDraw.h"
#include "player/PlayerMove.h"

using namespace zv;
using namespace zv::test;

namespace {
class QuitTest : public PlayTest {
 protected:
  // The middle of a widget on the screen.
  static glm::vec2 spotOf(const Object& o) {
    buttonAt({0, 0});  // lays the canvases out as a frame's picture would
    glm::vec3 c[4];
    o.getComponent<RectTransform>()->getWorldCorners(c);
    return glm::vec2(c[0] + c[2]) * 0.5f;
  }
  // A tap as the window makes one: a press and a release on the same button.
  static Button* tap(glm::vec2 at) {
    Button* b = buttonAt(at);
    if (b) b->click();
    return b;
  }
  void backKey() {
    InputScript s;
    s.key(0, Key::Escape);
    Input::runScript(s);
    frame();
  }
  // The game-over screen's way out, up for a while: the state where QUIT may be pressed.
  GameMnger& atTheWayOut() {
    GameMnger& g = quietPlay();
    g.GoGameOverUi();
    EXPECT_GT(framesUntil([&] { return g.GS == GameState::Gohome; }, 1200), 0);
    frames(60);
    return g;
  }
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  bool quit() { return platform().quitRequested(); }
};
}  // namespace

// The reported case: taps on the special button while the plane is down, then a continue
// video that came too late. The special button and the way out are never up together, and
// no tap on the special button's spot ends the game while it shows.
TEST_F(QuitTest, TapsOnTheSpecialButtonAroundAShotDownNeverQuit) {
  // The ads service is still starting when WATCH is pressed: no video comes.
  ads().script().delay = {1, 60.0};
  GameMnger& g = quietPlay();
  g.SPLevel = 1;
  g.SkillLaser->setActive(true);
  const glm::vec2 special = spotOf(*g.SkillLaser);
  ASSERT_EQ(buttonAt(special), g.SkillLaser->getComponent<Button>());

  int specialTaps = 0, together = 0;
  auto watch = [&](int n) {
    for (int f = 0; f < n; ++f) {
      frame();
      // The gauge is kept full, so the special button is up whenever its HUD is.
      if (f % 10 == 0 && g.UIInGame->activeInHierarchy()) {
        g.SPLevel = 1;
        g.SkillLaser->setActive(true);
      }
      const bool specialUp = g.SkillLaser->activeInHierarchy();
      together += specialUp && g.UIEscape->activeInHierarchy();
      if (specialUp && f % 10 == 0) {
        EXPECT_EQ(tap(special), g.SkillLaser->getComponent<Button>());
        ++specialTaps;
      }
      ASSERT_FALSE(quit()) << "frame " << f << ", state " << static_cast<int>(g.GS);
    }
  };
  frames(60);  // the spare lives are handed out after the count-in
  ASSERT_FLOAT_EQ(g.HeartSlider->value(), 1);
  g.PM->OnDamage({0, 0, 0}, 1);  // the spare life goes
  watch(6 * 60);
  ASSERT_TRUE(g.PM->gameObject().activeSelf()) << "revived";
  EXPECT_GT(specialTaps, 10);
  g.PM->Shield = false;
  g.PM->OnDamage({0, 0, 0}, 1);  // no life left: the continue offer
  ASSERT_TRUE(g.PlayerDestroyed);
  frames(200 + 240);
  ASSERT_TRUE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click()) << "WATCH with a second left";
  watch(25 * 60);
  EXPECT_EQ(together, 0);
  EXPECT_EQ(g.GS, GameState::Gohome);
  EXPECT_FALSE(g.PM->gameObject().activeSelf());
}

// The bar comes up under a finger that taps on: the taps of its first half second are not
// taken, and after that QUIT quits.
TEST_F(QuitTest, TheWayOutTakesNoQuitInTheMomentItComesUp) {
  GameMnger& g = quietPlay();
  g.GoGameOverUi();
  ASSERT_GT(framesUntil([&] { return g.UIEscape->activeSelf(); }, 1200), 0);
  Object* exit = world.find("ExitBtn");
  ASSERT_NE(exit, nullptr);
  const glm::vec2 at = spotOf(*exit);
  ASSERT_EQ(tap(at), exit->getComponent<Button>()) << "in the frame it came up";
  EXPECT_FALSE(quit());
  EXPECT_TRUE(log.contains("GameMnger: quit ignored: the quit screen has only just come up"));
  frames(28);
  tap(at);
  EXPECT_FALSE(quit()) << "still under half a second";
  frames(2);
  tap(at);
  EXPECT_TRUE(quit());
}

// In the way out's own state, with the bar up long enough, each button of the scene is
// worked in turn: only QUIT asks the game to end.
TEST_F(QuitTest, NoButtonButQuitEndsTheGame) {
  GameMnger& g = atTheWayOut();
  int buttons = 0;
  ASSERT_NE(world.find("ExitBtn"), nullptr);
  Button* quitButton = world.find("ExitBtn")->getComponent<Button>();
  for (const auto& o : world.objects()) {
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b || b == quitButton) continue;
    ++buttons;
    g.GS = GameState::Gohome;
    g.UIEscape->setActive(true);
    b->onClick().invoke(o->name());
    EXPECT_FALSE(quit()) << o->name();
  }
  EXPECT_GT(buttons, 20);
  g.GS = GameState::Gohome;
  g.UIEscape->setActive(true);
  EXPECT_TRUE(quitButton->click());
  EXPECT_TRUE(quit());
}

// QUIT on a bar that stands over anything but the way out or the pause's quit screen does
// nothing. (The way out's own state is worked in the tests above; the one row that quits
// comes last, as a quit cannot be taken back.)
TEST_F(QuitTest, QuitWorksOnlyOnTheWayOutOrThePausesQuitScreen) {
  struct Case {
    const char* name;
    GameState state;
    bool quits;
  };
  const Case cases[] = {{"play", GameState::Play, false},       {"end", GameState::End, false},
                        {"game over", GameState::Gameover, false}, {"count-in", GameState::Starting, false},
                        {"star pop-up", GameState::PopUp, false}, {"pause", GameState::Pause, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameMnger& g = quietPlay();
    g.OnEscape();
    frames(60);
    g.GS = c.state;
    log.clear();
    g.GameExit();
    EXPECT_EQ(quit(), c.quits);
    EXPECT_EQ(log.contains("GameMnger: quit ignored: the quit screen is not up"), !c.quits);
  }
}

// The back key, in every play state and on the title, pauses, resumes or leaves, but never
// ends the game.
TEST_F(QuitTest, TheBackKeyNeverQuits) {
  GameMnger& g = quietPlay();
  for (GameState s : {GameState::Play, GameState::Pause, GameState::End, GameState::Gameover, GameState::Starting,
                      GameState::PopUp, GameState::Gohome}) {
    g.GS = s;
    backKey();
    backKey();
    EXPECT_FALSE(quit()) << static_cast<int>(s);
  }
  ASSERT_TRUE(SceneManager::loadNow("Title"));
  frames(60);
  for (int i = 0; i < 4; ++i) backKey();
  EXPECT_FALSE(quit());
}
