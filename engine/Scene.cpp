/*
 * Keeps scene and template builders by name and runs them to fill the world. SceneManager::load()
 * queues a name that loadNow() carries out at frame end, clearing the old scene and the built
 * templates before the new builder runs. Resources::load() builds a template on first request and
 * then returns the cached root. Both work on one registry held as a part of the current world, so
 * definitions and listeners belong to that world.
 */
#include "engine/Scene.h"

#include <map>
#include <unordered_map>

#include "engine/Layers.h"

namespace zv {

namespace {
// What content registered in this world, the templates built from it in this scene, and
// the scene flow's state.
struct SceneRegistry : WorldPart {
  std::map<std::string, SceneManager::SceneFn, std::less<>> scenes;
  std::map<std::string, Resources::TemplateFn, std::less<>> templates;
  // Weak references: an entry whose object has been destroyed reads false, and Resources::load()
  // then builds it anew.
  std::unordered_map<std::string, Ref<Object>> built;
  std::string active;
  std::string pending;
  std::vector<std::function<void(const std::string&)>> before, after;
};
SceneRegistry& registry() { return world().part<SceneRegistry>(); }
}  // namespace

// ---------------------------------------------------------------- ObjectBuilder

ObjectBuilder& ObjectBuilder::tag(std::string t) {
  obj_->setTag(std::move(t));
  return *this;
}

ObjectBuilder& ObjectBuilder::layer(std::string_view name) {
  int l = Layers::nameToLayer(name);
  if (l < 0)
    Log::error("\"" + obj_->name() + "\": no layer named \"" + std::string(name) + "\"");
  else
    obj_->setLayer(l);
  return *this;
}

ObjectBuilder& ObjectBuilder::layer(int l) {
  obj_->setLayer(l);
  return *this;
}

ObjectBuilder& ObjectBuilder::at(float x, float y, float z) {
  obj_->transform().setLocalPosition({x, y, z});
  return *this;
}

ObjectBuilder& ObjectBuilder::rotation(float zDegrees) { return euler(0, 0, zDegrees); }

ObjectBuilder& ObjectBuilder::euler(float x, float y, float z) {
  obj_->transform().setLocalEulerAngles({x, y, z});
  return *this;
}

ObjectBuilder& ObjectBuilder::scale(float x, float y, float z) {
  obj_->transform().setLocalScale({x, y, z});
  return *this;
}

ObjectBuilder& ObjectBuilder::active(bool on) {
  obj_->setActive(on);
  return *this;
}

ObjectBuilder& ObjectBuilder::persistent() {
  world().dontDestroyOnLoad(*obj_);
  return *this;
}

// Returns a builder for the child, not for this object, so calls chained after it configure the
// child.
ObjectBuilder ObjectBuilder::child(std::string name) {
  return ObjectBuilder(world().createObject(std::move(name), &obj_->transform()));
}

ObjectBuilder SceneBuilder::object(std::string name) { return ObjectBuilder(world().createObject(std::move(name))); }

// ---------------------------------------------------------------- SceneManager

void SceneManager::define(std::string name, SceneFn fn) { registry().scenes[std::move(name)] = std::move(fn); }

bool SceneManager::exists(std::string_view name) { return registry().scenes.contains(name); }

void SceneManager::load(std::string name) {
  if (!exists(name)) {
    Log::error("SceneManager: no scene named \"" + name + "\"");
    return;
  }
  SceneRegistry& r = registry();
  // A name already pending means a callback is already queued. Calling load("A") then load("B") in
  // one frame queues one callback, which loads B.
  bool already = !r.pending.empty();
  r.pending = std::move(name);  // the last request of a frame wins
  if (already) return;
  world().atFrameEnd([] {
    std::string next;
    // Emptying the pending name before loading lets a load() made by the scene's builder or a
    // listener queue a callback of its own.
    next.swap(registry().pending);
    if (!next.empty()) loadNow(next);
  });
}

bool SceneManager::loadPending() { return !registry().pending.empty(); }

bool SceneManager::loadNow(const std::string& name) {
  SceneRegistry& r = registry();
  auto it = r.scenes.find(name);
  if (it == r.scenes.end()) {
    Log::error("SceneManager: no scene named \"" + name + "\"");
    return false;
  }
  // These listeners run while the old scene's objects still exist and activeScene() still gives
  // the old name.
  for (auto& fn : r.before) fn(name);
  World& w = world();
  w.clearScene();
  Resources::clearCache();
  r.active = name;
  SceneBuilder b;
  w.beginBuild();
  try {
    it->second(b);
  } catch (const std::exception& e) {
    Log::error("scene \"" + name + "\" failed to build: " + e.what());
  }
  w.endBuild();
  for (auto& fn : r.after) fn(name);
  return true;
}

const std::string& SceneManager::activeScene() { return registry().active; }

void SceneManager::onBeforeLoad(std::function<void(const std::string&)> fn) { registry().before.push_back(std::move(fn)); }
void SceneManager::onLoaded(std::function<void(const std::string&)> fn) { registry().after.push_back(std::move(fn)); }
void SceneManager::clearListeners() {
  SceneRegistry& r = registry();
  r.before.clear();
  r.after.clear();
  // A callback already queued for frame end then finds an empty name and loads nothing.
  r.pending.clear();
}

// ---------------------------------------------------------------- Resources

void Resources::define(std::string path, TemplateFn fn) { registry().templates[std::move(path)] = std::move(fn); }

bool Resources::exists(std::string_view path) { return registry().templates.contains(path); }

Ref<Object> Resources::load(std::string_view path) {
  SceneRegistry& c = registry();
  std::string key(path);
  if (auto hit = c.built.find(key); hit != c.built.end() && hit->second) return hit->second;
  auto it = c.templates.find(path);
  if (it == c.templates.end()) return {};
  // "Prefab/WaveStage1000" has its last slash at 6, so the root is named from position 7,
  // "WaveStage1000"; a path without a slash is used whole.
  std::string leaf = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
  Object& root = world().createAsset(leaf);
  // Cached before the builder runs, so a template that loads its own path while being built gets
  // this unfinished root instead of recursing without end.
  c.built[key] = &root;
  ObjectBuilder b(root);
  try {
    it->second(b);
  } catch (const std::exception& e) {
    Log::error("template \"" + key + "\" failed to build: " + e.what());
  }
  return &root;
}

std::vector<std::string> Resources::paths() {
  std::vector<std::string> out;
  for (auto& [p, fn] : registry().templates) out.push_back(p);
  return out;
}

void Resources::clearCache() {
  SceneRegistry& c = registry();
  for (auto& [p, r] : c.built)
    if (Object* o = r.get()) world().destroyImmediate(*o);
  c.built.clear();
}

}  // namespace zv
