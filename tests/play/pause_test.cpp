// Play states: the back key in each, pause and the slowed resume, the app going to the
// background, the replay button of a locked plane and the control side.
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "core/SavedKeys.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

using namespace zv;
using namespace zv::test;

namespace {
// Follows the play's state GS together with what has to change along with it: the time scale, the
// panels and the movement flags. The back key goes in as scripted input and is handled in the next
// frame, while other entries, such as PauseUiON, OnEscape and onApplicationPause, are called
// directly. Leaving a pause by the back key sets GS to Play at once, but full speed returns only
// after a countdown, so tests check the state and the time scale separately. Settings and unlocks
// pass through the prefs, which must be written before the play that reads them is opened.
class PauseTest : public PlayTest {
 protected:
  // The back key, pressed in the next frame.
  void backKey() {
    // The key is scripted at time 0 and has no effect until frame() runs, so callers can check the
    // result right after this helper.
    InputScript s;
    s.key(0, Key::Escape);
    Input::runScript(s);
    frame();
  }
};
}  // namespace

TEST_F(PauseTest, TheBackKeyPausesAndThenResumesWithTheSlowedCountdown) {
  GameMnger& g = openPlay();
  untilPlay();
  frames(10);
  backKey();
  EXPECT_EQ(g.GS, GameState::Pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(g.UIPause->activeSelf());
  EXPECT_FALSE(g.UIPlay->activeSelf());
  EXPECT_FALSE(g.PauseBtn->activeSelf());
  EXPECT_FALSE(g.ControlBoxOBJ->activeSelf());
  EXPECT_FALSE(g.PMove || g.ItemMove);
  EXPECT_TRUE(g.ReplayBtn->activeSelf()) << "plane 1 can always replay";
  frames(30);
  EXPECT_EQ(g.GS, GameState::Pause) << "a pause holds";

  // Moved while paused; the resume is what takes the value into m_nMoveFactor and stores it as the
  // sensitivity.
  g.MoveFactorSlider->setValue(1.6f);
  backKey();
  EXPECT_EQ(g.GS, GameState::Play);
  EXPECT_FALSE(g.UIPause->activeSelf());
  EXPECT_TRUE(g.PMove && g.ItemMove);
  EXPECT_FLOAT_EQ(g.m_nMoveFactor, 1.6f);
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("sensitivity"), 1.6f);
  // 0.7 s of game time at 0.3 speed: "3", then "2" and "1" 40 frames apart, the play at
  // full speed 60 frames after "1".
  const struct {
    // Frames to run since the previous row, not since the resume: the rows are checked after 0,
    // 40, 80, 139 and 140 frames. At 60 frames a second and 0.3 speed a frame is 0.005 s, so 40
    // frames make 0.2 s and 60 make 0.3 s.
    int frames;
    const char* text;
    // The last row still holds "1" because the countdown ends by disabling the text, not by
    // emptying it.
    bool on;
    float scale;
  } steps[] = {{0, "3", true, 0.3f}, {40, "2", true, 0.3f}, {40, "1", true, 0.3f}, {59, "1", true, 0.3f}, {1, "1", false, 1}};
  for (const auto& s : steps) {
    frames(s.frames);
    EXPECT_EQ(g.StartText->text(), s.text);
    EXPECT_EQ(g.StartText->enabled(), s.on) << s.text;
    EXPECT_FLOAT_EQ(Time::timeScale(), s.scale) << s.text;
  }
  EXPECT_TRUE(g.ControlBoxOBJ->activeSelf());
}

// At 25 frames a second the resume still takes 0.7 s of game time at 0.3 speed: each
// frame is 0.012 s of it, so "2" after 17 frames, "1" after 34, full speed 25 later.
TEST_F(PauseTest, AtTwentyFiveFramesASecondTheResumeCountdownKeepsItsSeconds) {
  GameMnger& g = openPlay();
  untilPlay();
  frames(10);
  backKey();
  ASSERT_EQ(g.GS, GameState::Pause);
  frames(10);
  backKey();
  ASSERT_EQ(g.GS, GameState::Play);
  ASSERT_EQ(g.StartText->text(), "3");
  std::vector<std::pair<int, std::string>> seen;
  std::string shown = "3";
  for (int f = 1; f <= 80; ++f) {
    // 0.04 s at 0.3 speed is 0.012 s. Sixteen frames give 0.192 s, just short of the 0.2 s step,
    // so the change falls on the seventeenth.
    world.step(0.04f);
    const std::string now = g.StartText->enabled() ? g.StartText->text() : "off";
    // Records only changes, each with its frame number; the assignment inside the call updates
    // shown and passes on the new text in one go.
    if (now != shown) seen.emplace_back(f, shown = now);
  }
  // An ASSERT, because the lines below index three entries.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(17, std::string("2")));
  EXPECT_EQ(seen[1], std::make_pair(34, std::string("1")));
  EXPECT_EQ(seen[2].second, "off");
  // 0.3 s is exactly 25 of these frames; the float frame time may make it 26.
  EXPECT_GE(seen[2].first, 59);
  EXPECT_LE(seen[2].first, 60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(PauseTest, TheResumeEndsAtFullSpeedWhateverThePauseInterruptedSavePlane26sSpecial) {
  for (bool p26 : {false, true}) {
    GameMnger& g = openPlay();
    untilPlay();
    // Set before the pause, so that the resume has a speed other than 1 to deal with. With
    // P26SkillON it must come back to 0.5, otherwise it must end at 1.
    Time::setTimeScale(0.5f);  // the slow moment after a boss dies, say
    g.P26SkillON = p26;
    backKey();
    backKey();
    // Longer than the 140 frames of the countdown, so the final speed is in place.
    frames(150);
    EXPECT_FLOAT_EQ(Time::timeScale(), p26 ? 0.5f : 1.0f) << (p26 ? "plane 26's special gets its half speed back" : "");
  }
}

TEST_F(PauseTest, TheBackKeyInEachPlayState) {
  struct Case {
    GameState state;
    GameState after;
    const char* scene;
  };
  const Case cases[] = {
      {GameState::Starting, GameState::Starting, "Play_01"}, {GameState::Play, GameState::Pause, "Play_01"},
      {GameState::Pause, GameState::Play, "Play_01"},        {GameState::End, GameState::End, "Play_01"},
      {GameState::Gameover, GameState::Gameover, "Play_01"}, {GameState::PopUp, GameState::End, "Play_01"},
      {GameState::Gohome, GameState::Gohome, "Title"},
  };
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    GameMnger& g = openPlay();
    frame();
    if (c.state != GameState::Starting) untilPlay();
    // The state is forced, without the panels and time scale that normally go with it, so each row
    // tests only how the back key reacts to GS.
    g.GS = c.state;
    // The pop-up has to be really up for the check below that the back key closes it.
    if (c.state == GameState::PopUp) g.StarGetPopupObj->setActive(true);
    const float scale = Time::timeScale();
    backKey();
    // The Gohome row has left for the title by now, so the play's manager is read only while its
    // scene is still active.
    if (SceneManager::activeScene() == "Play_01") {
      EXPECT_EQ(gm().GS, c.after) << static_cast<int>(c.state);
      if (c.after == c.state) {
        EXPECT_FLOAT_EQ(Time::timeScale(), scale) << static_cast<int>(c.state);
      }
    }
    EXPECT_EQ(SceneManager::activeScene(), c.scene) << static_cast<int>(c.state);
    if (c.state == GameState::PopUp) {
      EXPECT_FALSE(g.StarGetPopupObj->activeSelf());
    }
  }
}

TEST_F(PauseTest, BackFromTheBackgroundShowsThePauseScreenDuringAPlayOnly) {
  struct Case {
    GameState state;
    bool adRunning;
    bool pauseScreen;
    float scale;
  };
  // A running ad keeps the play stopped on return but without the pause screen. In the states that
  // are not a play, time runs again at once.
  const Case cases[] = {{GameState::Play, false, true, 0},      {GameState::Pause, false, true, 0},
                        {GameState::Play, true, false, 0},      {GameState::Starting, false, false, 1},
                        {GameState::Gameover, false, false, 1}, {GameState::End, false, false, 1}};
  for (const Case& c : cases) {
    GameMnger& g = openPlay();
    frame();
    if (c.state != GameState::Starting) untilPlay();
    g.GS = c.state;
    g.ADSContinueCheck = c.adRunning;
    g.onApplicationPause(true);
    // Going to the background stops time in every state; the rows differ only in what the return
    // does.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    frames(5);
    g.onApplicationPause(false);
    EXPECT_EQ(g.UIPause->activeSelf(), c.pauseScreen) << static_cast<int>(c.state) << " ad " << c.adRunning;
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale) << static_cast<int>(c.state);
    EXPECT_EQ(g.GS, c.state) << "the state itself is left as it was";
    if (c.scale == 0) {
      EXPECT_FALSE(g.PMove);
      EXPECT_FALSE(g.PauseBtn->activeSelf());
      EXPECT_FALSE(g.UIInGame->activeSelf());
    }
  }
  // A return without a departure changes nothing.
  GameMnger& g = openPlay();
  // Without the earlier call with true, the same return during a play must neither stop time nor
  // show the pause screen.
  untilPlay();
  g.onApplicationPause(false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(g.UIPause->activeSelf());
}

TEST_F(PauseTest, ALockedPlaneOnItsLastTestFlightHasNoReplayButton) {
  struct Case {
    int planeIndex;
    bool owned;
    int flights;
    bool replay;
  };
  // Index 5 is plane 6, as the keys count from 1. With no flights left it has no replay button
  // unless it is owned; one flight left is enough. A count of -1 gives none either, and plane 1
  // needs neither key.
  const Case cases[] = {{5, false, 0, false}, {5, false, 1, true}, {5, true, 0, true}, {25, false, -1, false}, {0, false, 0, true}};
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    if (c.owned) EncryptedPlayerPrefs::SetInt(lockOpenKey(c.planeIndex + 1), 1);
    if (c.planeIndex > 0) EncryptedPlayerPrefs::SetInt(testFlightKey(c.planeIndex + 1), c.flights);
    GameMnger& g = openPlay(1, 1, 0, c.planeIndex);
    untilPlay();
    g.PauseUiON();
    EXPECT_EQ(g.ReplayBtn->activeSelf(), c.replay) << "plane " << c.planeIndex + 1;
  }
}

TEST_F(PauseTest, TheQuitScreenAndTheControlSide) {
  GameMnger& g = openPlay();
  untilPlay();
  g.OnEscape();
  EXPECT_EQ(g.GS, GameState::Pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(g.UIEscape->activeSelf());
  g.OffEscape();
  EXPECT_EQ(g.GS, GameState::Play);
  // Checked without running a frame: closing the quit screen resumes at full speed at once,
  // without the countdown the back key brings.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(g.UIEscape->activeSelf());

  // The default layout is the mirrored one with the right mark; left goes back to the scene's place.
  const float scene = g.ControlPosNum;
  // The right side is the scene's x with its sign turned, so pressing right again must not turn it
  // back.
  g.ContronOptionR();  // already right: nothing
  EXPECT_FLOAT_EQ(g.Controlrt->anchoredPosition().x, -scene);
  g.ContronOptionL();
  // 1 stores the left side and 0 the right, which is also what a missing key gives.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("playcontrol"), 1);
  EXPECT_FLOAT_EQ(g.Controlrt->anchoredPosition().x, scene);
  EXPECT_TRUE(g.ControlSelectL_OBJ->activeSelf());
  EXPECT_FALSE(g.ControlSelectR_OBJ->activeSelf());
  g.ContronOptionR();
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("playcontrol"), 0);
  EXPECT_FLOAT_EQ(g.Controlrt->anchoredPosition().x, -scene);
  EXPECT_TRUE(g.ControlSelectR_OBJ->activeSelf());
  // The next play starts on the side stored.
  g.ContronOptionL();
  GameMnger& next = reopen();
  frame();
  // Compared with the new play's own ControlPosNum, since the scene has been opened afresh.
  EXPECT_FLOAT_EQ(next.Controlrt->anchoredPosition().x, next.ControlPosNum);
}

TEST_F(PauseTest, TheEndlessPauseScreenNamesTheWave) {
  EncryptedPlayerPrefs::SetInt("infinityON", 1);
  // A stored 4 appears as "Wave 5" on the pause screen. Both keys are written before reopen(), so
  // the new play starts as an endless one.
  EncryptedPlayerPrefs::SetInt("startWavesNum", 4);
  GameMnger& g = reopen();
  untilPlay();
  frames(200);
  g.PauseUiON();
  EXPECT_TRUE(g.CurrentWaveText->enabled());
  EXPECT_EQ(g.CurrentWaveText->text(), "Wave 5");
  EXPECT_FALSE(g.SMissionMenu->activeSelf());
}
