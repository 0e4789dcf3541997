#pragma once
// The lesson's part of the play scene: the panels, marks and practice waves that the
// manager's in-play tutorial walks through, on the hub's control-tutorial object.
#include "engine/Object.h"

namespace zv {

class Tutorial : public Behaviour {
  ZV_METHODS(Tutorial, TutoAchieve)
  Ref<Object> ControlBox_Icon, TutoControlOption;
  Ref<Object> TutoSelctEff;  // the medal's highlight (a template)
  Ref<Object> Tuto1, Tuto2, Tuto3, Tuto6, Tuto7, Tuto1Star, Tuto3Star;
  // The practice waves (templates); the last one carries its stage controller.
  Ref<Object> TestLevel_0, TestLevel_001, TestLevel_1;

  // The tutorial's achievement: kept for the next sync while nobody is signed in, else
  // reported, and marked reported only when the service says it took.
  void TutoAchieve();
};

}  // namespace zv
