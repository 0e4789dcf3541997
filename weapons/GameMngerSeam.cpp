/*
 * Reaches the in-game manager through an interface found by a cast, so the callers need only a
 * plain component handle.
 */
#include "weapons/GameMngerSeam.h"

#include "engine/World.h"

namespace zv {

namespace {
// A cast of a null pointer gives null, which is how an empty handle becomes the empty answer in
// the readers below.
const GameMngerFields* fieldsOf(const Ref<Component>& gm) {
  return dynamic_cast<const GameMngerFields*>(gm.get());
}
}  // namespace

Ref<Component> findGameMnger() {
  Object* canvas = world().findWithTag("Canvas");
  if (!canvas) return {};
  // The first living component with the interface wins; destroyed ones may still be listed.
  for (const auto& c : canvas->components())
    if (!c->isDestroyed() && dynamic_cast<const GameMngerFields*>(c.get())) return Ref<Component>(c.get());
  return {};
}

Ref<Object> gameMngerPlayerobj(const Ref<Component>& gm) {
  const GameMngerFields* f = fieldsOf(gm);
  return f ? f->gmPlayerobj() : Ref<Object>();
}

bool gameMngerItemMove(const Ref<Component>& gm) {
  const GameMngerFields* f = fieldsOf(gm);
  return f && f->gmItemMove();
}

Ref<Object> gameMngerBossExplosion(const Ref<Component>& gm) {
  const GameMngerFields* f = fieldsOf(gm);
  return f ? f->gmBossExplosion() : Ref<Object>();
}

}  // namespace zv
