// What a plane's weapons are worth at its power level: the missile stats and side-weapon
// delay by plane number, the shot powers, speeds and gauge gain by plane and level (plane
// 17's beam apart), and the plane's bomb.
#include <algorithm>
#include <array>
#include <optional>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Renderers.h"
#include "play/GameMnger.h"
#include "player/DronPerks.h"
#include "player/HubMessages.h"
#include "player/PlayerMove.h"
#include "player/SkillObjects.h"
#include "player/VolleyTables.h"
#include "weapons/Bullet.h"
#include "weapons/LaserScript.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv {

using EPP = EncryptedPlayerPrefs;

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

// One step of the power sum, in the order the game works it out.
struct Term {
  bool divide;
  float value;
};
constexpr Term x(float v) { return {false, v}; }
constexpr Term d(float v) { return {true, v}; }

struct PowerCell {
  float spNum;  // the special gauge's gain per hit
  Writes writes;
  std::array<Term, 4> terms{};  // on BulletPower
  int count = 0;
};

template <class... T>
constexpr PowerCell cell(float spNum, Writes writes, T... terms) {
  PowerCell c{spNum, writes};
  for (Term t : {Term{false, 1}, terms...})
    if (t.divide || t.value != 1) c.terms[static_cast<size_t>(c.count++)] = t;
  return c;
}

enum class Speeds : std::uint8_t { Kept, First, Both };

struct PowerRow {
  std::array<PowerCell, volleys::kSteps> steps;  // by medal stock 0, 1, 2 ... 6 and more
  Speeds speeds = Speeds::Kept;
  float speedFactor = 1;   // times BulletSpeed
  bool scalesFirst = false;  // the first template's size grows with the level
};

constexpr Writes W1 = Writes::First, W2 = Writes::Second, WB = Writes::Both;

// Every row but plane 24's gives stocks 0 and 1 the same cell.
constexpr PowerRow row(PowerCell l1, PowerCell l2, PowerCell l3, PowerCell l4, PowerCell l5, PowerCell l6) {
  return {{l1, l1, l2, l3, l4, l5, l6}};
}
constexpr PowerRow withSpeeds(PowerRow r, Speeds s, float factor) {
  r.speeds = s;
  r.speedFactor = factor;
  return r;
}

// Planes 1, 2, 16, 19 and any number outside 1 to 26.
constexpr PowerRow kGenericRow = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(0.34f, WB, x(1.06f), d(3)),
                                     cell(0.34f, WB, x(1.09f), d(3)), cell(0.34f, WB, x(1.12f), d(3)),
                                     cell(0.34f, W2, x(1.15f), d(3)));
constexpr PowerRow kRow3 = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(0.5f, WB, x(1.06f), x(0.5f)),
                               cell(0.34f, WB, x(1.09f), d(3)), cell(0.34f, WB, x(1.12f), d(3)),
                               cell(0.34f, W2, x(1.15f), d(3)));
constexpr PowerRow kRow5 = row(cell(1, W1), cell(0.5f, WB, x(1.03f)), cell(0.34f, WB, x(1.06f), d(3)),
                               cell(0.34f, WB, x(1.09f), d(3)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                               cell(0.25f, W2, x(1.15f), x(0.25f)));
constexpr PowerRow kRow6 = row(cell(1, W1), cell(0.5f, WB, x(1.03f), x(0.5f)), cell(1, WB, x(1.06f)),
                               cell(0.5f, WB, x(1.09f), x(0.5f)), cell(0.34f, WB, x(1.12f), d(3)),
                               cell(0.25f, W2, x(1.15f), x(0.25f)));
constexpr PowerRow kRow7 = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(0.34f, WB, x(1.06f), d(3)),
                               cell(0.34f, WB, x(1.09f), d(3)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                               cell(0.2f, W2, x(1.15f), d(5)));
constexpr PowerRow kRow10 =
    withSpeeds(row(cell(3, W1, x(2.5f)), cell(3, WB, x(1.03f), x(2.5f)), cell(1.5f, WB, x(1.06f), x(2.5f), x(0.5f)),
                   cell(1, WB, x(1.09f), x(2.5f), d(3)), cell(1, WB, x(1.12f), x(2.5f), d(3)),
                   cell(1, WB, x(1.15f), x(2.5f), d(3))),
               Speeds::Both, 1.5f);
// Planes 11, 15 and 20.
constexpr PowerRow kRow11 = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(0.5f, WB, x(1.06f), x(0.5f)),
                                cell(0.34f, WB, x(1.09f), d(3)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                                cell(0.2f, WB, x(1.15f), d(5)));
constexpr PowerRow kRow12 =
    withSpeeds(row(cell(1, WB), cell(1, WB, x(1.03f), x(0.5f)), cell(1, WB, x(1.06f), x(0.5f)),
                   cell(1, WB, x(1.09f), x(0.5f)), cell(1, WB, x(1.12f), x(0.5f)), cell(1, WB, x(1.15f), x(0.5f))),
               Speeds::First, 1.3f);
constexpr PowerRow kRow13 =
    withSpeeds(row(cell(2, WB, x(2)), cell(1, WB, x(1.03f), x(2), x(0.5f)), cell(0.67f, WB, x(1.06f), x(2), d(3)),
                   cell(0.5f, WB, x(1.09f), x(2), x(0.25f)), cell(0.4f, WB, x(1.12f), x(2), d(5)),
                   cell(0.34f, WB, x(1.15f), x(2), d(6))),
               Speeds::Both, 0.5f);
constexpr PowerRow kRow14 = [] {
  PowerRow r = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(1, WB, x(1.06f)), cell(1, WB, x(1.09f)),
                   cell(1, WB, x(1.12f)), cell(1, WB, x(1.15f)));
  r.scalesFirst = true;
  return r;
}();
constexpr PowerRow kRow18 = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(0.34f, WB, x(1.06f), d(3)),
                                cell(0.34f, WB, x(1.09f), d(3)), cell(0.34f, WB, x(1.12f), d(3)),
                                cell(0.34f, WB, x(1.15f), d(3)));
constexpr PowerRow kRow21 = row(cell(1, W1), cell(0.5f, WB, x(1.03f), x(0.5f)), cell(1, WB, x(1.06f)),
                                cell(0.34f, WB, x(1.09f), d(3)), cell(0.5f, WB, x(1.12f), x(0.5f)),
                                cell(0.34f, WB, x(1.15f), d(3)));
constexpr PowerRow kRow22 = row(cell(1, W1), cell(1, WB, x(1.03f)), cell(0.5f, WB, x(1.06f), x(0.5f)),
                                cell(0.34f, WB, x(1.09f), d(3)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                                cell(0.25f, WB, x(1.15f), x(0.25f)));
constexpr PowerRow kRow23 = row(cell(1, W1), cell(0.5f, WB, x(1.03f), x(0.5f)), cell(0.34f, WB, x(1.06f), d(3)),
                                cell(0.34f, WB, x(1.09f), d(3)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                                cell(0.25f, WB, x(1.15f), x(0.25f)));
// The one row that tells a stock of 0 from 1.
constexpr PowerRow kRow24 = {{cell(1, W1), cell(0.5f, W1, x(0.5f)), cell(1, WB, x(1.03f)),
                              cell(0.34f, WB, x(1.06f), d(3)), cell(0.25f, WB, x(1.09f), x(0.5f)),
                              cell(0.34f, WB, x(1.12f), d(3)), cell(0.2f, WB, x(1.15f), d(5))}};
constexpr PowerRow kRow25 = row(cell(1, W1), cell(0.5f, WB, x(1.03f), x(0.5f)), cell(0.34f, WB, x(1.06f), d(3)),
                                cell(0.25f, WB, x(1.09f), x(0.25f)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                                cell(0.2f, WB, x(1.15f), d(5), x(1.1f)));
constexpr PowerRow kRow26 = row(cell(1, W1), cell(0.5f, WB, x(1.03f), x(0.5f)), cell(0.34f, WB, x(1.06f), d(3)),
                                cell(0.34f, WB, x(1.09f), x(0.25f)), cell(0.25f, WB, x(1.12f), x(0.25f)),
                                cell(0.2f, WB, x(1.15f), d(5), x(1.1f)));

// Index 0 is plane 1; plane 17 fires its beam and has no row.
constexpr std::array<const PowerRow*, 26> kPowerRows = {
    &kGenericRow, &kGenericRow, &kRow3,  &kRow3,  &kRow5,  &kRow6,  &kRow7,       &kRow3,  &kRow3,
    &kRow10,      &kRow11,      &kRow12, &kRow13, &kRow14, &kRow11, &kGenericRow, nullptr, &kRow18,
    &kGenericRow, &kRow11,      &kRow21, &kRow22, &kRow23, &kRow24, &kRow25,      &kRow26,
};

constexpr bool isBeamPlane(int plane) { return plane == 17; }

constexpr const PowerRow& powerRow(int plane) {
  if (plane < 1 || plane > static_cast<int>(kPowerRows.size()) || isBeamPlane(plane)) return kGenericRow;
  return *kPowerRows[static_cast<size_t>(plane - 1)];
}

// The medal stock as the power tables read it: below 0 counts as none.
constexpr int powerStep(int powUp) { return std::clamp(powUp, 0, volleys::kSteps - 1); }

float powerOf(const PowerCell& c, float bulletPower) {
  float v = bulletPower;
  for (int i = 0; i < c.count; ++i) {
    const Term& t = c.terms[static_cast<size_t>(i)];
    v = t.divide ? v / t.value : v * t.value;
  }
  return v;
}

// Plane 14's first template by level (x, y, z).
struct Scale3 {
  float x, y, z;
};
constexpr std::array<Scale3, 6> kPlane14Scales = {{{1, 2, 0}, {1.5f, 3, 0}, {2, 4, 0}, {3, 5, 0}, {4, 6, 0}, {6, 7, 0}}};

// Plane 17's beam by level: width, and the share of the base power it deals.
struct BeamLevel {
  float width, factor;
};
constexpr std::array<BeamLevel, 6> kBeamLevels = {
    {{0.5f, 0.35f}, {0.8f, 0.36f}, {1.1f, 0.37f}, {1.4f, 0.38f}, {1.7f, 0.39f}, {2.0f, 0.40f}}};
constexpr float kBeamSpNum = 0.5f;
// The bullet upgrade's start value, read where nothing has been saved yet.
constexpr float kBulletPStart = 30;

// The special gauge fills faster on the first stages.
constexpr float gaugeStageFactor(int stage) {
  if (stage < 3) return 3.0f;
  if (stage == 3) return 2.5f;
  return 1.0f;
}

LaserScript* beamOf(const GameMnger* gm) {
  if (!gm || !gm->Playerobj) return nullptr;
  Transform* t = gm->Playerobj->transform().find("ShotLaser");
  return t ? t->gameObject().getComponent<LaserScript>() : nullptr;
}

// ---- the bomb, by plane number

struct BombRow {
  Routine (Spaceship::*routine)() = nullptr;
  bool ownSkill = false;         // plane 6 plays it on its own skill component
  bool powUpBulletFirst = false;  // plane 24 first lets its power bullet go
};

constexpr BombRow kBombDefault = {&Spaceship::BombExplosion};
constexpr BombRow bomb(Routine (Spaceship::*r)()) { return {r}; }

// Index 0 is plane 1.
constexpr std::array<BombRow, 26> kBombRows = {{
    bomb(&Spaceship::BombExplosion),      // 1
    bomb(&Spaceship::BombExplosion),      // 2
    bomb(&Spaceship::P3BombExplosion),    // 3
    bomb(&Spaceship::P4BombExplosion),    // 4
    bomb(&Spaceship::P5BombExplosion),    // 5
    {nullptr, true},                      // 6
    bomb(&Spaceship::P7BombShot),         // 7
    bomb(&Spaceship::P7BombShot),         // 8
    bomb(&Spaceship::P9BombShot),         // 9
    bomb(&Spaceship::P3BombExplosion),    // 10
    bomb(&Spaceship::P11BombExplosion),   // 11
    bomb(&Spaceship::BombExplosion),      // 12
    bomb(&Spaceship::BombExplosion),      // 13
    bomb(&Spaceship::P3BombExplosion),    // 14
    bomb(&Spaceship::P4BombExplosion),    // 15
    bomb(&Spaceship::P4BombExplosion),    // 16
    bomb(&Spaceship::BombExplosion),      // 17
    bomb(&Spaceship::P4BombExplosion),    // 18
    bomb(&Spaceship::P19BombShot),        // 19
    bomb(&Spaceship::P19BombShot),        // 20
    bomb(&Spaceship::P19BombShot),        // 21
    bomb(&Spaceship::P19BombShot),        // 22
    bomb(&Spaceship::P19BombShot),        // 23
    {&Spaceship::P3BombExplosion, false, true},  // 24
    bomb(&Spaceship::P25BombExplosion),   // 25
    bomb(&Spaceship::P26BombExplosion),   // 26
}};

constexpr const BombRow& bombRow(int plane) {
  if (plane < 1 || plane > static_cast<int>(kBombRows.size())) return kBombDefault;
  return kBombRows[static_cast<size_t>(plane - 1)];
}

}  // namespace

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
  const int plane = GM ? GM->playerNum : 0;
  const int level = volleys::powerLevel(PowUP);
  float spNum = 0;

  if (isBeamPlane(plane)) {
    // The beam is worked out from the saved upgrade every time, so nothing piles up.
    float base = EPP::GetFloat("BulletP", kBulletPStart);
    if (!GM || !GM->InfinityMode) base = (base + 0.33f * base) * 2;
    BulletPower = base;
    LaserScript* beam = beamOf(GM.get());
    LineRenderer* line = beam ? beam->getComponent<LineRenderer>() : nullptr;
    if (line) line->setEnabled(true);
    spNum = kBeamSpNum;
    const BeamLevel& b = kBeamLevels[static_cast<size_t>(level - 1)];
    if (beam) beam->LaserSize = b.width;
    BulletPower = base * b.factor;
    if (line) line->setWidth(b.width);
  } else {
    const PowerRow& r = powerRow(plane);
    const PowerCell& c = r.steps[static_cast<size_t>(powerStep(PowUP))];
    float power = powerOf(c, BulletPower);
    // The shot-down bonus goes on the power worked out now, never on a template that this
    // level leaves alone: that one would take the bonus again at every recompute.
    if (GM && GM->DronON && dronPerk(GM->DronIndex) == DronPerk::PowerPerShotDown && PlayerDestroyed > 0)
      power *= 1 + dronPerkValue(DronPerk::PowerPerShotDown) * static_cast<float>(PlayerDestroyed);
    if (bullet && c.writes != Writes::Second) bullet->power = power;
    if (bullet2 && c.writes != Writes::First) bullet2->power = power;
    spNum = c.spNum;

    if (r.speeds != Speeds::Kept) {
      const float speed = BulletSpeed * r.speedFactor;
      if (bullet) bullet->speed = speed;
      if (bullet2 && r.speeds == Speeds::Both) bullet2->speed = speed;
    }
    if (r.scalesFirst && bullet) {
      const Scale3& k = kPlane14Scales[static_cast<size_t>(level - 1)];
      bullet->transform().setLocalScale({k.x, k.y, k.z});
    }
  }

  if (GM && GM->DronON && dronPerk(GM->DronIndex) == DronPerk::GaugeGain) spNum *= dronPerkValue(DronPerk::GaugeGain);
  if (GM && !GM->InfinityMode) spNum *= gaugeStageFactor(GM->LveveNumber);
  if (GM && GM->b_DuringSkill) spNum = 0;
  if (GM) GM->SpNum = spNum;
}

void PlayerMove::BombFire() {
  const BombRow& r = bombRow(GM ? GM->playerNum : 0);
  if (r.ownSkill) {
    // Plane 6's bomb belongs to its skill component, which plays it on the plane; a plane
    // without it says so once.
    if (Player06Skill* skill = getComponent<Player06Skill>())
      skill->startRoutine(&Player06Skill::P6BombExplosion);
    else
      world().logOnce("PlayerMove.BombFire: plane 6 has no Player06Skill; its bomb plays no blasts");
  } else if (Spaceship* ss = spaceship.get()) {
    if (r.powUpBulletFirst) {
      // The power bullet goes from its own place: the template's, not the plane's.
      if (const Object* shot = ss->PowUpBullet.get())
        instantiate(*shot, shot->transform().position(), transform().rotation());
      else
        Log::error("PlayerMove.BombFire: no PowUpBullet template set on the plane's Spaceship; its bomb lets "
                   "nothing go before the blasts");
    }
    ss->startRoutine((ss->*r.routine)());
  }
  cameraShake(0.7f, 0.8f);
}

}  // namespace zv
