#pragma once
// The one gateway to the saved state. Every value sits plainly in the preference store
// under its key, with an MD5 tag beside it that ties it to a private key and one of five
// list strings; a value edited by hand (or written without a tag) reads as the caller's
// default. It guards against editing, it does not hide anything.
//
// For a key K the store holds K (the value), K + "_encryption_check" (the tag, 32
// lowercase hex digits) and K + "_used_key" (the index of the list string).
//
// The tag does not name its key: a value, tag and index copied together from one key to
// another pass there too. Every stored file was written in this format, so it stays; the
// tag guards a value against editing, not against being moved.
#include <array>
#include <string>
#include <string_view>

namespace zv {

class EncryptedPlayerPrefs {
 public:
  EncryptedPlayerPrefs() = delete;

  // Reads the private key and the key list from the settings "prefs.privateKey" and
  // "prefs.keys" (built-in values when unset). A setting of the wrong form is refused with
  // an error in the log naming it, and the answer is false: the app stops before opening
  // the save rather than read it with another key. The app calls it once at start-up,
  // before any scene is made; the first use of the class calls it too when nobody has.
  static bool configure();
  static bool configured() { return configured_; }

  // The store remembers the key its tags were made with, as a check under
  // "key_encryption_check" (a digest of each setting's value, never the value). Called
  // once the store's file is open: a store without a check gets the one of the key in use
  // (written with the next save); a store whose check differs was saved with another key,
  // and every value would read as its default and be written over, so it is let go of
  // unwritten (PlayerPrefs::detach), the log names the setting that differs, and the
  // answer is false. True with no file open.
  static bool checkStoreKey();
  static constexpr std::string_view kKeyCheckKey = "key_encryption_check";
  // The check of the key in use: 64 lowercase hex digits, the private key's half first.
  static std::string keyCheck();

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  // Whether the store holds K itself; the tag is not looked at.
  static bool HasKey(std::string_view key);
  // Removes K and both of its companion entries; an absent key is no error.
  static void DeleteKey(std::string_view key);

  // The tag format, public so the cloud copy and the tests can speak it.
  // 32 lowercase hex digits of the MD5 of the UTF-8 bytes.
  static std::string Md5(std::string_view strToEncrypt);
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
  // The tag of a value text under list string i (0 to 4).
  static std::string tagFor(std::string_view type, int i, std::string_view value);

  // Value texts. A float counts to three decimals: value x 1000 in 32-bit arithmetic,
  // rounded down, in the 7-digit general form (1.2345 -> "1234", 10000 -> "1E+07").
  static std::string intText(int value);
  static std::string floatText(float value);

  static constexpr std::size_t kPrivateKeyLength = 20;
  static constexpr std::size_t kListLength = 5;
  static constexpr std::size_t kListStringLength = 8;
  // The built-in values. Every stored tag depends on them: changing them (or the
  // settings) makes every saved value read as its default.
  static constexpr std::string_view kDefaultPrivateKey = "Zv7qLm2RtX9cWb4NpK8s";
  static constexpr std::array<std::string_view, kListLength> kDefaultKeys = {
      "Hq4tZ8wB", "m3KxP7vR", "Yc9Ld2Ns", "T6gJw1Fe", "bU5rQ0aV"};

 private:
  static void ensureConfigured() {
    if (!configured_) configure();
  }
  // Index of a list string at random, uniform over the list (a roll of exactly 1 stays inside).
  static int drawIndex();

  static inline std::string privateKey;
  static inline std::array<std::string, kListLength> keys{};
  static inline bool configured_ = false;
};

}  // namespace zv
