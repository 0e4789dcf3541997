/*
 * Builds timed lists of input events, either through chained calls or from a line-based text form.
 * The compound gestures are made of the same single down, move and up steps that can be added by
 * hand, and the parser calls those same methods, so both forms yield equal steps. Nothing here
 * touches live input; the steps take effect once the script is handed to the input system.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zv {

using Type = InputEvent::Type;

// Steps are kept in the order of the calls, not of their frames; InputSystem::runScript sorts
// them.
InputScript& InputScript::add(int frame, InputEvent e) {
  steps_.push_back({frame, e});
  return *this;
}

InputScript& InputScript::touchDown(int frame, glm::vec2 at, int finger) {
  return add(frame, {Type::TouchDown, finger, at});
}
InputScript& InputScript::touchMove(int frame, glm::vec2 to, int finger) {
  return add(frame, {Type::TouchMove, finger, to});
}
InputScript& InputScript::touchUp(int frame, glm::vec2 at, int finger) {
  return add(frame, {Type::TouchUp, finger, at});
}
// No position is given because a cancel leaves the touch where it last was.
InputScript& InputScript::touchCancel(int frame, int finger) { return add(frame, {Type::TouchCancel, finger}); }

InputScript& InputScript::tap(int frame, glm::vec2 at, int finger) {
  return touchDown(frame, at, finger).touchUp(frame + 1, at, finger);
}

InputScript& InputScript::hold(int frame, glm::vec2 at, int frames, int finger) {
  // A hold at frame 10 for 5 frames lifts at 15; a count below 1 is raised to 1, which makes it a
  // tap.
  return touchDown(frame, at, finger).touchUp(frame + std::max(frames, 1), at, finger);
}

InputScript& InputScript::drag(int frame, glm::vec2 from, glm::vec2 to, int frames, int finger) {
  int n = std::max(frames, 1);
  touchDown(frame, from, finger);
  // From x 0 to 100 at frame 10 over 4 frames, the moves come at 11 to 14 with x 25, 50, 75 and
  // 100, and the lift at 15. The last move uses the end point itself, so rounding cannot leave it
  // slightly off.
  for (int i = 1; i <= n; ++i)
    touchMove(frame + i, i == n ? to : from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)), finger);
  return touchUp(frame + n + 1, to, finger);
}

InputScript& InputScript::key(int frame, Key k) { return keyDown(frame, k).keyUp(frame + 1, k); }
InputScript& InputScript::keyDown(int frame, Key k) {
  InputEvent e{Type::KeyDown};
  e.key = k;
  return add(frame, e);
}
InputScript& InputScript::keyUp(int frame, Key k) {
  InputEvent e{Type::KeyUp};
  e.key = k;
  return add(frame, e);
}

int InputScript::length() const {
  // Starting at -1 makes an empty script 0 frames long.
  int last = -1;
  for (const Step& s : steps_) last = std::max(last, s.frame);
  return last + 1;
}

// ---------------------------------------------------------------- text form

namespace {

// The words are views into the line, so they live only as long as the text being parsed. Carriage
// returns count as blanks, which lets files with Windows line endings parse.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number: "12x" fails because the parse stops before its end. A leading
// plus sign is refused as well.
bool toInt(std::string_view s, int& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// About four days at 60 frames a second: far beyond any run, and no sum of frames overflows.
constexpr int kMaxFrame = 20'000'000;

// A frame count: whole, at least one, within reason.
bool isFrames(float v) { return v >= 1 && v <= kMaxFrame && v == std::floor(v); }

bool toFloat(std::string_view s, float& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", which are no use as coordinates, hence the finite
  // check.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

}  // namespace

// Steps gather in a local script that replaces the caller's only after the last line has parsed,
// so on failure `out` keeps its old contents.
bool InputScript::parse(std::string_view text, InputScript& out, std::string* error) {
  InputScript script;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "input script line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (!text.empty()) {
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // text.
    ++lineNo;
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Cut before splitting into words, so a comment may follow a step directly.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    if (w.size() < 2) return fail("expected a frame and a step");
    int frame = 0;
    if (!toInt(w[0], frame) || frame < 0 || frame > kMaxFrame)
      return fail("bad frame \"" + std::string(w[0]) + "\"");
    std::string_view verb = w[1];
    size_t argc = w.size() - 2;

    // Numbers after the verb; `need` required, up to `need + 1` with a trailing finger.
    std::vector<float> num;
    int finger = 0;
    // For "5 tap 100 200 1" argc is 3 and need is 2: 100 and 200 land in num, and the extra word
    // is read as finger 1. Without it the finger stays 0.
    auto numbers = [&](size_t need, bool fingerAllowed) {
      if (argc < need || argc > need + (fingerAllowed ? 1 : 0)) return false;
      for (size_t i = 0; i < need; ++i) {
        float v = 0;
        if (!toFloat(w[2 + i], v)) return false;
        num.push_back(v);
      }
      return argc == need || (toInt(w[2 + need], finger) && finger >= 0);
    };

    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (!numbers(2, true)) return fail("usage: <frame> " + std::string(verb) + " <x> <y> [finger]");
      glm::vec2 at(num[0], num[1]);
      if (verb == "down") script.touchDown(frame, at, finger);
      if (verb == "move") script.touchMove(frame, at, finger);
      if (verb == "up") script.touchUp(frame, at, finger);
      if (verb == "tap") script.tap(frame, at, finger);
    } else if (verb == "cancel") {
      if (!numbers(0, true)) return fail("usage: <frame> cancel [finger]");
      script.touchCancel(frame, finger);
    } else if (verb == "hold") {
      // isFrames runs after numbers has filled num, and its range check must pass before the cast
      // to int.
      if (!numbers(3, true) || !isFrames(num[2])) return fail("usage: <frame> hold <x> <y> <frames> [finger]");
      script.hold(frame, {num[0], num[1]}, static_cast<int>(num[2]), finger);
    } else if (verb == "drag") {
      if (!numbers(5, true) || !isFrames(num[4]))
        return fail("usage: <frame> drag <x0> <y0> <x1> <y1> <frames> [finger]");
      script.drag(frame, {num[0], num[1]}, {num[2], num[3]}, static_cast<int>(num[4]), finger);
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
      if (argc != 1) return fail("usage: <frame> " + std::string(verb) + " <KeyName>");
      std::optional<Key> k = keyFromName(w[2]);
      if (!k) return fail("no key named \"" + std::string(w[2]) + "\"");
      if (verb == "key") script.key(frame, *k);
      if (verb == "keydown") script.keyDown(frame, *k);
      if (verb == "keyup") script.keyUp(frame, *k);
    } else {
      return fail("unknown step \"" + std::string(verb) + "\"");
    }
  }
  out = std::move(script);
  return true;
}

}  // namespace zv
