#pragma once
// Dropped items and coins drift down the screen and are pulled to the plane once it is
// close enough (the plane collects them by their layers); the coin symbol flies to the
// on-screen coin counter; the coin item's label says what the coin buff gives.
#include <glm/glm.hpp>

#include "engine/Object.h"

namespace zv {

class GameMnger;
class PlayerMove;
class Text;

// A dropped item (tagged "Items"): drifts a fixed step a frame and, inside its magnet
// reach, accelerates toward the plane.
class ItemDrop : public Behaviour {
  ZV_METHODS(ItemDrop, Moving)
  static constexpr float kTopPullSpeed = 4;  // the pull stops gaining speed here

  Ref<GameMnger> GM;
  Ref<Object> PlayerObj;
  Ref<PlayerMove> PM;
  Ref<Transform> Target;
  float MagnetMeter = 0;  // the reach, copied from the plane when dropped; its magnet writes it
  float Speed = 1;        // world units per second
  glm::vec3 pos{0};
  float RandomY = 0;      // drift per frame
  float RandomX = 0;

  void onStart() override;
  Routine Moving();
};

// The coin symbol that flies to the coin counter at (-3, 5.5) and goes within 0.5 of it.
class ItemCoinMoving : public Behaviour {
  ZV_METHODS(ItemCoinMoving, ItemMoveing)
  static constexpr glm::vec3 kCounter{-3, 5.5f, 0};
  static constexpr float kTopPullSpeed = 10;
  static constexpr float kArrived = 0.5f;

  float Bulletspeed = 0;  // kept for the scene data; nothing reads it
  Ref<GameMnger> GM;      // kept for the scene data; nothing reads it
  Ref<Object> TargetrObj; // kept for the scene data; nothing reads it
  glm::vec3 Target{0};
  float MagnetMeter = 100;
  float Speed = 1;
  glm::vec3 pos{0};
  float RandomY = 0;
  float RandomX = 0;

  void onStart() override;
  Routine ItemMoveing();
};

// Under the coin buff the coin item's label reads " +100".
class ItemCoinBuff : public Behaviour {
  ZV_CLASS(ItemCoinBuff)
  Ref<Text> GetCoinNumText;

  void onStart() override;
};

}  // namespace zv
