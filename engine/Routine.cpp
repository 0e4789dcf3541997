#include "engine/Routine.h"

#include "engine/World.h"

namespace zv {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& p = h_.promise();
  p.continuation = parent;
  p.task = parent.promise().task;
  if (p.task) p.task->current = h_;
  return h_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  detail::RoutineTask* t = p.task;
  // A failed or stopped routine does not hand control back to the one awaiting it.
  if (p.continuation && t && !t->dead) {
    t->current = p.continuation;
    return p.continuation;
  }
  if (t && !p.continuation) t->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  const char* what = "unknown exception";
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
    what = text.c_str();
  } catch (...) {
  }
  if (task) {
    task->dead = true;
    if (Component* c = task->owner) {
      std::string hook = "routine " + (task->name.empty() ? std::string("(unnamed)") : task->name);
      logHookFailure(*c, hook.c_str(), what);
      return;
    }
  }
  Log::error(std::string("routine: ") + what);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  if (detail::RoutineTask* t = h.promise().task) world().setWait(*t, *this, h);
}

bool RoutineRef::running() const { return id_ && world().routineRunning(id_); }

}  // namespace zv
