// The wave templates of stage 10, "Prefab/WaveStage0101" to "Prefab/WaveStage0105": bosses
// on 10-1, 10-3 and 10-5; 10-2 and 10-4 clear when their groups are gone. The nebula
// brings two kinds of its own: rockers, whose heading rocks from side to side so their
// path and their paired bursts swing with it, and plungers, which drop into the upper
// field with a jolt, spray a fan of four, and sink on. They come in pairs, fours and
// staggered lines among stage 1's kinds.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "engine/Object.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

inline constexpr const char* kRocker = "Prefab/Enemy/Rocker";
inline constexpr const char* kPlunger = "Prefab/Enemy/Plunger";

constexpr Look kLooks[] = {
    {"enemy_rocker", Shape::Triangle, {1.0f, 0.9f}, rgb(180, 120, 240)},
    {"enemy_plunger", Shape::Circle, {1.1f, 1.1f}, rgb(240, 140, 220)},
};

// A rocker's heading swings a twelfth of a turn and back at 24 degrees a second.
void rock(Enemy& e) {
  auto& r = e.gameObject().addComponent<EnemyRotateControl>();
  r.RAngle = 1.0f / 12;
  r.RSpeed = 24;
}
// A plunger drops to y 3.5 in 3 s, overshooting and settling back, then sinks on.
void plunge(Enemy& e) {
  e.Ymove = true;
  e.YBounce = true;
  e.YMeter = 3.5f;
  e.YSpeed = 0.5f;
}

constexpr StageKindDef kKinds[] = {
    {{.path = kRocker, .sprite = "enemy_rocker", .radius = 0.45f, .AddHp = 1.6f, .ScoreNember = 180,
      .CoinNumber = 2, .speed = 1.5f, .canShot = true, .semiAuto = true, .shotDelay = 0.15f, .ShotTime = 1.2f,
      .BulletShotNum = 2, .SemiAutoShotTime = 2.8f, .bullet = "Prefab/Bullet/EnemyBullet", .muzzles = 2,
      .muzzleSpread = 0.3f},
     rock},
    {{.path = kPlunger, .sprite = "enemy_plunger", .radius = 0.55f, .AddHp = 3.2f, .ScoreNember = 300,
      .CoinNumber = 3, .speed = 1.0f, .canShot = true, .semiAuto = true, .shotDelay = 0.25f, .ShotTime = 3.0f,
      .BulletShotNum = 2, .SemiAutoShotTime = 2.6f, .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 4,
      .muzzleSpread = 0.5f, .ItemDropcheck = true, .HitColorOn = true},
     plunge},
};

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k0101[] = {
    {4, kRocker, 4, -3.3f, 2.2f},   {9, kSlider, 6, -3, 1.2f},       {14, kPlunger, 2, -2, 4},
    {19, kRocker, 5, -3.6f, 1.8f},  {24, kBurster, 4, -3, 2},       {29, kPlunger, 3, -2.8f, 2.8f},
    {35, kSwayer, 5, -3.2f, 1.6f},  {40, kRocker, 4, -3.3f, 2.2f},  {45, kHeavy, 2, -2, 4},
    {51, kPlunger, 2, -2, 4},       {56, kRocker, 5, -3.6f, 1.8f},  {62, kBurster, 4, -3, 2},
    {67, kPlunger, 3, -2.8f, 2.8f}, {73, kRocker, 4, -3.3f, 2.2f},
};
constexpr WaveGroupDef k0102[] = {
    {4, kPlunger, 2, -2, 4},        {9, kRocker, 5, -3.6f, 1.8f},   {14, kSwayer, 5, -3.2f, 1.6f},
    {19, kPlunger, 3, -2.8f, 2.8f}, {25, kHeavy, 3, -3, 3},         {30, kRocker, 4, -3.3f, 2.2f},
    {35, kBurster, 4, -3, 2},       {40, kPlunger, 2, -2, 4},       {46, kRocker, 5, -3.6f, 1.8f},
    {51, kSlider, 6, -3, 1.2f},      {56, kPlunger, 3, -2.8f, 2.8f}, {62, kHeavy, 2, -2, 4},
    {67, kRocker, 4, -3.3f, 2.2f},  {73, kPlunger, 3, -2.8f, 2.8f},
};
constexpr WaveGroupDef k0103[] = {
    {4, kRocker, 5, -3.6f, 1.8f},   {8, kRocker, 4, -3.3f, 2.2f},   {13, kPlunger, 3, -2.8f, 2.8f},
    {18, kBurster, 4, -3, 2},       {23, kHeavy, 3, -3, 3},         {29, kRocker, 5, -3.6f, 1.8f},
    {34, kPlunger, 2, -2, 4},       {39, kSwayer, 5, -3.2f, 1.6f},  {45, kRocker, 4, -3.3f, 2.2f},
    {50, kPlunger, 3, -2.8f, 2.8f}, {56, kHeavy, 2, -2, 4},         {61, kRocker, 5, -3.6f, 1.8f},
    {67, kPlunger, 2, -2, 4},       {72, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k0104[] = {
    {4, kSwayer, 5, -3.2f, 1.6f},   {8, kPlunger, 3, -2.8f, 2.8f},  {13, kRocker, 4, -3.3f, 2.2f},
    {18, kHeavy, 2, -2, 4},         {23, kPlunger, 2, -2, 4},       {28, kRocker, 5, -3.6f, 1.8f},
    {34, kSlider, 6, -3, 1.2f},      {39, kPlunger, 3, -2.8f, 2.8f}, {44, kBurster, 4, -3, 2},
    {50, kRocker, 4, -3.3f, 2.2f},  {55, kPlunger, 2, -2, 4},       {61, kHeavy, 3, -3, 3},
    {66, kRocker, 5, -3.6f, 1.8f},  {72, kPlunger, 3, -2.8f, 2.8f}, {78, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k0105[] = {
    {4, kPlunger, 3, -2.8f, 2.8f},  {8, kRocker, 5, -3.6f, 1.8f},   {13, kBurster, 4, -3, 2},
    {17, kPlunger, 2, -2, 4},       {22, kRocker, 4, -3.3f, 2.2f},  {27, kHeavy, 3, -3, 3},
    {32, kPlunger, 3, -2.8f, 2.8f}, {37, kRocker, 5, -3.6f, 1.8f},  {42, kSwayer, 5, -3.2f, 1.6f},
    {47, kPlunger, 2, -2, 4},       {52, kRocker, 4, -3.3f, 2.2f},  {58, kHeavy, 3, -3, 3},
    {63, kPlunger, 3, -2.8f, 2.8f}, {68, kRocker, 5, -3.6f, 1.8f},  {74, kBurster, 4, -3, 2},
    {80, kPlunger, 2, -2, 4},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {118, kRocker, 3, -2.5f, 2.5f, true},
};

// The groups' share of the title's life base, which on stage 10 is over three times
// stage 5's: a group enemy carries about a third more life than on stage 5.
constexpr float kGroupLife = 0.12f;

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage0101", "Prefab/Level/Stage101", k0101, "Prefab/Boss/Boss101", 124, 112, kGroupLife},
    {"Prefab/WaveStage0102", "Prefab/Level/Stage102", k0102, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0103", "Prefab/Level/Stage103", k0103, "Prefab/Boss/Boss103", 128, 116, kGroupLife},
    {"Prefab/WaveStage0104", "Prefab/Level/Stage104", k0104, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0105", "Prefab/Level/Stage105", k0105, "Prefab/Boss/Boss105", 134, 124, kGroupLife},
};

// The nebula: its own light on 10-1; the others in the play scene's default light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage101", &Block_Loop::Stage101, "Prefab/GroundBlock10"},
    {"Prefab/Level/Stage102", nullptr, "Prefab/GroundBlock10"},
    {"Prefab/Level/Stage103", nullptr, "Prefab/GroundBlock10"},
    {"Prefab/Level/Stage104", nullptr, "Prefab/GroundBlock10"},
    {"Prefab/Level/Stage105", nullptr, "Prefab/GroundBlock10"},
};

}  // namespace

std::span<const StageWaveDef> stageTenWaves() { return kStages; }
std::span<const StageKindDef> stageTenKinds() { return kKinds; }

void registerStage10Waves() {
  defineLooks(kLooks);
  defineStageKinds(kKinds);
  registerStageTenBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
