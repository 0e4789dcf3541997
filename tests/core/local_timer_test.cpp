// The clock keeper: "checkTime" each frame, the 50-second window, unreadable dates and
// dates that cross a change of device language.
#include <functional>
#include <locale>

#include "PrefsFixture.h"
#include "core/localTimer.h"
#include "engine/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

using namespace zv;
using namespace zv::test;

namespace {

const DateTime kT0 = *DateTime::make(2025, 3, 4, 5, 6, 7);

class LocalTimerTest : public PrefsTest {
 protected:
  LocalTimerTest() { Clock::set(kT0); }
  ~LocalTimerTest() override { Clock::useSystem(); }

  localTimer& addTimer() { return world.createObject("Timer").addComponent<localTimer>(); }

  // Steps one frame and answers how many tagged writes it made: each write draws one
  // roll for its list index, so the index left behind tells which roll was the last.
  int writesInFrame() {
    Random::scriptValues({0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
    world.step(1.0f / 60.0f);
    Random::clearScript();
    return PlayerPrefs::getInt("checkTime_used_key", -1) + 1;
  }

  World world;
};

std::string stored() { return EncryptedPlayerPrefs::GetString("checkTime", "<failed>"); }

}  // namespace

TEST_F(LocalTimerTest, FirstRunWritesTheCurrentTimeAndRestartsTheWindow) {
  auto& timer = addTimer();
  EXPECT_EQ(writesInFrame(), 2) << "the earliest date lies far outside the window";
  EXPECT_EQ(timer._startTime, "");
  EXPECT_EQ(stored(), "03/04/2025 05:06:07");
  EXPECT_EQ(timer.startTime, kT0);
  EXPECT_EQ(timer.nowTime, kT0);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(LocalTimerTest, TheWindowClosesAfterMoreThanFiftySeconds) {
  EncryptedPlayerPrefs::SetString("checkTime", formatDateTime(kT0));
  auto& timer = addTimer();
  EXPECT_EQ(writesInFrame(), 1);
  EXPECT_EQ(timer._startTime, "03/04/2025 05:06:07");
  EXPECT_EQ(timer.startTime, kT0);

  Clock::advance(50);
  EXPECT_EQ(writesInFrame(), 1) << "50 s is not more than 50 s";
  EXPECT_EQ(timer.compareTime, std::chrono::seconds(50));
  EXPECT_EQ(timer.startTime, kT0);

  Clock::advance(1);
  EXPECT_EQ(writesInFrame(), 2);
  EXPECT_EQ(timer.compareTime, std::chrono::seconds(51));
  EXPECT_EQ(timer.startTime, kT0.addSeconds(51));
  EXPECT_EQ(stored(), "03/04/2025 05:06:58");

  Clock::advance(1);
  EXPECT_EQ(writesInFrame(), 1);
  EXPECT_EQ(stored(), "03/04/2025 05:06:59");
}

// Every field of the stored date where it gains its second digit, and the last second of a
// year: written two digits wide (the year four) and read back as the same moment.
TEST_F(LocalTimerTest, DatesWithTwoDigitFieldsAreWrittenAndReadBackAlike) {
  const struct {
    DateTime at;
    const char* text;
  } cases[] = {
      {*DateTime::make(2025, 9, 9, 9, 9, 9), "09/09/2025 09:09:09"},
      {*DateTime::make(2025, 10, 10, 10, 10, 10), "10/10/2025 10:10:10"},
      {*DateTime::make(2025, 12, 31, 23, 59, 59), "12/31/2025 23:59:59"},
      {*DateTime::make(2026, 1, 1, 0, 0, 0), "01/01/2026 00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerPrefs::deleteAll();
    Clock::set(c.at);
    auto& timer = addTimer();
    world.step(1.0f / 60.0f);
    EXPECT_EQ(stored(), c.text);
    EXPECT_EQ(parseStoredDate(c.text), c.at);
    world.destroy(timer.gameObject());
    world.step(1.0f / 60.0f);
  }
}

TEST_F(LocalTimerTest, AnUnreadableOrFailingDateStartsAtTheEarliestDate) {
  const struct {
    const char* what;
    std::function<void()> store;
    const char* startText;
  } cases[] = {
      {"not a date", [] { EncryptedPlayerPrefs::SetString("checkTime", "not a date"); }, "not a date"},
      {"month 13", [] { EncryptedPlayerPrefs::SetString("checkTime", "13/04/2025 05:06:07"); },
       "13/04/2025 05:06:07"},
      {"30 February", [] { EncryptedPlayerPrefs::SetString("checkTime", "02/30/2025 05:06:07"); },
       "02/30/2025 05:06:07"},
      {"hour 24", [] { EncryptedPlayerPrefs::SetString("checkTime", "03/04/2025 24:00:00"); },
       "03/04/2025 24:00:00"},
      {"another culture's form", [] { EncryptedPlayerPrefs::SetString("checkTime", "04.03.2025 05:06:07"); },
       "04.03.2025 05:06:07"},
      {"written without a tag", [] { PlayerPrefs::setString("checkTime", "03/04/2025 05:06:07"); }, ""},
      {"edited by hand",
       [] {
         EncryptedPlayerPrefs::SetString("checkTime", "03/04/2025 05:06:07");
         PlayerPrefs::setString("checkTime", "03/04/2099 05:06:07");
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::deleteAll();
    c.store();
    auto& timer = addTimer();
    // Read as the earliest date, the window closes at once; a date taken as read (the
    // clock stands at the stored time, or before the edited one) would write once.
    EXPECT_EQ(writesInFrame(), 2);
    EXPECT_EQ(timer._startTime, c.startText);
    EXPECT_EQ(timer.startTime, kT0);
    world.destroy(timer.gameObject());
    world.step(1.0f / 60.0f);
  }
  EXPECT_EQ(parseStoredDate("03/04/2025 05:06:07"), kT0);
  EXPECT_EQ(parseStoredDate("not a date"), DateTime::min());
  EXPECT_EQ(parseStoredDate(""), DateTime::min());
  EXPECT_EQ(log.errors(), 0);
}

namespace {
// Number and time punctuation of other cultures, so nothing leans on the C locale.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
struct ArabicLikeDigits : std::numpunct<char> {
  char do_decimal_point() const override { return '/'; }
  char do_thousands_sep() const override { return ':'; }
  std::string do_grouping() const override { return "\1"; }
};

struct DeviceLanguage {
  EnvGuard lang, all, messages;
  std::locale previous;
  DeviceLanguage(const char* code, std::numpunct<char>* punct)
      : lang("LANG", code), all("LC_ALL", code), messages("LC_MESSAGES", code),
        previous(std::locale::global(std::locale(std::locale::classic(), punct))) {}
  ~DeviceLanguage() { std::locale::global(previous); }
};
}  // namespace

TEST_F(LocalTimerTest, ADateWrittenUnderOneLanguageReadsBackUnderAnother) {
  {
    DeviceLanguage german("de_DE.UTF-8", new CommaDecimals);
    ASSERT_EQ(Device::locale().fullCode, "de_DE");
    addTimer();
    world.step(1.0f / 60.0f);
    world.destroy(*world.find("Timer"));
    world.step(1.0f / 60.0f);
  }
  EXPECT_EQ(stored(), "03/04/2025 05:06:07");
  {
    DeviceLanguage japanese("ja_JP.UTF-8", new ArabicLikeDigits);
    ASSERT_EQ(Device::locale().fullCode, "ja_JP");
    Clock::advance(20);
    auto& timer = addTimer();
    EXPECT_EQ(writesInFrame(), 1) << "the stored date was read, so the window runs on";
    EXPECT_EQ(timer._startTime, "03/04/2025 05:06:07");
    EXPECT_EQ(timer.startTime, kT0);
    EXPECT_EQ(timer.compareTime, std::chrono::seconds(20));
  }
}
