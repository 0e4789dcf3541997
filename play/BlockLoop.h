#pragma once
// The play scene's ground: two copies of one block that scroll down and leapfrog each
// other, rushing at the start and slowing to a crawl; and the stage's lighting preset,
// with the storm's lightning on the sub-stages that have one. The credits scene has its
// own strip.
#include "engine/Object.h"

namespace zv {

class GameMnger;
class Light;

class Block_Loop : public Behaviour {
  ZV_CLASS(Block_Loop)
  Ref<GameMnger> GM;
  float time = 0;  // the strip's clock, five ticks a frame
  Ref<Object> Block;  // the block template
  Ref<Object> A_Zone, B_Zone;  // the lower and the upper block
  // Lighting presets, set in each ground's scene data; the first one set wins.
  bool Stage_Low = false, Stage11 = false, Stage12 = false, Stage14 = false, Stage21 = false, Stage22 = false,
       Stage24 = false, Stage31 = false, Stage32 = false, Stage34 = false, Stage41 = false, Stage42 = false,
       Stage44 = false, Stage51 = false, Stage52 = false, Stage54 = false, Stage61 = false, Stage71 = false,
       Stage72 = false, Stage74 = false, Stage91 = false, Stage101 = false, Stage111 = false, Stage112 = false,
       Stage122 = false, Stage124 = false;
  float checkTime = 0, checkTime1 = 0, checkTime2 = 0;

  void onStart() override;
  void onUpdate() override;
  void Move();
  void Make();
  void StartMove();
  void StageColorCtr();
  // The speed the strip moved at in the latest frame.
  float speed() const { return speed_; }

 private:
  void Shift(float distance);
  float speed_ = 15;
};

class Block_Loop_Credit : public Behaviour {
  ZV_METHODS(Block_Loop_Credit, GOtitle)
  Ref<Light> MainLight;
  float time = 0;
  float checkTime = 0, checkTime1 = 0, checkTime2 = 0;  // the clock thresholds
  Ref<Object> Block;
  Ref<Object> A_Zone, B_Zone;

  void onStart() override;
  void onUpdate() override;
  void StageColorCtr();
  void Move();
  void Make();
  void GOtitle();
  float speed() const { return speed_; }

 private:
  float speed_ = 15;
};

}  // namespace zv
