#pragma once
// The rating object of the stage-clear screen: five images from the lowest rating to
// "perfect", of which the results show one.
#include <vector>

#include "engine/Object.h"

namespace zv {

class ScoreTitleImg : public Behaviour {
  ZV_CLASS(ScoreTitleImg)
  std::vector<Ref<Object>> IMG;

  // Shows image i; an index the scene has no image for shows nothing.
  void show(int i) {
    if (i >= 0 && i < static_cast<int>(IMG.size()) && IMG[static_cast<size_t>(i)])
      IMG[static_cast<size_t>(i)]->setActive(true);
  }
};

}  // namespace zv
