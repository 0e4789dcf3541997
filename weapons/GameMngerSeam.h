#pragma once
// The few fields of the in-game manager that the shots read: the plane (`Playerobj`),
// whether play objects may move (`ItemMove`) and the boss's last blast (`Boss_explosion`).
// GameMnger is not in the build yet, so they are read here, and only here, from the
// component on the object tagged "Canvas" that answers GameMngerFields. When the manager
// arrives these functions read its fields directly and the interface goes away.
#include "engine/Object.h"

namespace zv {

class GameMngerFields {
 public:
  virtual ~GameMngerFields() = default;
  virtual Ref<Object> gmPlayerobj() const = 0;
  virtual bool gmItemMove() const = 0;
  virtual Ref<Object> gmBossExplosion() const = 0;
};

// The manager on the object tagged "Canvas"; empty when there is none.
Ref<Component> findGameMnger();
// What the manager holds; the empty answer (or false) when the handle is dead.
Ref<Object> gameMngerPlayerobj(const Ref<Component>& gm);
bool gameMngerItemMove(const Ref<Component>& gm);
Ref<Object> gameMngerBossExplosion(const Ref<Component>& gm);

}  // namespace zv
