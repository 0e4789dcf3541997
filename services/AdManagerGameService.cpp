// The facade's game-service work: the bulk achievement sync and the leaderboard check.
#include <memory>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Settings.h"
#include "services/Achievements.h"
#include "services/AdManager.h"

namespace zv {

std::string AchievementId(std::string_view key, bool gameCenter) {
  if (gameCenter) return "Zarvoline_achievement" + std::string(key.substr(key.size() - 3));
  return Settings::get("games.achievement." + std::string(key), std::string(key));
}

std::string LeaderboardId(bool gameCenter) {
  if (gameCenter) return "ZarvolineHighScore1";
  return Settings::get("games.leaderboard", "ZarvolineBestScore");
}

void DefineAchievements(LocalGameService& service) {
  for (const AchievementKeyRow& row : kAchievementKeys) service.define(AchievementId(row.key, false));
}

void AdManager::CheckGPGS_Achievement(ReceiveIntCallback callback) { CheckAchievements(false, std::move(callback)); }
void AdManager::CheckGameCenter_Achievement(ReceiveIntCallback callback) {
  CheckAchievements(true, std::move(callback));
}
void AdManager::CheckGPGS_Leaderboard() { CheckLeaderboard(false); }
void AdManager::CheckGameCenter_Leaderboard() { CheckLeaderboard(true); }

// Each sync answers its own caller, so two that overlap each hear their outcome;
// GPGSCallback only remembers the latest.
void AdManager::CheckAchievements(bool gameCenter, ReceiveIntCallback callback) {
  GPGSCallback = callback;
  GameService& games = platform().games();
  if (!games.isSignedIn()) {
    callback(kSyncSignedOut);
    return;
  }
  games.loadAchievements(Callback<std::vector<AchievementInfo>>(
      *this, [gameCenter, callback](const std::vector<AchievementInfo>& list) {
        if (list.empty()) {
          callback(kSyncEmpty);
          return;
        }
        std::array<bool, kAchievementKeyCount> completed{};
        for (const AchievementInfo& entry : list)
          for (size_t i = 0; i < kAchievementKeys.size(); ++i)
            if (AchievementId(kAchievementKeys[i].key, gameCenter) == entry.id) completed[i] = entry.completed;

        // The tutorials' keys are marked as reported without a report, as the game has
        // always done: a player who never had them keeps them unreported.
        for (const char* tutorial : {"achieve001", "achieve002"})
          if (!EncryptedPlayerPrefs::HasKey(tutorial)) EncryptedPlayerPrefs::SetInt(tutorial, kAchievementStateReported);
        for (const AchievementKeyRow& row : kAchievementKeys) {
          if (row.starKey.empty()) continue;
          const std::string key(row.key);
          if (EncryptedPlayerPrefs::HasKey(row.starKey) && !EncryptedPlayerPrefs::HasKey(key))
            EncryptedPlayerPrefs::SetInt(key, kAchievementStatePending);
        }

        GameService& service = platform().games();
        for (size_t i = 0; i < kAchievementKeys.size(); ++i) {
          const std::string key(kAchievementKeys[i].key);
          if (EncryptedPlayerPrefs::GetInt(key) != kAchievementStatePending) continue;
          if (completed[i]) {
            EncryptedPlayerPrefs::SetInt(key, kAchievementStateReported);
            continue;
          }
          // The answer may come after the facade's scene has gone: it touches only its key.
          // A failed report stays pending for the next sync.
          service.reportProgress(AchievementId(key, gameCenter), 100, Callback<bool>::detached([key](bool ok) {
            if (EncryptedPlayerPrefs::GetInt(key) == kAchievementStateReported) return;
            EncryptedPlayerPrefs::SetInt(key, ok ? kAchievementStateReported : kAchievementStatePending);
          }));
        }
        callback(kSyncDone);
      }));
}

void AdManager::CheckLeaderboard(bool gameCenter) {
  GameService& games = platform().games();
  if (!games.isSignedIn()) return;
  const std::string board = LeaderboardId(gameCenter);
  games.loadScores(board, Callback<std::vector<ScoreEntry>>(*this, [board](const std::vector<ScoreEntry>& list) {
    if (list.empty()) return;
    // The board lists many players; the one to beat is the player's own entry.
    GameService& service = platform().games();
    const std::string me = service.userName();
    int64_t mine = 0;
    for (const ScoreEntry& e : list)
      if (e.userName == me) mine = e.value;
    const int best = EncryptedPlayerPrefs::GetInt("BestScore");
    if (best > mine) service.reportScore(best, board, Callback<bool>::detached([](bool) {}));
  }));
}

}  // namespace zv
