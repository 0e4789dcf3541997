/*
 * Writes the current time to "checkTime" through the tagged store on every update, and restarts a
 * 50-second window once more than that has passed since its start.
 */
#include "core/localTimer.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/Clock.h"

namespace zv {

DateTime parseStoredDate(std::string_view text) { return parseDateTime(text).value_or(DateTime::min()); }

void localTimer::onStart() {
  // The key list was set once at start-up; nothing to assign here.
  _startTime = EncryptedPlayerPrefs::GetString("checkTime");
  startTime = parseStoredDate(_startTime);
}

void localTimer::onUpdate() {
  saveCurrentTime();
  nowTime = Clock::now();
  compareTime = std::chrono::seconds(nowTime.secondsSince(startTime));
  // Strictly greater: at exactly 50 seconds the window runs on.
  if (compareTime > kWindow) {
    saveCurrentTime();
    startTime = Clock::now();
  }
}

void localTimer::saveCurrentTime() { EncryptedPlayerPrefs::SetString("checkTime", formatDateTime(Clock::now())); }

}  // namespace zv
