#include "engine/Routine.h"

#include "engine/World.h"

#include <new>

namespace zv {

// --------------------------------------------------------------- the frame pool
//
// Routine frames are small and made and freed all the time (a routine per shot pattern,
// per delayed move, per blink). Each size class of 64 bytes keeps the frames freed of its
// size and hands them out again, newest first; the memory is carved from 64 KB blocks that
// live as long as the thread. Frames above 1 KB, and every frame of a sanitized build (so
// that the address sanitizer still sees each frame's own life), come from the heap.
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
#else
constexpr bool kPoolFrames = true;
#endif

class FramePool {
 public:
  static constexpr std::size_t kGrain = 64, kClasses = 16, kBlock = 64 * 1024;

  static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

  void* take(std::size_t cls) {
    FreeFrame*& head = free_[cls];
    if (FreeFrame* f = head) {
      head = f->next;
      return f;
    }
    const std::size_t bytes = (cls + 1) * kGrain;
    if (left_ < bytes) {
      blocks_.push_back(std::make_unique<Block>());
      next_ = blocks_.back()->bytes;
      left_ = kBlock;
    }
    void* p = next_;
    next_ += bytes;
    left_ -= bytes;
    return p;
  }

  void give(void* p, std::size_t cls) {
    auto* f = static_cast<FreeFrame*>(p);
    f->next = free_[cls];
    free_[cls] = f;
  }

 private:
  struct FreeFrame {
    FreeFrame* next;
  };
  struct alignas(kGrain) Block {
    unsigned char bytes[kBlock];
  };
  FreeFrame* free_[kClasses] = {};
  std::vector<std::unique_ptr<Block>> blocks_;
  unsigned char* next_ = nullptr;
  std::size_t left_ = 0;
};

FramePool& framePool() {
  thread_local FramePool pool;
  return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t cls = FramePool::classOf(size);
  if (!kPoolFrames || cls >= FramePool::kClasses) return ::operator new(size);
  return framePool().take(cls);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
  const std::size_t cls = FramePool::classOf(size);
  if (!kPoolFrames || cls >= FramePool::kClasses) {
    ::operator delete(p, size);
    return;
  }
  framePool().give(p, cls);
}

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

bool RoutineRef::running() const { return id_ && world().routineRunning(id_); }

}  // namespace zv
