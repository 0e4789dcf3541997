#pragma once
// What each plane's special fires or spawns: the special-shot template (`bullet3`), the
// power bullet or escort (`PowUpBullet`) and the visuals (`EventObj`) of its shot component,
// and the beam on its "ShotLaser". The skill objects and skill drones are templates of
// their own, by the paths below (content/templates/SkillObjects.cpp).
#include "engine/Scene.h"

namespace zv {
class Spaceship;
}

namespace zv::content {

// The skill objects and skill drones the specials spawn, by plane.
inline constexpr const char* kSkillPlane02 = "Prefab/Skill/Player02Skill";      // PLayer2_SkillMoving
inline constexpr const char* kSkillPlane05 = "Prefab/Skill/Player05Skill";      // plane 5's guard objects (no script)
inline constexpr const char* kSkillPlane07 = "Prefab/Skill/Player07Skill";      // Player07Skill
inline constexpr const char* kSkillPlane08 = "Prefab/Skill/Player08Guardian";   // Player08Guardian
inline constexpr const char* kSkillPlane12 = "Prefab/Skill/Player012_Skill";    // Player12Skill (PowUpBullet)
inline constexpr const char* kSkillPlane13 = "Prefab/Skill/Player13Skill";      // Player13Skill
inline constexpr const char* kSkillPlane16 = "Prefab/Skill/Player16Skill";      // Player16Skill
inline constexpr const char* kSkillPlane18 = "Prefab/Skill/Player18Skill";      // Player18Skill
inline constexpr const char* kSkillPlane20 = "Prefab/Skill/Player20Skill";      // Player20Skill_ctrl and saws
inline constexpr const char* kSkillDron15 = "Prefab/Dron/PlayerDron_15";        // PlayerDron_15
inline constexpr const char* kSkillDron21 = "Prefab/Dron/PlayerDron_21";        // PlayerDron_21
inline constexpr const char* kSkillDron22 = "Prefab/Dron/PlayerDron_22";        // PlayerDron_22

// The bombs' projectiles (the power bullets of the planes whose bomb fires one): a look
// that flies out of the bomb or stands over the field and fades. The bomb's damage is the
// manager's, so none of them touches anything.
inline constexpr const char* kBombRockets = "Prefab/Bomb/BombRockets";  // planes 7 and 8: twelve outwards
inline constexpr const char* kBombShell = "Prefab/Bomb/BombShell";      // plane 9: one ahead, then the blasts
inline constexpr const char* kBombFlash = "Prefab/Bomb/BombFlash";      // planes 19 to 24: over the field
inline constexpr const char* kBombColumn = "Prefab/Bomb/BombColumn";    // plane 25: up the plane's line

// Plane 17's gun is its beam, which keeps its own beat: its shot period times only the
// special's missile salvoes, which must outweigh the beam they silence (at the planes'
// common 0.12 s they carry half of it).
inline constexpr float kPlane17SalvoPeriod = 0.03f;

// The special's parts on one plane: its templates and visuals on the shot component, the
// beam component on "ShotLaser".
void buildPlaneSpecial(ObjectBuilder& plane, ObjectBuilder& shotLaser, Spaceship& ss, int planeNum);

// The special shots and missiles (registerShotTemplates' neighbours).
void registerSpecialTemplates();
// The skill objects and skill drones, by the paths above.
void registerSkillObjectTemplates();
// Plane 6's bomb component on the plane itself.
void buildPlane6Skill(ObjectBuilder& plane);

}  // namespace zv::content
