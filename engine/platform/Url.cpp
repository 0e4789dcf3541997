#include "engine/platform/Url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/platform/Settings.h"

extern char** environ;

namespace zv {

bool UrlOpener::acceptable(const std::string& url) {
  const char* why = nullptr;
  if (url.empty())
    why = "it is empty";
  else if (url.front() == '-')
    why = "the opener would take it for an option";
  else
    for (unsigned char c : url)
      if (c < 0x20 || c == 0x7f) {
        why = "it holds a control character";
        break;
      }
  if (!why) return true;
  Log::error(std::string("A URL was not opened: ") + why);
  return false;
}

bool RecordingOpener::open(const std::string& url) {
  if (!acceptable(url)) return false;
  Log::info("Would open " + Log::quoted(url));
  requests_.push_back(url);
  return true;
}

std::vector<std::string> SpawnOpener::arguments(const std::string& url) {
  return {Settings::get("urls.opener", "xdg-open"), url};
}

SpawnOpener::~SpawnOpener() { reap(false); }

void SpawnOpener::reap(bool wait) {
  std::erase_if(children_, [wait](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);
  });
}

bool SpawnOpener::open(const std::string& url) {
  reap(false);
  if (!acceptable(url)) return false;
  std::vector<std::string> args = arguments(url);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program is looked up on PATH and given the URL as one argument: no shell
  // ever reads it.
  int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::error("Cannot start " + Log::quoted(args[0]) + " to open a URL: " + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

std::string formEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace zv
