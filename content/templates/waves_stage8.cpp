// The wave templates of stage 8, "Prefab/WaveStage081" to "Prefab/WaveStage085": bosses on
// 8-1, 8-3 and 8-5. The stage brings two kinds of its own: swingers, which swing from side to
// side as they come so that their path and their shots swing with them, and ring spinners,
// slow hulls whose gun ring turns a full turn one way and back while it fires, winding
// their shots out in spirals. They come mixed with the kinds of the stages before.
#include "content/BossParts.h"
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "engine/Scene.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

constexpr const char* kSwinger = "Prefab/Enemy/Swinger";
constexpr const char* kRingSpinner = "Prefab/Enemy/RingSpinner";

constexpr Look kLooks[] = {
    {"enemy_swinger", Shape::Triangle, {0.9f, 1.0f}, rgb(120, 210, 230)},
    {"enemy_ring_spinner", Shape::Circle, {1.2f, 1.2f}, rgb(60, 150, 190)},
    {"enemy_gun_ring", Shape::Circle, {0.5f, 0.5f}, rgb(200, 240, 250)},
};

// The swinger's swing: a tenth of a turn and back, 1.2 s a way, about its line down.
constexpr float kSwingerSwingTurns = 0.1f, kSwingerSwingSeconds = 1.2f;
void weave(ObjectBuilder& root, Enemy& e) {
  root.rotation(-kSwingerSwingTurns * 180);
  e.RotationPing = true;
  e.RAngle = kSwingerSwingTurns;
  e.RSpeed = kSwingerSwingSeconds;
}

// The ring spinner's ring: two guns back to back on a holder that turns a full turn each way.
constexpr TurretDef kSpiralGun = {0, 0, 180, false, true, false, true, false, false, 0, 0,
                                  1.8f, 0.15f, 2.6f, 4, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr float kSpiralTurns = 1, kSpiralDegreesASecond = 120;
void spiralRing(ObjectBuilder& root, Enemy&) {
  auto ring = root.child("GunRing");
  ring.add<SpriteRenderer>({.sprite = "enemy_gun_ring", .sortingOrder = kPartOrder});
  auto& turn = ring.add<EnemyRotateControl>();
  turn.RAngle = kSpiralTurns;
  turn.RSpeed = kSpiralDegreesASecond;
  buildTurret(ring, "GunA", kSpiralGun);
  TurretDef back = kSpiralGun;
  back.rotation = 0;
  buildTurret(ring, "GunB", back);
}

constexpr EnemyKindDef kKinds[] = {
    {.path = kSwinger, .sprite = "enemy_swinger", .radius = 0.45f, .AddHp = 1.4f, .ScoreNember = 140, .CoinNumber = 2,
     .speed = 1.7f, .canShot = true, .shotDelay = 1.8f, .ShotTime = 0.9f, .bullet = "Prefab/Bullet/EnemyBullet",
     .muzzles = 2, .muzzleSpread = 0.3f, .more = weave},
    {.path = kRingSpinner, .sprite = "enemy_ring_spinner", .radius = 0.6f, .AddHp = 3.5f, .ScoreNember = 320,
     .CoinNumber = 4, .CoinNumber2 = 1, .speed = 0.9f, .ItemDropcheck = true, .HitColorOn = true,
     .more = spiralRing},
};

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k081[] = {
    {4, kSwinger, 5, -3.2f, 1.6f}, {9, kSwayer, 5, -3.2f, 1.6f},    {14, kRingSpinner, 2, -2.5f, 5},
    {20, kSlider, 6, -3, 1.2f},    {25, kSwinger, 6, -3.5f, 1.4f},   {31, kBurster, 4, -3, 2},
    {37, kRingSpinner, 3, -3, 3},   {44, kSwinger, 5, -3.2f, 1.6f},   {50, kHeavy, 2, -2, 4},
    {56, kRingSpinner, 2, -2.5f, 5}, {62, kSwinger, 6, -3.5f, 1.4f},  {68, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k082[] = {
    {4, kRingSpinner, 2, -2.5f, 5}, {9, kSwinger, 6, -3.5f, 1.4f},   {15, kBurster, 4, -3, 2},
    {20, kRingSpinner, 3, -3, 3},   {27, kSlider, 6, -3, 1.2f},      {32, kSwinger, 5, -3.2f, 1.6f},
    {38, kHeavy, 3, -3, 3},       {45, kRingSpinner, 2, -2.5f, 5},  {51, kSwinger, 6, -3.5f, 1.4f},
    {57, kSwayer, 5, -3.2f, 1.6f}, {63, kRingSpinner, 3, -3, 3},    {70, kSwinger, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k083[] = {
    {4, kSwinger, 6, -3.5f, 1.4f}, {10, kRingSpinner, 3, -3, 3},     {17, kSwayer, 5, -3.2f, 1.6f},
    {22, kSwinger, 5, -3.2f, 1.6f}, {28, kHeavy, 2, -2, 4},        {34, kRingSpinner, 2, -2.5f, 5},
    {40, kBurster, 4, -3, 2},     {46, kSwinger, 6, -3.5f, 1.4f},  {52, kRingSpinner, 3, -3, 3},
    {59, kSlider, 6, -3, 1.2f},    {64, kSwinger, 5, -3.2f, 1.6f},  {70, kRingSpinner, 2, -2.5f, 5},
};
constexpr WaveGroupDef k084[] = {
    {4, kRingSpinner, 3, -3, 3},    {11, kSwinger, 5, -3.2f, 1.6f},  {16, kHeavy, 3, -3, 3},
    {23, kSwinger, 6, -3.5f, 1.4f}, {29, kRingSpinner, 2, -2.5f, 5}, {35, kSwayer, 5, -3.2f, 1.6f},
    {41, kSwinger, 6, -3.5f, 1.4f}, {47, kRingSpinner, 3, -3, 3},    {54, kBurster, 4, -3, 2},
    {60, kSwinger, 5, -3.2f, 1.6f}, {66, kRingSpinner, 3, -3, 3},    {73, kSlider, 6, -3, 1.2f},
};
constexpr WaveGroupDef k085[] = {
    {4, kSwinger, 6, -3.5f, 1.4f}, {9, kRingSpinner, 3, -3, 3},      {16, kSwinger, 5, -3.2f, 1.6f},
    {21, kHeavy, 3, -3, 3},       {27, kRingSpinner, 2, -2.5f, 5},  {33, kSwinger, 6, -3.5f, 1.4f},
    {39, kBurster, 4, -3, 2},     {45, kRingSpinner, 3, -3, 3},     {52, kSwayer, 5, -3.2f, 1.6f},
    {57, kSwinger, 6, -3.5f, 1.4f}, {63, kRingSpinner, 3, -3, 3},    {70, kSwinger, 5, -3.2f, 1.6f},
    // Escorts that come while the cube fights: the boss does not wait for them.
    {110, kSwinger, 4, -3, 2, true},
};

// The groups' life multiple keeps a smoothed part of the title's life base, which is more
// than twice stage 5's here: a group enemy carries somewhat more life than one there.
constexpr float kGroupLife = 0.17f;
constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage081", "Prefab/Level/Stage81", k081, "Prefab/Boss/Boss81", 120, 108, kGroupLife},
    {"Prefab/WaveStage082", "Prefab/Level/Stage82", k082, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage083", "Prefab/Level/Stage83", k083, "Prefab/Boss/Boss83", 126, 114, kGroupLife},
    {"Prefab/WaveStage084", "Prefab/Level/Stage84", k084, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage085", "Prefab/Level/Stage85", k085, "Prefab/Boss/Boss85", 135, 125, kGroupLife},
};

// The stage has no light of its own: every sub-stage lies in the play scene's default.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage81", nullptr, "Prefab/GroundBlock8"},
    {"Prefab/Level/Stage82", nullptr, "Prefab/GroundBlock8"},
    {"Prefab/Level/Stage83", nullptr, "Prefab/GroundBlock8"},
    {"Prefab/Level/Stage84", nullptr, "Prefab/GroundBlock8"},
    {"Prefab/Level/Stage85", nullptr, "Prefab/GroundBlock8"},
};

}  // namespace

std::span<const EnemyKindDef> stageEightKinds() { return kKinds; }
std::span<const StageWaveDef> stageEightWaves() { return kStages; }

void registerStage8Waves() {
  defineLooks(kLooks);
  registerStageEightBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
