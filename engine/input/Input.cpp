/*
 * Turns raw finger and key events into per-frame state that game code can poll. Fed events and
 * script steps that have come due meet in one queue, which beginFrame drains through apply into
 * the touch list and the held, down and up key flags. An event that would hide a phase nobody has
 * seen yet stays queued for a later frame. A fresh press of finger 0 then goes to the object under
 * the pointer, and the static Input functions read the settled state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/input/InputScript.h"

namespace zv {

namespace {

// Indexed by the Key value, so the names must stand in the order of the enum. A name left out at
// the end would still compile and leave an empty string in its place.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Escape", "Return", "Space", "Backspace", "Tab", "LeftArrow", "RightArrow", "UpArrow",
    "DownArrow", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3",
    "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};

bool isDown(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled; }

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view keyName(Key k) {
  size_t i = static_cast<size_t>(k);
  return i < kKeyNames.size() ? kKeyNames[i] : std::string_view("?");
}

// ---------------------------------------------------------------- InputSystem

Touch* InputSystem::findTouch(int id) {
  for (Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

const Touch* InputSystem::finger(int id) const {
  for (const Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

// Looks at fresh presses only; a key held since an earlier frame does not count.
bool InputSystem::anyKeyDown() const { return std::any_of(std::begin(down_), std::end(down_), [](bool b) { return b; }); }

void InputSystem::runScript(const InputScript& script) {
  // Steps are stored with absolute frames: handed over at world frame 100, a step at 5 falls due
  // at 106. Negative step frames count as 0.
  uint64_t base = world().frame() + 1;
  for (const InputScript::Step& s : script.steps())
    scheduled_.push_back({base + static_cast<uint64_t>(std::max(s.frame, 0)), scheduleSeq_++, s.event});
  // beginFrame takes due steps from the front, so the list must stay sorted by frame. The sequence
  // number keeps steps of one frame in the order they were given, across scripts too.
  std::stable_sort(scheduled_.begin(), scheduled_.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
  });
}

// A false return leaves the state untouched, so the same event can be tried again next frame.
// Events with nothing to act on, such as a move or lift of an unknown finger, return true and are
// dropped, since waiting would not help them.
bool InputSystem::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  if (e.type == T::KeyDown || e.type == T::KeyUp) {
    size_t k = static_cast<size_t>(e.key);
    if (k >= kKeys) return true;
    if (e.type == T::KeyDown) {
      if (up_[k]) return false;  // released this frame: the new press is the next frame's
      // Repeated downs of a key already held raise no second down flag.
      if (!held_[k]) held_[k] = down_[k] = true;
    } else {
      if (down_[k]) return false;  // pressed this frame: let the press be seen first
      if (held_[k]) {
        held_[k] = false;
        up_[k] = true;
      }
    }
    return true;
  }

  Touch* t = findTouch(e.finger);
  switch (e.type) {
    case T::TouchDown:
      if (!t) {
        touches_.push_back({e.finger, e.position, {0, 0}, TouchPhase::Began});
        return true;
      }
      if (!isDown(*t)) return false;  // lifted this frame; a new touch starts next frame
      [[fallthrough]];                // a second down of a finger that is down: a move
    case T::TouchMove:
      if (!t) return true;
      if (t->phase == TouchPhase::Began || !isDown(*t)) return false;
      if (e.position != t->position) {
        // Moves within one frame add up: steps of 3 and 4 pixels give a delta of 7, measured from
        // where the finger rested at the start of the frame.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
      }
      return true;
    case T::TouchUp:
    case T::TouchCancel:
      if (!t) return true;
      if (t->phase == TouchPhase::Began || !isDown(*t)) return false;
      if (e.type == T::TouchUp) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      // The ended touch stays in the list so this frame can see it; the next beginFrame erases it.
      t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
      return true;
    default:
      return true;
  }
}

void InputSystem::beginFrame() {
  uint64_t now = world().frame();
  size_t due = 0;
  while (due < scheduled_.size() && scheduled_[due].frame <= now) queue_.push_back(scheduled_[due++].event);
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(due));

  // Last frame's ends are gone; what is still down rests until something moves it.
  std::erase_if(touches_, [](const Touch& t) { return !isDown(t); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(up_), std::end(up_), false);

  // Events that would hide a phase wait for the next frame, and so does everything
  // after them for the same finger or key, so the order is kept.
  std::vector<InputEvent> later;
  std::set<int> heldFingers, heldKeys;
  // Down, up and down of one finger fed together spread over three frames: Began in the first,
  // Ended in the second, and Began again in the third, once the ended touch has been erased.
  for (const InputEvent& e : queue_) {
    bool isKey = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp;
    auto& blocked = isKey ? heldKeys : heldFingers;
    int id = isKey ? static_cast<int>(e.key) : e.finger;
    if (blocked.count(id) || !apply(e)) {
      blocked.insert(id);
      later.push_back(e);
    }
  }
  // Held-back events become the front of the queue, ahead of whatever is fed later. The swap comes
  // before the pointer hook, so an event fed by a handler waits for the next frame.
  queue_.swap(later);

  if (const Touch* primary = finger(0)) {
    // With finger 0 gone this is skipped, and the pointer keeps its last position.
    pointer_ = primary->position;
    if (primary->phase == TouchPhase::Began) sendPointerDown(primary->position);
  }
}

// A press is sent to the object whose collider lies under the pointer, nearest the camera
// first (the youngest collider when two lie at one depth), as a camera ray would find it.
void InputSystem::sendPointerDown(glm::vec2 screen) {
  Camera* cam = Camera::main();
  if (!cam) return;
  // The negated camera z is the depth from the camera to the world plane z = 0: a camera at z -10
  // passes 10.
  glm::vec3 at = cam->screenToWorldPoint({screen.x, screen.y, -cam->transform().position().z});
  std::vector<Ref<Collider2D>> hits = Physics2D::overlapPointAll({at.x, at.y});
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (const auto& h : hits) {
    Collider2D* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    float z = c->transform().position().z;
    // Smaller z wins, and on equal z the later hit replaces the earlier one.
    if (!best || z <= bestZ) {
      best = c;
      bestZ = z;
    }
  }
  if (!best) return;
  Ref<Object> target = &best->gameObject();
  // The handlers are copied to a list of their own first, because a hook may add or remove
  // components while the loop runs. Component and target are checked again before each call.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : target->components()) listeners.emplace_back(c.get());
  for (auto& r : listeners) {
    Component* c = r.get();
    if (!c || !target || !c->isActiveAndEnabled()) continue;
    callHook(*c, "onPointerDown", [&] { c->onPointerDown(); });
  }
}

// ---------------------------------------------------------------- Input

int Input::touchCount() { return static_cast<int>(InputSystem::current().touches().size()); }

const std::vector<Touch>& Input::touches() { return InputSystem::current().touches(); }

Touch Input::getTouch(int index) {
  const auto& all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Log::error("Input.getTouch: index " + std::to_string(index) + " is out of range (" +
               std::to_string(all.size()) + " touches)");
    return Touch{};
  }
  return all[static_cast<size_t>(index)];
}

bool Input::getMouseButton(int button) {
  // Any button but 0 finds no touch and so reads as not pressed.
  const Touch* t = button == 0 ? InputSystem::current().finger(0) : nullptr;
  return t && isDown(*t);
}

bool Input::getMouseButtonDown(int button) {
  const Touch* t = button == 0 ? InputSystem::current().finger(0) : nullptr;
  return t && t->phase == TouchPhase::Began;
}

bool Input::getMouseButtonUp(int button) {
  const Touch* t = button == 0 ? InputSystem::current().finger(0) : nullptr;
  // A cancelled touch counts as a release too.
  return t && !isDown(*t);
}

glm::vec3 Input::mousePosition() { return {InputSystem::current().pointerPosition(), 0}; }

float Input::getAxis(std::string_view name) {
  InputSystem& in = InputSystem::current();
  const Touch* t = in.finger(0);
  // Both arrows held together cancel out to 0.
  auto keys = [&](Key neg, Key pos) {
    return (in.keyHeld(pos) ? 1.0f : 0.0f) - (in.keyHeld(neg) ? 1.0f : 0.0f);
  };
  if (name == "Mouse X") return t ? t->deltaPosition.x * 0.1f : 0.0f;
  if (name == "Mouse Y") return t ? t->deltaPosition.y * 0.1f : 0.0f;
  if (name == "Horizontal") return keys(Key::LeftArrow, Key::RightArrow);
  if (name == "Vertical") return keys(Key::DownArrow, Key::UpArrow);
  world().logOnce("Input.getAxis: no axis named \"" + std::string(name) + "\"");
  return 0;
}

bool Input::getKey(Key k) { return InputSystem::current().keyHeld(k); }
bool Input::getKeyDown(Key k) { return InputSystem::current().keyDown(k); }
bool Input::getKeyUp(Key k) { return InputSystem::current().keyUp(k); }
bool Input::anyKeyDown() { return InputSystem::current().anyKeyDown(); }

void Input::feed(const InputEvent& e) { InputSystem::current().feed(e); }
void Input::runScript(const InputScript& script) { InputSystem::current().runScript(script); }

}  // namespace zv
