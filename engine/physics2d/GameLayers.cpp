/*
 * Turns small tables of layer groups into the current world's collision matrix. A rule pairs two
 * groups, and the installer clears every pair before switching on each combination of a rule's two
 * sides. Setting a pair writes both directions, so it needs to stand in one rule only.
 */
#include "engine/physics2d/GameLayers.h"

#include <span>
#include <string>

#include "engine/Layers.h"
#include "engine/physics2d/Physics2D.h"

namespace zv {
namespace {

constexpr int kPlayerShots[] = {kLayerBulletPlayer, kLayerPassBulletPlayer, kLayerBulletDron, kLayerMissilePlayer};
constexpr int kEnemyShots[] = {kLayerBulletEnemy, kLayerMissileEnemy};
constexpr int kItems[] = {kLayerCoin, kLayerCoin2, kLayerCoin3, kLayerPowerUP, kLayerSuperPowerUp, kLayerItemCoin};
constexpr int kEnemies[] = {kLayerEnemy, kLayerEnemyPart};
constexpr int kPlayerShotTargets[] = {kLayerEnemy, kLayerEnemyPart, kLayerZone};
constexpr int kEnemyShotTargets[] = {kLayerPlayer, kLayerDron, kLayerZone};
constexpr int kItemTargets[] = {kLayerPlayer, kLayerZone};
constexpr int kEnemyTargets[] = {kLayerPlayer, kLayerZone};  // player shots: the first row
constexpr int kControlBox[] = {kLayerControlBox};
constexpr int kControlBoxTargets[] = {kLayerPlayer};

struct MeetRule {
  std::span<const int> these;
  std::span<const int> meet;
};

constexpr MeetRule kGameMatrix[] = {
    {kPlayerShots, kPlayerShotTargets},
    {kEnemyShots, kEnemyShotTargets},
    {kItems, kItemTargets},
    {kEnemies, kEnemyTargets},
    {kControlBox, kControlBoxTargets},
};

}  // namespace

void installGameCollisionMatrix() {
  for (const auto& l : kGameLayerNames) Layers::setName(l.layer, std::string(l.name));
  // Starting b at a visits each unordered pair once, a layer with itself included. The clearing
  // must come before the rules, which only add pairs: a new world lets all of them meet.
  for (int a = 0; a < PhysicsWorld2D::kLayers; ++a)
    for (int b = a; b < PhysicsWorld2D::kLayers; ++b) Physics2D::setLayerCollision(a, b, false);
  for (const MeetRule& rule : kGameMatrix)
    for (int a : rule.these)
      for (int b : rule.meet) Physics2D::setLayerCollision(a, b, true);
}

}  // namespace zv
