/*
 * Reports the tutorial's achievement as 100 percent complete and keeps the outcome under one saved
 * key; an attempt the service refuses goes back to pending.
 */
#include "title/Tutorial.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "services/Achievements.h"

namespace zv {

void Tutorial::TutoAchieve() {
  static constexpr const char* kKey = "achieve001";
  GameService& games = platform().games();
  if (!games.isSignedIn()) {
    EncryptedPlayerPrefs::SetInt(kKey, kAchievementStatePending);
    return;
  }
  // The state is written only when the service answers; until then the key keeps its earlier
  // value.
  games.reportProgress(AchievementId(kKey, false), 100, Callback<bool>::detached([](bool ok) {
    EncryptedPlayerPrefs::SetInt(kKey, ok ? kAchievementStateReported : kAchievementStatePending);
  }));
}

}  // namespace zv
