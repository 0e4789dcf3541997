#pragma once
// A fresh world per test and an event log the test components write to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace zv::test {

inline std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

inline void record(std::string e) { events().push_back(std::move(e)); }

// Index of the first event equal to e, or -1.
inline int indexOf(const std::string& e) {
  auto& v = events();
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == e) return static_cast<int>(i);
  return -1;
}

inline int countOf(const std::string& e) {
  int n = 0;
  for (auto& x : events()) n += x == e;
  return n;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    events().clear();
    Log::setQuiet(true);
  }
  ~EngineTest() override { events().clear(); }
  void frames(int n) { world.run(n); }
  void frame() { world.step(1.0f / 60.0f); }

  LogCapture log;
  World world;
};

}  // namespace zv::test
