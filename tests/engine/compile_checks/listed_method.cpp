// Must compile: the same calls with the methods listed, so the checks beside it fail for
// their own reason and not for a broken set-up.
#include "engine/Object.h"

namespace {
struct Caller : zv::Behaviour {
  ZV_METHODS(Caller, Listed, Steps)
  void Listed() {}
  zv::Routine Steps() { co_return; }
  void onStart() override {
    callLater(&Caller::Listed, 1);
    startRoutine(&Caller::Steps);
  }
};
}  // namespace
