/*
 * Helpers for screens that offer a reward for a video: a network test, a failure line, a request
 * with one fallback and a countdown text.
 */
#include "services/RewardedOffer.h"

#include <cstdio>

#include "engine/platform/Device.h"
#include "engine/ui/Graphics.h"
#include "services/AdManager.h"

namespace zv::offer {

bool online() { return Device::internetReachability() != NetworkReach::None; }

void sayFailure(const Ref<Text>& line, const char* text) {
  if (!line) return;
  if (text) line->setText(text);
  line->gameObject().setActive(text != nullptr);
}

void showVideo(Component& owner, int tag, int secondTag, std::function<void(int)> done) {
  AdManager::GetInstance()->ShowRewardAD(tag, {owner, [&owner, secondTag, done](int code) {
                                           // The second request hands its answer straight to
                                           // `done`, so codes 1 or 2 from it are passed on and no
                                           // third request follows.
                                           if (code == 1 || code == 2) {
                                             AdManager::GetInstance()->ShowRewardAD(secondTag, {owner, done});
                                             return;
                                           }
                                           done(code);
                                         }});
}

std::string clockText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[16];
  // 90061 seconds gives 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second: "01:01:01".
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buf;
}

}  // namespace zv::offer
