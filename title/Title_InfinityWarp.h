#pragma once
// One button of the endless mode's warp list: the start wave it offers, opened once the
// variant's best cleared wave reaches it.
#include "engine/Object.h"

namespace zv {

class Button;
class Image;
class Title_LevelSelect;

class Title_InfinityWarp : public Behaviour {
  ZV_METHODS(Title_InfinityWarp, SelctWave, WarpBtnCtrl)
  Ref<Title_LevelSelect> TL;
  Ref<Button> WarpBTN;
  Ref<Image> SelectWarpIMG;
  int WarpNum = 0;  // its start wave, and its place in the hub's list
  int BestWaveClear = 0, StartWavesNum = 0;

  void onStart() override;
  void onEnable() override;
  void SelctWave();
  void WarpBtnCtrl();

 private:
  // The start button or the unlock offer, for this button's wave.
  void StartOrOffer();
};

}  // namespace zv
