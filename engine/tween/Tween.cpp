/*
 * Turns key and value pairs into running tweens. The named calls go through one request function,
 * which looks up the kind's row, reads the pairs into a plain struct, builds the matching track
 * and hands a filled Tweener to the tween system. Bad pairs are logged and skipped, so the request
 * still goes ahead with the remaining values or defaults. Stopping and counting find requests
 * again by their style and owner.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/tween/Tracks.h"
#include "engine/tween/TweenSystem.h"

namespace zv {

namespace {

using tween::AddTrack;
using tween::LaneTrack;

// Decides which keys a request accepts and whether its handle target is the transform or the
// object itself.
enum class Shape : uint8_t { Transform, Fade, Camera };

// One row per request kind. vectorKey is compared with a folded key, so it must be written in
// lower case here, and name appears in the logged errors.
struct KindInfo {
  RequestKind kind;
  std::string_view name;
  std::string_view vectorKey;  // the whole amount in one key
  Shape shape;
  bool fromGiven;
};

// A from kind differs from its to kind by the last flag, which makes the track swap its ends: an
// object at x = 2 with moveFrom x = 5 runs from 5 back to 2.
constexpr KindInfo kKinds[] = {
    {RequestKind::MoveTo, "moveTo", "position", Shape::Transform, false},
    {RequestKind::MoveFrom, "moveFrom", "position", Shape::Transform, true},
    {RequestKind::MoveBy, "moveBy", "amount", Shape::Transform, false},
    {RequestKind::MoveAdd, "moveAdd", "amount", Shape::Transform, false},
    {RequestKind::RotateTo, "rotateTo", "rotation", Shape::Transform, false},
    {RequestKind::RotateBy, "rotateBy", "amount", Shape::Transform, false},
    {RequestKind::RotateAdd, "rotateAdd", "amount", Shape::Transform, false},
    {RequestKind::ScaleTo, "scaleTo", "scale", Shape::Transform, false},
    {RequestKind::ScaleFrom, "scaleFrom", "scale", Shape::Transform, true},
    {RequestKind::FadeTo, "fadeTo", "alpha", Shape::Fade, false},
    {RequestKind::CameraFadeTo, "cameraFadeTo", "amount", Shape::Camera, false},
    {RequestKind::CameraFadeFrom, "cameraFadeFrom", "amount", Shape::Camera, true},
};

// Checked at compile time, because request uses the kind as an index with no search. Swapping two
// rows stops the build; a kind added at the end of the enum needs its own row too.
constexpr bool kindsInOrder() {
  for (size_t i = 0; i < std::size(kKinds); ++i)
    if (static_cast<size_t>(kKinds[i].kind) != i) return false;
  return true;
}
static_assert(kindsInOrder(), "kKinds is indexed by RequestKind");

struct LoopName {
  std::string_view name;
  int loops;
  Loop loop;
};
constexpr LoopName kLoopNames[] = {
    {"none", 1, Loop::Restart},
    {"loop", -1, Loop::Restart},
    {"pingpong", -1, Loop::Yoyo},
};

// A request as read from its pairs; the defaults are those of a request that names nothing.
struct Parsed {
  glm::vec3 amount{0};
  // Lanes named so far, bit 0 for x. It tells an axis given as 0 from one not given at all, which
  // amount alone cannot do.
  uint8_t mask = 0;
  float alpha = 0;
  float time = 1;
  // 0 stands for not given, which is why the reader refuses speeds that are not above 0.
  float speed = 0;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  int loops = 1;
  Loop loop = Loop::Restart;
  std::string oncomplete;
  Ref<Object> oncompleteTarget;
  // Separates a named target from none, so that a named one is kept even if its reference is
  // empty.
  bool hasTarget = false;
  bool islocal = false;
  bool unscaled = false;
  bool includeChildren = true;
};

// Reads pairs in the order given, so a later key overwrites an earlier one: a vector followed by x
// keeps y and z from the vector. It holds references to the row and the result, which must both
// outlive it.
class Reader {
 public:
  Reader(const KindInfo& info, Parsed& out) : info_(info), out_(out) {}

  void read(const TweenArg& arg) {
    // Folding makes case and outer blanks irrelevant, so the key literals compared below have to
    // be lower case.
    std::string key = detail::foldName(arg.key);
    const TweenValue& v = arg.value;
    bool transform = info_.shape == Shape::Transform;
    if (transform && key.size() == 1 && key[0] >= 'x' && key[0] <= 'z') {
      if (const float* f = number(key, v)) {
        // For y, i is 1: amount[1] is set and the mask gains bit 2, the same layout the tracks
        // use.
        int i = key[0] - 'x';
        out_.amount[i] = *f;
        out_.mask |= static_cast<uint8_t>(1 << i);
      }
    } else if (transform && key == info_.vectorKey) {
      if (const glm::vec3* p = v.vector()) {
        out_.amount = *p;
        out_.mask = tween::kXYZ;
      } else {
        wrong(key, "a vector");
      }
    } else if (!transform && (key == "alpha" || key == "amount")) {
      // Both spellings are accepted for fades, while on a transform request amount is a vector and
      // alpha ends up as an unknown key.
      if (const float* f = number(key, v)) out_.alpha = *f;
    } else if (key == "time") {
      // A negative time counts as 0.
      if (const float* f = number(key, v)) out_.time = std::max(0.0f, *f);
    } else if (key == "speed") {
      if (const float* f = number(key, v)) {
        if (*f > 0)
          out_.speed = *f;
        else
          error("\"speed\" must be above 0; the time is used instead");
      }
    } else if (key == "delay") {
      if (const float* f = number(key, v)) out_.delay = std::max(0.0f, *f);
    } else if (key == "easetype") {
      if (const std::string* s = text(key, v)) {
        if (auto e = easeByName(*s))
          out_.ease = *e;
        else
          error("unknown ease \"" + *s + "\"");
      }
    } else if (key == "looptype") {
      if (const std::string* s = text(key, v)) readLoop(*s);
    } else if (key == "oncomplete") {
      if (const std::string* s = text(key, v)) out_.oncomplete = *s;
    } else if (key == "oncompletetarget") {
      if (const Ref<Object>* o = v.object()) {
        out_.oncompleteTarget = *o;
        out_.hasTarget = true;
      } else {
        wrong(key, "an object");
      }
    } else if (key == "islocal") {
      if (const bool* b = flag(key, v)) out_.islocal = *b;
    } else if (key == "ignoretimescale") {
      if (const bool* b = flag(key, v)) out_.unscaled = *b;
    } else if (key == "includechildren" && info_.shape == Shape::Fade) {
      if (const bool* b = flag(key, v)) out_.includeChildren = *b;
    } else {
      error("unknown key \"" + arg.key + "\"");
    }
  }

 private:
  void error(const std::string& what) { Log::error("Tween." + std::string(info_.name) + ": " + what); }
  void wrong(const std::string& key, const char* want) { error("\"" + key + "\" wants " + want + "; ignored"); }

  // NaN and infinities are refused like a wrong type, since they would spread through later
  // arithmetic. The pointer leads into the value passed in and must not outlive it.
  const float* number(const std::string& key, const TweenValue& v) {
    const float* f = v.number();
    if (!f || !std::isfinite(*f)) {
      wrong(key, "a number");
      return nullptr;
    }
    return f;
  }
  const std::string* text(const std::string& key, const TweenValue& v) {
    const std::string* s = v.text();
    if (!s) wrong(key, "a text");
    return s;
  }
  const bool* flag(const std::string& key, const TweenValue& v) {
    const bool* b = v.flag();
    if (!b) wrong(key, "true or false");
    return b;
  }
  void readLoop(const std::string& s) {
    std::string name = detail::foldName(s);
    for (const auto& l : kLoopNames)
      if (l.name == name) {
        out_.loops = l.loops;
        out_.loop = l.loop;
        return;
      }
    // Nothing is written for an unknown name, so the defaults, 1 and Restart, stand unless an
    // earlier pair changed them.
    error("unknown loop type \"" + s + "\"; it runs once");
  }

  const KindInfo& info_;
  Parsed& out_;
};

// Hexadecimal output keeps every bit. Shorter decimal forms would print 1 and its nearest float
// neighbour alike and make two different requests look the same.
std::string exactFloat(float f) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
  return buf;
}

// Keys folded and sorted, values exact: two requests with the same text are identical.
std::string identity(const TweenArgs& args) {
  std::vector<std::string> parts;
  parts.reserve(args.size());
  for (const auto& a : args) parts.push_back(detail::foldName(a.key) + "=" + a.value.exact());
  // Sorting removes the order in which the caller listed the pairs: x before time and time before
  // x yield the same text.
  std::sort(parts.begin(), parts.end());
  std::string out;
  for (auto& p : parts) out += p + "\n";
  return out;
}

// obj may be null for the camera kinds alone; the other tracks use the transform or the object.
// The switch returns for all twelve kinds in the table.
std::unique_ptr<TweenTrack> makeTrack(const KindInfo& info, const Parsed& p, Object* obj, TweenSystem& sys) {
  Transform* tr = obj ? &obj->transform() : nullptr;
  glm::vec4 given(p.amount, 0);
  switch (info.kind) {
    case RequestKind::MoveTo:
    case RequestKind::MoveFrom:
      return std::make_unique<LaneTrack>(p.islocal ? LaneTrack::Prop::LocalPosition : LaneTrack::Prop::Position, tr,
                                         p.mask, given);
    // No mask is needed for the adding kinds: an axis that was not named has amount 0 and adds
    // nothing. The flag picks the object's own space for the By kinds and the world for the Add
    // kinds.
    case RequestKind::MoveBy: return std::make_unique<AddTrack>(tr, AddTrack::Op::Translate, true, p.amount);
    case RequestKind::MoveAdd: return std::make_unique<AddTrack>(tr, AddTrack::Op::Translate, false, p.amount);
    case RequestKind::RotateTo: return std::make_unique<tween::RotateTrack>(tr, p.islocal, p.mask, p.amount);
    // The amount is in whole turns here, so 0.25 becomes 90 degrees; RotateAdd takes degrees as
    // they are.
    case RequestKind::RotateBy: return std::make_unique<AddTrack>(tr, AddTrack::Op::Rotate, true, p.amount * 360.0f);
    case RequestKind::RotateAdd: return std::make_unique<AddTrack>(tr, AddTrack::Op::Rotate, false, p.amount);
    case RequestKind::ScaleTo:
    case RequestKind::ScaleFrom: return std::make_unique<LaneTrack>(LaneTrack::Prop::Scale, tr, p.mask, given);
    case RequestKind::FadeTo: return std::make_unique<tween::FadeTrack>(*obj, p.includeChildren, p.alpha);
    case RequestKind::CameraFadeTo:
    case RequestKind::CameraFadeFrom:
      // The camera's alpha travels in the x lane of a vector and the mask leaves the rest out. The
      // lambdas capture sys by reference, so the track must not outlive the system.
      return std::make_unique<LaneTrack>([&sys] { return glm::vec4(sys.cameraFadeAlpha(), 0, 0, 0); },
                                         [&sys](glm::vec4 v) { sys.setCameraFadeAlpha(v.x); }, tween::kX,
                                         glm::vec4(p.alpha, 0, 0, 0));
  }
  return nullptr;
}

}  // namespace

// The prefixes keep kinds apart, so the text 1 and the number 1 never compare equal. The last line
// dereferences without a test: a value that is none of the first four kinds has to be a flag.
std::string TweenValue::exact() const {
  if (const float* f = number()) return exactFloat(*f);
  if (const std::string* s = text()) return "s:" + *s;
  if (const glm::vec3* v = vector()) return "v:" + exactFloat(v->x) + "," + exactFloat(v->y) + "," + exactFloat(v->z);
  // Index and generation together, so that an object reusing an index with a new generation counts
  // as different.
  if (const Ref<Object>* o = object()) return "o:" + std::to_string(o->rawIndex()) + ":" + std::to_string(o->rawGen());
  return *flag() ? "b:1" : "b:0";
}

// The kind must be a valid enumerator, as the table lookup has no range check. Every field is set
// before the tween is handed over, because add takes ownership and t is empty afterwards.
void Tween::request(RequestKind kind, Object* obj, const TweenArgs& args) {
  const KindInfo& info = kKinds[static_cast<size_t>(kind)];
  Parsed p;
  Reader reader(info, p);
  for (const auto& a : args) reader.read(a);

  TweenSystem& sys = tweens();
  auto t = std::make_unique<Tweener>();
  t->style = TweenStyle::Request;
  t->requestKind = static_cast<int>(kind);
  // Built from the raw pairs, not from the parsed result, so pairs that were refused still count
  // towards the identity.
  t->requestKey = identity(args);
  if (obj) {
    t->owner = obj;
    t->bound = true;
    if (info.shape == Shape::Transform)
      t->target = Ref<Handled>(&obj->transform());
    else
      t->target = Ref<Handled>(obj);
    t->standsWhileInactive = true;
  }
  t->track = makeTrack(info, p, obj, sys);
  t->ease = p.ease;
  t->loops = p.loops;
  t->loop = p.loop;
  t->delay = p.delay;
  t->duration = p.time;
  t->speed = p.speed;
  t->unscaled = p.unscaled;
  t->fromGiven = info.fromGiven;
  if (!p.oncomplete.empty()) {
    t->onComplete.method = p.oncomplete;
    // With no target named, the callback goes to the object being tweened; for a camera fade that
    // is a null reference.
    t->onComplete.object = p.hasTarget ? p.oncompleteTarget : Ref<Object>(obj);
  }
  sys.add(std::move(t));
}

void Tween::moveTo(Object& obj, const TweenArgs& args) { request(RequestKind::MoveTo, &obj, args); }
void Tween::moveFrom(Object& obj, const TweenArgs& args) { request(RequestKind::MoveFrom, &obj, args); }
void Tween::moveBy(Object& obj, const TweenArgs& args) { request(RequestKind::MoveBy, &obj, args); }
void Tween::moveAdd(Object& obj, const TweenArgs& args) { request(RequestKind::MoveAdd, &obj, args); }
void Tween::rotateTo(Object& obj, const TweenArgs& args) { request(RequestKind::RotateTo, &obj, args); }
void Tween::rotateBy(Object& obj, const TweenArgs& args) { request(RequestKind::RotateBy, &obj, args); }
void Tween::rotateAdd(Object& obj, const TweenArgs& args) { request(RequestKind::RotateAdd, &obj, args); }
void Tween::scaleTo(Object& obj, const TweenArgs& args) { request(RequestKind::ScaleTo, &obj, args); }
void Tween::scaleFrom(Object& obj, const TweenArgs& args) { request(RequestKind::ScaleFrom, &obj, args); }
void Tween::fadeTo(Object& obj, const TweenArgs& args) { request(RequestKind::FadeTo, &obj, args); }
// Camera fades have no object, so their owner stays unset and the stop and count calls below do
// not match them.
void Tween::cameraFadeTo(const TweenArgs& args) { request(RequestKind::CameraFadeTo, nullptr, args); }
void Tween::cameraFadeFrom(const TweenArgs& args) { request(RequestKind::CameraFadeFrom, nullptr, args); }

// The style test spares tweens of other styles that belong to the same object.
void Tween::stop(Object& obj) {
  tweens().kill([&](const Tweener& t) { return t.style == TweenStyle::Request && t.owner.get() == &obj; });
}

int Tween::count(const Object& obj) {
  int n = 0;
  // The comparison yields 0 or 1, so n grows by one for each match.
  tweens().forEach([&](const Tweener& t) { n += t.style == TweenStyle::Request && t.owner.get() == &obj; });
  return n;
}

float Tween::cameraFadeAlpha() { return tweens().cameraFadeAlpha(); }

}  // namespace zv
