#pragma once
// The title's upgrade page, goals screen, endless mode and shop (its panel beside the stage
// selection and the warp list), built by the title scene with one call each.
#include "engine/Object.h"
#include "engine/Scene.h"

namespace zv {
class Title_LevelSelect;
class Localizing_Language;
class Title_Upgrade;
class Button;
}  // namespace zv

namespace zv::content {

// The upgrade page on `ui` for the Title_Upgrade on `cam`, and its badge on the main screen.
void buildUpgradePage(ObjectBuilder cam, ObjectBuilder ui, Title_LevelSelect& tl, ObjectBuilder upgradeButton);
// The goals screen, with its Title_Achieve beside the hub on `cam`.
void buildGoalsScreen(ObjectBuilder cam, ObjectBuilder ui, Title_LevelSelect& tl, ObjectBuilder goalsIcon);
// The endless panel inside the stage selection group `stageGroup`, one view to the right,
// so sliding the group brings it in.
void buildEndlessPanel(ObjectBuilder stageGroup, Title_LevelSelect& tl);
// The warp panel on `ui`, its start buttons on the play start component `flow`.
void buildWarpPanel(ObjectBuilder ui, Title_LevelSelect& tl, Ref<Component> flow);
// The daily reward's menu on `screens`, its prize pop-up on `popups`, opened by `dailyIcon`.
void buildDailyScreen(SceneBuilder& b, ObjectBuilder screens, ObjectBuilder popups, Title_LevelSelect& tl,
                      Button& dailyIcon);
// The shop on `screens` (its buttons on the store front) and the bought life's pop-up on `popups`.
void buildShopScreen(ObjectBuilder screens, ObjectBuilder popups, Title_LevelSelect& tl, Title_Upgrade& tu,
                     Localizing_Language& lang);

}  // namespace zv::content
