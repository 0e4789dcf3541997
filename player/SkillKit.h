#pragma once
// What the skill objects and skill drones share: a copy of an effect where it belongs, the
// sway of the guardian and the decoy, their hit shake and hit flash, and the layers of the
// enemies' shots by name.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"

namespace zv::skill {

inline constexpr std::string_view kEnemyBullet = "Bullet(Enemy)";
inline constexpr std::string_view kEnemyMissile = "Missile(Enemy)";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr float kFlashTime = 0.1f;

inline bool isEnemyShot(std::string_view layer) { return layer == kEnemyBullet || layer == kEnemyMissile; }

// A copy of an effect template; nothing when the template is missing.
inline void copyAt(const Ref<Object>& tmpl, glm::vec3 at, glm::quat rotation) {
  if (const Object* t = tmpl.get()) instantiate(*t, at, rotation);
}

inline void show(const Ref<Object>& o, bool on) {
  if (Object* p = o.get()) p->setActive(on);
}

// 0.3 units to the right of where it stands and back, a second each way, without end.
inline void sway(Object& obj) {
  Tween::moveBy(obj, {{"x", 0.3f}, {"time", 1}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

// The shake of a hit: 0.3 s, a tenth of a unit across, fading out.
inline void hitShake(Transform& t) { tw::shakePosition(t, 0.3f, {0.1f, 0.1f, 0}, 500, 90, false, true); }

// White while the main texture is off; the owner puts its own back after kFlashTime.
inline void flashWhite(const Ref<Renderer>& rd) {
  if (Renderer* r = rd.get()) r->material().mainTexture = Texture{};
}
inline void flashBack(const Ref<Renderer>& rd, const Texture& own) {
  if (Renderer* r = rd.get()) r->material().mainTexture = own;
}

}  // namespace zv::skill
