/*
 * Keeps ints, floats and strings in PlayerPrefs as they are, and beside them an MD5 tag that ties
 * the value to its type and to the keys of this run. A setter turns the value into text, draws one
 * key from the list, then stores the tag and the index of that key. A getter rebuilds the same
 * text and tag from what it reads and gives the caller's default when they do not match. The keys
 * come from configure(), so they must be settled before the first tag is made. checkStoreKey()
 * compares the whole key set with a fingerprint kept in the store and detaches the store when they
 * differ.
 */
#include "core/EncryptedPlayerPrefs.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace zv {

namespace {

// A value saved under "gold" has its tag under "gold_encryption_check" and its key index under
// "gold_used_key". Changing either suffix makes existing saves read as defaults.
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kIndexSuffix = "_used_key";

std::string withSuffix(std::string_view key, std::string_view suffix) {
  std::string s;
  s.reserve(key.size() + suffix.size());
  s.append(key).append(suffix);
  return s;
}

// The digest is fetched once and its context reused: a fetch per call would cost more
// than the digest itself, and the star recount reads 195 keys in one frame.
class Md5Digest {
 public:
  Md5Digest() : md_(EVP_MD_fetch(nullptr, "MD5", nullptr)), ctx_(EVP_MD_CTX_new()) {
    if (!md_ || !ctx_) Log::error("MD5 is not available from libcrypto; saved values cannot be checked");
  }
  // Both free calls accept null, so a digest whose set-up failed halfway is still released
  // properly.
  ~Md5Digest() {
    EVP_MD_CTX_free(ctx_);
    EVP_MD_free(md_);
  }
  // A copy would free the same two handles a second time.
  Md5Digest(const Md5Digest&) = delete;
  Md5Digest& operator=(const Md5Digest&) = delete;

  // Empty when the library fails, which no stored tag equals.
  std::string hex(std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // Initialising again clears what the last call left in the shared context. As the context is
    // shared, two threads must not be in here at once.
    if (!md_ || !ctx_ || EVP_DigestInit_ex2(ctx_, md_, nullptr) != 1 ||
        EVP_DigestUpdate(ctx_, data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx_, out, &len) != 1)
      return {};
    static constexpr char kHex[] = "0123456789abcdef";
    // Two characters a byte, high half first: 0xAF becomes "af", and the 16 bytes of MD5 become 32
    // characters. Tags are compared as text, so the lower case matters.
    std::string text(2 * len, '0');
    for (unsigned int i = 0; i < len; ++i) {
      text[2 * i] = kHex[out[i] >> 4];
      text[2 * i + 1] = kHex[out[i] & 0xF];
    }
    return text;
  }

 private:
  EVP_MD* md_;
  EVP_MD_CTX* ctx_;
};

Md5Digest& digest() {
  static Md5Digest d;
  return d;
}

bool lettersAndDigits(std::string_view s, std::size_t length) {
  // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
  return s.size() == length &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// "a,b,c,d,e" with each part exactly 8 letters and digits; empty when the form is wrong.
std::vector<std::string> parseKeyList(std::string_view text) {
  std::vector<std::string> parts;
  for (;;) {
    auto comma = text.find(',');
    // Without a comma, substr takes the rest, so the last part passes the same test. A trailing
    // comma leaves an empty part, which fails on its length and refuses the whole list.
    auto part = trimSpaces(text.substr(0, comma));
    if (!lettersAndDigits(part, EncryptedPlayerPrefs::kListStringLength)) return {};
    parts.emplace_back(part);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (parts.size() != EncryptedPlayerPrefs::kListLength) return {};
  return parts;
}

}  // namespace

bool EncryptedPlayerPrefs::configure() {
  // The built-in keys go in first, so a setting that is absent leaves them in force. They also
  // stay after a refusal, so the caller must heed a false result.
  privateKey = kDefaultPrivateKey;
  for (std::size_t i = 0; i < kListLength; ++i) keys[i] = kDefaultKeys[i];
  configured_ = true;

  // The values are secrets of a kind: the log names the setting, never what it holds. A
  // refused setting is never replaced by the built-in value: the save would read as
  // defaults and be written over.
  bool good = true;
  const std::string stops = "; the game stops here rather than read the save with another key";
  if (auto text = Settings::get("prefs.privateKey")) {
    auto value = trimSpaces(*text);
    if (lettersAndDigits(value, kPrivateKeyLength)) {
      privateKey = value;
    } else {
      Log::error("Setting prefs.privateKey refused: it must be exactly 20 letters and digits, with no quotes" + stops);
      good = false;
    }
  }
  if (auto text = Settings::get("prefs.keys")) {
    auto parts = parseKeyList(*text);
    if (!parts.empty()) {
      std::copy(parts.begin(), parts.end(), keys.begin());
    } else {
      Log::error("Setting prefs.keys refused: it must be five strings of 8 letters and digits, separated by commas, "
                 "with no quotes" + stops);
      good = false;
    }
  }
  return good;
}

namespace {
// The check's two halves: one for each setting, so a mismatch names the one that differs.
constexpr std::size_t kHalf = 32;

std::string settingInUse(std::string_view setting) {
  return Settings::get(setting) ? "as set" : "the built-in value, as the setting is not set";
}
}  // namespace

// The first 32 characters cover the private key, the last 32 the list. The list's order counts,
// because saved indexes point to positions in it.
std::string EncryptedPlayerPrefs::keyCheck() {
  ensureConfigured();
  std::string list;
  for (const std::string& k : keys) list.append("_").append(k);
  return Md5("privateKey_" + privateKey) + Md5("keys" + list);
}

bool EncryptedPlayerPrefs::checkStoreKey() {
  if (!PlayerPrefs::isOpen()) return true;
  const std::string name(kKeyCheckKey);
  const std::string expected = keyCheck();
  if (!PlayerPrefs::hasKey(name)) {
    // A save begun before the check existed, or a fresh one: from now on it is tied to this key.
    PlayerPrefs::setString(name, expected);
    return true;
  }
  const std::string stored = PlayerPrefs::getString(name);
  if (stored == expected) return true;
  std::vector<std::string> wrong;
  // A stored text that is not 64 characters long puts both settings in the message. Testing the
  // length first also keeps compare from starting past the end.
  if (stored.size() != 2 * kHalf || stored.compare(0, kHalf, expected, 0, kHalf) != 0)
    wrong.push_back("prefs.privateKey (" + settingInUse("prefs.privateKey") + ")");
  if (stored.size() != 2 * kHalf || stored.compare(kHalf, kHalf, expected, kHalf, kHalf) != 0)
    wrong.push_back("prefs.keys (" + settingInUse("prefs.keys") + ")");
  std::string which = wrong[0];
  if (wrong.size() > 1) which += " and " + wrong[1];
  Log::error("The preferences file " + Log::shown(PlayerPrefs::path().string()) + " was saved with another key than " +
             "this run's: " + which + (wrong.size() > 1 ? " differ" : " differs") +
             " from the one it was made with; it is left as it is, and this run keeps the preferences in memory "
             "only: nothing of it is saved. Set the key as it was when the save was made");
  PlayerPrefs::detach();
  return false;
}

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) { return digest().hex(strToEncrypt); }

// An int 250 gives "int_", the private key, "_", the list key, then "_250". With the type in the
// text, a tag made for an int does not pass for a string.
std::string EncryptedPlayerPrefs::tagFor(std::string_view type, int i, std::string_view value) {
  ensureConfigured();
  // The index can come straight from the store, so it is tested before it is used.
  if (i < 0 || i >= static_cast<int>(keys.size())) return {};
  const std::string& listKey = keys[static_cast<std::size_t>(i)];
  std::string text;
  text.reserve(type.size() + privateKey.size() + listKey.size() + value.size() + 3);
  text.append(type).append("_").append(privateKey).append("_").append(listKey).append("_").append(value);
  return Md5(text);
}

int EncryptedPlayerPrefs::drawIndex() {
  const auto n = static_cast<int>(keys.size());
  // With five keys a draw of 0.5 gives 2.5 and so index 2. A draw of exactly 1 would give 5, which
  // the clamp brings back to 4.
  const int i = static_cast<int>(std::floor(Random::value() * static_cast<float>(n)));
  return std::clamp(i, 0, n - 1);
}

void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
  ensureConfigured();
  // The tag and the stored index must come from the same draw, or the check would use another list
  // key.
  const int i = drawIndex();
  PlayerPrefs::setString(withSuffix(key, kCheckSuffix), tagFor(type, i, value));
  PlayerPrefs::setInt(withSuffix(key, kIndexSuffix), i);
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
  ensureConfigured();
  const std::string stored = PlayerPrefs::getString(withSuffix(key, kCheckSuffix));
  // No tag: nothing to compute. An index outside the list (a hand-edited store) gives no
  // tag to compare, so it fails as well.
  if (stored.empty()) return false;
  const int i = PlayerPrefs::getInt(withSuffix(key, kIndexSuffix), 0);
  return stored == tagFor(type, i, value);
}

std::string EncryptedPlayerPrefs::intText(int value) { return std::to_string(value); }

std::string EncryptedPlayerPrefs::floatText(float value) {
  // Kept in float on purpose: 0.005f * 1000 is 5 in float but 4.99999... in double.
  const float product = value * 1000.0f;
  // The tag covers whole thousandths: 1.2345 is floored to 1234. Saving and checking both go
  // through here, so a change in the rounding or format would fail float tags already saved.
  return formatFloat(std::floor(product));
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  PlayerPrefs::setInt(std::string(key), value);
  SaveEncryption(key, "int", intText(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
  PlayerPrefs::setFloat(std::string(key), value);
  SaveEncryption(key, "float", floatText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  PlayerPrefs::setString(std::string(key), std::string(value));
  SaveEncryption(key, "string", value);
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  // A missing key reads as 0 here, but with no tag beside it the check fails and the caller gets
  // its own default.
  const int value = PlayerPrefs::getInt(std::string(key), 0);
  return CheckEncryption(key, "int", intText(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float value = PlayerPrefs::getFloat(std::string(key), 0.f);
  return CheckEncryption(key, "float", floatText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string value = PlayerPrefs::getString(std::string(key), "");
  if (CheckEncryption(key, "string", value)) return value;
  return std::string(defaultValue);
}

// Looks for the value without checking its tag, so a key can exist while its getter still returns
// the default.
bool EncryptedPlayerPrefs::HasKey(std::string_view key) { return PlayerPrefs::hasKey(std::string(key)); }

// All three entries go together. A tag left behind for a saved 0 would match the 0 read for a
// missing key, and GetInt would return that instead of the default.
void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
  PlayerPrefs::deleteKey(std::string(key));
  PlayerPrefs::deleteKey(withSuffix(key, kCheckSuffix));
  PlayerPrefs::deleteKey(withSuffix(key, kIndexSuffix));
}

}  // namespace zv
