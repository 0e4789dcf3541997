#pragma once
// Step routines: member coroutines of a component, resumed by the world after each wait.
//
//   Routine Enemy::Fire() {
//     co_await seconds(0.5f);
//     ...
//   }
//   startRoutine(Fire());        // or startRoutine(&Enemy::Fire) through the method table
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Time.h"

namespace zv {

class Component;

namespace detail {
struct RoutineTask;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    // Frames come from the routine frame pool (Routine.cpp): a frame freed is the next one
    // of its size made, so the frames a scene keeps running lie close together.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // `co_await Other()` runs Other inside this routine and continues when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };

struct WaitAwaiter {
  WaitKind kind;
  float amount = 0;
  // Only a wait on a condition carries one: the other waits stay two words in the frame.
  std::unique_ptr<std::function<bool()>> pred;
  bool await_ready() const noexcept { return false; }
  inline void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

namespace detail {
struct alignas(64) RoutineTask {
  // What the scheduler reads every frame comes first, on one cache line.
  WaitKind wait = WaitKind::None;
  bool running = false;
  bool finished = false;
  bool dead = false;
  uint64_t waitSerial = 0;
  uint64_t waitFrame = 0;
  double wakeAt = 0;
  std::coroutine_handle<> current;
  // The component it belongs to, null once that has gone. Each component lists its own
  // routines (ownerPrev/ownerNext), so ending them never searches the world's tasks.
  Component* owner = nullptr;
  RoutineTask* ownerPrev = nullptr;
  RoutineTask* ownerNext = nullptr;
  uint64_t id = 0;
  std::coroutine_handle<> root;
  std::unique_ptr<std::function<bool()>> pred;  // set only while the task waits on a condition
  std::string name;            // empty unless started by name
};

// A wait only notes itself on its task: the world, which resumed the task and gets control
// back the moment it suspends, lists it there (World::placeWait). Null when the routine
// runs outside any task.
inline RoutineTask* noteWait(Routine::Handle h, WaitKind kind) {
  RoutineTask* t = h.promise().task;
  if (t) {
    t->current = h;
    t->wait = kind;
  }
  return t;
}

}  // namespace detail

void WaitAwaiter::await_suspend(Routine::Handle h) {
  detail::RoutineTask* t = detail::noteWait(h, kind);
  if (!t) return;
  if (kind == WaitKind::Seconds)
    t->wakeAt = Time::timeExact() + amount;
  else if (kind == WaitKind::RealSeconds)
    t->wakeAt = Time::realtimeExact() + amount;
  else if (kind == WaitKind::Until)
    t->pred = std::move(pred);
}

// The plain waits, one type each, so the step that waits notes only its kind (and its
// time): the usual per-frame routine pays for nothing it does not wait on. Each turns into
// the general WaitAwaiter where one is wanted (a routine that takes any wait).
template <WaitKind Kind>
struct KindWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { detail::noteWait(h, Kind); }
  void await_resume() const noexcept {}
  operator WaitAwaiter() const { return {Kind, 0, {}}; }
};

template <WaitKind Kind>
struct TimedWait {
  float amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    if (detail::RoutineTask* t = detail::noteWait(h, Kind))
      t->wakeAt = (Kind == WaitKind::Seconds ? Time::timeExact() : Time::realtimeExact()) + amount;
  }
  void await_resume() const noexcept {}
  operator WaitAwaiter() const { return {Kind, amount, {}}; }
};

// The waits a routine can make.
inline TimedWait<WaitKind::Seconds> seconds(float t) { return {t}; }
inline TimedWait<WaitKind::RealSeconds> realSeconds(float t) { return {t}; }
inline KindWait<WaitKind::NextFrame> nextFrame() { return {}; }
inline KindWait<WaitKind::EndOfFrame> endOfFrame() { return {}; }
inline KindWait<WaitKind::FixedStep> fixedStep() { return {}; }
inline WaitAwaiter until(std::function<bool()> pred) {
  return {WaitKind::Until, 0, std::make_unique<std::function<bool()>>(std::move(pred))};
}

// What startRoutine hands back: lets a caller wait for a started routine's end.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(uint64_t id) : id_(id) {}
  bool running() const;
  uint64_t id() const { return id_; }
  // `co_await startRoutine(...)` resumes once that routine has ended.
  WaitAwaiter operator co_await() const {
    uint64_t id = id_;
    return until([id] { return !RoutineRef(id).running(); });
  }

 private:
  uint64_t id_ = 0;
};

}  // namespace zv
