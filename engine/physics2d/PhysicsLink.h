#pragma once
// A component's place in the physics system. A copy (instantiate) starts unregistered:
// it registers itself when it is enabled.
#include <cstdint>

#include "engine/physics2d/PhysicsWorld2D.h"

namespace zv::detail {

struct PhysicsLink {
  static constexpr std::uint32_t kNone = 0xffffffffu;
  ProxyId proxy;
  std::uint32_t slot = kNone;  // index in the system's list

  PhysicsLink() = default;
  PhysicsLink(const PhysicsLink&) {}
  PhysicsLink& operator=(const PhysicsLink&) { return *this; }
  bool registered() const { return slot != kNone; }
  void reset() {
    proxy = {};
    slot = kNone;
  }
};

}  // namespace zv::detail
