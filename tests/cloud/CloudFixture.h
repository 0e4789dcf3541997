#pragma once
// The title scene over a store file and a cloud of their own in a scratch folder, with a
// save as a played game leaves it (every item of the cloud copy away from its default),
// the options' cloud buttons pressed where they are drawn, and the store file read back.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cloud/CloudManager.h"
#include "cloud/CloudRecord.h"
#include "engine/platform/CloudStorage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "text/menu/Localizing_Language.h"
#include "title/StoreFile.h"
#include "title/TitleFixture.h"

namespace zv::test {

class CloudTest : public TitleTest {
 protected:
  CloudTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() / ("zv-cloud-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    PlayerPrefs::open(store());
    returningPlayer();
  }
  ~CloudTest() override {
    PlayerPrefs::close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path store() const { return dir_ / "prefs.db"; }
  LocalCloudStorage& cloud() { return dynamic_cast<LocalCloudStorage&>(platform().cloud()); }

  static std::vector<char> bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A value for every item that no default and no other item holds, in its range.
  static int playedInt(const CloudItem& it) {
    if (it.star) return 1 + it.number % 3;  // a fresh perfect (4) is rewritten once shown
    if (it.max <= 1) return 1;
    if (it.zeroOutside1To100) return 40 + it.number % 50;
    return std::min(it.max, 2 + it.number % 9 + (it.max > 100 ? 1000 * it.number : 0));
  }
  static float playedFloat(const CloudItem& it) { return 10.25f + static_cast<float>(it.number); }
  static std::string playedText(const CloudItem& it) {
    return it.savedKey == "Attend_Date" ? "2026-12-30" : "12/" + std::to_string(10 + it.number % 18) + "/2026 08:15:30";
  }
  // Every item as a played game leaves it, straight into the saved state.
  void playedSave() {
    for (const CloudItem& it : cloudItems()) {
      switch (it.type) {
        case CloudType::Int: EncryptedPlayerPrefs::SetInt(it.savedKey, playedInt(it)); break;
        case CloudType::Float: EncryptedPlayerPrefs::SetFloat(it.savedKey, playedFloat(it)); break;
        case CloudType::String: EncryptedPlayerPrefs::SetString(it.savedKey, playedText(it)); break;
      }
    }
    PlayerPrefs::save();
  }

  // The options open, the popup's button pressed and its confirmation; then frames until
  // the cloud's answer has come in (or the wait has run out).
  void confirm(const char* button) {
    Title_LevelSelect& tl = hub();
    if (!tl.OptionOn) {
      ASSERT_TRUE(press("OptionBtn"));
    }
    seconds(1.0f);
    ASSERT_TRUE(press(button)) << button;
    ASSERT_TRUE(press(std::string(button) == "CloudSaveBtn" ? "CloudSaveYes" : "CloudLoadYes"));
  }
  void settle() {
    framesUntil([&] { return !hub().CloudLoading; }, 40 * 60);
  }
  void saveByButtons() {
    confirm("CloudSaveBtn");
    settle();
  }
  void loadByButtons() {
    confirm("CloudLoadBtn");
    settle();
  }
  std::string progressLine() { return hub().SaveResultText ? hub().SaveResultText->text() : "<none>"; }
  std::string popupText() {
    Localizing_Language* L = hub().LLang ? hub().LLang.get() : hub().getComponent<Localizing_Language>();
    return L && L->CloudLoadCompleteText ? L->CloudLoadCompleteText->text() : "<none>";
  }
  Localizing_Language& lang() { return *hub().getComponent<Localizing_Language>(); }

  std::filesystem::path dir_;
};

}  // namespace zv::test
