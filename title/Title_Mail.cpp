// The support mail: a "mailto:" address with the player's state in the body, so that a
// report says which save it came from.
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/ui/Graphics.h"
#include "title/Title_LevelSelect.h"

namespace zv {

// Form encoding of the UTF-8 bytes: the letters A-Z and a-z, the digits 0-9 and the four
// characters - . _ * stay as they are; every other byte becomes %XX in upper-case hex.
// Form encoding writes a space as '+'; a mail program reads '+' as a plus, so every '+'
// (which can only be a space, a real plus being %2B) becomes %20.
std::string Title_LevelSelect::EscapeURL(const std::string& url) {
  const std::string form = formEncode(url);
  std::string out;
  out.reserve(form.size());
  for (char c : form) {
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

std::string Title_LevelSelect::MailBody() const {
  std::string fullCode = EncryptedPlayerPrefs::GetString("SystemFullCode");
  if (fullCode.empty()) fullCode = "none";
  const std::string version = VersionTxt ? VersionTxt->text() : "";
  std::string body = "Click here to enter text.\n->\n\n\n\n\n\n\n\n\n\n\n\n_________________________________________\n";
  body += "Language : " + Device::languageName(Device::locale().language);
  body += "\nFullCode : " + fullCode;
  body += "\nDevice Model : " + Device::model();
  body += "\nDevice OS : " + Device::operatingSystem();
  body += "\nVersion : " + version;
  body += "\n\nCStar:" + std::to_string(CollectStar) + ", TStar:" + std::to_string(TargetStars);
  body += "\nSID:" + std::to_string(StageID) + ", SCurID:" + std::to_string(StageCurrentNum) +
          ", SCursubID:" + std::to_string(StageSubNumber) + ", DiCurID:" + std::to_string(DifficultNum);
  body += "\nBPow:" + formatFloat(EncryptedPlayerPrefs::GetFloat("BulletP", 30)) +
          ", Co:" + std::to_string(TU ? TU->Coins : 0) + "\n";
  return body;
}

void Title_LevelSelect::MailSend() {
  const std::optional<std::string> address = Settings::get("support.mail");
  if (!address || address->empty()) {
    Log::info("Title: no support mail address is set (setting \"support.mail\"); no mail is opened");
    return;
  }
  const std::string url =
      "mailto:" + *address + "?subject=" + EscapeURL("Bug reporting or Inquiry") + "&body=" + EscapeURL(MailBody());
  platform().urls().open(url);
}

}  // namespace zv
