// Must not compile: a virtual method in a method table, which a member pointer could not
// be checked against.
#include "engine/Object.h"

namespace {
struct Caller : zv::Behaviour {
  ZV_METHODS(Caller, Turn)
  virtual void Turn() {}
};
}  // namespace
