/*
 * Fits an existing object with a straight beam 20 units up its local y axis, plus the audio source
 * and LaserScript that go with it, and hands the script its hit effect and muzzle.
 */
#include "content/templates/PlaneBeam.h"

#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "weapons/LaserScript.h"

namespace zv::content {

void buildShotLaserBeam(ObjectBuilder& shotLaser) {
  shotLaser.add<LineRenderer>({.positions = {{0, 0, 0}, {0, 20, 0}},
                               .startWidth = 0.5f,
                               .endWidth = 0.5f,
                               .startColor = rgb(255, 170, 255),
                               .endColor = rgb(200, 120, 255),
                               .sortingOrder = 1});
  shotLaser.add<AudioSource>({.volume = 0.5f, .playOnAwake = false});
  auto& laser = shotLaser.add<LaserScript>();
  laser.LaserHit = Resources::load("Prefab/Effect/HitEffect");
  laser.Sound = {{"sfx_laser", 2.0f}};
  // Starts inactive, so the flash stays undrawn until something switches the object on through
  // LaserMuzzle.
  auto muzzle = shotLaser.child("LaserMuzzle").active(false);
  muzzle.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = 12});
  laser.LaserMuzzle = &muzzle.object();
}

}  // namespace zv::content
