#pragma once
// The arithmetic of the result screens, apart from their timing: the stars of a cleared
// play, the coin bonuses and the two score ratings.
namespace zv {

struct StarRating {
  int StageStar;   // 1 to 3, or 4 for a perfect play
  int image;       // the rating image shown, 0 to 4
  int starImages;  // how many of the three star images come up
};

// k kills of a enemies, d deaths of the plane; a perfect needs no enemy missed and no death.
StarRating stageStars(int kills, int enemies, int deaths, bool enemyMissing);

// The stars a clear with `stars` adds to the saved value `saved` of its sub-stage. A saved
// value above 3 (a perfect, or anything a damaged save may hold) takes nothing more.
int newStars(int stars, int saved);
// What the star total grows by when the sub-stage goes from `saved` to `stars`: a perfect
// counts as three stars.
int collectedStars(int stars, int saved);

int stageBonus(int subStage, int bonusStar, int difficulty, int stage);
int firstClearBonus(int difficulty, int subStage, int stage);
int missionBonus(int stage);
int endlessWaveBonus(int clearWave, bool hard, bool waveCleared);

// The rating image 0 to 4 of a score against the reachable score.
int ratingImage(float score, float reachable);
// The endless caption for a score that is no new best: 2 (InfiClearText2, the best) to 7.
int endlessRating(int score, int best);

}  // namespace zv
