// The wave templates of stage 11, "Prefab/WaveStage0111" to "Prefab/WaveStage0115": bosses
// on 11-1 and 11-5; 11-2, 11-3 and 11-4 clear when their groups are gone. The sky fort
// brings two kinds of its own: zigzaggers, which dart a short way from side to side as
// they come down fast with a quick gun, and lungers, which drift in and then dash three
// units to the side and fire a fast burst where they stop. They come in fours and wide
// threes among stage 10's and stage 1's kinds.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

inline constexpr const char* kZigzagger = "Prefab/Enemy/Zigzagger";
inline constexpr const char* kLunger = "Prefab/Enemy/Lunger";
// Stage 10's, met again here.
inline constexpr const char* kRocker = "Prefab/Enemy/Rocker";
inline constexpr const char* kPlunger = "Prefab/Enemy/Plunger";

constexpr Look kLooks[] = {
    {"enemy_zigzagger", Shape::Triangle, {0.8f, 0.9f}, rgb(250, 210, 90)},
    {"enemy_lunger", Shape::Rectangle, {1.2f, 0.8f}, rgb(230, 150, 60)},
};

// A lunger dashes three units along its own x in 0.7 s, 1.8 s after it starts.
void lunge(Enemy& e) {
  e.Xmove = true;
  e.XMeter = 3;
  e.XSpeed = 0.7f;
  e.XDelayTime = 1.8f;
}

// A zigzagger's dart is the sway of stage 1's swayer made short and quick: 0.9 units in
// 0.45 s each way.
constexpr StageKindDef kKinds[] = {
    {{.path = kZigzagger, .sprite = "enemy_zigzagger", .radius = 0.4f, .AddHp = 1.2f, .ScoreNember = 170,
      .CoinNumber = 2, .speed = 2.2f, .canShot = true, .shotDelay = 0.9f, .ShotTime = 0.8f,
      .bullet = "Prefab/Bullet/EnemyFastBullet", .swayMeter = 0.9f, .swaySpeed = 0.45f},
     nullptr},
    {{.path = kLunger, .sprite = "enemy_lunger", .radius = 0.5f, .AddHp = 2.6f, .ScoreNember = 260,
      .CoinNumber = 3, .speed = 1.2f, .canShot = true, .semiAuto = true, .shotDelay = 0.1f, .ShotTime = 2.6f,
      .BulletShotNum = 4, .SemiAutoShotTime = 2.2f, .bullet = "Prefab/Bullet/EnemyFastBullet", .muzzles = 2,
      .muzzleSpread = 0.35f, .ItemDropcheck = true, .HitColorOn = true},
     lunge},
};

// Rows: start time, kind, count, then the first place and the step between places. The
// lungers start on the left, so their dash brings them across.
constexpr WaveGroupDef k0111[] = {
    {4, kZigzagger, 4, -3.3f, 2.2f},  {9, kLunger, 3, -4, 1.6f},       {14, kRocker, 4, -3.3f, 2.2f},
    {19, kZigzagger, 5, -3.6f, 1.8f}, {24, kHeavy, 2, -2, 4},          {29, kLunger, 3, -4, 1.6f},
    {35, kPlunger, 3, -3, 3},         {40, kZigzagger, 4, -3.3f, 2.2f}, {45, kBurster, 4, -3, 2},
    {51, kLunger, 3, -4, 1.6f},       {56, kZigzagger, 5, -3.6f, 1.8f}, {62, kRocker, 4, -3.3f, 2.2f},
    {67, kLunger, 3, -4, 1.6f},       {73, kZigzagger, 4, -3.3f, 2.2f},
};
constexpr WaveGroupDef k0112[] = {
    {4, kLunger, 3, -4, 1.6f},        {9, kZigzagger, 5, -3.6f, 1.8f}, {14, kPlunger, 4, -3, 2},
    {19, kLunger, 3, -4, 1.6f},       {25, kHeavy, 3, -3, 3},          {30, kZigzagger, 4, -3.3f, 2.2f},
    {35, kRocker, 5, -3.6f, 1.8f},    {40, kLunger, 3, -4, 1.6f},      {46, kZigzagger, 5, -3.6f, 1.8f},
    {51, kSwayer, 5, -3.2f, 1.6f},    {56, kLunger, 3, -4, 1.6f},      {62, kHeavy, 2, -2, 4},
    {67, kZigzagger, 4, -3.3f, 2.2f}, {73, kLunger, 3, -4, 1.6f},
};
constexpr WaveGroupDef k0113[] = {
    {4, kZigzagger, 5, -3.6f, 1.8f},  {8, kZigzagger, 4, -3.3f, 2.2f}, {13, kLunger, 3, -4, 1.6f},
    {18, kPlunger, 3, -3, 3},         {23, kHeavy, 3, -3, 3},          {29, kZigzagger, 5, -3.6f, 1.8f},
    {34, kLunger, 3, -4, 1.6f},       {39, kRocker, 4, -3.3f, 2.2f},   {45, kZigzagger, 4, -3.3f, 2.2f},
    {50, kLunger, 3, -4, 1.6f},       {56, kHeavy, 2, -2, 4},          {61, kZigzagger, 5, -3.6f, 1.8f},
    {67, kLunger, 3, -4, 1.6f},       {72, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k0114[] = {
    {4, kRocker, 4, -3.3f, 2.2f},     {8, kLunger, 3, -4, 1.6f},       {13, kZigzagger, 4, -3.3f, 2.2f},
    {18, kHeavy, 2, -2, 4},           {23, kLunger, 3, -4, 1.6f},      {28, kZigzagger, 5, -3.6f, 1.8f},
    {34, kPlunger, 4, -3, 2},   {39, kLunger, 3, -4, 1.6f},      {44, kSlider, 6, -3, 1.2f},
    {50, kZigzagger, 4, -3.3f, 2.2f}, {55, kLunger, 3, -4, 1.6f},      {61, kHeavy, 3, -3, 3},
    {66, kZigzagger, 5, -3.6f, 1.8f}, {72, kLunger, 3, -4, 1.6f},      {78, kRocker, 4, -3.3f, 2.2f},
};
constexpr WaveGroupDef k0115[] = {
    {4, kLunger, 3, -4, 1.6f},        {8, kZigzagger, 5, -3.6f, 1.8f}, {13, kPlunger, 3, -3, 3},
    {17, kLunger, 3, -4, 1.6f},       {22, kZigzagger, 4, -3.3f, 2.2f}, {27, kHeavy, 3, -3, 3},
    {32, kLunger, 3, -4, 1.6f},       {37, kZigzagger, 5, -3.6f, 1.8f}, {42, kRocker, 5, -3.6f, 1.8f},
    {47, kLunger, 3, -4, 1.6f},       {52, kZigzagger, 4, -3.3f, 2.2f}, {58, kHeavy, 3, -3, 3},
    {63, kLunger, 3, -4, 1.6f},       {68, kZigzagger, 5, -3.6f, 1.8f}, {74, kBurster, 4, -3, 2},
    {80, kLunger, 3, -4, 1.6f},
    // Escorts that come while the boss spins: the boss does not wait for them.
    {118, kZigzagger, 3, -2.5f, 2.5f, true},
};

// The groups' share of the title's life base, an eighth above stage 10's: a group enemy
// carries about two-fifths more life than on stage 10.
constexpr float kGroupLife = 0.135f;

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage0111", "Prefab/Level/Stage111", k0111, "Prefab/Boss/Boss111", 132, 120, kGroupLife},
    {"Prefab/WaveStage0112", "Prefab/Level/Stage112", k0112, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0113", "Prefab/Level/Stage113", k0113, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0114", "Prefab/Level/Stage114", k0114, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0115", "Prefab/Level/Stage115", k0115, "Prefab/Boss/Boss115", 140, 130, kGroupLife},
};

// The sky fort: its own light on 11-1 and 11-2; the others in the play scene's default
// light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage111", &Block_Loop::Stage111, "Prefab/GroundBlock11"},
    {"Prefab/Level/Stage112", &Block_Loop::Stage112, "Prefab/GroundBlock11"},
    {"Prefab/Level/Stage113", nullptr, "Prefab/GroundBlock11"},
    {"Prefab/Level/Stage114", nullptr, "Prefab/GroundBlock11"},
    {"Prefab/Level/Stage115", nullptr, "Prefab/GroundBlock11"},
};

}  // namespace

std::span<const StageWaveDef> stageElevenWaves() { return kStages; }
std::span<const StageKindDef> stageElevenKinds() { return kKinds; }

void registerStage11Waves() {
  defineLooks(kLooks);
  defineStageKinds(kKinds);
  registerStageElevenBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
