// The plane's missile stats and its shot powers for the current power level.
//
// The per-plane fire routines and the per-plane power rows come with the weapons; until
// then every plane fires nothing of its own and takes the shared power row.
#include <algorithm>
#include <array>
#include <optional>

#include "play/GameMnger.h"
#include "player/DronPerks.h"
#include "player/PlayerMove.h"
#include "engine/ui/Graphics.h"
#include "weapons/Bullet.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv {

namespace {

// ---- missile stats and side-weapon delay, by plane number

enum class MissileSpeedRule : std::uint8_t { Kept, Upgrade, Fixed };

struct MissileRow {
  float power;   // times the plane's MissilePower (two factors, as the game multiplies them)
  float power2;
  MissileSpeedRule speedRule;
  float speed;
  float delay;   // times MissileDelay
};

constexpr MissileRow row(float power, float speed, float delay, float power2 = 1) {
  return {power, power2, MissileSpeedRule::Fixed, speed, delay};
}
constexpr MissileRow rowUpgrade(float power, float delay) { return {power, 1, MissileSpeedRule::Upgrade, 0, delay}; }
constexpr MissileRow rowKept(float power, float delay) { return {power, 1, MissileSpeedRule::Kept, 0, delay}; }

// Index 0 is plane 1.
constexpr std::array<MissileRow, 26> kMissileRows = {{
    rowUpgrade(1, 1),           // 1
    row(0.15f, -5.5f, 0.15f),   // 2
    row(1, -10, 1),             // 3
    row(0.5f, -10, 0.5f),       // 4
    rowUpgrade(1, 1),           // 5
    row(0.3f, -12, 0.3f),       // 6
    rowKept(0.5f, 0.25f),       // 7
    row(0.3f, -12, 0.3f),       // 8
    row(0.3f, -12, 0.3f),       // 9
    row(0.3f, -12, 0.3f),       // 10
    row(0.3f, -12, 0.3f, 0.4f), // 11
    row(1.1f, -6, 1),           // 12
    rowUpgrade(0.6f, 1),        // 13
    row(0.5f, -1, 0.75f),       // 14
    row(0.3f, -12, 0.3f, 0.4f), // 15
    row(0.3f, -12, 0.3f),       // 16
    row(0.3f, -12, 0.3f),       // 17
    row(0.3f, -10, 0.3f),       // 18
    row(0.5f, -1, 0.75f),       // 19
    rowKept(0.5f, 0.25f),       // 20
    row(0.5f, -8, 0.5f),        // 21
    row(0.5f, -10, 0.25f),      // 22
    row(2, 0, 1),               // 23
    row(0.25f, -6, 0.5f),       // 24
    row(0.25f, -8, 0.5f),       // 25
    row(0.25f, -8, 0.5f),       // 26
}};

constexpr std::optional<MissileRow> missileRow(int plane) {
  if (plane < 1 || plane > static_cast<int>(kMissileRows.size())) return std::nullopt;
  return kMissileRows[static_cast<size_t>(plane - 1)];
}

// Missiles hit softer on the first stages.
constexpr float missileStageFactor(int stage) {
  if (stage <= 1) return 0.5f;
  if (stage == 3) return 0.7f;
  if (stage == 4) return 0.9f;
  return 1.0f;
}

// ---- shot powers by power level

enum class Writes : std::uint8_t { First, Second, Both };

struct PowerCell {
  float spNum;
  Writes writes;
  float factor;   // on BulletPower
  float divisor;
};

using PowerRow = std::array<PowerCell, 6>;

// The row every plane shares until its own arrives with the weapons.
constexpr PowerRow kSharedPowerRow = {{
    {1, Writes::First, 1, 1},
    {1, Writes::Both, 1.03f, 1},
    {0.34f, Writes::Both, 1.06f, 3},
    {0.34f, Writes::Both, 1.09f, 3},
    {0.34f, Writes::Both, 1.12f, 3},
    {0.34f, Writes::Second, 1.15f, 3},
}};

// Level 1 for 0 and 1 medals, then one level a medal, level 6 from 6 on.
constexpr int powerLevel(int powUp) { return std::clamp(powUp, 1, 6); }

// The special gauge fills faster on the first stages.
constexpr float gaugeStageFactor(int stage) {
  if (stage < 3) return 3.0f;
  if (stage == 3) return 2.5f;
  return 1.0f;
}

}  // namespace

void PlayerMove::PalyerSelectShot() {
  MaxMissilePow();
  if (GM && GM->DronON && dronPerk(GM->DronIndex) == DronPerk::SideWeaponDelay && spaceship)
    spaceship->SideshotDelay *= dronPerkValue(DronPerk::SideWeaponDelay);
  if (GM && GM->Text_Coin) GM->Text_Coin->setFontSize(60);
}

void PlayerMove::MaxMissilePow() {
  const int plane = GM ? GM->playerNum : 0;
  const std::optional<MissileRow> r = missileRow(plane);
  // A pod as side weapon carries no missile: its side-weapon delay still applies.
  if (r && spaceship) spaceship->SideshotDelay = MissileDelay * r->delay;
  if (!Missile) return;
  if (r) {
    Missile->MissilePower = MissilePower * r->power * r->power2;
    if (r->speedRule == MissileSpeedRule::Upgrade)
      Missile->speed = MissileSpeed;
    else if (r->speedRule == MissileSpeedRule::Fixed)
      Missile->speed = r->speed;
  }
  Missile->MissilePower *= missileStageFactor(GM ? GM->LveveNumber : 1);
}

void PlayerMove::WeaponPower() {
  const PowerCell& cell = kSharedPowerRow[static_cast<size_t>(powerLevel(PowUP) - 1)];
  const float power = BulletPower * cell.factor / cell.divisor;
  if (bullet && cell.writes != Writes::Second) bullet->power = power;
  if (bullet2 && cell.writes != Writes::First) bullet2->power = power;
  float spNum = cell.spNum;

  if (GM && GM->DronON) {
    const DronPerk perk = dronPerk(GM->DronIndex);
    if (perk == DronPerk::PowerPerShotDown && PlayerDestroyed > 0) {
      const float k = 1 + dronPerkValue(DronPerk::PowerPerShotDown) * static_cast<float>(PlayerDestroyed);
      if (bullet) bullet->power *= k;
      if (bullet2) bullet2->power *= k;
    }
    if (perk == DronPerk::GaugeGain) spNum *= dronPerkValue(DronPerk::GaugeGain);
  }
  if (GM && !GM->InfinityMode) spNum *= gaugeStageFactor(GM->LveveNumber);
  if (GM && GM->b_DuringSkill) spNum = 0;
  if (GM) GM->SpNum = spNum;
}

}  // namespace zv
