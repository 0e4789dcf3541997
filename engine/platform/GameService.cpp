/*
 * Plays the game service for a single local player. A request checks sign-in and the scripted
 * outcome when it is made, then posts a lambda that touches the lists and calls back when the
 * answer is due. Reports change memory first, through entry() or keepBest(), and then write the
 * changed record if a file is open. open() merges stored progress into memory by the same rule
 * that the higher value wins.
 */
#include "engine/platform/GameService.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteFile.h"

namespace zv {

namespace {
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL NOT NULL, "
    "steps INTEGER NOT NULL, total INTEGER NOT NULL, completed INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (board TEXT PRIMARY KEY, best INTEGER NOT NULL);";
// Names every column that the statements below read or write, so a table lacking one cannot
// satisfy it.
constexpr std::string_view kProbe =
    "SELECT a.id, a.percent, a.steps, a.total, a.completed, s.board, s.best FROM achievements a, scores s";

}  // namespace

LocalGameService::Script LocalGameService::Script::fromSettings() {
  Script s;
  s.signedIn = settingWord("games.signedIn", kYesNoWords, s.signedIn);
  s.userName = Settings::get("games.user", s.userName);
  s.answer = settingWord("games.answer", kOutcomeWords, s.answer);
  s.delay = Delay::fromSettings("games");
  return s;
}

// signedIn_ reads the member script_, not the parameter, which has been moved from by then. This
// relies on script_ being declared before signedIn_.
LocalGameService::LocalGameService(AnswerQueue& answers, Script script)
    : answers_(answers), script_(std::move(script)), signedIn_(script_.signedIn) {}

LocalGameService::~LocalGameService() = default;

void LocalGameService::signIn(Callback<bool> done) {
  // Scripted silence: nothing is posted, so the callback never runs. The other requests begin the
  // same way.
  if (script_.answer == Outcome::Never) return;
  bool ok = script_.answer == Outcome::Success;
  answers_.post(script_.delay, [this, ok, done] {
    if (ok) signedIn_ = true;
    done(ok);
  });
}

void LocalGameService::define(const std::string& id, int totalSteps) {
  AchievementInfo& a = entry(id);
  // The first positive total stays, so a repeated define() cannot change it, nor one already
  // loaded from the file. A negative count becomes 0, meaning not incremental.
  if (a.totalSteps == 0) a.totalSteps = std::max(0, totalSteps);
}

// Finds the achievement or appends an empty one. The reference points into a vector, so it is good
// only until the next append; use it at once.
AchievementInfo& LocalGameService::entry(const std::string& id) {
  for (auto& a : achievements_)
    if (a.id == id) return a;
  achievements_.push_back({id});
  return achievements_.back();
}

int64_t LocalGameService::bestScore(const std::string& board) const {
  for (const auto& [b, v] : best_)
    if (b == board) return v;
  return 0;
}

void LocalGameService::loadAchievements(Callback<std::vector<AchievementInfo>> done) {
  if (script_.answer == Outcome::Never) return;
  bool ok = signedIn_ && script_.answer == Outcome::Success;
  // Success is settled at the request, but the list is copied when the answer runs, so it includes
  // reports answered in between.
  answers_.post(script_.delay, [this, ok, done] { done(ok ? achievements_ : std::vector<AchievementInfo>{}); });
}

void LocalGameService::reportProgress(const std::string& id, double percent, Callback<bool> done) {
  if (script_.answer == Outcome::Never) return;
  bool ok = signedIn_ && script_.answer == Outcome::Success && !id.empty();
  // NaN fails every comparison, so clamp could not bring it into range; it must go first.
  if (std::isnan(percent)) percent = 0;
  percent = std::clamp(percent, 0.0, 100.0);
  // The report counts even when its requester has gone.
  answers_.post(script_.delay, [this, ok, id, percent, done] {
    if (ok) {
      AchievementInfo& a = entry(id);
      a.percent = std::max(a.percent, percent);
      if (a.percent >= 100) a.completed = true;
      // Completion by percent also fills the step count. With 10 steps in total, a report of 40
      // leaves the steps alone, while one of 100 sets them to 10.
      if (a.completed && a.totalSteps > 0) a.steps = a.totalSteps;
      save(a);
    }
    done(ok);
  });
}

void LocalGameService::increment(const std::string& id, int steps, Callback<bool> done) {
  if (script_.answer == Outcome::Never) return;
  bool ok = signedIn_ && script_.answer == Outcome::Success && steps > 0;
  answers_.post(script_.delay, [this, ok, id, steps, done] {
    bool granted = ok;
    if (ok) {
      AchievementInfo& a = entry(id);
      if (a.totalSteps <= 0) {
        Log::error("Achievement " + Log::shown(id) + " is not incremental; the increment is refused");
        granted = false;
      } else {
        // The sum is made in 64 bits so a huge increment cannot overflow before the cap. At 45 of
        // 50 steps, adding 10 gives 55, capped to 50: 100 percent and completed.
        a.steps = static_cast<int>(std::min<int64_t>(a.totalSteps, int64_t{a.steps} + steps));
        // The percent may already be ahead of the steps through reportProgress(), hence the max.
        a.percent = std::max(a.percent, 100.0 * a.steps / a.totalSteps);
        if (a.steps >= a.totalSteps) a.completed = true;
        save(a);
      }
    }
    done(granted);
  });
}

void LocalGameService::loadScores(const std::string& board, Callback<std::vector<ScoreEntry>> done) {
  if (script_.answer == Outcome::Never) return;
  bool ok = signedIn_ && script_.answer == Outcome::Success;
  answers_.post(script_.delay, [this, ok, board, done] {
    std::vector<ScoreEntry> list;
    // One local player: the board holds that player's best, once reported.
    if (ok)
      for (const auto& [b, v] : best_)
        if (b == board) list.push_back({script_.userName, v, 1});
    done(list);
  });
}

void LocalGameService::reportScore(int64_t score, const std::string& board, Callback<bool> done) {
  if (script_.answer == Outcome::Never) return;
  bool ok = signedIn_ && script_.answer == Outcome::Success && !board.empty();
  answers_.post(script_.delay, [this, ok, score, board, done] {
    if (ok) saveScore(board, score);
    done(ok);
  });
}

// Answers whether the stored best changed. A board's first score is taken whatever its value, even
// zero or negative; an equal score later changes nothing.
bool LocalGameService::keepBest(const std::string& board, int64_t value) {
  for (auto& [b, v] : best_)
    if (b == board) {
      if (value <= v) return false;
      v = value;
      return true;
    }
  best_.emplace_back(board, value);
  return true;
}

void LocalGameService::saveScore(const std::string& board, int64_t value) {
  // keepBest() has to come first: memory is updated even without a file, and a score that beats
  // nothing costs no write.
  if (!keepBest(board, value) || !file_) return;
  SqliteFile::Statement st(*file_, "INSERT OR REPLACE INTO scores (board, best) VALUES (?1, ?2)");
  st.bind(1, board).bind(2, value).run();
}

// Writes the whole row, replacing the one with the same id, so `a` must carry all its fields.
void LocalGameService::save(const AchievementInfo& a) {
  if (!file_) return;
  SqliteFile::Statement st(*file_,
                           "INSERT OR REPLACE INTO achievements (id, percent, steps, total, completed) "
                           "VALUES (?1, ?2, ?3, ?4, ?5)");
  st.bind(1, a.id).bind(2, a.percent).bind(3, int64_t{a.steps}).bind(4, int64_t{a.totalSteps});
  st.bind(5, int64_t{a.completed ? 1 : 0}).run();
}

bool LocalGameService::open(const std::filesystem::path& path) {
  // Lets go of the earlier file before opening the next. Memory is kept, even if the opening
  // fails.
  file_.reset();
  file_ = SqliteFile::open(path, kSchema, kProbe, "game service");
  if (!file_) return false;
  {
    SqliteFile::Statement st(*file_, "SELECT id, percent, steps, total, completed FROM achievements");
    while (st.step()) {
      // Progress never goes back: what memory already holds beyond the file stays.
      AchievementInfo& a = entry(st.text(0));
      a.percent = std::max(a.percent, std::clamp(st.real(1), 0.0, 100.0));
      // Clamped before the cast, since a stored 64-bit number beyond int would not survive the
      // narrowing.
      a.steps = std::max(a.steps, static_cast<int>(std::clamp<int64_t>(st.integer(2), 0, INT32_MAX)));
      a.totalSteps = std::max(a.totalSteps, static_cast<int>(std::clamp<int64_t>(st.integer(3), 0, INT32_MAX)));
      a.completed = a.completed || st.integer(4) != 0;
    }
  }
  // Uses keepBest() rather than saveScore(), so loading writes nothing back. A best of 300 in
  // memory survives a stored 200.
  SqliteFile::Statement st(*file_, "SELECT board, best FROM scores");
  while (st.step()) keepBest(st.text(0), st.integer(1));
  return true;
}

// Forgets progress as well as the file; sign-in state and script stay as they are.
void LocalGameService::close() {
  file_.reset();
  achievements_.clear();
  best_.clear();
}

bool LocalGameService::keepsItsFile() const { return file_ && !file_->failed(); }

}  // namespace zv
