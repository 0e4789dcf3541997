#pragma once
// The side weapons' templates and which one each plane's shot component fires: a missile
// (one of four ways to fly) or a pod. The beam and the debugging gun have templates of
// their own for scenes that want them; no plane launches either.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zv::content {

enum class SideKind : std::uint8_t { Missile, Pod };

struct SideTemplate {
  const char* path;
  SideKind kind;
};

inline constexpr SideTemplate kGuidedMissile{"Prefab/Missile/PlayerMissile", SideKind::Missile};
inline constexpr SideTemplate kAimedMissile{"Prefab/Missile/PlayerAimedMissile", SideKind::Missile};
inline constexpr SideTemplate kRocket{"Prefab/Missile/PlayerRocket", SideKind::Missile};
inline constexpr SideTemplate kDropMissile{"Prefab/Missile/PlayerDropMissile", SideKind::Missile};
inline constexpr SideTemplate kSidePod{"Prefab/SideWeapon/SidePod", SideKind::Pod};

// Plane n's side template at index n - 1. Pods go to the planes whose side volleys leave
// straight ahead (their own shots fly the pod's way); the fanned and backward launches
// are missiles that curve in on their own.
inline constexpr std::array<SideTemplate, 26> kPlaneSideTemplates = {{
    kDropMissile,    // 1
    kGuidedMissile,  // 2
    kGuidedMissile,  // 3
    kGuidedMissile,  // 4
    kGuidedMissile,  // 5
    kGuidedMissile,  // 6
    kAimedMissile,   // 7
    kGuidedMissile,  // 8
    kGuidedMissile,  // 9
    kGuidedMissile,  // 10
    kGuidedMissile,  // 11
    kSidePod,        // 12
    kGuidedMissile,  // 13
    kSidePod,        // 14
    kGuidedMissile,  // 15
    kGuidedMissile,  // 16
    kRocket,         // 17
    kGuidedMissile,  // 18
    kSidePod,        // 19
    kAimedMissile,   // 20
    kSidePod,        // 21
    kGuidedMissile,  // 22
    kGuidedMissile,  // 23
    kSidePod,        // 24
    kGuidedMissile,  // 25
    kSidePod,        // 26
}};

// Plane 1's for a number outside 1 to 26.
constexpr const SideTemplate& planeSideTemplate(int plane) {
  return kPlaneSideTemplates[static_cast<std::size_t>(plane >= 1 && plane <= 26 ? plane - 1 : 0)];
}

inline constexpr const char* kPodShotPath = "Prefab/Bullet/PodBullet";
inline constexpr const char* kLaserBeamPath = "Prefab/Effect/LaserBeam";
inline constexpr const char* kDebugGunPath = "Prefab/Debug/Weapon";

}  // namespace zv::content
