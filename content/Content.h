#pragma once
// Registers every scene and template of the game with the scene manager and the resource
// registry, the layer table, the collision matrix and the sprites, all of them the current
// world's. Called once the world is made, before its first scene loads.
#include <string>

namespace zv {
class SceneBuilder;
}

namespace zv::content {

void registerContent();

// One per scene file under content/scenes/.
void registerLogoScene();
void registerStartScene();
void registerTitleScene();
void registerPlayScene();
void registerCreditsScene();
// The scene's "Ads" object (services/AdPlacements.h), with a banner that follows the
// scene when `banner`.
void adsObject(SceneBuilder& b, bool banner);

// Templates under content/templates/.
void registerPlaneTemplates();
void registerWaveTemplates();
void registerEffectTemplates();
void registerSprites();

// The drone templates by drone index 0 to 11: "Dron/Dron01" ... "Dron/Dron12".
inline constexpr int kDronCount = 12;
std::string dronTemplatePath(int index);
// The sprite of plane 1..26 ("plane_01" ... "plane_26"): the same drawing in play and in the hangar.
std::string planeSprite(int plane);

// The counted enemies of the fallback stage "Prefab/WaveStage1000" (its boss not counted).
inline constexpr int kWaveEnemies = 20;

// One per template file under content/templates/.
void registerShotTemplates();
// The side missiles, the pod and its shot, the beam and the debugging gun (SideWeapons.h).
void registerSideWeaponTemplates();
// Stage 1's wave templates, the fallback stage, and the enemies, coins and items in them.
void registerStage1Waves();
// The wave templates of stages 2 and 3 with their bosses.
void registerStage2Waves();
void registerStage3Waves();
void registerStage4Waves();
void registerStage5Waves();
void registerStage6Waves();
void registerStage7Waves();
void registerStage8Waves();
void registerStage9Waves();
void registerStage10Waves();
void registerStage11Waves();
void registerStage12Waves();
void registerStage13Waves();

}  // namespace zv::content
