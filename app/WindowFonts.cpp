/*
 * Finds font files on disk by probing fixed paths and, when allowed, by asking fontconfig. Every
 * candidate passes through readable(), so callers get just files that could be opened a moment
 * before. findFont stops at its first hit, while findFallbackFonts and roleFaces keep every hit in
 * table order. Nothing is cached: each call probes the disk again, and askFontconfig also starts a
 * child process and blocks until it ends.
 */
#include "app/WindowFonts.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "engine/Log.h"
#include "engine/platform/Settings.h"

extern char** environ;

namespace zv::app {

namespace {

// The order is the preference: findFont takes the first readable entry, so a bold face stands
// before its regular one.
constexpr const char* kKnown[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
};

constexpr const char* kFallbacks[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/unfonts-core/UnDotum.ttf",
    "/usr/share/fonts/truetype/tlwg/Loma.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
};

// The error_code overload turns a missing path or a closed folder into false instead of an
// exception. Opening the file then catches one that exists but may not be read.
bool readable(const std::filesystem::path& p) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return false;
  std::ifstream f(p, std::ios::binary);
  return f.good();
}

void note(std::string* tried, const std::string& what) {
  if (!tried) return;
  if (!tried->empty()) *tried += ", ";
  *tried += what;
}

}  // namespace

std::span<const char* const> knownFontFiles() { return kKnown; }
std::span<const char* const> knownFallbackFontFiles() { return kFallbacks; }

std::vector<FontFace> roleFaces(std::string_view role) {
  constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  constexpr const char* kThai[] = {"/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf",
                                   "/usr/share/fonts/truetype/tlwg/Loma.ttf"};
  struct Want {
    const char* file;
    int face;
  };
  std::vector<Want> want;
  if (role == "KoreanFont") want = {{kLatin, 0}, {kCjk, 1}, {kThai[0], 0}, {kThai[1], 0}};
  else if (role == "JapanesFont") want = {{kCjk, 0}, {kLatin, 0}};
  else if (role == "ChineseFont") want = {{kCjk, 2}, {kLatin, 0}};
  else if (role == "TaiwanFont") want = {{kCjk, 3}, {kThai[0], 0}, {kThai[1], 0}, {kLatin, 0}};
  else if (role == "EnglishFont") want = {{kLatin, 0}};
  // The play's font for the Latin scripts with their own letters (Dutch, Malay, Turkish, Polish).
  else if (role == "EtcFont") want = {{kLatin, 0}, {kCjk, 1}};
  // Missing files drop out without changing the order: with just the DejaVu file installed,
  // "JapanesFont" gives that one file with face 0.
  std::vector<FontFace> out;
  for (const Want& w : want)
    if (readable(w.file)) out.push_back({w.file, w.face});
  return out;
}

std::optional<std::filesystem::path> askFontconfig(const std::string& pattern) {
  int out[2];
  // Close-on-exec keeps both original pipe ends out of the started program. Its copy on standard
  // output stays open, as dup2 does not pass the flag on.
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = "fc-match", format = "--format=%{file}";
  std::array<char*, 4> argv = {program.data(), format.data(), const_cast<char*>(pattern.c_str()), nullptr};
  pid_t pid = 0;
  // A failed start is reported by the result, not by errno. It leaves the answer empty, so it ends
  // in nullopt like an answer that names no readable file.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end before reading, or read would never report the end of the
  // output and the loop would hang.
  close(out[1]);
  std::string answer;
  if (rc == 0) {
    char buf[512];
    for (;;) {
      ssize_t n = read(out[0], buf, sizeof buf);
      if (n > 0) {
        answer.append(buf, static_cast<size_t>(n));
        if (answer.size() > 4096) break;  // no file name is that long
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;
      }
    }
    int status = 0;
    // Reaps the child so that no zombie stays behind, trying again when a signal interrupts the
    // wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output of a program that failed or was killed is not taken for a path.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer.clear();
  }
  close(out[0]);
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  if (answer.empty() || !readable(answer)) return std::nullopt;
  return std::filesystem::path(answer);
}

std::optional<std::filesystem::path> findFont(std::span<const char* const> known, bool useFontconfig,
                                              std::string* tried) {
  // An unreadable setting is logged and noted, then the search goes on, so a wrong path costs the
  // chosen font but not the others.
  if (auto chosen = Settings::get("window.font"); chosen && !chosen->empty()) {
    if (readable(*chosen)) return std::filesystem::path(*chosen);
    Log::error("The font of the \"window.font\" setting cannot be read: " + Log::quoted(*chosen));
    note(tried, *chosen);
  }
  for (const char* p : known) {
    if (readable(p)) return std::filesystem::path(p);
    note(tried, p);
  }
  if (useFontconfig) {
    if (auto p = askFontconfig("sans-serif:bold")) return p;
    note(tried, "fc-match sans-serif:bold");
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> findFallbackFonts(std::span<const char* const> known) {
  std::vector<std::filesystem::path> out;
  for (const char* p : known)
    if (readable(p)) out.emplace_back(p);
  return out;
}

}  // namespace zv::app
