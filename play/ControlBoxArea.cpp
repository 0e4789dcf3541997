/*
 * Takes the colours of five icon images at the start, then rewrites them with alpha 0.3 when
 * something on the "Player" layer enters the trigger and alpha 1 when it leaves. The start has to
 * come first, since setAlpha writes the remembered colours, not the images' current ones.
 */
#include "play/ControlBoxArea.h"

#include "engine/Layers.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"

namespace zv {

void ControlBoxArea::onStart() {
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  auto remember = [](const Ref<Image>& img, Color& c) {
    if (img) c = img->color();
  };
  remember(ChargeIMG, ChargColor);
  remember(BombSliderIMG, BombSColor);
  remember(BombButtonIMG, BombBColor);
  remember(ShieldSliderIMG, ShieldSColor);
  remember(ShieldButtonIMG, ShieldBColor);
}

void ControlBoxArea::setAlpha(float a) {
  // Only the remembered colours' alpha changes: the icons keep their own tint.
  auto apply = [a](const Ref<Image>& img, Color& c) {
    c.a = a;
    if (img) img->setColor(c);
  };
  apply(ChargeIMG, ChargColor);
  apply(BombSliderIMG, BombSColor);
  apply(BombButtonIMG, BombBColor);
  apply(ShieldSliderIMG, ShieldSColor);
  apply(ShieldButtonIMG, ShieldBColor);
}

void ControlBoxArea::onTriggerEnter(Collider2D& other) {
  layerName = Layers::name(other.layer());
  // Contacts on other layers change layerName but not the icons.
  if (layerName == "Player") setAlpha(0.3f);
}

void ControlBoxArea::onTriggerExit(Collider2D& other) {
  layerName = Layers::name(other.layer());
  if (layerName == "Player") setAlpha(1);
}

void ControlBoxArea::IconAlphaCtrl() { setAlpha(1); }

}  // namespace zv
