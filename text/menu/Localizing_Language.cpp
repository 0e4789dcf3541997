#include "text/menu/Localizing_Language.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/Device.h"

namespace zv {

void Localizing_Language::onStart() {
  EncryptedPlayerPrefs::SetString("SystemFullCode", Device::locale().fullCode);
}

}  // namespace zv
