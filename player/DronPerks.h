#pragma once
// What each support drone brings to a play, by its index 0 to 11 (the hangar's order;
// its names and perk texts are text number index + 1). The plane, the manager, the
// enemies' drops and the countdown each look up the perk they apply here, so a drone
// index from a damaged save that is not in the table simply brings nothing.
#include <array>
#include <cstdint>
#include <optional>

namespace zv {

enum class DronPerk : std::uint8_t {
  None,
  StartSpecialLevel1,  // the play starts at special level 1
  SideWeaponDelay,     // side-weapon delay x value
  MedalOnShotDown,     // a medal when shot down with a spare life
  SecondMedalChance,   // a chance of a second medal from a shot-down enemy
  SkillReset,          // both skill cool-downs done when shot down
  GaugeGain,           // special gauge gain x value
  PowerPerShotDown,    // shot power + value per shot-down of this play
  MedalsOnly,          // shot-down enemies drop medals only
  SlowEnemyBullets,    // slower enemy bullets
  SpecialLevelUp,      // the special fires one level higher, at most level 3
  Pet,                 // a pet that zaps enemy shots
  AutoShield,          // the shield fires by itself once per play instead of a fatal hit
};

// Who puts the perk into play.
enum class PerkSite : std::uint8_t {
  DroneScript,  // the drone's own script
  FireSelection,
  PlaneHit,     // the plane's hit handling
  EnemyDrops,
  PowerRecompute,
  Countdown,
  SpecialStart,
};

struct DronPerkRow {
  int index;
  DronPerk perk;
  float value;  // the factor or step, where the perk has one
  PerkSite site;
};

inline constexpr std::array<DronPerkRow, 12> kDronPerks = {{
    {0, DronPerk::StartSpecialLevel1, 1.0f, PerkSite::DroneScript},
    {1, DronPerk::SideWeaponDelay, 0.9f, PerkSite::FireSelection},
    {2, DronPerk::MedalOnShotDown, 1.0f, PerkSite::PlaneHit},
    {3, DronPerk::SecondMedalChance, 0.0f, PerkSite::EnemyDrops},
    {4, DronPerk::SkillReset, 0.0f, PerkSite::PlaneHit},
    {5, DronPerk::GaugeGain, 1.05f, PerkSite::PowerRecompute},
    {6, DronPerk::PowerPerShotDown, 0.03f, PerkSite::PowerRecompute},
    {7, DronPerk::MedalsOnly, 0.0f, PerkSite::EnemyDrops},
    {8, DronPerk::SlowEnemyBullets, 0.0f, PerkSite::Countdown},
    {9, DronPerk::SpecialLevelUp, 3.0f, PerkSite::SpecialStart},
    {10, DronPerk::Pet, 0.0f, PerkSite::DroneScript},
    {11, DronPerk::AutoShield, 1.0f, PerkSite::PlaneHit},
}};

// The row of a drone index; nothing for an index outside the table.
constexpr std::optional<DronPerkRow> dronPerkRow(int index) {
  for (const DronPerkRow& r : kDronPerks)
    if (r.index == index) return r;
  return std::nullopt;
}

constexpr DronPerk dronPerk(int index) {
  auto r = dronPerkRow(index);
  return r ? r->perk : DronPerk::None;
}

// The row of the drone that brings a perk; nothing for a perk no drone brings.
constexpr std::optional<DronPerkRow> rowOfPerk(DronPerk perk) {
  for (const DronPerkRow& r : kDronPerks)
    if (r.perk == perk) return r;
  return std::nullopt;
}

constexpr float dronPerkValue(DronPerk perk) {
  auto r = rowOfPerk(perk);
  return r ? r->value : 0.0f;
}

// The index of the drone that brings a perk (-1 for none).
constexpr int dronIndexOf(DronPerk perk) {
  auto r = rowOfPerk(perk);
  return r ? r->index : -1;
}

}  // namespace zv
