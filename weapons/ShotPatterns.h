/*
 * Keeps the volleys as compile-time data, reached by enum value or by name. One macro list of
 * names generates both the enum and an array of name strings, while the rows with the copies are
 * written by hand. An enum value doubles as the index of its row, so list and rows must keep one
 * order; the assertions at the end stop the build when they don't. To add a pattern, put its name
 * in the list, its row at the same position, and raise the asserted count.
 */
#pragma once
// The shot patterns of the shot component: each places one volley at once, one to six
// copies of the component's shot templates at fixed offsets from an origin.
//
// Offsets are world units along the world axes, never turned with the origin. A copy's
// rotation is the origin's (O), the `bullet` template's own (T, also for copies of
// `bullet2`), the shooter's own (S), or a fixed world angle about the screen's normal
// (degrees, counter-clockwise, 0 = straight up), which is absolute, not added to the
// origin's turn.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace zv {

// Which of the shooter's templates a copy is made of.
enum class ShotSource : uint8_t { bullet, bullet2, SideWeapons };

// The choice matters once the origin is tilted: Origin copies tilt with it, while Fixed copies
// keep their world angle.
enum class ShotTurn : uint8_t {
  Origin,    // the origin's world rotation
  Template,  // the rotation held by the `bullet` template
  Self,      // the shooter's own rotation
  // An angle a points along (-sin a, cos a), so positive angles lean left. P13SideWeapon's 150 on
  // the left copy gives about (-0.5, -0.87), down and outwards.
  Fixed,     // `degrees` about the world z axis
};

// Where the offsets count from: the origin, or (two patterns) the shooter itself.
enum class ShotPlace : uint8_t { Origin, Self };

// A plain aggregate: the row builders fill it by position, so reordering these fields would change
// or break every row.
struct ShotCopy {
  ShotSource source;
  // Right and up are positive. With the origin at (1, -3), PowerShot2's left copy at (-0.2, 0)
  // starts at (0.8, -3).
  float x, y;
  ShotTurn turn;
  // Set by the rows with a Fixed turn; the other builders leave it at 0.
  float degrees = 0;
};

// One volley, with its copies stored inside the object so that the whole table can be built at
// compile time without allocation.
struct ShotPatternDef {
  // The size of the largest row, P13PowerShot6. A seventh copy in a constexpr row would write past
  // the array, which is no constant expression, so the build fails until this is raised.
  static constexpr int kMaxCopies = 6;
  // A view, not a copy: the text must outlive the definition, as the string literals in the table
  // do.
  std::string_view name;
  // Unused slots are value-initialised and look like a real shot: source `bullet`, offset 0, turn
  // Origin. Walk them only as far as count, which is what copies() does.
  std::array<ShotCopy, kMaxCopies> slots{};
  int count = 0;
  // Holds for the whole volley, not for single copies; P10Shot and P12Shot3 are the rows that set
  // Self.
  ShotPlace place = ShotPlace::Origin;

  // Not explicit, which lets each table row be a bare braced list of name, copies and, where
  // needed, the place.
  constexpr ShotPatternDef(std::string_view n, std::initializer_list<ShotCopy> c,
                           ShotPlace p = ShotPlace::Origin)
      : name(n), place(p) {
    // Copies keep the order they are written in. P7PowerShot5 lists five, so count ends at 5 and
    // the sixth slot stays at its defaults.
    for (const ShotCopy& s : c) slots[count++] = s;
  }
  // The span points into this object and must not outlive it; for a row of the table, which has
  // static storage, it stays valid for the whole run.
  constexpr std::span<const ShotCopy> copies() const { return {slots.data(), static_cast<size_t>(count)}; }
};

// Every pattern's name, in table order.
#define ZV_SHOT_PATTERNS(X) \
  X(SemiAutoShot) \
  X(Shot) \
  X(PowerShot) \
  X(PowerShot2) \
  X(PowerShot3) \
  X(PowerShot4) \
  X(PowerShot5) \
  X(PowerShot51) \
  X(PowerShot52) \
  X(PowerShot53) \
  X(PowerShot54) \
  X(SideWeapon) \
  X(P2Shot) \
  X(P2Shot2) \
  X(P2PowerShot) \
  X(P2PowerShot2) \
  X(P2PowerShot3) \
  X(P2PowerShot4) \
  X(P2PowerShot5) \
  X(P2PowerShot51) \
  X(P2PowerShot52) \
  X(P2PowerShot53) \
  X(P2PowerShot54) \
  X(P2SideWeapon) \
  X(P3Shot) \
  X(P3Shot2) \
  X(P3PowerShot) \
  X(P3PowerShot2) \
  X(P3PowerShot3) \
  X(P3PowerShot4) \
  X(P3PowerShot5) \
  X(P3SideWeapon) \
  X(P5Shot1) \
  X(P5Shot1_1) \
  X(P5Shot2) \
  X(P5Shot2_1) \
  X(P5Shot3) \
  X(P5Shot4) \
  X(P5Shot5) \
  X(P5Shot5_1) \
  X(P5Shot5_2) \
  X(P5Shot5_3) \
  X(P5Shot6) \
  X(P5Shot6_1) \
  X(P5Shot6_2) \
  X(P5Shot6_3) \
  X(P5Shot6_4) \
  X(P5SideWeapon) \
  X(P6Shot) \
  X(P6Shot2) \
  X(P6PowerShot) \
  X(P6PowerShot2) \
  X(P6PowerShot3) \
  X(P6PowerShot4) \
  X(P6PowerShot5) \
  X(P6SideWeapon) \
  X(P7Shot) \
  X(P7Shot2) \
  X(P7PowerShot) \
  X(P7PowerShot2) \
  X(P7PowerShot3) \
  X(P7PowerShot4) \
  X(P7PowerShot5) \
  X(P10Shot) \
  X(P10PowerShot) \
  X(P10PowerShot2) \
  X(P10PowerShot3) \
  X(P10PowerShot4) \
  X(P10PowerShot5) \
  X(P10SideWeapon) \
  X(P11PowerShot3) \
  X(P11PowerShot4) \
  X(P11PowerShot6) \
  X(P12Shot1) \
  X(P12Shot1_1) \
  X(P12Shot2) \
  X(P12Shot2_1) \
  X(P12Shot3) \
  X(P12Shot3_1) \
  X(P12Shot3_2) \
  X(P12Shot5_1) \
  X(P12Shot5_2) \
  X(P12Shot6_1) \
  X(P12Shot6_2) \
  X(P12Shot6_3) \
  X(P12Shot6_4) \
  X(P12SideWeapon) \
  X(P12SideWeapon2) \
  X(P13PowerShot1) \
  X(P13PowerShot6) \
  X(P13SideWeapon) \
  X(P14Shot) \
  X(P14Shot2) \
  X(P15PowerShot3) \
  X(P15PowerShot4) \
  X(P15PowerShot6) \
  X(P16PowerShot2) \
  X(P16PowerShot3) \
  X(P16PowerShot4) \
  X(P16PowerShot5) \
  X(P18SideWeapon) \
  X(P19Shot) \
  X(P19Shot2) \
  X(P19PowerShot) \
  X(P19PowerShot2) \
  X(P19PowerShot3) \
  X(P19PowerShot4) \
  X(P19PowerShot5)

// Values count up from 0 in list order: SemiAutoShot is 0, Shot 1, PowerShot 2, and the last,
// P19PowerShot5, 107. One byte leaves room for 256 patterns. Inserting a name in the middle shifts
// the value of each one after it.
enum class ShotPattern : uint8_t {
// Turns each listed name into an enumerator with its comma. The helper macro is undefined right
// after use, but the list itself must stay defined, because the name strings below expand it
// again.
#define ZV_SHOT_PATTERN_ENUM_(n) n,
  ZV_SHOT_PATTERNS(ZV_SHOT_PATTERN_ENUM_)
#undef ZV_SHOT_PATTERN_ENUM_
};

namespace shot_rows {
// These short names live in their own namespace so that single letters such as O or T don't spill
// into the rest of zv.
constexpr ShotSource B1 = ShotSource::bullet, B2 = ShotSource::bullet2, SW = ShotSource::SideWeapons;
constexpr ShotPlace kAtSelf = ShotPlace::Self;
// The copy takes the origin's turn but its offset does not: under a tilted origin, P11PowerShot6's
// outer copies still start 0.8 to the world's left and right.
constexpr ShotCopy O(ShotSource s, float x, float y) { return {s, x, y, ShotTurn::Origin}; }
constexpr ShotCopy T(ShotSource s, float x, float y) { return {s, x, y, ShotTurn::Template}; }
// Used by P12Shot3 alone, which also counts its offset from the shooter.
constexpr ShotCopy S(ShotSource s, float x, float y) { return {s, x, y, ShotTurn::Self}; }
// An angle of 0 is not the same as O: P2PowerShot2's side copies point straight up however the
// origin is turned. A pair with +5 on the left and -5 on the right fans outwards by 10 degrees in
// all.
constexpr ShotCopy A(ShotSource s, float x, float y, float deg) { return {s, x, y, ShotTurn::Fixed, deg}; }

// One row per pattern, in the order of ShotPattern. A mirrored pair is written left first
// (+a on the left, -a on the right) unless the row says otherwise: P6PowerShot5's outer
// pair goes right first, and P12Shot1_1 turns +0.5 like P12Shot1.
inline constexpr ShotPatternDef kRows[] = {
    {"SemiAutoShot", {O(B1, 0, 0)}},
    {"Shot", {O(B1, 0, 0)}},
    {"PowerShot", {O(B2, 0, 0)}},
    {"PowerShot2", {O(B1, 0, 0.2f), A(B1, -0.2f, 0, 5), A(B1, 0.2f, 0, -5)}},
    {"PowerShot3", {O(B2, 0, 0.2f), A(B1, -0.2f, 0, 5), A(B1, 0.2f, 0, -5)}},
    {"PowerShot4", {O(B1, 0, 0.4f), A(B2, -0.2f, -0.1f, 5), A(B2, 0.2f, -0.1f, -5)}},
    {"PowerShot5", {O(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 5), A(B2, 0.3f, -0.1f, -5)}},
    {"PowerShot51", {O(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 4), A(B2, 0.3f, -0.1f, -4)}},
    {"PowerShot52", {O(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 3), A(B2, 0.3f, -0.1f, -3)}},
    {"PowerShot53", {O(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 2), A(B2, 0.3f, -0.1f, -2)}},
    {"PowerShot54", {O(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 1), A(B2, 0.3f, -0.1f, -1)}},
    {"SideWeapon", {A(SW, -0.5f, 0, 5), A(SW, 0.5f, 0, -5)}},
    {"P2Shot", {T(B1, -0.05f, 0)}},
    {"P2Shot2", {T(B1, 0.05f, 0)}},
    {"P2PowerShot", {T(B2, 0, 0)}},
    {"P2PowerShot2", {T(B1, 0, 0.2f), A(B1, -0.3f, 0, 0), A(B1, 0.3f, 0, 0)}},
    {"P2PowerShot3", {T(B2, 0, 0.2f), A(B1, -0.4f, 0, 0), A(B1, 0.4f, 0, 0)}},
    {"P2PowerShot4", {T(B1, 0, 0.4f), A(B2, -0.4f, -0.1f, 0), A(B2, 0.4f, -0.1f, 0)}},
    {"P2PowerShot5", {T(B2, 0, 0.6f), A(B2, -0.4f, -0.1f, 1), A(B2, 0.4f, -0.1f, -1)}},
    {"P2PowerShot51", {T(B2, 0, 0.6f), A(B2, -0.35f, -0.1f, 0), A(B2, 0.35f, -0.1f, 0)}},
    {"P2PowerShot52", {T(B2, 0, 0.6f), A(B2, -0.4f, -0.1f, 0), A(B2, 0.4f, -0.1f, 0)}},
    {"P2PowerShot53", {T(B2, 0, 0.6f), A(B2, -0.45f, -0.1f, 0), A(B2, 0.45f, -0.1f, 0)}},
    {"P2PowerShot54", {T(B2, 0, 0.6f), A(B2, -0.5f, -0.1f, 0), A(B2, 0.5f, -0.1f, 0)}},
    {"P2SideWeapon", {A(SW, -0.55f, -0.8f, 10), A(SW, 0.55f, -0.8f, -10)}},
    {"P3Shot", {T(B1, -0.05f, 0)}},
    {"P3Shot2", {T(B1, 0.05f, 0)}},
    {"P3PowerShot", {T(B2, 0, 0)}},
    {"P3PowerShot2", {T(B2, -0.2f, 0), T(B2, 0.2f, 0)}},
    {"P3PowerShot3", {T(B2, 0, 0.2f), T(B1, -0.3f, 0), T(B1, 0.3f, 0)}},
    {"P3PowerShot4", {T(B1, 0, 0.4f), T(B2, -0.3f, -0.1f), T(B2, 0.3f, -0.1f)}},
    {"P3PowerShot5", {T(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 1), A(B2, 0.3f, -0.1f, -1)}},
    {"P3SideWeapon", {A(SW, -0.4f, -0.6f, 60), A(SW, 0.4f, -0.6f, -60)}},
    {"P5Shot1", {O(B1, -0.05f, 0)}},
    {"P5Shot1_1", {O(B1, 0.05f, 0)}},
    {"P5Shot2", {A(B2, -0.1f, 0, 0.5f)}},
    {"P5Shot2_1", {A(B2, 0.1f, 0, -0.5f)}},
    {"P5Shot3", {O(B2, 0, 0.2f), A(B1, -0.1f, 0, 2.5f), A(B1, 0.1f, 0, -2.5f)}},
    {"P5Shot4", {O(B1, 0, 0.2f), A(B2, -0.15f, 0, 2.5f), A(B2, 0.15f, 0, -2.5f)}},
    {"P5Shot5", {O(B1, 0, 0.2f), A(B2, -0.1f, 0, 2.5f), A(B2, 0.1f, 0, -2.5f)}},
    {"P5Shot5_1", {A(B2, -0.05f, 0, 2), A(B2, 0.05f, 0, -2)}},
    {"P5Shot5_2", {A(B1, -0.2f, 0, 4)}},
    {"P5Shot5_3", {A(B1, 0.2f, 0, -4)}},
    {"P5Shot6", {O(B1, 0, 0.2f), A(B2, -0.1f, 0, 3.5f), A(B2, 0.1f, 0, -3.5f)}},
    {"P5Shot6_1", {A(B1, -0.07f, 0, 1.5f)}},
    {"P5Shot6_2", {A(B1, 0.07f, 0, -1.5f)}},
    {"P5Shot6_3", {A(B1, -0.2f, 0, 7.5f)}},
    {"P5Shot6_4", {A(B1, 0.2f, 0, -7.5f)}},
    {"P5SideWeapon", {A(SW, -0.7f, -0.8f, 60), A(SW, 0.7f, -0.8f, -60)}},
    {"P6Shot", {O(B1, -0.05f, 0)}},
    {"P6Shot2", {O(B1, 0.05f, 0)}},
    {"P6PowerShot", {A(B1, -0.2f, 0, 0), A(B1, 0.2f, 0, 0)}},
    {"P6PowerShot2", {O(B1, 0, 0.2f), A(B1, -0.2f, 0, 0), A(B1, 0.2f, 0, 0)}},
    {"P6PowerShot3", {O(B2, 0, 0.2f), A(B1, -0.5f, -0.2f, 0), A(B1, 0.5f, -0.2f, 0)}},
    {"P6PowerShot4", {A(B2, -0.35f, -0.1f, 0), A(B2, 0.35f, -0.1f, 0)}},
    {"P6PowerShot5", {O(B1, 0.7f, -0.4f), O(B1, -0.7f, -0.4f), A(B2, -0.3f, -0.1f, 0), A(B2, 0.3f, -0.1f, 0)}},
    {"P6SideWeapon", {A(SW, -0.4f, -1, 60), A(SW, 0.4f, -1, -60)}},
    {"P7Shot", {O(B1, -0.05f, 0)}},
    {"P7Shot2", {O(B1, 0.05f, 0)}},
    {"P7PowerShot", {A(B2, 0.05f, 0, 0)}},
    {"P7PowerShot2", {O(B2, 0, 0.2f), A(B1, -0.3f, 0, 6), A(B1, 0.3f, 0, -6)}},
    {"P7PowerShot3", {O(B2, 0, 0.2f), A(B2, -0.5f, -0.2f, 10), A(B2, 0.5f, -0.2f, -10)}},
    {"P7PowerShot4", {A(B2, -0.2f, -0.1f, 3), A(B2, 0.2f, -0.1f, -3), A(B2, -0.2f, -0.1f, 16), A(B2, 0.2f, -0.1f, -16)}},
    {"P7PowerShot5", {A(B2, 0, 0, 0), A(B2, -0.3f, -0.1f, 8), A(B2, 0.3f, -0.1f, -8), A(B2, -0.3f, -0.1f, 20), A(B2, 0.3f, -0.1f, -20)}},
    {"P10Shot", {O(B1, 0, 0)}, kAtSelf},
    {"P10PowerShot", {T(B2, 0, 0)}},
    {"P10PowerShot2", {T(B2, -0.4f, 0), T(B2, 0.4f, 0)}},
    {"P10PowerShot3", {T(B2, 0, 0.2f), T(B1, -0.5f, 0), T(B1, 0.5f, 0)}},
    {"P10PowerShot4", {T(B1, 0, 0.4f), T(B2, -0.5f, -0.1f), T(B2, 0.5f, -0.1f)}},
    {"P10PowerShot5", {T(B2, 0, 0.6f), T(B2, -0.6f, -0.1f), T(B2, 0.6f, -0.1f)}},
    {"P10SideWeapon", {A(SW, -0.6f, -1, 60), A(SW, 0.6f, -1, -60)}},
    {"P11PowerShot3", {O(B2, 0, 0.2f), A(B1, -0.4f, -0.3f, 0), A(B1, 0.4f, -0.3f, 0)}},
    {"P11PowerShot4", {O(B2, -0.2f, 0.2f), O(B2, 0.2f, 0.2f), A(B1, -0.6f, -0.3f, 0), A(B1, 0.6f, -0.3f, 0)}},
    {"P11PowerShot6", {O(B2, 0, 0.6f), O(B2, -0.4f, 0.2f), O(B2, 0.4f, 0.2f), O(B1, -0.8f, -0.3f), O(B1, 0.8f, -0.3f)}},
    {"P12Shot1", {A(B1, 0, 0, 0.5f)}},
    {"P12Shot1_1", {A(B1, 0, 0, 0.5f)}},
    {"P12Shot2", {A(B1, -0.05f, 0, 0.5f)}},
    {"P12Shot2_1", {A(B1, 0.05f, 0, -0.5f)}},
    {"P12Shot3", {S(B1, 0, 0)}, kAtSelf},
    {"P12Shot3_1", {A(B1, -0.05f, 0, 1)}},
    {"P12Shot3_2", {A(B1, 0.05f, 0, -1)}},
    {"P12Shot5_1", {A(B1, -0.1f, 0, 1.5f)}},
    {"P12Shot5_2", {A(B1, 0.1f, 0, -1.5f)}},
    {"P12Shot6_1", {A(B1, -0.07f, 0, 2)}},
    {"P12Shot6_2", {A(B1, 0.07f, 0, -2)}},
    {"P12Shot6_3", {A(B1, -0.2f, 0, 3)}},
    {"P12Shot6_4", {A(B1, 0.2f, 0, -3)}},
    {"P12SideWeapon", {O(SW, -0.5f, 0), O(SW, 0.5f, 0)}},
    {"P12SideWeapon2", {O(SW, -0.7f, 0), O(SW, 0.7f, 0)}},
    {"P13PowerShot1", {A(B1, -0.2f, 0, 2), A(B1, 0.2f, 0, -2)}},
    {"P13PowerShot6", {A(B2, -0.2f, 0, 2), A(B2, 0.2f, 0, -2), A(B2, -0.45f, -0.1f, 9),
                         A(B2, 0.45f, -0.1f, -9), A(B2, -0.45f, -0.1f, 20), A(B2, 0.45f, -0.1f, -20)}},
    {"P13SideWeapon", {A(SW, -0.3f, -1.5f, 150), A(SW, 0.3f, -1.5f, -150)}},
    {"P14Shot", {O(B1, 0, 0)}},
    {"P14Shot2", {O(B2, 0, 0)}},
    {"P15PowerShot3", {T(B2, 0, 0.2f), T(B1, -0.3f, -0.3f), T(B1, 0.3f, -0.3f)}},
    {"P15PowerShot4", {T(B2, -0.15f, 0.2f), T(B2, 0.15f, 0.2f), T(B1, -0.35f, -0.3f), T(B1, 0.35f, -0.3f)}},
    {"P15PowerShot6", {T(B2, 0, 0.6f), T(B2, -0.25f, 0.2f), T(B2, 0.25f, 0.2f), T(B1, -0.5f, -0.3f), T(B1, 0.5f, -0.3f)}},
    {"P16PowerShot2", {A(B1, -0.3f, 0, 2.5f), A(B1, 0.3f, 0, -2.5f)}},
    {"P16PowerShot3", {T(B2, 0, 0.8f), A(B1, -0.5f, 0, 2.5f), A(B1, 0.5f, 0, -2.5f)}},
    {"P16PowerShot4", {T(B1, 0, 1), A(B2, -0.6f, -0.1f, 3), A(B2, 0.6f, -0.1f, -3)}},
    {"P16PowerShot5", {T(B2, 0, 1), A(B2, -0.6f, -0.1f, 4), A(B2, 0.6f, -0.1f, -4)}},
    {"P18SideWeapon", {A(SW, -0.55f, -0.8f, 160), A(SW, 0.55f, -0.8f, -160)}},
    {"P19Shot", {O(B1, -0.05f, 0)}},
    {"P19Shot2", {O(B1, 0.05f, 0)}},
    {"P19PowerShot", {O(B2, 0, 0)}},
    {"P19PowerShot2", {A(B2, -0.2f, 0, 1), A(B2, 0.2f, 0, -1)}},
    {"P19PowerShot3", {O(B2, 0, 0.2f), A(B1, -0.3f, 0, 1.5f), A(B1, 0.3f, 0, -1.5f)}},
    {"P19PowerShot4", {O(B1, 0, 0.4f), A(B2, -0.3f, -0.1f, 1.5f), A(B2, 0.3f, -0.1f, -1.5f)}},
    {"P19PowerShot5", {O(B2, 0, 0.6f), A(B2, -0.3f, -0.1f, 2), A(B2, 0.3f, -0.1f, -2)}},
};
}  // namespace shot_rows
// A reference, so the rows are not copied; `auto&` also keeps the array type, whose length
// std::size needs on the next line.
inline constexpr auto& kShotPatterns = shot_rows::kRows;

// Taken from the rows themselves, so loops over the table follow when a row is added.
inline constexpr size_t kShotPatternCount = std::size(kShotPatterns);

// There is no range check: p must be one of the named values, since a larger number cast to
// ShotPattern would index past the table.
constexpr const ShotPatternDef& shotPattern(ShotPattern p) { return kShotPatterns[static_cast<size_t>(p)]; }

// The pattern of that exact name.
std::optional<ShotPattern> findShotPattern(std::string_view name);

namespace detail {
// The same list as the enum's, turned to text, so entry i is the name of enum value i by
// construction. That makes it the yardstick for the hand-written rows.
inline constexpr std::string_view kShotPatternNames[] = {
#define ZV_SHOT_PATTERN_NAME_(n) #n,
    ZV_SHOT_PATTERNS(ZV_SHOT_PATTERN_NAME_)
#undef ZV_SHOT_PATTERN_NAME_
};
// Compares each row's own name with the enumerator at its index. It looks at names only; a wrong
// offset or angle in a row passes.
constexpr bool shotRowsFollowTheNames() {
  // Comes first so that the loop can index both arrays with one counter; with a row too few or too
  // many the answer is simply false.
  if (std::size(kShotPatternNames) != kShotPatternCount) return false;
  // If the rows of Shot and PowerShot changed places, i = 1 would compare "PowerShot" with "Shot"
  // and return false.
  for (size_t i = 0; i < kShotPatternCount; ++i)
    if (kShotPatterns[i].name != kShotPatternNames[i]) return false;
  return true;
}
}  // namespace detail
// Catches what the order check cannot: a name and its row added or removed together, which still
// match each other.
static_assert(kShotPatternCount == 108);
// Without this, a misplaced row would build, and both look-ups would go astray: shotPattern would
// return another pattern's volley, and findShotPattern another pattern's enum value.
static_assert(detail::shotRowsFollowTheNames(), "a pattern row is out of the enum's order");

}  // namespace zv
