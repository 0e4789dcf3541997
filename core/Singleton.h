#pragma once
// Base of a component a scene holds exactly one of, reached without a stored reference:
// GPGSMng::GetInstance(). The instance is looked up once per world and kept until it is
// destroyed; nothing is ever created here, so a class that must exist is placed in the scene.
#include "engine/Ref.h"
#include "engine/World.h"

namespace zv {

template <class T>
class Singleton : public Behaviour {
 public:
  // The one active T of the loaded scene, or an empty handle (the caller skips its call).
  static Ref<T> GetInstance() {
    Ref<T>& instance = soleInstance<T>();
    if (!instance) instance = Ref<T>(world().findObjectOfType<T>());
    return instance;
  }
};

}  // namespace zv
