/*
 * Runs the registrations in a fixed order: collision matrix and sprites first, scenes last.
 * "Credits" and "Play_01" look templates up by path inside their builder lambdas, so a call
 * dropped here still compiles and is missed only when a scene is built.
 */
#include "content/Content.h"

#include "content/EndlessWaves.h"
#include "content/templates/Specials.h"
#include "engine/physics2d/GameLayers.h"

namespace zv::content {

void registerContent() {
  installGameCollisionMatrix();
  registerSprites();
  registerShotTemplates();
  registerSideWeaponTemplates();
  registerSpecialTemplates();
  registerPlaneTemplates();
  registerWaveTemplates();
  registerStage1Waves();
  registerEndlessWaves();
  registerStage2Waves();
  registerStage3Waves();
  registerStage4Waves();
  registerStage5Waves();
  registerStage6Waves();
  registerStage7Waves();
  registerStage8Waves();
  registerStage9Waves();
  registerStage10Waves();
  registerStage11Waves();
  registerStage12Waves();
  registerStage13Waves();
  registerEffectTemplates();
  registerLogoScene();
  registerStartScene();
  registerTitleScene();
  registerPlayScene();
  registerCreditsScene();
}

}  // namespace zv::content
