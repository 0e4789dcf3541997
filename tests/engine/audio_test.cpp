// Audio sources and the log every play leaves headless.
#include "EngineFixture.h"
#include "engine/audio/Audio.h"

using namespace zv;
using namespace zv::test;

namespace {

// The lengths are picked against frames of 1/60 s: the shot lasts 15 frames and the coin 6.
const AudioClip kShot{"shot", 0.25f};
const AudioClip kCoin{"coin", 0.1f};

class AudioTest : public EngineTest {
 protected:
  // Play on awake is off by default here, so the log stays empty until a test plays something
  // itself.
  AudioSource& source(AudioSource::Def def = {.clip = kShot, .playOnAwake = false}) {
    return world.createObject("Player").addComponent<AudioSource>(def);
  }
};

}  // namespace

TEST_F(AudioTest, PlayRestartsFromTheStartAndEveryPlayIsLogged) {
  auto& s = source();
  s.play();
  frames(6);
  EXPECT_TRUE(s.isPlaying());
  // Six frames of 1/60 s make 0.1 s, still inside the 0.25 s clip.
  EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
  s.play();
  EXPECT_EQ(s.time(), 0);
  EXPECT_EQ(AudioLog::plays("shot"), 2);
  frames(16);  // 0.25 s: the clip is over
  EXPECT_FALSE(s.isPlaying());
  ASSERT_EQ(AudioLog::events().size(), 2u);
  EXPECT_EQ(AudioLog::events()[0].source, "Player");
  // The second play came after six frames, so the log stamps it with frame 6.
  EXPECT_EQ(AudioLog::events()[1].frame, 6u);
}

TEST_F(AudioTest, MutedPlaysAreLoggedButSilent) {
  auto& s = source({.clip = kShot, .volume = 0.5f, .mute = true, .playOnAwake = false});
  s.play();
  const AudioEvent* e = AudioLog::last();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->muted);
  EXPECT_FALSE(e->audible());
  // Muting does not rewrite the logged volume: the event keeps 0.5 and carries the mute as a flag
  // of its own.
  EXPECT_FLOAT_EQ(e->volume, 0.5f);
  EXPECT_TRUE(s.isPlaying());
  s.setMute(false);
  // A volume of zero makes a play inaudible too, even with the mute taken off.
  s.setVolume(0);
  s.play();
  EXPECT_FALSE(AudioLog::last()->audible());
}

TEST_F(AudioTest, OneShotPlaysOverTheSourceAndLeavesItsClipAlone) {
  auto& s = source();
  s.playOneShot(kCoin, 0.5f);
  // One-shots do not count as the source playing, so isPlaying() follows play() and stop() alone
  // here.
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.clip(), kShot);
  s.play();
  s.playOneShot(kCoin);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(AudioLog::plays("coin"), 2);
  EXPECT_EQ(AudioLog::events()[0].kind, AudioEventKind::OneShot);
  EXPECT_FLOAT_EQ(AudioLog::events()[0].volume, 0.5f);
}

TEST_F(AudioTest, StopEndsPlayAndIsLoggedOnlyWhenSomethingPlayed) {
  auto& s = source();
  s.stop();
  EXPECT_TRUE(AudioLog::events().empty());
  s.play();
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(AudioLog::last()->kind, AudioEventKind::Stop);
  // The stop is an event in the same log but not a play, so the count stays at one.
  EXPECT_EQ(AudioLog::plays("shot"), 1);
}

TEST_F(AudioTest, LoopGoesOnAndAPausedListenerHoldsEverySource) {
  auto& s = source({.clip = kCoin, .loop = true, .playOnAwake = false});
  s.play();
  // Thirty frames are 0.5 s, about five rounds of the 0.1 s clip; without the loop it would have
  // ended long before.
  frames(30);
  EXPECT_TRUE(s.isPlaying());
  AudioListener::setPause(true);
  // A pause freezes the position but does not end the play, so time stands still while isPlaying()
  // stays true.
  float held = s.time();
  frames(10);
  EXPECT_EQ(s.time(), held);
  EXPECT_TRUE(s.isPlaying());
  // A play begun during the pause is still logged, with a flag that tells it from an ordinary one.
  source().play();
  EXPECT_TRUE(AudioLog::last()->listenerPaused);
  AudioListener::setPause(false);
  frame();
  // Compared for change and not for growth, because a looping clip's time can wrap back to a
  // smaller value.
  EXPECT_NE(s.time(), held);
}

TEST_F(AudioTest, DisabledSourceOrMissingClipPlaysNothing) {
  auto& s = source();
  s.setEnabled(false);
  s.play();
  s.playOneShot(kCoin);
  auto& none = source({.playOnAwake = false});
  none.play();
  EXPECT_FALSE(none.isPlaying());
  EXPECT_TRUE(AudioLog::events().empty());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheObjectComesOnAndDeactivationStops) {
  // This definition leaves playOnAwake at its default, which is on; the source plays at once,
  // before any frame has run.
  auto& s = source({.clip = kShot});
  EXPECT_TRUE(s.isPlaying());
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.gameObject().setActive(true);
  // Coming back on starts the clip anew, which makes the second logged play.
  EXPECT_EQ(AudioLog::plays("shot"), 2);
}

TEST_F(AudioTest, SourceDestroyedWhilePlayingIsDroppedQuietly) {
  auto& s = source();
  s.play();
  world.destroy(s.gameObject());
  frames(3);
  EXPECT_EQ(log.errors(), 0);
}
