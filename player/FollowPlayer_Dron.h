#pragma once
// A support drone's follower: keeps the drone beside the plane, and flies it off at the
// end of a lost play.
#include "engine/Object.h"

namespace zv {

class GameMnger;

class FollowPlayer_Dron : public Behaviour {
  ZV_METHODS(FollowPlayer_Dron, GameOVerMoving)
  bool Left = false;  // the left slot's drone
  Ref<Transform> player;
  Ref<GameMnger> GM;
  float Speed = 0;
  Ref<Object> DronOBJ;  // the drone's visual child

  void onStart() override;
  void onUpdate() override;
  void GameOVerMoving();

 private:
  bool leaving_ = false;
};

}  // namespace zv
