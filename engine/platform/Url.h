#pragma once
// Opening of web pages, store pages and the mail composer, and the share sheet.
// A URL reaches the system's opener as one argument of a list, never through a shell.
#include <sys/types.h>

#include <string>
#include <vector>

namespace zv {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False (and logged) when the URL was refused or could not be handed over.
  virtual bool open(const std::string& url) = 0;

  // Refuses what an opener must never be given: nothing, a text that its command
  // would take for an option, and texts with control characters.
  static bool acceptable(const std::string& url);
};

// Headless runs and tests: says what would be opened and keeps every request; it never
// starts a program.
class RecordingOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::vector<std::string> requests_;
};

// The desktop: starts "xdg-open" (or the "urls.opener" setting's program) with the URL
// as its one argument, and reaps it when it ends.
class SpawnOpener : public UrlOpener {
 public:
  ~SpawnOpener() override;
  bool open(const std::string& url) override;
  // The argument list handed to the program.
  static std::vector<std::string> arguments(const std::string& url);
  // Collects the openers that have ended; with `wait`, waits for all of them.
  void reap(bool wait);

 private:
  std::vector<pid_t> children_;
};

// "application/x-www-form-urlencoded" text: letters, digits and "-._*" stay, a space
// becomes '+', every other byte of the UTF-8 text becomes %XX.
std::string formEncode(const std::string& text);

struct ShareRequest {
  std::string text;
  std::string filePath;
  std::string url;
  std::string subject;
  std::string mimeType;
  bool showChooser = false;
  std::string chooserTitle;
};

// The phone's share sheet. Sharing has no visible effect here: the request returns at
// once and is only kept for the tests.
class NativeShare {
 public:
  void share(const ShareRequest& request) { requests_.push_back(request); }
  const std::vector<ShareRequest>& requests() const { return requests_; }

 private:
  std::vector<ShareRequest> requests_;
};

}  // namespace zv
