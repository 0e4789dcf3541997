// Must not compile: a plain method started as a routine.
#include "engine/Object.h"

namespace {
struct Caller : zv::Behaviour {
  ZV_METHODS(Caller, Plain)
  void Plain() {}
  void onStart() override { startRoutine(&Caller::Plain); }
};
}  // namespace
