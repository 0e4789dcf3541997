/*
 * Maps linear progress to eased progress and translates between curves and their names. Progress
 * enters evaluate, which pins both ends and then picks one formula; the power and bounce curves go
 * through the small helpers, the others are written out in place. Both name lookups scan the same
 * table, and no state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/Format.h"

namespace zv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1; at t =
// 0.5 the second gives about 0.0156 + 0.75 = 0.766. The tests must stay in ascending order, since
// a later one relies on the earlier ones having failed.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// n must be at least 1: the product starts at t, so n = 0 would give t and not 1.
float ipow(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

// Power curves share one shape: in = t^n, out = 1 - (1-t)^n, in-out joins the halves.
float powIn(float t, int n) { return ipow(t, n); }
float powOut(float t, int n) { return 1 - ipow(1 - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.5^2 / 2 = 0.875.
float powInOut(float t, int n) {
  return t < 0.5f ? ipow(2 * t, n) / 2 : 1 - ipow(-2 * t + 2, n) / 2;
}

}  // namespace

// A new curve needs a row here, the higher count here and in the header, and a case in evaluate. A
// count above the rows present would leave an empty name that a blank query matches.
const EaseEntry kEases[31] = {
    {Ease::Linear, "linear"},
    {Ease::InSine, "easeInSine"},       {Ease::OutSine, "easeOutSine"},       {Ease::InOutSine, "easeInOutSine"},
    {Ease::InQuad, "easeInQuad"},       {Ease::OutQuad, "easeOutQuad"},       {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"},     {Ease::OutCubic, "easeOutCubic"},     {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InQuart, "easeInQuart"},     {Ease::OutQuart, "easeOutQuart"},     {Ease::InOutQuart, "easeInOutQuart"},
    {Ease::InQuint, "easeInQuint"},     {Ease::OutQuint, "easeOutQuint"},     {Ease::InOutQuint, "easeInOutQuint"},
    {Ease::InExpo, "easeInExpo"},       {Ease::OutExpo, "easeOutExpo"},       {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InCirc, "easeInCirc"},       {Ease::OutCirc, "easeOutCirc"},       {Ease::InOutCirc, "easeInOutCirc"},
    {Ease::InBack, "easeInBack"},       {Ease::OutBack, "easeOutBack"},       {Ease::InOutBack, "easeInOutBack"},
    {Ease::InElastic, "easeInElastic"}, {Ease::OutElastic, "easeOutElastic"}, {Ease::InOutElastic, "easeInOutElastic"},
    {Ease::InBounce, "easeInBounce"},   {Ease::OutBounce, "easeOutBounce"},   {Ease::InOutBounce, "easeInOutBounce"},
};

// NaN fails the first test below and so counts as progress 0.
float evaluate(Ease ease, float t) {
  // The ends are pinned so that every tween finishes on its exact target.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return powIn(t, 2);
    case Ease::OutQuad: return powOut(t, 2);
    case Ease::InOutQuad: return powInOut(t, 2);
    case Ease::InCubic: return powIn(t, 3);
    case Ease::OutCubic: return powOut(t, 3);
    case Ease::InOutCubic: return powInOut(t, 3);
    case Ease::InQuart: return powIn(t, 4);
    case Ease::OutQuart: return powOut(t, 4);
    case Ease::InOutQuart: return powInOut(t, 4);
    case Ease::InQuint: return powIn(t, 5);
    case Ease::OutQuint: return powOut(t, 5);
    case Ease::InOutQuint: return powInOut(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below 0 first: t = 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      // Both halves share this sine. At t = 0.5 it is sin(-pi/2) = -1, so either formula gives 0.5
      // and they join.
      float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  return t;
}

namespace detail {
std::string foldName(std::string_view s) {
  std::string out(trimSpaces(s));
  // tolower is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace detail

std::optional<Ease> easeByName(std::string_view name) {
  std::string key = detail::foldName(name);
  for (const auto& e : kEases)
    if (detail::foldName(e.name) == key) return e.ease;
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  for (const auto& e : kEases)
    if (e.ease == ease) return e.name;
  // A value without a row reads as linear, which matches the plain t that evaluate falls back to.
  return "linear";
}

}  // namespace zv
