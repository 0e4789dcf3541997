#include "title/CoinBalance.h"

#include <algorithm>
#include <limits>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "title/Title_Upgrade.h"

namespace zv::coins {

namespace {
// The new balance, what goes with it, then the one save; the display last, so that it
// shows what was saved.
void store(Title_Upgrade* tu, int value, const Writes& with) {
  EncryptedPlayerPrefs::SetInt("Coin", value);
  if (tu) tu->Coins = value;
  if (with) with();
  PlayerPrefs::save();
  if (tu) tu->ShowBalance();
}
}  // namespace

int balance() { return std::max(0, EncryptedPlayerPrefs::GetInt("Coin")); }

int grant(Title_Upgrade* tu, int amount, const Writes& with) {
  const int now = balance();
  // A grant never takes coins: a negative amount adds nothing (what goes with it is still
  // made and saved).
  amount = std::max(amount, 0);
  if (amount == 0 && !with) return now;
  // A balance never wraps round: past the largest int it stays there.
  const int next = amount > std::numeric_limits<int>::max() - now ? std::numeric_limits<int>::max() : now + amount;
  store(tu, next, with);
  return next;
}

bool buy(Title_Upgrade* tu, int price, const Writes& item) {
  const int now = balance();
  if (price < 0 || now < price) return false;
  store(tu, now - price, item);
  return true;
}

}  // namespace zv::coins
