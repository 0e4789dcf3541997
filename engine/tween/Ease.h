#pragma once
// Easing curves: progress in [0, 1] to eased progress. Every curve answers exactly 0 at 0
// and exactly 1 at 1, so a tween always lands on its target; back and elastic overshoot
// in between.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float evaluate(Ease ease, float t);

// "easeOutCirc", "easeInOutBack", "linear", ...: case and surrounding blanks do not matter.
std::optional<Ease> easeByName(std::string_view name);
std::string_view easeName(Ease ease);

// Every curve with its name, in declaration order.
struct EaseEntry {
  Ease ease;
  std::string_view name;
};
extern const EaseEntry kEases[31];

namespace detail {
// Lower case, without surrounding blanks: how tween keys and names are compared.
std::string foldName(std::string_view s);
}  // namespace detail

}  // namespace zv
