#pragma once
// The platform game service: the signed-in player, achievements and leaderboards.
// The local stand-in keeps a single local player's achievements and best scores, in
// memory or in "games.sqlite" of the data folder. Settings:
//   "games.signedIn" 1 | 0 (default 1), "games.user" the player's name (default "Player"),
//   "games.answer"   ok | failed | never: how every load and report ends,
//   "games.delay" (seconds) and "games.delay.frames".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

class SqliteFile;

struct AchievementInfo {
  std::string id;
  bool completed = false;
  double percent = 0;  // 0..100
  int steps = 0;       // incremental achievements only
  int totalSteps = 0;  // 0: not incremental
};

struct ScoreEntry {
  std::string userName;
  int64_t value = 0;
  int rank = 0;
};

class GameService {
 public:
  virtual ~GameService() = default;
  virtual bool isSignedIn() const = 0;
  // Empty while nobody is signed in.
  virtual std::string userName() const = 0;
  // The player's picture file; empty while nobody is signed in or there is none.
  virtual std::string userImage() const = 0;
  virtual void signIn(Callback<bool> done) = 0;
  virtual void signOut() = 0;

  // Every achievement the service knows, with the player's progress. A failed load
  // answers an empty list.
  virtual void loadAchievements(Callback<std::vector<AchievementInfo>> done) = 0;
  // Progress in percent; 100 or more completes the achievement. Progress never goes back.
  virtual void reportProgress(const std::string& id, double percent, Callback<bool> done) = 0;
  void unlock(const std::string& id, Callback<bool> done) { reportProgress(id, 100, std::move(done)); }
  // Adds steps to an incremental achievement.
  virtual void increment(const std::string& id, int steps, Callback<bool> done) = 0;

  // The board's scores, best first. A failed load answers an empty list.
  virtual void loadScores(const std::string& board, Callback<std::vector<ScoreEntry>> done) = 0;
  virtual void reportScore(int64_t score, const std::string& board, Callback<bool> done) = 0;
};

class LocalGameService : public GameService {
 public:
  struct Script {
    bool signedIn = true;
    std::string userName = "Player";
    Outcome answer = Outcome::Success;
    Delay delay;
    static Script fromSettings();
  };

  explicit LocalGameService(AnswerQueue& answers, Script script = Script::fromSettings());
  ~LocalGameService() override;

  bool isSignedIn() const override { return signedIn_; }
  std::string userName() const override { return signedIn_ ? script_.userName : std::string(); }
  std::string userImage() const override { return {}; }
  void signIn(Callback<bool> done) override;
  void signOut() override { signedIn_ = false; }
  void loadAchievements(Callback<std::vector<AchievementInfo>> done) override;
  void reportProgress(const std::string& id, double percent, Callback<bool> done) override;
  void increment(const std::string& id, int steps, Callback<bool> done) override;
  void loadScores(const std::string& board, Callback<std::vector<ScoreEntry>> done) override;
  void reportScore(int64_t score, const std::string& board, Callback<bool> done) override;

  // The achievements the game's console page would list, so a fresh player's list is
  // not empty; `totalSteps` > 0 makes one incremental.
  void define(const std::string& id, int totalSteps = 0);

  // Keeps the player's progress in `file`, reading what it holds, by the rule of every
  // data file (DataFile.h); false (and logged) when it stays in memory for this run.
  bool open(const std::filesystem::path& file);
  // Open, and no read or write of the file has failed.
  bool keepsItsFile() const;
  void close();

  Script& script() { return script_; }
  void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
  // What the service holds now (for tests and tools).
  const std::vector<AchievementInfo>& achievements() const { return achievements_; }
  int64_t bestScore(const std::string& board) const;

 private:
  AchievementInfo& entry(const std::string& id);
  void save(const AchievementInfo& a);
  void saveScore(const std::string& board, int64_t value);
  bool keepBest(const std::string& board, int64_t value);

  AnswerSource answers_;
  Script script_;
  bool signedIn_;
  std::vector<AchievementInfo> achievements_;  // first defined or reported first
  std::vector<std::pair<std::string, int64_t>> best_;
  std::unique_ptr<SqliteFile> file_;
};

}  // namespace zv
