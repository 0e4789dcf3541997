/*
 * Holds answers from the platform services in a queue until their delay is over, then gives them
 * at the end of a frame. Each service is reached through a getter that builds a default on first
 * use unless install() supplied another. A posted answer waits in items_ until update() finds it
 * due, moves to ready_, and is called by deliver() once the frame's destroys are over. The
 * settings helpers at the top read delays and words, logging a bad value and keeping the default.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CloudStorage.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/platform/Url.h"

namespace zv {

// A missing setting comes back empty, which settingWord() takes as "use the fallback" without
// logging anything. The cast to unsigned char is needed because std::tolower is undefined for
// negative char values.
std::string settingLower(std::string_view key) {
  std::string v = Settings::get(key, "");
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return v;
}

void logUnknownSetting(std::string_view key, std::string_view value) {
  Log::error("Setting " + std::string(key) + " = " + Log::quoted(value) + " is not one of its words; the default is kept");
}

void logBadNumber(std::string_view key, std::string_view value, bool isNumber, std::string_view takes) {
  Log::error("Setting " + std::string(key) + " = " + Log::quoted(value) +
             (isNumber ? " is out of range" : " is not a number") + "; it takes " + std::string(takes) +
             "; the default is kept");
}

namespace {
template <class T>
bool parseNumber(const std::string& text, T& out) {
  // The whole text must be consumed: "5s" stops at the s and fails, as does "1.5" read as an int.
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
}  // namespace

Delay Delay::fromSettings(std::string_view prefix) {
  Delay d;
  std::string p(prefix);
  if (auto s = Settings::get(p + ".delay")) {
    double v = 0;
    // from_chars also accepts "inf" and "nan", so a finite check is needed on top. "-1" is then a
    // number out of range, while "abc" is not a number; both leave the delay at its default.
    const bool number = parseNumber(*s, v) && std::isfinite(v);
    if (number && v >= 0)
      d.seconds = v;
    else
      logBadNumber(p + ".delay", *s, number, "seconds, 0 or more");
  }
  if (auto s = Settings::get(p + ".delay.frames")) {
    int v = 0;
    const bool number = parseNumber(*s, v);
    if (number && v >= 1)
      d.frames = v;
    else
      logBadNumber(p + ".delay.frames", *s, number, "a whole number of frames, 1 or more");
  }
  return d;
}

void AnswerQueue::post(Delay delay, std::function<void()> fn, const void* from) {
  // Never inside the asking call, and never in the frame that asked.
  uint64_t frame = world().frame() + static_cast<uint64_t>(std::max(1, delay.frames));
  // Both limits must pass: asked in frame 10 at time 20.0 with 3 frames and 0.5 seconds, the
  // answer waits for frame 13 and for time 20.5, whichever comes later.
  items_.push_back({seq_++, frame, Time::realtimeExact() + std::max(0.0, delay.seconds), from, std::move(fn)});
}

void AnswerQueue::drop(const void* from) {
  std::erase_if(items_, [from](const Item& i) { return i.from == from; });
  // Entries of ready_ are emptied, not erased, because this may run from an answer that deliver()
  // is calling; erasing would shift the indexes and make its loop skip an answer.
  for (auto& i : ready_)
    if (i.from == from) i.fn = nullptr;
}

void AnswerQueue::update() {
  uint64_t frame = world().frame();
  double now = Time::realtimeExact();
  // When ready_ already holds answers, a deliver() is already booked for this frame's end and will
  // take the new ones too, so a second is not booked.
  bool had = !ready_.empty();
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->frame <= frame && it->due <= now + 1e-9) {
      ready_.push_back(std::move(*it));
      // Erasing keeps the order of the rest, so answers falling due in the same update are given
      // in the order they were posted.
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  // After the frame's destroys: a requester that went this frame hears nothing.
  if (!had && !ready_.empty()) world().atFrameEnd([this] { deliver(); });
}

void AnswerQueue::deliver() {
  // By index: an answer may post more (they wait for a later frame) or drop others.
  for (size_t i = 0; i < ready_.size(); ++i) {
    // The function is moved out before the call, so an answer that drops its own service, or makes
    // ready_ change, does not destroy the function being run.
    std::function<void()> fn = std::move(ready_[i].fn);
    if (!fn) continue;
    // One answer that throws is logged and the ones after it still run.
    try {
      fn();
    } catch (const std::exception& e) {
      Log::error(std::string("A platform answer failed: ") + e.what());
    } catch (...) {
      Log::error("A platform answer failed: unknown exception");
    }
  }
  ready_.clear();
}

Platform::Platform() = default;
// Defined here, where the service headers are included: the header only declares those classes,
// and unique_ptr needs the complete types to delete them.
Platform::~Platform() = default;

AdsService& Platform::ads() {
  // The service gets a reference to answers_. That member is declared before the services, so it
  // is destroyed after them and can still be used in their destructors.
  if (!ads_) ads_ = std::make_unique<LocalAds>(answers_);
  return *ads_;
}
GameService& Platform::games() {
  if (!games_) games_ = std::make_unique<LocalGameService>(answers_);
  return *games_;
}
StoreService& Platform::store() {
  if (!store_) store_ = std::make_unique<LocalStore>(answers_);
  return *store_;
}
CloudStorage& Platform::cloud() {
  if (!cloud_) cloud_ = std::make_unique<LocalCloudStorage>(answers_);
  return *cloud_;
}
AnalyticsService& Platform::analytics() {
  if (!analytics_) analytics_ = std::make_unique<LogAnalytics>();
  return *analytics_;
}
UrlOpener& Platform::urls() {
  if (!urls_) urls_ = std::make_unique<RecordingOpener>();
  return *urls_;
}
NativeShare& Platform::share() {
  if (!share_) share_ = std::make_unique<NativeShare>();
  return *share_;
}

// The service held before is destroyed at once, so a reference taken earlier from the getter must
// not be kept across an install. Installing null makes the next getter call build the local one
// again.
void Platform::install(std::unique_ptr<AdsService> s) { ads_ = std::move(s); }
void Platform::install(std::unique_ptr<GameService> s) { games_ = std::move(s); }
void Platform::install(std::unique_ptr<StoreService> s) { store_ = std::move(s); }
void Platform::install(std::unique_ptr<CloudStorage> s) { cloud_ = std::move(s); }
void Platform::install(std::unique_ptr<AnalyticsService> s) { analytics_ = std::move(s); }
void Platform::install(std::unique_ptr<UrlOpener> s) { urls_ = std::move(s); }

bool Platform::openDataFiles() {
  if (!DataDir::ensure()) return false;
  auto dir = DataDir::path();
  bool ok = true;
  // A service that is not the local kind is passed over. open() stands left of "&& ok" so that the
  // remaining files are still tried after one has failed.
  if (auto* g = dynamic_cast<LocalGameService*>(&games())) ok = g->open(dir / "games.sqlite") && ok;
  if (auto* s = dynamic_cast<LocalStore*>(&store())) ok = s->open(dir / "store.sqlite") && ok;
  if (auto* c = dynamic_cast<LocalCloudStorage*>(&cloud())) ok = c->open(dir / "cloud.sqlite") && ok;
  return ok;
}

bool Platform::dataFilesKept() {
  auto* g = dynamic_cast<LocalGameService*>(&games());
  auto* s = dynamic_cast<LocalStore*>(&store());
  auto* c = dynamic_cast<LocalCloudStorage*>(&cloud());
  // A service that is not the local kind has no file here to lose and counts as kept.
  return (!g || g->keepsItsFile()) && (!s || s->keepsItsFile()) && (!c || c->keepsItsFile());
}

}  // namespace zv
