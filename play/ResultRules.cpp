#include "play/ResultRules.h"

#include <algorithm>

namespace zv {

namespace {
// The star rows, first match wins; the last row takes every play.
struct StarRow {
  bool noMiss;      // needs every enemy destroyed or still on the field
  float minShare;   // of the stage's enemies destroyed
  int maxDeaths;
  int StageStar, starImages;
};
constexpr StarRow kStarRows[] = {
    {true, 0.0f, 0, 4, 3},
    {false, 0.95f, 1, 3, 3},
    {false, 0.85f, 2, 2, 2},
};

// Stage bonus base by sub-stage 1 to 5; any other sub-stage takes 80.
constexpr int kStageBonusBase[5] = {112, 114, 116, 118, 120};

// Endless captions from the best down, by the share of the best score reached.
constexpr float kEndlessShares[] = {0.9f, 0.7f, 0.5f, 0.25f, 0.1f};

// Rating images 1 to 4 begin at these shares of the reachable score.
constexpr float kImageShares[] = {0.7f, 0.88f, 0.95f, 1.0f};
}  // namespace

StarRating stageStars(int kills, int enemies, int deaths, bool enemyMissing) {
  const float k = static_cast<float>(kills), a = static_cast<float>(enemies);
  for (const StarRow& r : kStarRows) {
    if (r.noMiss && enemyMissing) continue;
    if (r.minShare * a > k || deaths > r.maxDeaths) continue;
    return {r.StageStar, r.StageStar, r.starImages};
  }
  return {1, k >= 0.5f * a ? 1 : 0, 1};
}

int newStars(int stars, int saved) {
  if (saved <= 0 || saved >= 5) return stars;
  return stars - saved;
}

int collectedStars(int stars, int saved) {
  if (saved > 3) return 0;
  const int n = newStars(stars, std::max(saved, 0));
  if (n < 1) return 0;
  return stars == 4 ? n - 1 : n;
}

int stageBonus(int subStage, int bonusStar, int difficulty, int stage) {
  const int base = subStage >= 1 && subStage <= 5 ? kStageBonusBase[subStage - 1] : 80;
  return (base + bonusStar * 10 + difficulty * 30) * (stage + 1);
}

int firstClearBonus(int difficulty, int subStage, int stage) {
  return (difficulty * 30 + subStage * 10 + 90) * std::min(stage, 10);
}

int missionBonus(int stage) { return std::min(stage * 50 + 50, 300); }

int endlessWaveBonus(int clearWave, bool hard, bool waveCleared) {
  return waveCleared ? clearWave * (hard ? 300 : 150) : 0;
}

int ratingImage(float score, float reachable) {
  const float share = score / reachable;
  int image = 0;
  for (float s : kImageShares)
    if (share >= s) ++image;
  return image;
}

int endlessRating(int score, int best) {
  if (score <= 0 || best <= 0) return 7;
  const float share = static_cast<float>(score) / static_cast<float>(best);
  int caption = 2;
  for (float s : kEndlessShares) {
    if (share >= s) return caption;
    ++caption;
  }
  return 7;
}

}  // namespace zv
