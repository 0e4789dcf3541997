#pragma once
// The placeholder look of a sprite as content tables write it: a name, a shape, a size and
// a colour, registered in one go.
#include <glm/vec2.hpp>
#include <span>

#include "engine/render/Color.h"
#include "engine/render/Sprites.h"

namespace zv::content {

// The width of the ground strips, in world units. The view is 10.8 wide and follows the
// plane sideways by up to 0.3 x 4.8 each way, so the ground must reach past 6.84 on either
// side for the picture to be the play field from edge to edge; 16 leaves room for the
// follow's larger factor on wider screens.
inline constexpr float kGroundWidth = 16.0f;

struct Look {
  const char* sprite;
  Shape shape;
  glm::vec2 size;
  Color color;
};

// The enemy bullets' drawings are a light core in a dark rim, so each reads on every ground:
// the core on dark ones, the rim on light ones. Their files (content/art/shots) use these
// inks; the art test measures them against every ground's colours.
struct BulletInk {
  const char* sprite;
  Color rim, core;
};
inline constexpr BulletInk kEnemyBulletInks[] = {
    {"shot_enemy", rgb(0x5a, 0x0a, 0x14), rgb(0xff, 0xf0, 0xdc)},
    {"shot_enemy_big", rgb(0x50, 0x0a, 0x0a), rgb(0xff, 0xe6, 0xc8)},
    {"shot_enemy_slow", rgb(0x5a, 0x23, 0x00), rgb(0xff, 0xf5, 0xc8)},
    {"shot_enemy_fast", rgb(0x50, 0x0a, 0x3c), rgb(0xff, 0xe6, 0xf5)},
    {"shot_enemy_missile", rgb(0x50, 0x32, 0x00), rgb(0xff, 0xfa, 0xe6)},
};

inline void defineLooks(std::span<const Look> looks) {
  for (const Look& l : looks) Sprites::define(l.sprite, {l.shape, l.size, l.color});
}

}  // namespace zv::content
