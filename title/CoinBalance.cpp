#include "title/CoinBalance.h"

#include <algorithm>
#include <limits>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "title/Title_Upgrade.h"

namespace zv::coins {

namespace {
void store(Title_Upgrade* tu, int value) {
  EncryptedPlayerPrefs::SetInt("Coin", value);
  PlayerPrefs::save();
  if (!tu) return;
  tu->Coins = value;
  tu->ShowBalance();
}
}  // namespace

int balance() { return std::max(0, EncryptedPlayerPrefs::GetInt("Coin")); }

int grant(Title_Upgrade* tu, int amount) {
  const int now = balance();
  if (amount <= 0) return now;
  // A balance never wraps round: past the largest int it stays there.
  const int next = amount > std::numeric_limits<int>::max() - now ? std::numeric_limits<int>::max() : now + amount;
  store(tu, next);
  return next;
}

bool pay(Title_Upgrade* tu, int price) {
  const int now = balance();
  if (price < 0 || now < price) return false;
  store(tu, now - price);
  return true;
}

}  // namespace zv::coins
