#pragma once
// The phone's services as the game sees them. Every answer of a service comes back on
// the main thread at the end of a later frame, never inside the call that asked, and
// only to a requester that still lives. The services themselves are interfaces; the
// local stand-ins behind them are scripted from settings and tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace zv {

class AdsService;
class GameService;
class StoreService;
class CloudStorage;
class AnalyticsService;
class UrlOpener;
class NativeShare;

// How long a stand-in takes to answer: at least `frames` frames after the request and
// at least `seconds` of unscaled time (ads are watched while the play is paused).
struct Delay {
  int frames = 1;
  double seconds = 0;

  // From the settings "<prefix>.delay" (seconds) and "<prefix>.delay.frames".
  static Delay fromSettings(std::string_view prefix);
};

// How a scripted request ends. `Never` leaves the requester waiting for good.
enum class Outcome { Success, Failure, Cancel, Never };

// Reads "<key>" as one of the words of `table`; an unknown word is logged and the
// fallback is kept.
template <class E>
struct Word {
  std::string_view text;
  E value;
};
template <class E, size_t N>
E settingWord(std::string_view key, const Word<E> (&table)[N], E fallback);

// An answer to a requester that may die first. Tied to an owner component, it is
// dropped once the owner is destroyed (or marked for destruction); a detached one is
// for callers that live for the whole run and must capture nothing that can die.
template <class... A>
class Callback {
 public:
  Callback() = default;
  template <class F>
    requires std::is_invocable_v<F&, A...>
  Callback(Component& owner, F&& fn) : owner_(&owner), tied_(true), fn_(std::forward<F>(fn)) {}
  template <class F>
    requires std::is_invocable_v<F&, A...>
  static Callback detached(F&& fn) {
    Callback c;
    c.fn_ = std::forward<F>(fn);
    return c;
  }

  // Someone still wants the answer.
  bool wanted() const {
    if (!fn_) return false;
    if (!tied_) return true;
    Component* c = owner_.get();
    return c && !c->isDestroyed();
  }
  Component* owner() const { return tied_ ? owner_.get() : nullptr; }
  void operator()(A... args) const {
    if (!wanted()) return;
    if (tied_)
      callHook(*owner_.get(), "a platform answer", [&] { fn_(args...); });
    else
      fn_(args...);  // the queue catches what a detached answer throws
  }

 private:
  Ref<Component> owner_;
  bool tied_ = false;
  std::function<void(A...)> fn_;
};

// A listener interface implemented by a component, held by handle: a listener that
// has gone by the time of the answer hears nothing.
template <class L>
class ListenerRef {
 public:
  ListenerRef() = default;
  template <class C>
    requires(std::is_base_of_v<Component, C> && std::is_base_of_v<L, C>)
  ListenerRef(C& listener) : ref_(static_cast<Component*>(&listener)) {}

  L* get() const {
    Component* c = ref_.get();
    return c && !c->isDestroyed() ? dynamic_cast<L*>(c) : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  Component* component() const { return ref_.get(); }
  // Calls `f(listener)` now if the listener is still there; what it throws is logged.
  template <class F>
  void notify(const char* hook, F&& f) const {
    if (L* l = get()) callHook(*ref_.get(), hook, [&] { f(*l); });
  }

 private:
  Ref<Component> ref_;
};

// The queue of answers waiting for their frame.
class AnswerQueue {
 public:
  // Runs `fn` at the end of the first frame by which its delay has passed; `fn` itself
  // tests whether its requester still lives. `from` tags the answers of one service.
  void post(Delay delay, std::function<void()> fn, const void* from = nullptr);
  // Forgets every answer of `from` not yet given (its service is going away).
  void drop(const void* from);
  // Called once a frame: moves what is due to the end of the frame.
  void update();
  size_t pending() const { return items_.size(); }

 private:
  struct Item {
    uint64_t seq;
    uint64_t frame;
    double due;
    const void* from;
    std::function<void()> fn;
  };
  void deliver();
  std::vector<Item> items_;
  std::vector<Item> ready_;  // due this frame, given at its end
  uint64_t seq_ = 0;
};

// The answers of one service: posted through it, and dropped with it, so no answer
// outlives the service that gives it.
class AnswerSource {
 public:
  explicit AnswerSource(AnswerQueue& queue) : queue_(queue) {}
  ~AnswerSource() { queue_.drop(this); }
  AnswerSource(const AnswerSource&) = delete;
  AnswerSource& operator=(const AnswerSource&) = delete;
  void post(Delay delay, std::function<void()> fn) { queue_.post(delay, std::move(fn), this); }

 private:
  AnswerQueue& queue_;
};

// All platform services of one world. Created on first use with the local stand-ins;
// a port to a real phone installs its own.
class Platform : public EngineSystem {
 public:
  Platform();
  ~Platform() override;

  void update() override { answers_.update(); }
  AnswerQueue& answers() { return answers_; }

  AdsService& ads();
  GameService& games();
  StoreService& store();
  CloudStorage& cloud();
  AnalyticsService& analytics();
  UrlOpener& urls();
  NativeShare& share();

  void install(std::unique_ptr<AdsService> s);
  void install(std::unique_ptr<GameService> s);
  void install(std::unique_ptr<StoreService> s);
  void install(std::unique_ptr<CloudStorage> s);
  void install(std::unique_ptr<AnalyticsService> s);
  void install(std::unique_ptr<UrlOpener> s);

  // Opens the files of the local stand-ins in the data folder ("games.sqlite",
  // "store.sqlite", "cloud.sqlite"). Until then they keep everything in memory, so tests
  // and tools never touch the player's files. False (each failure logged) when one of
  // them stays in memory for this run.
  bool openDataFiles();
  // Every local stand-in's file is open and none has failed a read or write since.
  bool dataFilesKept();

  // The application's quit request; the runner reads it and ends after the frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  AnswerQueue answers_;
  std::unique_ptr<AdsService> ads_;
  std::unique_ptr<GameService> games_;
  std::unique_ptr<StoreService> store_;
  std::unique_ptr<CloudStorage> cloud_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<NativeShare> share_;
  bool quitRequested_ = false;
};

inline Platform& platform() { return world().system<Platform>(); }

// Posts a call of `cb` with `args` after `delay`; nothing when nobody wants it.
template <class... A, class... V>
void answer(AnswerSource& q, Delay delay, const Callback<A...>& cb, V&&... args) {
  if (!cb.wanted()) return;
  q.post(delay, [cb, ... a = std::forward<V>(args)]() { cb(a...); });
}

// Posts a call on a listener after `delay`; nothing when the listener has gone.
template <class L, class F>
void answer(AnswerSource& q, Delay delay, const ListenerRef<L>& listener, F&& call) {
  if (!listener) return;
  q.post(delay, [listener, call = std::forward<F>(call)]() { listener.notify("a platform listener", call); });
}

std::string settingLower(std::string_view key);
void logUnknownSetting(std::string_view key, std::string_view value);
// "Setting store.delay = "abc" is not a number; it takes seconds, 0 or more; the default is
// kept" ("is out of range" when it is a number).
void logBadNumber(std::string_view key, std::string_view value, bool isNumber, std::string_view takes);

template <class E, size_t N>
E settingWord(std::string_view key, const Word<E> (&table)[N], E fallback) {
  std::string v = settingLower(key);
  if (v.empty()) return fallback;
  for (const auto& w : table)
    if (w.text == v) return w.value;
  logUnknownSetting(key, v);
  return fallback;
}

// The plain success/failure/never words shared by the services' scripts.
inline constexpr Word<Outcome> kOutcomeWords[] = {
    {"ok", Outcome::Success},       {"success", Outcome::Success}, {"failed", Outcome::Failure},
    {"fail", Outcome::Failure},     {"failure", Outcome::Failure}, {"cancel", Outcome::Cancel},
    {"cancelled", Outcome::Cancel}, {"never", Outcome::Never},
};
inline constexpr Word<bool> kYesNoWords[] = {{"1", true},  {"yes", true}, {"true", true},
                                             {"0", false}, {"no", false}, {"false", false}};

}  // namespace zv
