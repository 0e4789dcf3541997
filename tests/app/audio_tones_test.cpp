// Clip names as tones: a steady note per name, silence when nothing audible plays, one
// voice per clip, and loops that glide in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/AudioTones.h"

using namespace zv::app;

namespace {

float peak(std::span<const float> s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

std::vector<float> render(ToneMixer& m, float seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * static_cast<float>(m.sampleRate())), 0.0f);
  m.render(out);
  return out;
}

// Zero crossings upward per second: the pitch of a plain tone.
float pitchOf(std::span<const float> s, int rate) {
  // A comparison adds 0 or 1, so 100 rises in 9,600 samples at 48,000 a second give 500 Hz.
  int ups = 0;
  for (size_t i = 1; i < s.size(); ++i) ups += s[i - 1] < 0 && s[i] >= 0;
  return static_cast<float>(ups) * static_cast<float>(rate) / static_cast<float>(s.size());
}

}  // namespace

TEST(AudioTones, EachNameHasItsOwnSteadyNoteOnTheScale) {
  const char* names[] = {"shot", "coin", "explosion", "boss_warning", "button", "powerup", "", "é"};
  std::set<float> notes;
  for (const char* n : names) {
    float f = tonePitch(n);
    EXPECT_EQ(f, tonePitch(n)) << n;
    EXPECT_GE(f, 330.0f) << n;
    // Four times the base is two octaves, 24 semitones up.
    EXPECT_LE(f, 330.0f * 4) << n;
    // On the scale: a whole number of semitones above the base.
    float semis = 12.0f * std::log2(f / 330.0f);
    EXPECT_NEAR(semis, std::round(semis), 1e-3f) << n;
    notes.insert(f);
  }
  // Names may share a note, so only four different ones among the eight are asked for.
  EXPECT_GE(notes.size(), 4u) << "names spread over the scale";
}

TEST(AudioTones, ATonePlaysAtItsPitchForAMomentThenSilence) {
  ToneMixer m(48000);
  m.playTone("coin", 1.0f);
  // Rendered for exactly the tone's length, so the count below must already be 0.
  auto first = render(m, ToneMixer::kToneSeconds);
  EXPECT_GT(peak(first), 0.05f);
  EXPECT_LE(peak(first), 1.0f);
  EXPECT_EQ(m.toneCount(), 0u) << "a tone ends by itself";
  EXPECT_EQ(peak(render(m, 0.1f)), 0.0f);

  ToneMixer quiet(48000);
  quiet.playTone("coin", 0.25f);
  // At 48,000 samples a second, 0.05 seconds is 2,400 samples, so both peaks come from the same
  // opening stretch; a quarter of the volume times 4 must match the full one.
  EXPECT_NEAR(peak(render(quiet, 0.05f)) * 4, peak(std::span<const float>(first).first(2400)), 0.01f)
      << "loudness follows the volume";
}

TEST(AudioTones, SilentPlaysAddNothingAndAClipRestartsInsteadOfStacking) {
  ToneMixer m;
  // NaN is neither above nor below zero, so it needs its own row beside 0 and -1.
  for (float v : {0.0f, -1.0f, NAN}) m.playTone("shot", v);
  EXPECT_EQ(m.toneCount(), 0u);
  EXPECT_EQ(peak(render(m, 0.05f)), 0.0f);
  for (int i = 0; i < 10; ++i) m.playTone("shot", 1);
  EXPECT_EQ(m.toneCount(), 1u);
  for (int i = 0; i < 40; ++i) m.playTone("clip" + std::to_string(i), 1);
  EXPECT_EQ(m.toneCount(), ToneMixer::kMaxTones) << "the oldest voices make room";
  auto mix = render(m, 0.05f);
  EXPECT_LE(peak(mix), 1.0f) << "kept inside -1..1";
}

TEST(AudioTones, ALoopPlaysSoftlyWhileListedFollowsItsVolumeAndFadesWhenDropped) {
  ToneMixer m(48000);
  LoopVoice music{7, "bgm_title", 1.0f};
  m.setLoops({&music, 1});
  auto loud = render(m, 0.6f);
  // The first 4,800 samples, a tenth of a second, are skipped as the loop glides in.
  float level = peak(std::span<const float>(loud).subspan(4800));
  EXPECT_GT(level, 0.02f);
  EXPECT_LT(level, 0.15f) << "music stays under the effects";
  // A loop sounds an octave below its name's tone. Over 9,600 samples one crossing counts for 5
  // Hz, so the tolerance is five crossings.
  EXPECT_NEAR(pitchOf(std::span<const float>(loud).subspan(4800, 9600), 48000), tonePitch("bgm_title") * 0.5f, 25.0f);

  music.volume = 0;  // muted
  m.setLoops({&music, 1});
  render(m, 0.1f);
  EXPECT_EQ(peak(render(m, 0.2f)), 0.0f);
  EXPECT_EQ(m.loopCount(), 1u) << "a muted loop keeps its place";

  music.volume = 1;
  m.setLoops({&music, 1});
  // The loop is brought back to full sound first, or the silence after the drop would prove
  // nothing.
  render(m, 0.2f);
  m.setLoops({});
  render(m, 0.1f);
  EXPECT_EQ(peak(render(m, 0.1f)), 0.0f);
  EXPECT_EQ(m.loopCount(), 0u) << "a dropped loop fades out and goes";
}
