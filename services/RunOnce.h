#pragma once
// What the services do once in a run of the game (a world), whatever scenes come and go.
#include "engine/World.h"

namespace zv {

struct RunOnce : EngineSystem {
  bool adStartup = false;         // the ad facade's start-up ran
  bool analyticsStarted = false;  // the analytics service was started
  static RunOnce& get() { return world().system<RunOnce>(); }
};

}  // namespace zv
