#pragma once
// Registers every scene and template of the game with the scene manager and the resource
// registry. Called once at start-up, before the first scene loads.

namespace zv::content {

void registerContent();

// One per scene file under content/scenes/.
void registerLogoScene();
void registerStartScene();
void registerTitleScene();

// One per template file under content/templates/.
void registerShotTemplates();

}  // namespace zv::content
