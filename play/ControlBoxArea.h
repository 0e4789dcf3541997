#pragma once
// The control box's trigger: while the plane flies over the skill icons they fade, so the
// player can see what lies beneath.
#include <string>

#include "engine/Object.h"
#include "engine/render/Color.h"

namespace zv {

class GameMnger;
class Image;
class Collider2D;

class ControlBoxArea : public Behaviour {
  ZV_METHODS(ControlBoxArea, IconAlphaCtrl)
  Ref<GameMnger> GM;
  std::string layerName;  // of the last contact
  Ref<Image> ChargeIMG, BombSliderIMG, BombButtonIMG, ShieldSliderIMG, ShieldButtonIMG;
  Color ChargColor{}, BombSColor{}, BombBColor{}, ShieldSColor{}, ShieldBColor{};

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;
  // Full opacity again: after a revive, at a boss's entry, at each endless wave.
  void IconAlphaCtrl();

 private:
  void setAlpha(float a);
};

}  // namespace zv
