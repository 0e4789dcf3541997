#pragma once
// A world with fresh platform stand-ins, a data folder of its own and no settings
// but those the test gives.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace zv::test {

// Sets (or, with nullptr, unsets) environment variables for one scope.
class ScopedEnv {
 public:
  ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
    for (auto [name, value] : vars) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class PlatformTest : public EngineTest {
 protected:
  PlatformTest() {
    Settings::clear();
    dir = std::filesystem::temp_directory_path() /
          ("zv-platform-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    DataDir::setOverride(dir);
  }
  ~PlatformTest() override {
    Settings::clear();
    DataDir::clearOverride();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Steps frames until `done` holds, at most `limit`; answers how many it took.
  template <class F>
  int framesUntil(F&& done, int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (done()) return n;
    }
    return -1;
  }

  std::filesystem::path dir;
};

}  // namespace zv::test
