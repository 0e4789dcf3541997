/*
 * Adds up driver time over start and stop pairs; a pair with no World step between adds 0.
 */
#include "engine/Time.h"

namespace zv {

void Stopwatch::start() {
  if (running_) return;
  running_ = true;
  startedAt_ = Time::realtimeExact();
}

void Stopwatch::stop() {
  if (!running_) return;
  banked_ += Time::realtimeExact() - startedAt_;
  running_ = false;
}

// startedAt_ can stay stale, as it is read only while running.
void Stopwatch::reset() {
  running_ = false;
  banked_ = 0;
}

double Stopwatch::elapsedSeconds() const {
  return banked_ + (running_ ? Time::realtimeExact() - startedAt_ : 0.0);
}

}  // namespace zv
