#pragma once
// Scenes by name, templates by resource path, and the builder content writes them with.
//
//   SceneManager::define("Logo", [](SceneBuilder& b) {
//     auto& cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
//     cam.add<LogoDirector>();
//   });
//   Resources::define("Prefab/WaveStage1000", [](ObjectBuilder& root) { ... });
#include <functional>
#include <string>
#include <string_view>

#include "engine/World.h"

namespace zv {

// Fluent construction of one object; reads like the hierarchy it makes.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(Object& o) : obj_(&o) {}
  Object& object() const { return *obj_; }
  operator Object&() const { return *obj_; }
  Transform& transform() const { return obj_->transform(); }

  ObjectBuilder& tag(std::string t);
  // By name from the layer table; an unknown name is an error in the log.
  ObjectBuilder& layer(std::string_view name);
  ObjectBuilder& layer(int l);
  ObjectBuilder& at(float x, float y, float z = 0);
  ObjectBuilder& rotation(float zDegrees);
  ObjectBuilder& euler(float x, float y, float z);
  ObjectBuilder& scale(float s) { return scale(s, s, s); }
  ObjectBuilder& scale(float x, float y, float z = 1);
  ObjectBuilder& active(bool on);
  ObjectBuilder& persistent();

  // A child, positioned locally.
  ObjectBuilder child(std::string name);

  template <class T>
  T& add() {
    return obj_->addComponent<T>();
  }
  template <class T>
  T& add(const typename T::Def& def) {
    return obj_->addComponent<T>(def);
  }

 private:
  Object* obj_;
};

// Makes the roots of a scene while it loads; hooks run once the whole scene is made.
class SceneBuilder {
 public:
  ObjectBuilder object(std::string name);
};

class SceneManager {
 public:
  using SceneFn = std::function<void(SceneBuilder&)>;
  static void define(std::string name, SceneFn fn);
  static bool exists(std::string_view name);
  // Loads at the end of the current frame. An unknown name is logged and ignored.
  static void load(std::string name);
  // Loads at once; for start-up and tests, never from inside a hook.
  static bool loadNow(const std::string& name);
  static const std::string& activeScene();
  static bool loadPending();

  // Told before the world is cleared (saving the preferences) and after a scene is made.
  static void onBeforeLoad(std::function<void(const std::string&)> fn);
  static void onLoaded(std::function<void(const std::string&)> fn);
  static void clearListeners();
};

class Resources {
 public:
  using TemplateFn = std::function<void(ObjectBuilder& root)>;
  static void define(std::string path, TemplateFn fn);
  static bool exists(std::string_view path);
  // The template at that path, built once per scene; empty when the path has none.
  static Ref<Object> load(std::string_view path);
  template <class T>
  static T* load(std::string_view path) {
    Ref<Object> o = load(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  static std::vector<std::string> paths();
  // Drops every built template (done at each scene load).
  static void clearCache();
};

}  // namespace zv
