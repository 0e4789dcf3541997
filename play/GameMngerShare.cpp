// The share button of the endless result: a reward of 100 coins at most ten times a day,
// and the screen captured into a file handed to the phone's share sheet.
#include <filesystem>
#include <system_error>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "play/GameMnger.h"
#include "title/CoinBalance.h"

namespace zv {

namespace fs = std::filesystem;

namespace {
constexpr int kShareReward = 100;
constexpr int kSharesADay = 10;

// The error_code overload reports a failed lookup as false instead of throwing, so the polls below
// treat it as "not there yet" and go on waiting up to their limit.
bool fileThere(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// The two steps are independent: when the day's rewards are used up, the capture and the share
// sheet still go ahead.
void GameMnger::SetShareSNS() {
  CheckShareReward();
  ShareScreenshotWithText("");
}

void GameMnger::CheckShareReward() {
  EncryptedPlayerPrefs::configure();
  const DateTime now = Clock::now();
  const std::string today = formatDay(now);
  int count = 1;
  if (EncryptedPlayerPrefs::HasKey("SNS_Date")) {
    // A negative saved count is lifted to 0, so the next share of that day counts as the first.
    count = std::max(EncryptedPlayerPrefs::GetInt("SNS_Count"), 0);
    // A short or unreadable saved day counts as today.
    std::optional<DateTime> last = parseDay(EncryptedPlayerPrefs::GetString("SNS_Date"));
    const DateTime day = *parseDay(today);
    if (!last) last = day;
    if (day > *last) {
      count = 1;
    } else if (day == *last) {
      // The saved count is that of the shares already paid that day: 9 becomes 10 and pays, while
      // 10 becomes 11 and returns before the field, the coins or the saved values change.
      if (++count > kSharesADay) return;
    } else {
      return;  // the clock went back: nothing until that day comes again
    }
  }
  m_nSNS_ShareCount = count;
  // The day and the count are saved from inside the grant, so a refused share leaves them alone.
  // The callback captures locals by reference and must not be kept beyond this call.
  Coins = coins::grant(nullptr, kShareReward, [&] {
    EncryptedPlayerPrefs::SetString("SNS_Date", today);
    EncryptedPlayerPrefs::SetInt("SNS_Count", count);
  });
}

void GameMnger::ShareScreenshotWithText(const std::string& text) {
  DataDir::ensure();
  const std::string path = (DataDir::path() / ScreenshotName).string();
  std::error_code ec;
  // The name is the same for each capture, so a picture left from an earlier share would satisfy
  // the first poll in delayedShare() and be sent in place of the new one.
  if (fileThere(path)) fs::remove(path, ec);
  ScreenCapture::captureScreenshot(ScreenshotName);
  startRoutine(delayedShare(path, text));
}

// Both strings are taken by value because the routine outlives its caller's locals across each
// wait. The file is looked for before the first wait, and the time is counted in poll steps, not
// measured.
Routine GameMnger::delayedShare(std::string path, std::string text) {
  for (float waited = 0; !fileThere(path); waited += kSharePoll) {
    if (waited >= kShareWaitSeconds) {
      Log::error("GameMnger: the screen capture " + Log::quoted(path) + " never came; nothing is shared");
      co_return;
    }
    co_await seconds(kSharePoll);
  }
  ShareRequest r;
  r.text = text;
  r.filePath = path;
  r.mimeType = "image/png";
  r.showChooser = true;
  platform().share().share(r);
}

void GameMnger::Screenshot() { startRoutine(&GameMnger::ScreenshotRoutine); }

Routine GameMnger::ScreenshotRoutine() {
  co_await endOfFrame();
  DrawList list;
  RenderSystem& rs = RenderSystem::current();
  rs.buildDrawList(list);
  Save_Screenshot(rasterize(list, rs.screenWidth, rs.screenHeight));
}

// The time in the name keeps earlier pictures, which then pile up until Clear_SavedScreenShots();
// two taken within the same second share one name.
void GameMnger::Save_Screenshot(const Bitmap& image) {
  const DateTime t = Clock::now();
  // The name keeps its clock-time colons, which POSIX file systems take.
  const std::string stamp = twoDigits(t.day) + "-" + twoDigits(t.month) + "-" + std::to_string(t.year) + "_" +
                            twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
  DataDir::ensure();
  const std::string path = (DataDir::path() / (stamp + "_" + ScreenshotName)).string();
  writePng(path, image);  // a failure is logged there; the poll below then gives up
  startRoutine(DelayedShare_Image(path));
}

Routine GameMnger::DelayedShare_Image(std::string path) {
  for (float waited = 0; !fileThere(path); waited += kSharePoll) {
    if (waited >= kShareWaitSeconds) {
      Log::error("GameMnger: the screenshot " + Log::quoted(path) + " was not written; nothing is shared");
      co_return;
    }
    co_await seconds(kSharePoll);
  }
  PhoneShare_Image(path);
}

void GameMnger::PhoneShare_Image(const std::string& path) {
  ShareRequest r;
  r.text = "Test text";
  r.filePath = path;
  r.subject = "Test subject.";
  r.mimeType = "image/png";
  r.showChooser = true;
  r.chooserTitle = "Select sharing app";
  platform().share().share(r);
}

void GameMnger::Clear_SavedScreenShots() {
  std::error_code ec;
  // This takes each .png directly in the data folder, whoever wrote it, but does not enter
  // subfolders. If the folder can't be opened, the loop has no entries.
  for (const fs::directory_entry& e : fs::directory_iterator(DataDir::path(), ec))
    if (e.path().extension() == ".png") fs::remove(e.path(), ec);
}

}  // namespace zv
