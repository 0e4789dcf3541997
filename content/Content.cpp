#include "content/Content.h"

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
  registerEffectTemplates();
  registerLogoScene();
  registerStartScene();
  registerTitleScene();
  registerPlayScene();
  registerCreditsScene();
}

}  // namespace zv::content
