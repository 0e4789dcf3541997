#include "text/menu/Localizing_Language.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/Device.h"
#include "title/Title_LevelSelect.h"

namespace zv {

const std::array<std::string Localizing_Language::*, 12> Localizing_Language::kStageOpenMessages = {
    &Localizing_Language::Stage2OpenMessage,  &Localizing_Language::Stage3OpenMessage,
    &Localizing_Language::Stage4OpenMessage,  &Localizing_Language::Stage5OpenMessage,
    &Localizing_Language::Stage6OpenMessage,  &Localizing_Language::Stage7OpenMessage,
    &Localizing_Language::Stage8OpenMessage,  &Localizing_Language::Stage9OpenMessage,
    &Localizing_Language::Stage10OpenMessage, &Localizing_Language::Stage11OpenMessage,
    &Localizing_Language::Stage12OpenMessage, &Localizing_Language::Stage13OpenMessage};

void Localizing_Language::onStart() {
  EncryptedPlayerPrefs::SetString("SystemFullCode", Device::locale().fullCode);
}

const std::string& Localizing_Language::StageOpenMessage(int stage) const {
  static const std::string none;
  if (stage < 2 || stage > 13) return none;
  return this->*kStageOpenMessages[static_cast<size_t>(stage - 2)];
}

void Localizing_Language::SysLanguageCtrl() {
  auto* hub = getComponent<Title_LevelSelect>();
  if (!hub) return;
  hub->DiffcultEasyName = "EASY";
  hub->DiffcultNormalName = "NORMAL";
  hub->DiffcultHardName = "HARD";
  for (int stage = 2; stage <= 13; ++stage) {
    const int missing = std::max(hub->StarsNeeded(stage - 1) - hub->CollectStar, 0);
    this->*kStageOpenMessages[static_cast<size_t>(stage - 2)] =
        "Collect " + std::to_string(missing) + " more star" + (missing == 1 ? "" : "s") + " to open stage " +
        std::to_string(stage) + ".";
  }
}

}  // namespace zv
