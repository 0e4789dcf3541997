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
  // The hangar shows the plane chosen last; a number past the hangar's planes shows the first.
  playerIndex = EncryptedPlayerPrefs::GetInt("PlayerNum");
  if (playerIndex < 0 || playerIndex >= static_cast<int>(kLockOpen.size()) + 1) playerIndex = 0;
  for (int plane = 2; plane <= 26; ++plane)
    this->*kLockOpen[static_cast<size_t>(plane - 2)] = EncryptedPlayerPrefs::GetInt(lockOpenKey(plane));
}

}  // namespace zv
