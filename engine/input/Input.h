#pragma once
// Touches, the primary pointer and keys, as the game reads them during a frame.
//
// When the state changes: the input system takes in everything that arrived since the
// last frame (from the window, or due from a script) at the very start of World::step,
// before the fixed steps. From then until the next frame begins, every hook, routine
// and delayed call sees the same touches and the same "pressed this frame" flags.
//
// Screen points are pixels, origin at the bottom-left, y up.
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/World.h"

namespace zv {

class InputScript;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = -1;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};  // since the previous frame
  TouchPhase phase = TouchPhase::Cancelled;
};

enum class Key : uint8_t {
  Escape,  // the phone's back key
  Return, Space, Backspace, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count
};

// "Escape", "A", "Alpha1"...; nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key k);

// One thing that happened to a finger or a key, as a window or a script reports it.
struct InputEvent {
  enum class Type : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp };
  Type type = Type::TouchDown;
  int finger = 0;
  glm::vec2 position{0};
  Key key = Key::Escape;
};

class Input {
 public:
  static int touchCount();
  // An index out of range is logged and answers a cancelled touch of finger -1.
  static Touch getTouch(int index);
  static const std::vector<Touch>& touches();

  // The primary pointer is finger 0 (a mouse is fed as finger 0). Button 0 is it;
  // other buttons are never pressed.
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  // Where the primary pointer is, or was last; z is 0.
  static glm::vec3 mousePosition();
  // "Mouse X" / "Mouse Y": the primary pointer's motion this frame, 0.1 per pixel.
  // "Horizontal" / "Vertical": the arrow keys, -1, 0 or 1. Others are logged and read 0.
  static float getAxis(std::string_view name);

  static bool getKey(Key k);
  static bool getKeyDown(Key k);
  static bool getKeyUp(Key k);
  static bool anyKeyDown();

  // Taken in at the start of the next frame.
  static void feed(const InputEvent& e);
  // Its frame 0 is the next frame stepped; scripts given later run alongside.
  static void runScript(const InputScript& script);
};

// The state behind Input, one per world.
class InputSystem : public EngineSystem {
 public:
  static InputSystem& current() { return world().system<InputSystem>(); }

  void beginFrame() override;
  void feed(const InputEvent& e) { queue_.push_back(e); }
  void runScript(const InputScript& script);
  // Script steps not yet due.
  size_t scriptPending() const { return scheduled_.size(); }

  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* finger(int id) const;
  bool keyHeld(Key k) const { return held_[static_cast<size_t>(k)]; }
  bool keyDown(Key k) const { return down_[static_cast<size_t>(k)]; }
  bool keyUp(Key k) const { return up_[static_cast<size_t>(k)]; }
  bool anyKeyDown() const;
  glm::vec2 pointerPosition() const { return pointer_; }

 private:
  struct Scheduled {
    uint64_t frame;
    size_t order;
    InputEvent event;
  };
  // False when the event must wait for the next frame (so no phase is skipped).
  bool apply(const InputEvent& e);
  void sendPointerDown(glm::vec2 screen);
  Touch* findTouch(int id);

  std::vector<InputEvent> queue_;
  std::vector<Scheduled> scheduled_;
  size_t scheduleSeq_ = 0;
  std::vector<Touch> touches_;
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  bool held_[kKeys] = {}, down_[kKeys] = {}, up_[kKeys] = {};
  glm::vec2 pointer_{0};
};

}  // namespace zv
