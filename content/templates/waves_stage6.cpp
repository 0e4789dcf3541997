// The wave templates of stage 6, "Prefab/WaveStage061" to "Prefab/WaveStage065": bosses
// on 6-1, 6-3 and 6-5; 6-2 and 6-4 clear when their groups are gone. The reef brings two
// kinds of its own: loopers, which loop once on their way down firing as they turn, and
// weavers, which swing their heading from side to side under a fan of three guns. They
// come in wide pairs and staggered lines among stage 1's kinds.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

inline constexpr const char* kLooper = "Prefab/Enemy/Looper";
inline constexpr const char* kWeaver = "Prefab/Enemy/Weaver";

constexpr Look kLooks[] = {
    {"enemy_looper", Shape::Triangle, {0.9f, 1.0f}, rgb(90, 220, 200)},
    {"enemy_weaver", Shape::Rectangle, {1.2f, 0.9f}, rgb(60, 170, 190)},
};

// A looper turns one full turn in 3 s after 1.5 s, so its drift draws a loop.
void loopOnce(Enemy& e) {
  e.RotationOn = true;
  e.RAngle = 1;
  e.RSpeed = 3;
  e.RDelay = 1.5f;
}
// A weaver swings its heading a tenth of a turn and back, 2 s a way.
void weave(Enemy& e) {
  e.RotationPing = true;
  e.RAngle = 0.1f;
  e.RSpeed = 2;
  e.RDelay = 0.5f;
}

constexpr StageKindDef kKinds[] = {
    {{.path = kLooper, .sprite = "enemy_looper", .radius = 0.45f, .AddHp = 1.2f, .ScoreNember = 140,
      .CoinNumber = 2, .speed = 1.6f, .canShot = true, .shotDelay = 0.5f, .ShotTime = 1.5f,
      .bullet = "Prefab/Bullet/EnemyBullet"},
     loopOnce},
    {{.path = kWeaver, .sprite = "enemy_weaver", .radius = 0.55f, .AddHp = 2.2f, .ScoreNember = 220, .CoinNumber = 3,
      .speed = 1.2f, .canShot = true, .semiAuto = true, .shotDelay = 0.2f, .ShotTime = 1.2f, .BulletShotNum = 2,
      .SemiAutoShotTime = 3.4f, .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 3, .muzzleSpread = 0.5f,
      .ItemDropcheck = true, .HitColorOn = true},
     weave},
};

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k061[] = {
    {4, kLooper, 4, -3.3f, 2.2f},  {9, kFlyer, 6, -3, 1.2f},     {14, kWeaver, 2, -2.4f, 4.8f},
    {19, kLooper, 5, -3.6f, 1.8f}, {24, kBurster, 4, -3, 2},     {29, kWeaver, 3, -3.3f, 3.3f},
    {35, kSwayer, 5, -3.2f, 1.6f}, {40, kLooper, 4, -3.3f, 2.2f}, {45, kHeavy, 2, -2, 4},
    {51, kWeaver, 2, -2.4f, 4.8f}, {56, kLooper, 5, -3.6f, 1.8f}, {62, kBurster, 4, -3, 2},
    {67, kWeaver, 3, -3.3f, 3.3f}, {73, kLooper, 4, -3.3f, 2.2f},
};
constexpr WaveGroupDef k062[] = {
    {4, kWeaver, 2, -2.4f, 4.8f},  {9, kLooper, 5, -3.6f, 1.8f},  {14, kSwayer, 5, -3.2f, 1.6f},
    {19, kWeaver, 3, -3.3f, 3.3f}, {25, kHeavy, 3, -3, 3},        {30, kLooper, 4, -3.3f, 2.2f},
    {35, kBurster, 4, -3, 2},      {40, kWeaver, 2, -2.4f, 4.8f}, {46, kLooper, 5, -3.6f, 1.8f},
    {51, kFlyer, 6, -3, 1.2f},     {56, kWeaver, 3, -3.3f, 3.3f}, {62, kHeavy, 2, -2, 4},
    {67, kLooper, 4, -3.3f, 2.2f}, {73, kWeaver, 3, -3.3f, 3.3f},
};
constexpr WaveGroupDef k063[] = {
    {4, kLooper, 5, -3.6f, 1.8f},  {8, kLooper, 4, -3.3f, 2.2f},  {13, kWeaver, 3, -3.3f, 3.3f},
    {18, kBurster, 4, -3, 2},      {23, kHeavy, 3, -3, 3},        {29, kLooper, 5, -3.6f, 1.8f},
    {34, kWeaver, 2, -2.4f, 4.8f}, {39, kSwayer, 5, -3.2f, 1.6f}, {45, kLooper, 4, -3.3f, 2.2f},
    {50, kWeaver, 3, -3.3f, 3.3f}, {56, kHeavy, 2, -2, 4},        {61, kLooper, 5, -3.6f, 1.8f},
    {67, kWeaver, 2, -2.4f, 4.8f}, {72, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k064[] = {
    {4, kSwayer, 5, -3.2f, 1.6f},  {8, kWeaver, 3, -3.3f, 3.3f},  {13, kLooper, 4, -3.3f, 2.2f},
    {18, kHeavy, 2, -2, 4},        {23, kWeaver, 2, -2.4f, 4.8f}, {28, kLooper, 5, -3.6f, 1.8f},
    {34, kFlyer, 6, -3, 1.2f},     {39, kWeaver, 3, -3.3f, 3.3f}, {44, kBurster, 4, -3, 2},
    {50, kLooper, 4, -3.3f, 2.2f}, {55, kWeaver, 2, -2.4f, 4.8f}, {61, kHeavy, 3, -3, 3},
    {66, kLooper, 5, -3.6f, 1.8f}, {72, kWeaver, 3, -3.3f, 3.3f}, {78, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k065[] = {
    {4, kWeaver, 3, -3.3f, 3.3f},  {8, kLooper, 5, -3.6f, 1.8f},  {13, kBurster, 4, -3, 2},
    {17, kWeaver, 2, -2.4f, 4.8f}, {22, kLooper, 4, -3.3f, 2.2f}, {27, kHeavy, 3, -3, 3},
    {32, kWeaver, 3, -3.3f, 3.3f}, {37, kLooper, 5, -3.6f, 1.8f}, {42, kSwayer, 5, -3.2f, 1.6f},
    {47, kWeaver, 2, -2.4f, 4.8f}, {52, kLooper, 4, -3.3f, 2.2f}, {58, kHeavy, 3, -3, 3},
    {63, kWeaver, 3, -3.3f, 3.3f}, {68, kLooper, 5, -3.6f, 1.8f}, {74, kBurster, 4, -3, 2},
    {80, kWeaver, 2, -2.4f, 4.8f},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {118, kLooper, 3, -2.5f, 2.5f, true},
};

// The groups' share of the title's life base, which grows about a third over stage 5's:
// a group enemy carries about the life of one there, and the weavers' share makes the
// stage's groups take longer to bring down.
constexpr float kGroupLife = 0.225f;

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage061", "Prefab/Level/Stage61", k061, "Prefab/Boss/Boss61", 104, 92, kGroupLife},
    {"Prefab/WaveStage062", "Prefab/Level/Stage62", k062, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage063", "Prefab/Level/Stage63", k063, "Prefab/Boss/Boss63", 110, 98, kGroupLife},
    {"Prefab/WaveStage064", "Prefab/Level/Stage64", k064, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage065", "Prefab/Level/Stage65", k065, "Prefab/Boss/Boss65", 118, 108, kGroupLife},
};

// The reef: its own light on 6-1; the others in the play scene's default light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage61", &Block_Loop::Stage61, "Prefab/GroundBlock6"},
    {"Prefab/Level/Stage62", nullptr, "Prefab/GroundBlock6"},
    {"Prefab/Level/Stage63", nullptr, "Prefab/GroundBlock6"},
    {"Prefab/Level/Stage64", nullptr, "Prefab/GroundBlock6"},
    {"Prefab/Level/Stage65", nullptr, "Prefab/GroundBlock6"},
};

}  // namespace

std::span<const StageWaveDef> stageSixWaves() { return kStages; }
std::span<const StageKindDef> stageSixKinds() { return kKinds; }

void registerStage6Waves() {
  defineLooks(kLooks);
  defineStageKinds(kKinds);
  registerStageSixBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
