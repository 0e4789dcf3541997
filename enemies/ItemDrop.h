#pragma once
// A dropped item (tagged "Items"): flies to the plane once within its magnet reach.
#include "engine/Object.h"

namespace zv {

class ItemDrop : public Behaviour {
  ZV_CLASS(ItemDrop)
  float MagnetMeter = 0;  // the reach, written by the plane's magnet
};

}  // namespace zv
