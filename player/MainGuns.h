#pragma once
// The plane's main guns: one step routine per gun, which fires by itself for as long as
// the plane's object is active, each cycle at the power level of the medal stock. Several
// planes share a gun; the fire selection (PlayerMove::PalyerSelectShot) says which.
//
// Each starter answers a new routine bound to the plane; the caller starts it on the plane
// (pm.startRoutine(MainGuns::P2StartFire(pm))), and deactivating the plane ends it.
#include <cstdint>
#include <string_view>

#include "engine/Routine.h"

namespace zv {

class PlayerMove;

#define ZV_MAIN_GUNS(X) \
  X(StartFire)          \
  X(P2StartFire)        \
  X(P3StartFire)        \
  X(P5StartFire)        \
  X(P6StartFire)        \
  X(P7StartFire)        \
  X(P8StartFire)        \
  X(P10StartFire)       \
  X(P11StartFire)       \
  X(P12StartFire)       \
  X(P13StartFire)       \
  X(P14StartFire)       \
  X(P15StartFire)       \
  X(P16StartFire)       \
  X(P17StartFire)       \
  X(P19StartFire)       \
  X(P21StartFire)       \
  X(P22StartFire)       \
  X(P23StartFire)       \
  X(P24StartFire)       \
  X(P25StartFire)       \
  X(P25_2StartFire)     \
  X(P26StartFire)

#define ZV_SIDE_GUNS(X) \
  X(SideWeaponFire)     \
  X(P2SideWeaponFire)   \
  X(P3SideWeaponFire)   \
  X(P4SideWeaponFire)   \
  X(P5SideWeaponFire)   \
  X(P6SideWeaponFire)   \
  X(P7SideWeaponFire)   \
  X(P10SideWeaponFire)  \
  X(P11SideWeaponFire)  \
  X(P12SideWeaponFire)  \
  X(P13SideWeaponFire)  \
  X(P14SideWeaponFire)  \
  X(P18SideWeaponFire)  \
  X(P21SideWeaponFire)  \
  X(P23SideWeaponFire)  \
  X(P24SideWeaponFire)  \
  X(P25SideWeaponFire)  \
  X(P26SideWeaponFire)

#define ZV_GUN_ENUM_(n) n,
#define ZV_GUN_NAME_(n) #n,
enum class MainGunId : std::uint8_t { ZV_MAIN_GUNS(ZV_GUN_ENUM_) };
enum class SideGunId : std::uint8_t { ZV_SIDE_GUNS(ZV_GUN_ENUM_) };
inline constexpr std::string_view kMainGunNames[] = {ZV_MAIN_GUNS(ZV_GUN_NAME_)};
inline constexpr std::string_view kSideGunNames[] = {ZV_SIDE_GUNS(ZV_GUN_NAME_)};
#undef ZV_GUN_ENUM_
#undef ZV_GUN_NAME_

constexpr std::string_view nameOf(MainGunId g) { return kMainGunNames[static_cast<size_t>(g)]; }
constexpr std::string_view nameOf(SideGunId g) { return kSideGunNames[static_cast<size_t>(g)]; }

struct MainGuns {
  // Guns that place their own shots.
  static Routine StartFire(PlayerMove& pm);
  static Routine P5StartFire(PlayerMove& pm);
  static Routine P6StartFire(PlayerMove& pm);
  static Routine P11StartFire(PlayerMove& pm);
  static Routine P15StartFire(PlayerMove& pm);
  static Routine P19StartFire(PlayerMove& pm);
  static Routine P21StartFire(PlayerMove& pm);
  static Routine P22StartFire(PlayerMove& pm);
  static Routine P23StartFire(PlayerMove& pm);
  static Routine P24StartFire(PlayerMove& pm);
  static Routine P25StartFire(PlayerMove& pm);
  static Routine P25_2StartFire(PlayerMove& pm);
  static Routine P26StartFire(PlayerMove& pm);
  // Guns that hand each volley to a pattern of the shot component.
  static Routine P2StartFire(PlayerMove& pm);
  static Routine P3StartFire(PlayerMove& pm);
  static Routine P7StartFire(PlayerMove& pm);
  static Routine P8StartFire(PlayerMove& pm);
  static Routine P10StartFire(PlayerMove& pm);
  static Routine P13StartFire(PlayerMove& pm);
  static Routine P14StartFire(PlayerMove& pm);
  static Routine P16StartFire(PlayerMove& pm);
  // Plane 12's scripted orders of patterns.
  static Routine P12StartFire(PlayerMove& pm);
  // Plane 17's beam.
  static Routine P17StartFire(PlayerMove& pm);

  static Routine start(MainGunId gun, PlayerMove& pm);
};

// The side weapons, one routine per style (player/SideGuns.cpp plays the rows of
// player/SideVolleys.h); started the same way as the main guns.
struct SideGuns {
#define ZV_SIDE_GUN_DECL_(n) static Routine n(PlayerMove& pm);
  ZV_SIDE_GUNS(ZV_SIDE_GUN_DECL_)
#undef ZV_SIDE_GUN_DECL_

  static Routine start(SideGunId gun, PlayerMove& pm);
};

}  // namespace zv
