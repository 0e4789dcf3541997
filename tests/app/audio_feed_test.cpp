// The game's sounds of a frame reach the mixer: audible plays as tones, looping sources
// as loops at their volume, muted and paused ones silent, nothing heard twice.
#include <cmath>
#include <vector>

#include "app/AudioFeed.h"
#include "app/AudioTones.h"
#include "engine/EngineFixture.h"
#include "engine/audio/Audio.h"

using namespace zv;
using namespace zv::test;

namespace {

// Rendering moves the mixer on, so the tests also call this just to let tones end or loops fade.
float loudness(app::ToneMixer& m, float seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * static_cast<float>(m.sampleRate())), 0.0f);
  m.render(out);
  float p = 0;
  for (float v : out) p = std::max(p, std::fabs(v));
  return p;
}

class FeedTest : public EngineTest {
 protected:
  AudioSource& source(const char* name, AudioSource::Def def) {
    return world.createObject(name).addComponent<AudioSource>(def);
  }
  app::ToneMixer mixer;
  app::AudioFeed feed;
};

}  // namespace

TEST_F(FeedTest, PlaysBecomeTonesOnceAndLoopsPlayWhileTheirSourcePlays) {
  auto& music = source("BGM", {.clip = {"bgm_stage", 60}, .loop = true});
  auto& gun = source("Gun", {.clip = {"shot", 0.2f}, .playOnAwake = false});
  gun.play();
  gun.playOneShot({"coin", 0.3f});
  feed.hear(mixer);
  EXPECT_EQ(mixer.toneCount(), 2u) << "the shot and the coin; the music's start is its loop";
  EXPECT_EQ(mixer.loopCount(), 1u);
  // Half a second lets both tones end; otherwise the next count could not tell old tones from a
  // replay.
  loudness(mixer, 0.5f);
  feed.hear(mixer);
  EXPECT_EQ(mixer.toneCount(), 0u) << "nothing is heard twice";
  music.stop();
  feed.hear(mixer);
  // The stopped loop leaves the count only once its fade has been rendered.
  loudness(mixer, 0.2f);
  EXPECT_EQ(mixer.loopCount(), 0u);
}

TEST_F(FeedTest, MutedSourcesAndAPausedListenerAreSilent) {
  auto& music = source("BGM", {.clip = {"bgm", 60}, .loop = true});
  auto& gun = source("Gun", {.clip = {"shot", 0.2f}, .mute = true, .playOnAwake = false});
  music.setMute(true);
  gun.play();
  feed.hear(mixer);
  EXPECT_EQ(mixer.toneCount(), 0u);
  EXPECT_EQ(loudness(mixer, 0.2f), 0.0f);

  music.setMute(false);
  feed.hear(mixer);
  EXPECT_GT(loudness(mixer, 0.3f), 0.0f);
  AudioListener::setPause(true);
  feed.hear(mixer);
  // The fade is rendered and thrown away, so the next line measures what is left after it.
  loudness(mixer, 0.1f);
  EXPECT_EQ(loudness(mixer, 0.2f), 0.0f);
  AudioListener::setPause(false);

  AudioListener::setVolume(0);
  // With the mute gone and the pause lifted, only the volume can keep this shot silent.
  gun.setMute(false);
  gun.play();
  feed.hear(mixer);
  EXPECT_EQ(mixer.toneCount(), 0u) << "the listener's volume of 0 is silence";
}

TEST_F(FeedTest, AnEmptiedLogStartsOverWithoutMissingWhatComesNext) {
  auto& gun = source("Gun", {.clip = {"shot", 0.2f}, .playOnAwake = false});
  gun.play();
  gun.play();
  feed.hear(mixer);
  // The first shot has to end here: a clip has one voice, so a leftover would give a count of 1
  // even if the new play were missed.
  loudness(mixer, 0.3f);
  AudioLog::clear();
  // The log is now shorter than what the feed has heard, so a place kept from before would lie
  // past this play.
  gun.play();
  feed.hear(mixer);
  EXPECT_EQ(mixer.toneCount(), 1u);
}
