#pragma once
// The game's layer table and the collision matrix between them, as engine data. Content
// installs them in each world it registers into.
#include <string_view>

namespace zv {

enum GameLayer : int {
  kLayerDefault = 0,
  kLayerUI = 5,
  kLayerEnemy = 8,
  kLayerEnemyPart = 9,  // enemy-only colliders
  kLayerPlayer = 10,    // the plane and its magnet
  kLayerDron = 11,
  kLayerBulletPlayer = 12,
  kLayerPassBulletPlayer = 13,
  kLayerBulletDron = 14,
  kLayerMissilePlayer = 15,
  kLayerBulletEnemy = 16,
  kLayerMissileEnemy = 17,
  kLayerCoin = 18,
  kLayerCoin2 = 19,
  kLayerCoin3 = 20,
  kLayerPowerUP = 21,
  kLayerSuperPowerUp = 22,
  kLayerItemCoin = 23,
  kLayerZone = 24,
  kLayerControlBox = 25,  // the skill icons' place in the field, where the plane fades them
};

struct GameLayerName {
  int layer;
  std::string_view name;
};

inline constexpr GameLayerName kGameLayerNames[] = {
    {kLayerDefault, "Default"},
    {kLayerUI, "UI"},
    {kLayerEnemy, "Enemy"},
    {kLayerEnemyPart, "EnemyPart"},
    {kLayerPlayer, "Player"},
    {kLayerDron, "Dron"},
    {kLayerBulletPlayer, "Bullet(Player)"},
    {kLayerPassBulletPlayer, "PassBullet(Player)"},
    {kLayerBulletDron, "Bullet(Dron)"},
    {kLayerMissilePlayer, "Missile(Player)"},
    {kLayerBulletEnemy, "Bullet(Enemy)"},
    {kLayerMissileEnemy, "Missile(Enemy)"},
    {kLayerCoin, "Coin"},
    {kLayerCoin2, "Coin2"},
    {kLayerCoin3, "Coin3"},
    {kLayerPowerUP, "PowerUP"},
    {kLayerSuperPowerUp, "SuperPowerUp"},
    {kLayerItemCoin, "Item_Coin"},
    {kLayerZone, "Zone"},
    {kLayerControlBox, "ControlBox"},
};

// Names the layers above (through Layers) and sets the current world's matrix: player shots meet the
// enemy layers and zones; enemy shots the player, drones and zones; items the player and
// zones; enemies the player, zones and player shots; the control box the player alone. No
// other pair meets.
void installGameCollisionMatrix();

}  // namespace zv
