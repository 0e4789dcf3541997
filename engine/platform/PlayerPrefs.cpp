#include "engine/platform/PlayerPrefs.h"

#include <map>
#include <variant>

namespace zv {

namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
  std::map<std::string, Value> values;
  std::filesystem::path file;
  bool open = false;
};
Store& store() {
  static Store s;
  return s;
}
template <class T>
T read(const std::string& key, const T& def) {
  auto& v = store().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (const T* p = std::get_if<T>(&it->second)) return *p;
  return def;
}
}  // namespace

void PlayerPrefs::setInt(const std::string& key, int value) { store().values[key] = value; }
void PlayerPrefs::setFloat(const std::string& key, float value) { store().values[key] = value; }
void PlayerPrefs::setString(const std::string& key, const std::string& value) {
  store().values[key] = value;
}
int PlayerPrefs::getInt(const std::string& key, int d) { return read(key, d); }
float PlayerPrefs::getFloat(const std::string& key, float d) { return read(key, d); }
std::string PlayerPrefs::getString(const std::string& key, const std::string& d) {
  return read(key, d);
}
bool PlayerPrefs::hasKey(const std::string& key) { return store().values.count(key) != 0; }
void PlayerPrefs::deleteKey(const std::string& key) { store().values.erase(key); }
void PlayerPrefs::deleteAll() { store().values.clear(); }

// Memory-only for now; the SQLite file backing comes with the platform layer.
bool PlayerPrefs::save() { return true; }
bool PlayerPrefs::open(const std::filesystem::path& file) {
  store().file = file;
  store().open = true;
  return true;
}
void PlayerPrefs::close() {
  save();
  store() = Store{};
}
bool PlayerPrefs::isOpen() { return store().open; }
std::filesystem::path PlayerPrefs::path() { return store().file; }

}  // namespace zv
