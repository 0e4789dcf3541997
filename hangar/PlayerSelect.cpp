#include "hangar/PlayerSelect.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"

namespace zv {

int PlayerSelect::LockOpen(int plane) const {
  if (plane == 1) return 1;
  if (plane < 2 || plane > 26) return 0;
  return this->*kLockOpen[static_cast<size_t>(plane - 2)];
}

void PlayerSelect::onCreate() {
  for (int plane = 2; plane <= 26; ++plane)
    this->*kLockOpen[static_cast<size_t>(plane - 2)] = EncryptedPlayerPrefs::GetInt(lockOpenKey(plane));
}

}  // namespace zv
