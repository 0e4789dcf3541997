// Must not compile: a delayed call by member pointer to a method its class does not list.
#include "engine/Object.h"

namespace {
struct Caller : zv::Behaviour {
  ZV_METHODS(Caller, Listed)
  void Listed() {}
  void Unlisted() {}
  void onStart() override { callLater(&Caller::Unlisted, 1); }
};
}  // namespace
