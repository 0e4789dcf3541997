#pragma once
// Step routines: member coroutines of a component, resumed by the world after each wait.
//
//   Routine Enemy::Fire() {
//     co_await seconds(0.5f);
//     ...
//   }
//   startRoutine(Fire());        // or startRoutine(&Enemy::Fire) through the method table
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>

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
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// The waits a routine can make.
inline WaitAwaiter seconds(float t) { return {WaitKind::Seconds, t, {}}; }
inline WaitAwaiter realSeconds(float t) { return {WaitKind::RealSeconds, t, {}}; }
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitAwaiter fixedStep() { return {WaitKind::FixedStep, 0, {}}; }
inline WaitAwaiter until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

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
