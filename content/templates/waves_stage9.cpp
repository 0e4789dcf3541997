// The wave templates of stage 9, "Prefab/WaveStage091" to "Prefab/WaveStage095": bosses on
// 9-1, 9-3 and 9-5. The stage brings two kinds of its own: snipers, whose gun on top tracks
// the plane and fires single fast shots with a muzzle flash, and missile racks, slow hulls
// whose rack aims and fires pairs of steering missiles. They come mixed with the kinds of
// the stages before.
#include "content/BossParts.h"
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

constexpr const char* kSniper = "Prefab/Enemy/Sniper";
constexpr const char* kMissileRack = "Prefab/Enemy/MissileRack";
// The kinds of stage 8 that come back here.
constexpr const char* kSwinger = "Prefab/Enemy/Swinger";
constexpr const char* kRingSpinner = "Prefab/Enemy/RingSpinner";

constexpr Look kLooks[] = {
    {"enemy_sniper", Shape::Triangle, {0.8f, 1.1f}, rgb(230, 210, 110)},
    {"enemy_missile_rack", Shape::Rectangle, {1.5f, 1.0f}, rgb(160, 130, 60)},
};

constexpr TurretDef kSniperGun = {0, 0, 180, true, true, false, false, true, false, 0, 0,
                                  1.4f, 2.4f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 1};
void sniperGun(ObjectBuilder& root, Enemy&) { buildTurret(root, "Gun", kSniperGun); }

constexpr TurretDef kRack = {0, 0.1f, 180, true, true, false, true, false, false, 0, 0,
                             1.8f, 0.4f, 4.2f, 2, "Prefab/Missile/EnemyMissile", 2};
void missileRack(ObjectBuilder& root, Enemy&) { buildTurret(root, "Rack", kRack); }

constexpr EnemyKindDef kKinds[] = {
    {.path = kSniper, .sprite = "enemy_sniper", .radius = 0.45f, .AddHp = 1.6f, .ScoreNember = 180, .CoinNumber = 2,
     .speed = 1.4f, .more = sniperGun},
    {.path = kMissileRack, .sprite = "enemy_missile_rack", .radius = 0.65f, .AddHp = 4, .ScoreNember = 360,
     .CoinNumber = 4, .CoinNumber2 = 1, .speed = 0.85f, .ItemDropcheck = true, .HitColorOn = true,
     .more = missileRack},
};

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k091[] = {
    {4, kSniper, 6, -3.5f, 1.4f},  {9, kSwinger, 5, -3.2f, 1.6f},   {14, kMissileRack, 2, -2.5f, 5},
    {20, kSniper, 6, -3.5f, 1.4f}, {26, kBurster, 4, -3, 2},       {32, kMissileRack, 3, -3, 3},
    {38, kRingSpinner, 2, -2.5f, 5}, {44, kSniper, 5, -3.2f, 1.6f},        {50, kSwinger, 6, -3.5f, 1.4f},
    {55, kMissileRack, 3, -3, 3},  {62, kSniper, 6, -3.5f, 1.4f},  {68, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k092[] = {
    {4, kMissileRack, 2, -2.5f, 5}, {10, kSniper, 6, -3.5f, 1.4f}, {16, kHeavy, 2, -2, 4},
    {22, kSniper, 6, -3.5f, 1.4f}, {27, kSwinger, 6, -3.5f, 1.4f},  {33, kMissileRack, 3, -3, 3},
    {40, kSniper, 6, -3.5f, 1.4f}, {46, kRingSpinner, 2, -2.5f, 5},  {52, kMissileRack, 2, -2, 4},
    {58, kSniper, 5, -3.2f, 1.6f},       {63, kBurster, 4, -3, 2},       {69, kSniper, 6, -3.5f, 1.4f},
};
constexpr WaveGroupDef k093[] = {
    {4, kSniper, 6, -3.5f, 1.4f},  {10, kMissileRack, 3, -3, 3},   {17, kSwinger, 5, -3.2f, 1.6f},
    {22, kSniper, 5, -3.2f, 1.6f},       {28, kRingSpinner, 2, -2.5f, 5},  {34, kMissileRack, 2, -2.5f, 5},
    {40, kSniper, 6, -3.5f, 1.4f}, {46, kHeavy, 3, -3, 3},         {53, kMissileRack, 3, -3, 3},
    {59, kSniper, 6, -3.5f, 1.4f}, {64, kSwayer, 6, -3, 1.2f},      {69, kMissileRack, 3, -3, 3},
};
constexpr WaveGroupDef k094[] = {
    {4, kSniper, 5, -3.2f, 1.6f},        {9, kMissileRack, 2, -2, 4},    {15, kRingSpinner, 3, -3, 3},
    {22, kSniper, 6, -3.5f, 1.4f}, {28, kMissileRack, 3, -3, 3},   {35, kSwinger, 6, -3.5f, 1.4f},
    {41, kSniper, 5, -3.2f, 1.6f},       {46, kMissileRack, 2, -2.5f, 5}, {52, kSwayer, 5, -3.2f, 1.6f},
    {58, kSniper, 6, -3.5f, 1.4f}, {64, kMissileRack, 3, -3, 3},   {71, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k095[] = {
    {4, kMissileRack, 3, -3, 3},   {11, kSniper, 6, -3.5f, 1.4f},  {17, kRingSpinner, 2, -2.5f, 5},
    {23, kSniper, 6, -3.5f, 1.4f}, {28, kMissileRack, 2, -2.5f, 5}, {34, kSwinger, 6, -3.5f, 1.4f},
    {40, kSniper, 6, -3.5f, 1.4f}, {46, kMissileRack, 3, -3, 3},   {53, kHeavy, 2, -2, 4},
    {59, kSniper, 5, -3.2f, 1.6f},       {64, kRingSpinner, 3, -3, 3},     {71, kSniper, 6, -3.5f, 1.4f},
    // Escorts that come while the core fights: the boss does not wait for them.
    {110, kSniper, 3, -2.5f, 2.5f, true},
};

// A smoothed part of the title's life base again, a little less of it than on stage 8 as
// the base grows by a fifth: a group enemy carries about the life of one there, and the
// stage's tougher kinds take longer to bring down.
constexpr float kGroupLife = 0.155f;
constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage091", "Prefab/Level/Stage91", k091, "Prefab/Boss/Boss91", 140, 128, kGroupLife},
    {"Prefab/WaveStage092", "Prefab/Level/Stage92", k092, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage093", "Prefab/Level/Stage93", k093, "Prefab/Boss/Boss93", 146, 134, kGroupLife},
    {"Prefab/WaveStage094", "Prefab/Level/Stage94", k094, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage095", "Prefab/Level/Stage95", k095, "Prefab/Boss/Boss95", 155, 145, kGroupLife},
};

// The night ground: its own light on 9-1, the play scene's default on the others.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage91", &Block_Loop::Stage91, "Prefab/GroundBlock9"},
    {"Prefab/Level/Stage92", nullptr, "Prefab/GroundBlock9"},
    {"Prefab/Level/Stage93", nullptr, "Prefab/GroundBlock9"},
    {"Prefab/Level/Stage94", nullptr, "Prefab/GroundBlock9"},
    {"Prefab/Level/Stage95", nullptr, "Prefab/GroundBlock9"},
};

}  // namespace

std::span<const EnemyKindDef> stageNineKinds() { return kKinds; }
std::span<const StageWaveDef> stageNineWaves() { return kStages; }

void registerStage9Waves() {
  defineLooks(kLooks);
  registerStageNineBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
