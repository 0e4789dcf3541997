// Device locale, URL opening without a shell, the share sheet, quitting and analytics;
// outside values in the platform's log lines, escaped.
#include <functional>

#include "PlatformFixture.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Url.h"
#include "engine/render/DrawList.h"

using namespace zv;
using namespace zv::test;

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, TheLocaleComesFromLcAllThenLcMessagesThenLang) {
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    const char *language, *country, *fullCode;
  };
  // An empty variable counts as unset and passes the turn to the next one. "C", "POSIX" and texts
  // that hold no locale fall back to en_US. Whatever follows "." or "@" is dropped and the case is
  // put right, so "EN_gb" gives en_GB. A region may be digits, as in es_419, and without one the
  // full code is the language alone.
  const Case cases[] = {
      {nullptr, nullptr, "ko_KR.UTF-8", "ko", "KR", "ko_KR"},
      {nullptr, nullptr, "C", "en", "US", "en_US"},
      {nullptr, nullptr, "POSIX", "en", "US", "en_US"},
      {nullptr, nullptr, "C.UTF-8", "en", "US", "en_US"},
      {nullptr, nullptr, "", "en", "US", "en_US"},
      {nullptr, nullptr, nullptr, "en", "US", "en_US"},
      {"ja_JP.UTF-8", nullptr, "ko_KR.UTF-8", "ja", "JP", "ja_JP"},
      {"", "zh_TW.UTF-8", "ko_KR.UTF-8", "zh", "TW", "zh_TW"},
      {nullptr, "", "es_ES.UTF-8", "es", "ES", "es_ES"},
      {nullptr, nullptr, "es_419.UTF-8", "es", "419", "es_419"},
      {nullptr, nullptr, "sr_RS@latin", "sr", "RS", "sr_RS"},
      {nullptr, nullptr, "de", "de", "", "de"},
      {nullptr, nullptr, "EN_gb", "en", "GB", "en_GB"},
      {nullptr, nullptr, "12_!!", "en", "US", "en_US"},
  };
  for (const auto& c : cases) {
    // A null pointer cannot be made into a std::string, so an unset variable is shown as "-".
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " + (c.lcMessages ? c.lcMessages : "-") + " / " +
                 (c.lang ? c.lang : "-"));
    // Each row names all three variables, with null for unset, so the locale of the machine
    // running the test cannot leak in.
    ScopedEnv env{{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    DeviceLocale l = Device::locale();
    EXPECT_EQ(l.language, c.language);
    EXPECT_EQ(l.country, c.country);
    EXPECT_EQ(l.fullCode, c.fullCode);
  }
}

TEST_F(DeviceTest, ADevelopmentRunAnswersEnglishWhateverTheMachineSays) {
  // LC_ALL is enough here, since it comes before the other two whatever the machine has in them.
  ScopedEnv env{{"LC_ALL", "ko_KR.UTF-8"}};
  Settings::set("editor", "1");
  EXPECT_TRUE(Device::inEditor());
  EXPECT_EQ(Device::locale().fullCode, "en_US");
  // Settings are read at each call, so turning this one off takes effect at once.
  Settings::set("editor", "0");
  EXPECT_EQ(Device::locale().fullCode, "ko_KR");
}

// The game's own language setting beats the session's variables; a development run still
// answers English.
TEST_F(DeviceTest, TheLanguageSettingWinsOverTheSessionsLocale) {
  ScopedEnv env{{"LC_ALL", "ko_KR.UTF-8"}};
  Settings::set("zarvoline.language", "th_TH");
  EXPECT_EQ(Device::locale().fullCode, "th_TH");
  // A hyphen is accepted as well and comes out as an underscore.
  Settings::set("zarvoline.language", "en-GB");
  EXPECT_EQ(Device::locale().fullCode, "en_GB");
  // An empty setting counts as not set, and the session's variables decide again.
  Settings::set("zarvoline.language", "");
  EXPECT_EQ(Device::locale().fullCode, "ko_KR");
  Settings::set("zarvoline.language", "ja_JP");
  Settings::set("editor", "1");
  EXPECT_EQ(Device::locale().fullCode, "en_US");
}

TEST_F(DeviceTest, LanguageNamesAndDeviceFacts) {
  EXPECT_EQ(Device::languageName("ko"), "Korean");
  // "in" is the old code for Indonesian, which some systems still report instead of "id".
  EXPECT_EQ(Device::languageName("in"), "Indonesian");
  EXPECT_EQ(Device::languageName("xx"), "Unknown");
  EXPECT_FALSE(Device::operatingSystem().empty());
  Settings::set("device.model", "Pixel Test");
  EXPECT_EQ(Device::model(), "Pixel Test");
  // Asked before the setting exists, so this is the default answer.
  EXPECT_EQ(Device::internetReachability(), NetworkReach::LocalArea);
  Settings::set("device.network", "none");
  EXPECT_EQ(Device::internetReachability(), NetworkReach::None);
}

TEST_F(DeviceTest, AUrlWithSpacesAndQuotesReachesTheOpenerAsOneArgument) {
  const std::string url = "https://example.com/a page?q=\"quoted\" & 'single'; $(echo no) `x` | y";
  auto& opener = static_cast<RecordingOpener&>(platform().urls());
  EXPECT_TRUE(opener.open(url));
  ASSERT_EQ(opener.requests().size(), 1u);
  EXPECT_EQ(opener.requests()[0], url);
  // The URL is one element of the argument list, with no quoting added: nothing between here and
  // the program would take quotes off again.
  EXPECT_EQ(SpawnOpener::arguments(url), (std::vector<std::string>{"xdg-open", url}));
}

// The program really started with the URL as one argument: "touch" makes a file of
// exactly that name, which a shell would have split or run.
TEST_F(DeviceTest, TheSpawnedOpenerGetsTheUrlWordForWordWithoutAShell) {
  Settings::set("urls.opener", "touch");
  // A shell would split this name at the spaces and run the two touch commands inside it; passed
  // on directly, it is just a file name.
  const auto target = dir / "a b \"c\" 'd'; $(touch e) `touch f` &g";
  SpawnOpener opener;
  ASSERT_TRUE(opener.open(target.string()));
  // Waits for the started program to end; otherwise the check for its file could run too soon.
  opener.reap(true);
  EXPECT_TRUE(std::filesystem::exists(target));
  size_t files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++files;
  // The target exists and is the only entry, so no piece of the name became a file of its own in
  // this directory.
  EXPECT_EQ(files, 1u);

  // A program that cannot be started has to be reported by open() itself, not found out later when
  // the child is reaped.
  Settings::set("urls.opener", "zv-no-such-opener");
  EXPECT_FALSE(opener.open("https://example.com"));
  EXPECT_TRUE(log.contains("Cannot start \"zv-no-such-opener\" to open a URL"));
}

TEST_F(DeviceTest, TextsAnOpenerMustNotBeGivenAreRefused) {
  RecordingOpener opener;
  // A leading hyphen would be taken for an option by the program started, and a zero byte would
  // end its argument early. The last text is given its length of 3, because without it the string
  // would stop at the zero byte and test only "a".
  for (std::string bad : {std::string(), std::string("--help"), std::string("-x"), std::string("a\nb"),
                          std::string("a\0b", 3)}) {
    EXPECT_FALSE(opener.open(bad));
    SpawnOpener spawn;
    EXPECT_FALSE(spawn.open(bad));
  }
  EXPECT_TRUE(opener.requests().empty());
  EXPECT_TRUE(log.contains("A URL was not opened"));
}

TEST_F(DeviceTest, FormEncoding) {
  struct Case {
    const char *text, *encoded;
  };
  // A space becomes "+", so a real plus has to be written as %2B to stay distinct. Letters and
  // "-", "_", "." and "*" stay as they are. Other characters are escaped byte by byte, so the one
  // Korean letter, three bytes in UTF-8, gives three escapes.
  const Case cases[] = {
      {"Bug reporting or Inquiry", "Bug+reporting+or+Inquiry"},
      {"a-b_c.d*e", "a-b_c.d*e"},
      {"x+y=z&w\n", "x%2By%3Dz%26w%0A"},
      {"\xED\x95\x9C", "%ED%95%9C"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(formEncode(c.text), c.encoded) << c.text;
}

TEST_F(DeviceTest, ShareIsAnEmptyOperationKeptForTheTests) {
  platform().share().share({"", "/data/screenshot.png", "", "", "image/png", true, ""});
  ASSERT_EQ(platform().share().requests().size(), 1u);
  EXPECT_EQ(platform().share().requests()[0].mimeType, "image/png");
  // Sharing leaves no log line, so the kept request is the only trace of it.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(DeviceTest, QuitIsARequestTheRunnerReads) {
  EXPECT_FALSE(platform().quitRequested());
  platform().requestQuit();
  EXPECT_TRUE(platform().quitRequested());
  // A frame does not clear the request; it stays up until the runner gets round to reading it.
  frame();
  EXPECT_TRUE(platform().quitRequested());
}

TEST_F(DeviceTest, AnalyticsEventsGoToTheLog) {
  auto& a = platform().analytics();
  a.start();
  a.event("stage_clear", {{"stage", "011"}, {"coins", "120"}});
  a.adEvent(AdEventAction::RewardReceived, AdEventType::Video, "network", "Rewarded_Android");
  EXPECT_TRUE(log.contains("Analytics started"));
  // Values are texts and keep their leading zeros, and the pairs appear in the order given.
  EXPECT_TRUE(log.contains("Analytics event stage_clear stage=011 coins=120"));
  EXPECT_TRUE(log.contains("Analytics ad event: reward received, video, network, Rewarded_Android"));
  EXPECT_EQ(static_cast<LogAnalytics&>(a).starts(), 1);
}

// A value from a setting, a flag or a file reaches the log escaped wherever it is said, so
// a newline in it cannot forge a line of its own and an ESC cannot steer the terminal.
TEST_F(DeviceTest, OutsideValuesReachTheLogEscaped) {
  // Holds a newline, which would start a second log line, and the terminal sequence that clears
  // the screen. In the shown form each control character becomes visible text: the newline a
  // backslash and "n", the ESC "\x1b".
  const std::string forged = "x\nerror: forged\x1b[2J";
  const std::string shown = "x\\nerror: forged\\x1b[2J";
  struct Row {
    const char* name;
    std::function<void()> act;
    std::string says;
  };
  const Row rows[] = {
      {"an analytics value",
       [&] { platform().analytics().event("stage_clear", {{"stage", forged}}); },
       "Analytics event stage_clear stage=" + shown},
      {"the ad network's name",
       [&] {
         platform().analytics().adEvent(AdEventAction::RewardReceived, AdEventType::Video, forged, "Rewarded_Android");
       },
       "Analytics ad event: reward received, video, " + shown + ", Rewarded_Android"},
      {"an achievement's identifier",
       [&] {
         // The callback is detached because no behaviour asks here; the row is about the log line
         // and not the answer.
         platform().games().increment(forged, 1, Callback<bool>::detached([](bool) {}));
         frame();
       },
       "Achievement " + shown + " is not incremental"},
      {"a picture's path with nothing to write", [&] { writePng(dir / forged, Bitmap{}); },
       "Screenshot: nothing to write to " + Log::shown((dir / forged).string())},
      {"a picture's path that cannot be written",
       [&] {
         Bitmap one;
         // One pixel of four bytes is the smallest picture with something to write, so the failure
         // comes from the path, whose folder does not exist.
         one.width = one.height = 1;
         one.rgba.assign(4, 255);
         writePng(dir / forged / "shot.png", one);
       },
       "Screenshot: cannot write " + Log::shown((dir / forged / "shot.png").string())},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Both the search and the loop below must see the lines of this row alone.
    log.clear();
    r.act();
    EXPECT_TRUE(log.contains(r.says)) << (log.lines().empty() ? "" : log.lines().back().text);
    // Checks each line the row wrote and not just the expected one, so a raw newline or ESC in
    // another message is caught too.
    for (const LogLine& l : log.lines()) EXPECT_EQ(l.text.find_first_of("\n\x1b"), std::string::npos) << l.text;
  }
}
