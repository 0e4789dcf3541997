// The wave templates of stage 7, "Prefab/WaveStage071" to "Prefab/WaveStage075": bosses
// on 7-1 and 7-5; 7-2, 7-3 and 7-4 clear when their groups are gone. The plateau brings
// two kinds of its own: hunters, which turn to the plane as they come and dive at it
// firing fast bursts, and spiralers, which turn two slow turns on their way down with a
// gun at each corner, so their shots spiral out. They come in threes and tight fives
// among the kinds of stages 1 and 6.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

inline constexpr const char* kHunter = "Prefab/Enemy/Hunter";
inline constexpr const char* kSpiraler = "Prefab/Enemy/Spiraler";
// Stage 6's, met again here.
inline constexpr const char* kLooper = "Prefab/Enemy/Looper";
inline constexpr const char* kWeaver = "Prefab/Enemy/Weaver";

constexpr Look kLooks[] = {
    {"enemy_hunter", Shape::Triangle, {0.7f, 1.1f}, rgb(240, 200, 80)},
    {"enemy_spiraler", Shape::Circle, {1.2f, 1.2f}, rgb(200, 160, 60)},
};

// A hunter takes its heading once at the plane and swings about at once to dive along it:
// an enemy flies and fires along its down axis, and the heading it takes points its up
// axis at the plane (without the swing it would climb out of the field unseen).
void aimOnce(Enemy& e) {
  e.OneGuided = true;
  e.RotationOn = true;
  e.RAngle = 0.5f;
  e.RSpeed = 0.35f;
  e.RDelay = 0;
}
// A spiraler turns two slow turns, easing in, after a second.
void spiral(Enemy& e) {
  e.Rotation2On = true;
  e.RAngle = 2;
  e.RSpeed = 9;
  e.RDelay = 1;
}

constexpr StageKindDef kKinds[] = {
    {{.path = kHunter, .sprite = "enemy_hunter", .radius = 0.4f, .AddHp = 0.8f, .ScoreNember = 160,
      .CoinNumber = 2, .speed = 2.0f, .canShot = true, .semiAuto = true, .shotDelay = 0.12f, .ShotTime = 0.6f,
      .BulletShotNum = 2, .SemiAutoShotTime = 2.2f, .bullet = "Prefab/Bullet/EnemyFastBullet"},
     aimOnce},
    {{.path = kSpiraler, .sprite = "enemy_spiraler", .radius = 0.6f, .AddHp = 2.6f, .ScoreNember = 260,
      .CoinNumber = 4, .speed = 1.0f, .canShot = true, .shotDelay = 0.4f, .ShotTime = 1.0f,
      .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 4, .muzzleSpread = 0.55f, .ItemDropcheck = true,
      .HitColorOn = true},
     spiral},
};

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k071[] = {
    {4, kHunter, 3, -3, 3},         {8, kSpiraler, 2, -2, 4},      {13, kLooper, 4, -3.3f, 2.2f},
    {18, kHunter, 5, -3.4f, 1.7f},  {23, kHeavy, 2, -2, 4},        {28, kSpiraler, 3, -3.6f, 3.6f},
    {33, kWeaver, 3, -3.3f, 3.3f},  {38, kHunter, 3, -3, 3},       {43, kBurster, 4, -3, 2},
    {48, kSpiraler, 2, -2, 4},      {53, kHunter, 5, -3.4f, 1.7f}, {59, kLooper, 5, -3.6f, 1.8f},
    {64, kSpiraler, 3, -3.6f, 3.6f}, {70, kHunter, 3, -3, 3},
};
constexpr WaveGroupDef k072[] = {
    {4, kSpiraler, 2, -2, 4},       {8, kHunter, 5, -3.4f, 1.7f},  {13, kWeaver, 2, -2.4f, 4.8f},
    {18, kSpiraler, 3, -3.6f, 3.6f}, {23, kHunter, 3, -3, 3},      {28, kHeavy, 3, -3, 3},
    {33, kLooper, 4, -3.3f, 2.2f},  {38, kSpiraler, 2, -2, 4},     {43, kHunter, 5, -3.4f, 1.7f},
    {49, kSwayer, 5, -3.2f, 1.6f},  {54, kSpiraler, 3, -3.6f, 3.6f}, {59, kHunter, 3, -3, 3},
    {65, kWeaver, 3, -3.3f, 3.3f},  {70, kSpiraler, 2, -2, 4},     {76, kHunter, 5, -3.4f, 1.7f},
};
constexpr WaveGroupDef k073[] = {
    {4, kHunter, 5, -3.4f, 1.7f},   {8, kLooper, 5, -3.6f, 1.8f},  {13, kSpiraler, 3, -3.6f, 3.6f},
    {18, kHunter, 3, -3, 3},        {23, kBurster, 4, -3, 2},      {28, kSpiraler, 2, -2, 4},
    {33, kHunter, 5, -3.4f, 1.7f},  {38, kWeaver, 2, -2.4f, 4.8f}, {43, kSpiraler, 3, -3.6f, 3.6f},
    {49, kHeavy, 2, -2, 4},         {54, kHunter, 3, -3, 3},       {59, kSpiraler, 2, -2, 4},
    {65, kLooper, 4, -3.3f, 2.2f},  {70, kHunter, 5, -3.4f, 1.7f}, {76, kSpiraler, 3, -3.6f, 3.6f},
    {82, kWeaver, 3, -3.3f, 3.3f},
};
constexpr WaveGroupDef k074[] = {
    {4, kWeaver, 3, -3.3f, 3.3f},   {8, kSpiraler, 3, -3.6f, 3.6f}, {13, kHunter, 3, -3, 3},
    {18, kFlyer, 6, -3, 1.2f},      {23, kSpiraler, 2, -2, 4},      {28, kHunter, 5, -3.4f, 1.7f},
    {33, kHeavy, 3, -3, 3},         {38, kSpiraler, 3, -3.6f, 3.6f}, {43, kLooper, 5, -3.6f, 1.8f},
    {48, kHunter, 3, -3, 3},        {54, kSpiraler, 2, -2, 4},      {59, kWeaver, 2, -2.4f, 4.8f},
    {64, kHunter, 5, -3.4f, 1.7f},  {70, kSpiraler, 3, -3.6f, 3.6f}, {76, kBurster, 4, -3, 2},
    {82, kSpiraler, 2, -2, 4},
};
constexpr WaveGroupDef k075[] = {
    {4, kSpiraler, 3, -3.6f, 3.6f}, {8, kHunter, 3, -3, 3},        {12, kLooper, 5, -3.6f, 1.8f},
    {17, kSpiraler, 2, -2, 4},      {21, kHunter, 5, -3.4f, 1.7f}, {26, kHeavy, 3, -3, 3},
    {31, kWeaver, 3, -3.3f, 3.3f},  {36, kSpiraler, 3, -3.6f, 3.6f}, {41, kHunter, 3, -3, 3},
    {46, kBurster, 4, -3, 2},       {51, kSpiraler, 2, -2, 4},     {56, kHunter, 5, -3.4f, 1.7f},
    {62, kHeavy, 2, -2, 4},         {67, kSpiraler, 3, -3.6f, 3.6f}, {72, kHunter, 3, -3, 3},
    {78, kWeaver, 2, -2.4f, 4.8f},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {120, kHunter, 3, -3, 3, true},
};

// The groups' share of the title's life base, a little above stage 6's: the hunters carry
// little life and fall fast as they dive, so the others carry more.
constexpr float kGroupLife = 0.24f;

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage071", "Prefab/Level/Stage71", k071, "Prefab/Boss/Boss71", 108, 96, kGroupLife},
    {"Prefab/WaveStage072", "Prefab/Level/Stage72", k072, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage073", "Prefab/Level/Stage73", k073, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage074", "Prefab/Level/Stage74", k074, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage075", "Prefab/Level/Stage75", k075, "Prefab/Boss/Boss75", 122, 112, kGroupLife},
};

// The plateau: its own looks on 7-1, 7-2 and 7-4; 7-3 and 7-5 in the play scene's default
// light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage71", &Block_Loop::Stage71, "Prefab/GroundBlock7"},
    {"Prefab/Level/Stage72", &Block_Loop::Stage72, "Prefab/GroundBlock7"},
    {"Prefab/Level/Stage73", nullptr, "Prefab/GroundBlock7"},
    {"Prefab/Level/Stage74", &Block_Loop::Stage74, "Prefab/GroundBlock7"},
    {"Prefab/Level/Stage75", nullptr, "Prefab/GroundBlock7"},
};

}  // namespace

std::span<const StageWaveDef> stageSevenWaves() { return kStages; }
std::span<const StageKindDef> stageSevenKinds() { return kKinds; }

void registerStage7Waves() {
  defineLooks(kLooks);
  defineStageKinds(kKinds);
  registerStageSevenBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
