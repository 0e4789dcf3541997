#pragma once
// A support drone's follower: keeps the drone beside the plane, and flies it off at the
// end of a lost play.
#include "engine/Object.h"

namespace zv {

class GameMnger;

// Keeps a drone beside the plane; a left drone that shares the play with a right one
// rides on that drone instead.
class FollowPlayer_Dron : public Behaviour {
  ZV_METHODS(FollowPlayer_Dron, GameOVerMoving)
  bool Left = false;
  Ref<Transform> player;
  Ref<GameMnger> GM;
  float Speed = 0;
  Ref<Object> DronOBJ;
  bool ItemMenu = false;  // kept for the scene data; nothing reads it

  void onStart() override;
  // The play is lost: the drone stops following and flies off the top.
  void GameOVerMoving();

 private:
  Routine follow();
  RoutineRef following_;
};

}  // namespace zv
