#pragma once
// Game time. Scaled time stands still at time scale 0; unscaled and real time go on.
// Nothing here reads the wall clock: the driver hands each frame its real dt.
#include <cstdint>

namespace zv {

namespace detail {
struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
  double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0, fixedAccumulator = 0;
  uint64_t frameCount = 0;
  bool inFixed = false;
};
}  // namespace detail

class Time {
 public:
  static float deltaTime() { return s_.deltaTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float time() { return static_cast<float>(s_.time); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  static float fixedTime() { return static_cast<float>(s_.fixedTime); }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static float timeScale() { return s_.timeScale; }
  static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static void setFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
  static uint64_t frameCount() { return s_.frameCount; }
  // The frame rate the game asks for (0: none asked). Kept for the driver: headless runs
  // step at their fixed 1/60 s and the window at the display's rate.
  static int targetFrameRate() { return targetFrameRate_; }
  static void setTargetFrameRate(int fps) { targetFrameRate_ = fps < 0 ? 0 : fps; }
  // True while fixed steps run: deltaTime then answers the fixed step.
  static bool inFixedStep() { return s_.inFixed; }

  // Exact clocks (double) for the scheduler.
  static double timeExact() { return s_.time; }
  static double realtimeExact() { return s_.realtime; }

 private:
  friend class World;
  using State = detail::TimeState;
  static inline State s_{};
  static inline int targetFrameRate_ = 0;
};

// Real elapsed time, as the game's play stopwatch reads it (driver time, so headless
// runs stay deterministic).
class Stopwatch {
 public:
  void start();
  void stop();
  void reset();
  void restart() { reset(); start(); }
  bool isRunning() const { return running_; }
  double elapsedSeconds() const;
  int64_t elapsedMilliseconds() const { return static_cast<int64_t>(elapsedSeconds() * 1000.0); }

 private:
  bool running_ = false;
  double startedAt_ = 0, banked_ = 0;
};

}  // namespace zv
