#pragma once
// The 26 planes as the hangar sells them: grade, coin price, the rule that halves it, the
// in-app price group and the bonus an owned plane gives every plane. Plane n is row n - 1.
#include <array>
#include <string_view>

#include "engine/render/Color.h"

namespace zv::hangar {

inline constexpr int kPlanes = 26;

// What halves a plane's coin price; every rule holds at its threshold or above.
enum class SaleRule : unsigned char {
  None,
  BuffCount,      // saved "buffCount", the wings buffs received
  PerfectClears,  // sub-stages cleared perfectly, as the star recount counts them
  PlanesOwned,    // owned planes among 2 to 26
  StarKey,        // one star key, 4 or more being a perfect clear
};

// What an owned plane adds to every plane's shots.
enum class BonusSum : unsigned char { None, Missile, Bullet };

struct PlaneGrade {
  char letter;
  Color color;
};

inline constexpr PlaneGrade kGradeD{'D', {0, 1, 1, 1}};
inline constexpr PlaneGrade kGradeC{'C', {0, 1, 100 / 255.f, 1}};
inline constexpr PlaneGrade kGradeB{'B', {1, 220 / 255.f, 0, 1}};
inline constexpr PlaneGrade kGradeA{'A', {1, 70 / 255.f, 110 / 255.f, 1}};
inline constexpr PlaneGrade kGradeS{'S', {1, 80 / 255.f, 240 / 255.f, 1}};

struct PlaneRow {
  PlaneGrade grade;
  int coinPrice;  // 0: owned from the start
  SaleRule sale;
  int saleAt;                    // the threshold of the rule
  std::string_view saleStarKey;  // the star key of a StarKey rule
  std::string_view saleStage;    // the sub-stage it names in the condition text, "3-5"
  int priceGroup;                // 2 to 5: the "planetype<n>price" text; 0 none
  bool inAppShown;               // the in-app button shows for the locked plane
  BonusSum bonus;
  float bonusAmount;
};

namespace detail {
constexpr PlaneRow plain(PlaneGrade g, int price, int group) {
  return {g, price, SaleRule::None, 0, {}, {}, group, false, BonusSum::None, 0};
}
constexpr PlaneRow onSale(PlaneGrade g, int price, SaleRule r, int at, int group, bool inApp, BonusSum b = BonusSum::None,
                          float amount = 0) {
  return {g, price, r, at, {}, {}, group, inApp, b, amount};
}
constexpr PlaneRow starSale(PlaneGrade g, int price, std::string_view key, std::string_view stage, int group,
                            BonusSum b = BonusSum::None, float amount = 0) {
  return {g, price, SaleRule::StarKey, 4, key, stage, group, true, b, amount};
}
}  // namespace detail

inline constexpr std::array<PlaneRow, kPlanes> kPlaneCatalogue = [] {
  using namespace detail;
  using R = SaleRule;
  using B = BonusSum;
  return std::array<PlaneRow, kPlanes>{{
      plain(kGradeD, 0, 0),                                                  // 1
      plain(kGradeD, 10000, 2),                                              // 2
      plain(kGradeD, 20000, 2),                                              // 3
      onSale(kGradeC, 60000, R::BuffCount, 30, 2, true),                     // 4
      onSale(kGradeC, 60000, R::PerfectClears, 10, 2, true),                 // 5
      onSale(kGradeC, 60000, R::PlanesOwned, 1, 2, true),                    // 6
      starSale(kGradeC, 60000, "235", "3-5", 2),                             // 7
      onSale(kGradeC, 60000, R::PerfectClears, 30, 2, true),                 // 8
      onSale(kGradeC, 60000, R::PlanesOwned, 2, 2, true),                    // 9
      starSale(kGradeC, 60000, "245", "4-5", 2),                             // 10
      onSale(kGradeC, 60000, R::PerfectClears, 50, 2, true),                 // 11
      onSale(kGradeC, 60000, R::PlanesOwned, 3, 2, true),                    // 12
      starSale(kGradeC, 60000, "255", "5-5", 2),                             // 13
      onSale(kGradeC, 60000, R::PerfectClears, 70, 2, true),                 // 14
      onSale(kGradeB, 120000, R::PlanesOwned, 5, 3, true, B::Missile, 0.03f),     // 15
      starSale(kGradeB, 120000, "275", "7-5", 3, B::Missile, 0.03f),               // 16
      onSale(kGradeB, 120000, R::PerfectClears, 90, 3, true, B::Missile, 0.03f),   // 17
      onSale(kGradeB, 120000, R::PerfectClears, 90, 3, false, B::Bullet, 0.02f),   // 18
      onSale(kGradeB, 120000, R::PerfectClears, 90, 3, false, B::Bullet, 0.02f),   // 19
      onSale(kGradeB, 120000, R::PerfectClears, 90, 3, false, B::Bullet, 0.02f),   // 20
      onSale(kGradeA, 120000, R::PerfectClears, 90, 4, false),                     // 21
      onSale(kGradeA, 120000, R::PerfectClears, 90, 4, false),                     // 22
      onSale(kGradeA, 120000, R::PerfectClears, 90, 4, false, B::Bullet, 0.1f),    // 23
      onSale(kGradeS, 120000, R::PerfectClears, 90, 5, false, B::Bullet, 0.03f),   // 24
      onSale(kGradeS, 120000, R::PerfectClears, 90, 5, false, B::Bullet, 0.03f),   // 25
      onSale(kGradeS, 120000, R::PerfectClears, 90, 5, false, B::Bullet, 0.03f),   // 26
  }};
}();

// The row of plane n; planes outside 1 to 26 have none.
constexpr const PlaneRow* planeRow(int plane) {
  return plane >= 1 && plane <= kPlanes ? &kPlaneCatalogue[static_cast<size_t>(plane - 1)] : nullptr;
}

// The title's ability line of an owned plane 15 to 26 (lines 0 and 1 are the two sums).
constexpr int abilityLine(int plane) { return plane >= 15 && plane <= kPlanes ? plane - 13 : -1; }

// What the coin button costs for plane n with the price divisor of the last refresh:
// planes 2 and 3 never go on sale.
constexpr int coinPrice(int plane, int saleNum) {
  const PlaneRow* row = planeRow(plane);
  if (!row || row->coinPrice == 0) return 0;
  if (plane <= 3 || saleNum < 1) return row->coinPrice;
  return row->coinPrice / saleNum;
}

}  // namespace zv::hangar
