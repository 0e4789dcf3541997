// The endless mode played headless from "Play_01", started with the choice keys the
// title's start button writes for it: the pilot clears the first waves (groups, boss, wave
// clear, the next template), then flies into the enemies; the plane goes down, the continue
// runs out and the endless result screen pays the wave bonus and keeps the records. A
// seeded run ends in the same state every time.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/EndlessWaves.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Emitter.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

#include <gtest/gtest.h>

#include "StageRunFixture.h"

using namespace zv;
using zv::test::TestPilot;

namespace {

constexpr int kWavesToClear = 3;

struct EndlessEnd {
  bool hard = false;
  int startWave = -1, clearWave = -1, tempWaveNum = -1, gs = -1;
  bool infiClear = false, bossKilledAtEnd = false, gameOverScreen = false, escapeShown = false;
  bool clearGohome = false;
  int gamescore = 0, coin = 0, enemyCount = 0, scoreFactor = 0;
  int bestWave = -1, bestHardWave = -1, bestScore = -1, coinSaved = -1, coinGain = -1, killCount = -1;
  int achieveCoins = -1, achieveKill = -1;
  std::string coinsShown, bonusShown, scoreShown;
  float EHpPoint = 0;
  std::vector<int> wavesSeen;        // ClearWave each time it changed
  std::vector<uint64_t> clearFrames;  // the frames it changed in
  std::vector<double> clearTimes;     // and the play's time then
  std::vector<double> waveStarts;     // the play's time when each new runner appeared
  uint64_t downFrame = 0, gameOverFrame = 0, gohomeFrame = 0;
  uint64_t hash = 0;

  bool operator==(const EndlessEnd&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EndlessEnd& s) {
  os << (s.hard ? "hard" : "normal") << " wave " << s.clearWave << " template " << s.tempWaveNum << " gs " << s.gs
     << " score " << s.gamescore << " coins " << s.coin << " kills " << s.enemyCount << " best " << s.bestWave << "/"
     << s.bestHardWave << " frames down " << s.downFrame << " over " << s.gameOverFrame << " home " << s.gohomeFrame
     << " clears";
  for (uint64_t f : s.clearFrames) os << ' ' << f;
  return os;
}

// The choice keys the title's start button writes for an endless play from a start wave.
void chooseEndlessPlay(bool hard, int startWave = 0) {
  EncryptedPlayerPrefs::SetInt("PlayerNum", 0);
  EncryptedPlayerPrefs::SetInt("Level", 1);
  EncryptedPlayerPrefs::SetInt("Difficult", 0);
  EncryptedPlayerPrefs::SetInt("SubLevel", 1);
  EncryptedPlayerPrefs::SetInt("infinityON", 1);
  EncryptedPlayerPrefs::SetInt("hardmode", hard ? 1 : 0);
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 400);
  EncryptedPlayerPrefs::SetInt(hard ? "startHardWavesNum" : "startWavesNum", startWave);
  EncryptedPlayerPrefs::SetFloat(hard ? "infiHardscrollrect" : "infiscrollrect", 0);
  EncryptedPlayerPrefs::SetFloat("addBulletPower", 0);
  EncryptedPlayerPrefs::SetFloat("addMissilePower", 0);
  EncryptedPlayerPrefs::SetInt("InfinityGameCount", 1);
  EncryptedPlayerPrefs::SetInt("fromLogo", 0);
}

EndlessEnd playEndless(uint32_t seed, bool hard) {
  World world;
  EndlessEnd s;
  s.hard = hard;
  TestPilot* const opened = test::openPlay(seed, [&] { chooseEndlessPlay(hard); });
  if (!opened) return s;
  TestPilot& pilot = *opened;
  GameMnger* gm = pilot.GM.get();
  s.startWave = gm->StartWavesNum;
  s.scoreFactor = gm->ScoreNember;
  pilot.power = 150;

  int lastWave = gm->ClearWave;
  size_t runners = world.findAllWithTag("WaveStage").size();
  const uint64_t limit = 60 * 1200;
  for (uint64_t f = 0; f < limit; ++f) {
    world.step(1 / 60.f);
    if (gm->ClearWave != lastWave) {
      lastWave = gm->ClearWave;
      s.wavesSeen.push_back(lastWave);
      s.clearFrames.push_back(f);
      s.clearTimes.push_back(Time::timeExact());
    }
    const size_t now = world.findAllWithTag("WaveStage").size();
    if (now > runners) s.waveStarts.push_back(Time::timeExact());
    runners = now;
    // Enough waves: the pilot stops shooting and flies into the next wave's enemies.
    if (gm->ClearWave >= kWavesToClear && !gm->BossKilled && !pilot.ram && gm->GS == GameState::Play) {
      pilot.ram = true;
      pilot.shielded = false;
    }
    if (!s.downFrame && gm->PlayerDestroyed) s.downFrame = f;
    if (!s.gameOverFrame && gm->GS == GameState::Gameover) s.gameOverFrame = f;
    if (s.gameOverFrame && !s.gohomeFrame && gm->ClearGohomeBtnON && gm->GS == GameState::Gohome && gm->UIEscape &&
        gm->UIEscape->activeSelf())
      s.gohomeFrame = f;
    if (s.gohomeFrame && f > s.gohomeFrame + 60) break;
  }
  s.clearWave = gm->ClearWave;
  s.tempWaveNum = gm->TempWaveNum;
  s.gs = static_cast<int>(gm->GS);
  s.infiClear = gm->Infi_Clear;
  s.bossKilledAtEnd = gm->BossKilled;
  s.gameOverScreen = gm->UIInfinityGameOver && gm->UIInfinityGameOver->activeSelf();
  s.escapeShown = gm->UIEscape && gm->UIEscape->activeSelf();
  s.clearGohome = gm->ClearGohomeBtnON;
  s.gamescore = gm->gamescore;
  s.coin = gm->Coin;
  s.enemyCount = gm->EnemyCount;
  s.EHpPoint = gm->EHpPoint;
  s.bestWave = EncryptedPlayerPrefs::GetInt("bestWaveClear", -1);
  s.bestHardWave = EncryptedPlayerPrefs::GetInt("bestHardWaveClear", -1);
  s.bestScore = EncryptedPlayerPrefs::GetInt("BestScore", -1);
  s.coinSaved = EncryptedPlayerPrefs::GetInt("Coin", -1);
  s.coinGain = EncryptedPlayerPrefs::GetInt("china_coin_stageclear", -1);
  s.killCount = EncryptedPlayerPrefs::GetInt("EnemyKillCount", -1);
  s.achieveCoins = EncryptedPlayerPrefs::GetInt("AchieveCoins", -1);
  s.achieveKill = EncryptedPlayerPrefs::GetInt("AchieveKill", -1);
  if (gm->InfiStageCoinsText) s.coinsShown = gm->InfiStageCoinsText->text();
  if (gm->InfiBonusCoinsText) s.bonusShown = gm->InfiBonusCoinsText->text();
  if (gm->INfiesultBestScoreText) s.scoreShown = gm->INfiesultBestScoreText->text();
  s.hash = world.stateHash();
  Physics2D::resetLayerCollisions();
  return s;
}

// A run on hard from the last template's start wave, by a pilot with about the fire of
// a player's plane a few waves in: the waves it clears and when, and the life base each
// wave's enemies read.
struct PastTheEnd {
  std::vector<double> clearTimes;  // play time of each clear
  std::vector<float> lifeBases;    // the life base while each wave ran, at its middle
  double startedAt = 0;            // play time at "GO"
  int clearWave = -1, tempWaveNum = -1;
};

constexpr float kPlayerLikePower = 8;  // 37.5 shots a second: some 300 a second when all hit

PastTheEnd playPastTheEnd(uint32_t seed, int waves, double seconds) {
  World world;
  PastTheEnd s;
  const int last = content::kEndlessWaveCount - 1;
  TestPilot* const opened = test::openPlay(seed, [&] { chooseEndlessPlay(true, last); });
  if (!opened) return s;
  TestPilot& pilot = *opened;
  GameMnger* gm = pilot.GM.get();
  pilot.power = kPlayerLikePower;
  int lastWave = gm->ClearWave;
  double waveFrom = -1;
  bool sampled = false;
  for (uint64_t f = 0; f < static_cast<uint64_t>(seconds * 60); ++f) {
    world.step(1 / 60.f);
    const double now = Time::timeExact();
    if (waveFrom < 0 && gm->GunFire) waveFrom = s.startedAt = now;
    if (!sampled && waveFrom >= 0 && now - waveFrom > 30) {
      s.lifeBases.push_back(gm->EHpPoint);
      sampled = true;
    }
    if (gm->ClearWave != lastWave) {
      lastWave = gm->ClearWave;
      s.clearTimes.push_back(now);
      waveFrom = now;
      sampled = false;
      if (static_cast<int>(s.clearTimes.size()) >= waves) break;
    }
  }
  s.clearWave = gm->ClearWave;
  s.tempWaveNum = gm->TempWaveNum;
  Physics2D::resetLayerCollisions();
  return s;
}

class EndlessRun : public ::testing::TestWithParam<bool> {};

}  // namespace

// Wave after wave to the game over and its result screen, in both variants.
TEST_P(EndlessRun, ClearsThreeWavesThenEndsInTheResultWithItsRecords) {
  const bool hard = GetParam();
  const EndlessEnd s = playEndless(7, hard);
  SCOPED_TRACE(::testing::PrintToString(s));
  EXPECT_EQ(s.startWave, 0);
  EXPECT_EQ(s.scoreFactor, hard ? 2 : 1);

  // Each wave clear counts one on, and the next template takes over 9 s (of play time)
  // after the clear is seen.
  ASSERT_GE(s.clearWave, kWavesToClear);
  ASSERT_EQ(s.wavesSeen.size(), static_cast<size_t>(s.clearWave));
  for (size_t i = 0; i < s.wavesSeen.size(); ++i) EXPECT_EQ(s.wavesSeen[i], static_cast<int>(i) + 1);
  ASSERT_GE(s.waveStarts.size(), s.clearFrames.size());
  for (size_t i = 0; i < s.clearTimes.size(); ++i)
    EXPECT_NEAR(s.waveStarts[i] - s.clearTimes[i], 9, 0.02) << "wave " << i + 1;
  EXPECT_EQ(s.tempWaveNum, s.clearWave);  // start wave 0: the list walks on one template a wave
  EXPECT_TRUE(s.infiClear);

  // The plane goes down after the last clear; the continue runs out into the endless result.
  ASSERT_GT(s.downFrame, s.clearFrames.back());
  ASSERT_GT(s.gameOverFrame, s.downFrame);
  ASSERT_GT(s.gohomeFrame, s.gameOverFrame);
  EXPECT_EQ(s.gs, static_cast<int>(GameState::Gohome));
  EXPECT_TRUE(s.gameOverScreen);
  EXPECT_TRUE(s.escapeShown);
  EXPECT_TRUE(s.clearGohome);

  // The records: the best wave of the variant, the score, the coins with the wave bonus.
  EXPECT_EQ(hard ? s.bestHardWave : s.bestWave, s.clearWave);
  EXPECT_EQ(hard ? s.bestWave : s.bestHardWave, -1) << "the other variant's best wave is not touched";
  EXPECT_GT(s.gamescore, 0);
  EXPECT_EQ(s.bestScore, s.gamescore);
  const int waveBonus = s.clearWave * (hard ? 300 : 150);
  EXPECT_EQ(s.coinGain, s.coin + waveBonus);
  EXPECT_EQ(s.coinSaved, s.coin + waveBonus);
  EXPECT_EQ(s.achieveCoins, s.coin + waveBonus);
  EXPECT_EQ(s.killCount, s.enemyCount);
  EXPECT_EQ(s.achieveKill, s.enemyCount);
  EXPECT_EQ(s.coinsShown, formatNumber(std::int64_t{s.coin}));
  EXPECT_EQ(s.bonusShown, formatNumber(std::int64_t{waveBonus}));
  EXPECT_EQ(s.scoreShown, formatNumber(std::int64_t{s.gamescore}));
  EXPECT_GT(s.enemyCount, 30);
}

TEST_P(EndlessRun, ASeededRunEndsInOneStateHashTwice) {
  const bool hard = GetParam();
  const EndlessEnd a = playEndless(21, hard);
  const EndlessEnd b = playEndless(21, hard);
  EXPECT_GE(a.clearWave, kWavesToClear);
  EXPECT_GT(a.gohomeFrame, 0u);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a, b) << ::testing::PrintToString(a) << "\n" << ::testing::PrintToString(b);
}

INSTANTIATE_TEST_SUITE_P(Variants, EndlessRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Hard") : std::string("Normal"); });

// Past the last template the list repeats it with twice the life: the wave after it is
// still one a player gets through, not minutes on end against enemies that will not fall.
TEST(EndlessPastTheEnd, TheWavePastTheLastTemplateEndsInAFewMinutes) {
  const int last = content::kEndlessWaveCount - 1;
  const PastTheEnd s = playPastTheEnd(5, 2, 12 * 60);
  ASSERT_EQ(s.clearTimes.size(), 2u) << "wave " << s.clearWave;
  EXPECT_EQ(s.clearWave, last + 2);
  EXPECT_EQ(s.tempWaveNum, last) << "the last template came again";
  ASSERT_EQ(s.lifeBases.size(), 2u);
  // Hard: twice 400, and 100 a wave; the repeat doubles it.
  EXPECT_FLOAT_EQ(s.lifeBases[0], 800 + 100 * last);
  EXPECT_FLOAT_EQ(s.lifeBases[1], 2 * (800 + 100 * (last + 1)));
  const double firstPass = s.clearTimes[0] - s.startedAt, repeat = s.clearTimes[1] - s.clearTimes[0];
  SCOPED_TRACE("the last template " + std::to_string(firstPass) + " s, its repeat " + std::to_string(repeat) + " s");
  EXPECT_LT(firstPass, 180);
  EXPECT_LT(repeat, 180);
}
