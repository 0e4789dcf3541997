#pragma once
// What the rewarded-video offers share: the lines that tell the player why no video came,
// whether a network is there to ask over, and the "00:09:59" form of a time left.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"

namespace zv {

class Text;

namespace offer {

inline constexpr const char* kNoNetworkText = "Please check the network connection!";
inline constexpr const char* kNoVideoText = "No video right now. Try again later.";

// The device can reach the internet, so a video may be asked for.
bool online();
// The offer's failure line shows `text`; a null text hides the line. A scene without the
// line is left alone.
void sayFailure(const Ref<Text>& line, const char* text);
// Asks the ad facade for a rewarded video under `tag`; a first answer of 1 or 2 asks once
// more under `secondTag`; `done` hears the last code, while `owner` lives.
void showVideo(Component& owner, int tag, int secondTag, std::function<void(int)> done);
// Whole seconds as two-digit hours, minutes and seconds, days left out: 599 gives
// "00:09:59". Below 0 reads as 0.
std::string clockText(std::int64_t seconds);

}  // namespace offer
}  // namespace zv
