#pragma once
// An empty store, no settings, the built-in key list and an unscripted generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace zv::test {

class PrefsTest : public ::testing::Test {
 protected:
  PrefsTest() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    Settings::clear();
    Random::clearScript();
    EncryptedPlayerPrefs::configure();
  }
  ~PrefsTest() override {
    PlayerPrefs::deleteAll();
    Settings::clear();
    Random::clearScript();
  }
  LogCapture log;
};

// Sets (or unsets) one environment variable for the life of the guard.
struct EnvGuard {
  std::string name;
  std::optional<std::string> old;
  EnvGuard(std::string n, const char* value) : name(std::move(n)) {
    if (const char* o = std::getenv(name.c_str())) old = o;
    if (value)
      setenv(name.c_str(), value, 1);
    else
      unsetenv(name.c_str());
  }
  ~EnvGuard() {
    if (old)
      setenv(name.c_str(), old->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
};

}  // namespace zv::test
