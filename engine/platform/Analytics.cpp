/*
 * Turns analytics calls into info lines in the log, with names and values given by callers passed
 * through Log::shown, except the event name.
 */
#include "engine/platform/Analytics.h"

#include "engine/Log.h"

namespace zv {

namespace {
// Indexed by the numeric value of AdEventAction, as kTypes is by AdEventType, so the words must
// keep the enumerators' order: Clicked is 2 and gives "clicked".
constexpr const char* kActions[] = {"reward received", "shown", "clicked"};
constexpr const char* kTypes[] = {"video", "banner", "interstitial"};
}  // namespace

void LogAnalytics::start() {
  ++starts_;
  Log::info("Analytics started");
}

void LogAnalytics::event(const std::string& name, const Params& params) {
  std::string line = "Analytics event " + name;
  for (const auto& [key, value] : params) line += " " + Log::shown(key) + "=" + Log::shown(value);
  Log::info(line);
}

void LogAnalytics::adEvent(AdEventAction action, AdEventType type, const std::string& network,
                           const std::string& placement) {
  Log::info(std::string("Analytics ad event: ") + kActions[static_cast<int>(action)] + ", " +
            kTypes[static_cast<int>(type)] + ", " + Log::shown(network) + ", " + Log::shown(placement));
}

}  // namespace zv
