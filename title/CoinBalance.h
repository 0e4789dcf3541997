#pragma once
// The one coin balance of the title. Every screen of the title that pays or spends coins
// (the upgrades, the coin packs, the goals, the daily and social rewards, the buff, the
// hangar's purchases, the endless warp) and the play's continue go through here, so no two
// of them ever work from different copies of the balance:
//
// - the saved "Coin" is the balance; a change reads it, adds to it or takes from it,
//   writes it and saves the store at once, so a purchase or a claim outlives a crash;
// - a purchase pays and grants in one save: the writes of what is bought are made beside
//   the new balance and saved with it, so the store file holds both or neither (a crash
//   can never keep the coins and drop the item); a claim saves its reward with the marks
//   that it was claimed in the same way;
// - the upgrade screen's `Coins` follows every change at once;
// - the coin display shows the new balance, unless a count-up is running on it, which
//   ends on the balance as it is when the count-up ends.
//
// The writes handed in set saved values and fields, and may refresh what the screen
// shows; they never save the store themselves (a save in the middle would split them).
//
// A balance that a tampered or broken save makes negative reads as 0.
#include <functional>

namespace zv {

class Title_Upgrade;

namespace coins {

// What goes with a change of the balance, made before the one save.
using Writes = std::function<void()>;

// The balance as saved (0 when absent, never below 0).
int balance();
// Adds `amount` together with `with`, the writes of what earned it, in one save; returns
// the new balance. A grant never takes coins: a negative amount adds nothing.
int grant(Title_Upgrade* tu, int amount, const Writes& with = {});
// A purchase: when the balance covers `price`, takes it off and makes `item`, the writes
// of what is bought, and saves both at once. False when the balance falls short: nothing
// is paid, granted or saved.
bool buy(Title_Upgrade* tu, int price, const Writes& item);

}  // namespace coins
}  // namespace zv
