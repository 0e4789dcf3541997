#pragma once
// The one coin balance of the title. Every screen of the title that pays or spends coins
// (the upgrades, the coin packs, the goals, the daily and social rewards, the buff, the
// hangar's purchases, the endless warp) goes through here, so no two of them ever work
// from different copies of the balance:
//
// - the saved "Coin" is the balance; a change reads it, adds to it, writes it and saves
//   the store at once, so a purchase or a claim outlives a crash right after it;
// - the upgrade screen's `Coins` follows every change at once;
// - the coin display shows the new balance, unless a count-up is running on it, which
//   ends on the balance as it is when the count-up ends.
//
// A balance that a tampered or broken save makes negative reads as 0.
namespace zv {

class Title_Upgrade;

namespace coins {

// The balance as saved (0 when absent, never below 0).
int balance();
// Adds `amount` (a grant, never negative: a negative amount changes nothing) and returns
// the new balance.
int grant(Title_Upgrade* tu, int amount);
// Takes `price` off when the balance covers it; false (and nothing changed) when not.
bool pay(Title_Upgrade* tu, int price);

}  // namespace coins
}  // namespace zv
