#include "engine/Scene.h"

#include <map>
#include <unordered_map>

#include "engine/Layers.h"

namespace zv {

namespace {
std::map<std::string, SceneManager::SceneFn, std::less<>>& scenes() {
  static std::map<std::string, SceneManager::SceneFn, std::less<>> s;
  return s;
}
std::map<std::string, Resources::TemplateFn, std::less<>>& templates() {
  static std::map<std::string, Resources::TemplateFn, std::less<>> t;
  return t;
}
struct Cache {
  World* world = nullptr;
  std::unordered_map<std::string, Ref<Object>> built;
};
Cache& cache() {
  static Cache c;
  return c;
}
struct SceneState {
  std::string active;
  std::string pending;
  std::vector<std::function<void(const std::string&)>> before, after;
};
SceneState& state() {
  static SceneState s;
  return s;
}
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

ObjectBuilder ObjectBuilder::child(std::string name) {
  return ObjectBuilder(world().createObject(std::move(name), &obj_->transform()));
}

ObjectBuilder SceneBuilder::object(std::string name) { return ObjectBuilder(world().createObject(std::move(name))); }

// ---------------------------------------------------------------- SceneManager

void SceneManager::define(std::string name, SceneFn fn) { scenes()[std::move(name)] = std::move(fn); }

bool SceneManager::exists(std::string_view name) { return scenes().find(name) != scenes().end(); }

void SceneManager::load(std::string name) {
  if (!exists(name)) {
    Log::error("SceneManager: no scene named \"" + name + "\"");
    return;
  }
  bool already = !state().pending.empty();
  state().pending = std::move(name);  // the last request of a frame wins
  if (already) return;
  world().atFrameEnd([] {
    std::string next;
    next.swap(state().pending);
    if (!next.empty()) loadNow(next);
  });
}

bool SceneManager::loadPending() { return !state().pending.empty(); }

bool SceneManager::loadNow(const std::string& name) {
  auto it = scenes().find(name);
  if (it == scenes().end()) {
    Log::error("SceneManager: no scene named \"" + name + "\"");
    return false;
  }
  for (auto& fn : state().before) fn(name);
  World& w = world();
  w.clearScene();
  Resources::clearCache();
  state().active = name;
  SceneBuilder b;
  w.beginBuild();
  try {
    it->second(b);
  } catch (const std::exception& e) {
    Log::error("scene \"" + name + "\" failed to build: " + e.what());
  }
  w.endBuild();
  for (auto& fn : state().after) fn(name);
  return true;
}

const std::string& SceneManager::activeScene() { return state().active; }

void SceneManager::onBeforeLoad(std::function<void(const std::string&)> fn) { state().before.push_back(std::move(fn)); }
void SceneManager::onLoaded(std::function<void(const std::string&)> fn) { state().after.push_back(std::move(fn)); }
void SceneManager::clearListeners() {
  state().before.clear();
  state().after.clear();
  state().pending.clear();
}

// ---------------------------------------------------------------- Resources

void Resources::define(std::string path, TemplateFn fn) { templates()[std::move(path)] = std::move(fn); }

bool Resources::exists(std::string_view path) { return templates().find(path) != templates().end(); }

Ref<Object> Resources::load(std::string_view path) {
  Cache& c = cache();
  if (c.world != &world()) {
    c.built.clear();
    c.world = &world();
  }
  std::string key(path);
  if (auto hit = c.built.find(key); hit != c.built.end() && hit->second) return hit->second;
  auto it = templates().find(path);
  if (it == templates().end()) return {};
  std::string leaf = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
  Object& root = world().createAsset(leaf);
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
  for (auto& [p, fn] : templates()) out.push_back(p);
  return out;
}

void Resources::clearCache() {
  Cache& c = cache();
  for (auto& [p, r] : c.built)
    if (Object* o = r.get()) world().destroyImmediate(*o);
  c.built.clear();
}

}  // namespace zv
