#pragma once
// Methods callable by name: delayed calls, routines started by name, tween completion
// callbacks and UI button bindings all go through one table per class, written with
// one macro that stringizes the member names, so a name always equals its method.
//
//   class Enemy : public Behaviour {
//     ZV_METHODS(Enemy, ClearEnemiesDEL, Fire)
//     ...
//   };
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Routine.h"

namespace zv {

class Component;

struct MethodEntry {
  std::string_view name;
  void (*call)(Component&) = nullptr;      // a plain method
  Routine (*routine)(Component&) = nullptr;  // a routine method
};

struct MethodTable {
  std::string_view className;
  std::vector<MethodEntry> entries;
  const MethodTable* base = nullptr;
  const MethodEntry* find(std::string_view name) const {
    for (const MethodTable* t = this; t; t = t->base)
      for (const auto& e : t->entries)
        if (e.name == name) return &e;
    return nullptr;
  }
};

namespace detail {
template <class C, auto M>
MethodEntry methodEntry(std::string_view name) {
  using R = std::invoke_result_t<decltype(M), C&>;
  MethodEntry e{name};
  if constexpr (std::is_same_v<R, Routine>) {
    e.routine = [](Component& c) -> Routine { return (static_cast<C&>(c).*M)(); };
  } else {
    e.call = [](Component& c) { (static_cast<C&>(c).*M)(); };
  }
  return e;
}
}  // namespace detail

}  // namespace zv

// Argument-list machinery: applies ZV_ENTRY_ to each method name (up to 128).
#define ZV_EXPAND_(x) x
#define ZV_ENTRY_(C, m) ::zv::detail::methodEntry<C, &C::m>(#m)
#define ZV_FE_1(C, m) ZV_ENTRY_(C, m)
#define ZV_FE_2(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_1(C, __VA_ARGS__))
#define ZV_FE_3(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_2(C, __VA_ARGS__))
#define ZV_FE_4(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_3(C, __VA_ARGS__))
#define ZV_FE_5(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_4(C, __VA_ARGS__))
#define ZV_FE_6(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_5(C, __VA_ARGS__))
#define ZV_FE_7(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_6(C, __VA_ARGS__))
#define ZV_FE_8(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_7(C, __VA_ARGS__))
#define ZV_FE_9(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_8(C, __VA_ARGS__))
#define ZV_FE_10(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_9(C, __VA_ARGS__))
#define ZV_FE_11(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_10(C, __VA_ARGS__))
#define ZV_FE_12(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_11(C, __VA_ARGS__))
#define ZV_FE_13(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_12(C, __VA_ARGS__))
#define ZV_FE_14(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_13(C, __VA_ARGS__))
#define ZV_FE_15(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_14(C, __VA_ARGS__))
#define ZV_FE_16(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_15(C, __VA_ARGS__))
#define ZV_FE_17(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_16(C, __VA_ARGS__))
#define ZV_FE_18(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_17(C, __VA_ARGS__))
#define ZV_FE_19(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_18(C, __VA_ARGS__))
#define ZV_FE_20(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_19(C, __VA_ARGS__))
#define ZV_FE_21(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_20(C, __VA_ARGS__))
#define ZV_FE_22(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_21(C, __VA_ARGS__))
#define ZV_FE_23(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_22(C, __VA_ARGS__))
#define ZV_FE_24(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_23(C, __VA_ARGS__))
#define ZV_FE_25(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_24(C, __VA_ARGS__))
#define ZV_FE_26(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_25(C, __VA_ARGS__))
#define ZV_FE_27(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_26(C, __VA_ARGS__))
#define ZV_FE_28(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_27(C, __VA_ARGS__))
#define ZV_FE_29(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_28(C, __VA_ARGS__))
#define ZV_FE_30(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_29(C, __VA_ARGS__))
#define ZV_FE_31(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_30(C, __VA_ARGS__))
#define ZV_FE_32(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_31(C, __VA_ARGS__))
#define ZV_FE_33(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_32(C, __VA_ARGS__))
#define ZV_FE_34(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_33(C, __VA_ARGS__))
#define ZV_FE_35(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_34(C, __VA_ARGS__))
#define ZV_FE_36(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_35(C, __VA_ARGS__))
#define ZV_FE_37(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_36(C, __VA_ARGS__))
#define ZV_FE_38(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_37(C, __VA_ARGS__))
#define ZV_FE_39(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_38(C, __VA_ARGS__))
#define ZV_FE_40(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_39(C, __VA_ARGS__))
#define ZV_FE_41(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_40(C, __VA_ARGS__))
#define ZV_FE_42(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_41(C, __VA_ARGS__))
#define ZV_FE_43(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_42(C, __VA_ARGS__))
#define ZV_FE_44(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_43(C, __VA_ARGS__))
#define ZV_FE_45(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_44(C, __VA_ARGS__))
#define ZV_FE_46(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_45(C, __VA_ARGS__))
#define ZV_FE_47(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_46(C, __VA_ARGS__))
#define ZV_FE_48(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_47(C, __VA_ARGS__))
#define ZV_FE_49(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_48(C, __VA_ARGS__))
#define ZV_FE_50(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_49(C, __VA_ARGS__))
#define ZV_FE_51(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_50(C, __VA_ARGS__))
#define ZV_FE_52(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_51(C, __VA_ARGS__))
#define ZV_FE_53(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_52(C, __VA_ARGS__))
#define ZV_FE_54(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_53(C, __VA_ARGS__))
#define ZV_FE_55(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_54(C, __VA_ARGS__))
#define ZV_FE_56(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_55(C, __VA_ARGS__))
#define ZV_FE_57(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_56(C, __VA_ARGS__))
#define ZV_FE_58(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_57(C, __VA_ARGS__))
#define ZV_FE_59(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_58(C, __VA_ARGS__))
#define ZV_FE_60(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_59(C, __VA_ARGS__))
#define ZV_FE_61(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_60(C, __VA_ARGS__))
#define ZV_FE_62(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_61(C, __VA_ARGS__))
#define ZV_FE_63(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_62(C, __VA_ARGS__))
#define ZV_FE_64(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_63(C, __VA_ARGS__))
#define ZV_FE_65(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_64(C, __VA_ARGS__))
#define ZV_FE_66(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_65(C, __VA_ARGS__))
#define ZV_FE_67(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_66(C, __VA_ARGS__))
#define ZV_FE_68(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_67(C, __VA_ARGS__))
#define ZV_FE_69(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_68(C, __VA_ARGS__))
#define ZV_FE_70(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_69(C, __VA_ARGS__))
#define ZV_FE_71(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_70(C, __VA_ARGS__))
#define ZV_FE_72(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_71(C, __VA_ARGS__))
#define ZV_FE_73(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_72(C, __VA_ARGS__))
#define ZV_FE_74(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_73(C, __VA_ARGS__))
#define ZV_FE_75(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_74(C, __VA_ARGS__))
#define ZV_FE_76(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_75(C, __VA_ARGS__))
#define ZV_FE_77(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_76(C, __VA_ARGS__))
#define ZV_FE_78(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_77(C, __VA_ARGS__))
#define ZV_FE_79(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_78(C, __VA_ARGS__))
#define ZV_FE_80(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_79(C, __VA_ARGS__))
#define ZV_FE_81(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_80(C, __VA_ARGS__))
#define ZV_FE_82(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_81(C, __VA_ARGS__))
#define ZV_FE_83(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_82(C, __VA_ARGS__))
#define ZV_FE_84(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_83(C, __VA_ARGS__))
#define ZV_FE_85(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_84(C, __VA_ARGS__))
#define ZV_FE_86(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_85(C, __VA_ARGS__))
#define ZV_FE_87(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_86(C, __VA_ARGS__))
#define ZV_FE_88(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_87(C, __VA_ARGS__))
#define ZV_FE_89(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_88(C, __VA_ARGS__))
#define ZV_FE_90(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_89(C, __VA_ARGS__))
#define ZV_FE_91(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_90(C, __VA_ARGS__))
#define ZV_FE_92(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_91(C, __VA_ARGS__))
#define ZV_FE_93(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_92(C, __VA_ARGS__))
#define ZV_FE_94(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_93(C, __VA_ARGS__))
#define ZV_FE_95(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_94(C, __VA_ARGS__))
#define ZV_FE_96(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_95(C, __VA_ARGS__))
#define ZV_FE_97(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_96(C, __VA_ARGS__))
#define ZV_FE_98(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_97(C, __VA_ARGS__))
#define ZV_FE_99(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_98(C, __VA_ARGS__))
#define ZV_FE_100(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_99(C, __VA_ARGS__))
#define ZV_FE_101(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_100(C, __VA_ARGS__))
#define ZV_FE_102(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_101(C, __VA_ARGS__))
#define ZV_FE_103(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_102(C, __VA_ARGS__))
#define ZV_FE_104(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_103(C, __VA_ARGS__))
#define ZV_FE_105(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_104(C, __VA_ARGS__))
#define ZV_FE_106(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_105(C, __VA_ARGS__))
#define ZV_FE_107(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_106(C, __VA_ARGS__))
#define ZV_FE_108(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_107(C, __VA_ARGS__))
#define ZV_FE_109(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_108(C, __VA_ARGS__))
#define ZV_FE_110(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_109(C, __VA_ARGS__))
#define ZV_FE_111(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_110(C, __VA_ARGS__))
#define ZV_FE_112(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_111(C, __VA_ARGS__))
#define ZV_FE_113(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_112(C, __VA_ARGS__))
#define ZV_FE_114(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_113(C, __VA_ARGS__))
#define ZV_FE_115(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_114(C, __VA_ARGS__))
#define ZV_FE_116(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_115(C, __VA_ARGS__))
#define ZV_FE_117(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_116(C, __VA_ARGS__))
#define ZV_FE_118(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_117(C, __VA_ARGS__))
#define ZV_FE_119(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_118(C, __VA_ARGS__))
#define ZV_FE_120(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_119(C, __VA_ARGS__))
#define ZV_FE_121(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_120(C, __VA_ARGS__))
#define ZV_FE_122(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_121(C, __VA_ARGS__))
#define ZV_FE_123(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_122(C, __VA_ARGS__))
#define ZV_FE_124(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_123(C, __VA_ARGS__))
#define ZV_FE_125(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_124(C, __VA_ARGS__))
#define ZV_FE_126(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_125(C, __VA_ARGS__))
#define ZV_FE_127(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_126(C, __VA_ARGS__))
#define ZV_FE_128(C, m, ...) ZV_ENTRY_(C, m), ZV_EXPAND_(ZV_FE_127(C, __VA_ARGS__))
#define ZV_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                  _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, \
                  _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, \
                  _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, \
                  _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, \
                  _78, _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, \
                  _93, _94, _95, _96, _97, _98, _99, _100, _101, _102, _103, _104, _105, _106, \
                  _107, _108, _109, _110, _111, _112, _113, _114, _115, _116, _117, _118, _119, \
                  _120, _121, _122, _123, _124, _125, _126, _127, _128, N, ...) \
  N
#define ZV_NARGS_(...) \
  ZV_EXPAND_(ZV_COUNT_(__VA_ARGS__, 128, 127, 126, 125, 124, 123, 122, 121, 120, 119, 118, 117, \
                       116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, \
                       102, 101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, \
                       85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, \
                       67, 66, 65, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, \
                       49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, \
                       31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, \
                       13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1))
#define ZV_CAT_(a, b) a##b
#define ZV_CAT2_(a, b) ZV_CAT_(a, b)
#define ZV_FOR_EACH_(C, ...) ZV_EXPAND_(ZV_CAT2_(ZV_FE_, ZV_NARGS_(__VA_ARGS__))(C, __VA_ARGS__))

// The class's name and its methods callable by name.
#define ZV_METHODS(Class, ...)                                                        \
 public:                                                                              \
  static const ::zv::MethodTable& methodTable() {                                     \
    static const ::zv::MethodTable table{#Class, {ZV_FOR_EACH_(Class, __VA_ARGS__)}}; \
    return table;                                                                     \
  }                                                                                   \
  const ::zv::MethodTable& methods() const override { return methodTable(); }        \
  const char* typeName() const override { return #Class; }                           \
                                                                                      \
 public:

// The same for a class whose base has a table of its own: both are searched.
#define ZV_METHODS_BASE(Class, Base, ...)                                                   \
 public:                                                                                    \
  static const ::zv::MethodTable& methodTable() {                                           \
    static const ::zv::MethodTable table{#Class, {ZV_FOR_EACH_(Class, __VA_ARGS__)},        \
                                         &Base::methodTable()};                             \
    return table;                                                                           \
  }                                                                                         \
  const ::zv::MethodTable& methods() const override { return methodTable(); }              \
  const char* typeName() const override { return #Class; }                                 \
                                                                                            \
 public:

// A class with no callable methods still names itself for the log.
#define ZV_CLASS(Class)                                          \
 public:                                                         \
  const char* typeName() const override { return #Class; }      \
                                                                 \
 public:
