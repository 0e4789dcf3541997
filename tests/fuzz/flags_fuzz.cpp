// Any command line (the input split at NUL bytes into arguments): the parser never crashes,
// answers 0 or 2, and what it accepts is in range; its messages are escaped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Runs once per process, on the first input. Without a buffer the two streams drop what is
  // written to them, while fail() still prints, as it uses stderr directly.
  static const bool quiet = [] {
    zv::fuzz::watchTheLog();
    std::cout.rdbuf(nullptr);  // --help
    std::cerr.rdbuf(nullptr);
    return true;
  }();
  (void)quiet;

  // The program name comes first, as in main. The bytes "a", NUL, "b" give the arguments "a" and
  // "b"; a NUL at the end adds no empty one after it.
  std::vector<std::string> args{"zarvoline"};
  std::string current;
  for (size_t i = 0; i < size && args.size() < 40; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty() || size == 0) args.push_back(current);
  // These point into the strings of args, which must not change from here on.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Neither allowed answer, so a parser that leaves the code unset is caught.
  int code = -1;
  auto o = zv::app::parseOptions(static_cast<int>(args.size()), argv.data(), code);
  if (code != 0 && code != 2) zv::fuzz::fail("an exit code other than 0 or 2", args.back());
  if (!o) return 0;
  if (code != 0) zv::fuzz::fail("options with a refusal", args.back());
  if (o->frames && *o->frames < 1) zv::fuzz::fail("a frame limit below 1", args.back());
  // NaN is not <= 0, so the finite test is needed to catch it.
  if (o->seconds && (!std::isfinite(*o->seconds) || *o->seconds <= 0)) zv::fuzz::fail("a bad --seconds", args.back());
  if (o->choice.plane < 1 || o->choice.plane > zv::app::kPlanes) zv::fuzz::fail("a plane out of range", args.back());
  if (o->choice.stage < 1 || o->choice.stage > zv::app::kStages || o->choice.subStage < 1 ||
      o->choice.subStage > zv::app::kSubStages)
    zv::fuzz::fail("a stage out of range", args.back());
  if (o->choice.difficulty < 0 || o->choice.difficulty > 2) zv::fuzz::fail("a difficulty out of range", args.back());
  return 0;
}
