/*
 * Turns one list of method names into two parallel lists: a run-time table of names with functions
 * to call, and a compile-time tuple of member pointers. MethodPtr searches the tuple while
 * compiling, keeps only the position it found, and reads the table at that position when used, so
 * both lists must keep the same order. A search by text goes through MethodTable::find instead.
 * The macros at the end generate the lists and override methods() and typeName(), so the class
 * needs a base that declares them virtual; they also leave the class body public from there on.
 */
#pragma once
// Methods callable by name: delayed calls, routines started by name, tween completion
// callbacks and UI button bindings all go through one table per class, written with
// one macro that stringizes the member names, so a name always equals its method.
//
//   class Enemy : public Behaviour {
//     ZV_METHODS(Enemy, ClearEnemiesDEL, Fire)
//     ...
//   };
//
// Code names a method of the table by member pointer (`callLater(&Enemy::Fire, 2)`,
// `startRoutine(&Enemy::Fire)`): the pointer is looked up in the list when the code is
// compiled, so a method that is not listed fails the build instead of doing nothing at
// run time, and the call still carries the table's name (stopping by name, tween
// completions and `isCallPending("Fire")` see it).
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace zv {

// A forward declaration is enough here: the function types only mention Component by reference,
// and the casts from it sit in templates that are instantiated with the complete class.
class Component;

// One callable name. methodEntry sets exactly one of the two function pointers, chosen by the
// method's return type, so code that runs an entry has to check which one is not null.
struct MethodEntry {
  // A view, not a copy. The macros pass a string literal, which lives as long as the program; a
  // name built at run time would have to outlive the entry.
  std::string_view name;
  void (*call)(Component&) = nullptr;      // a plain method
  Routine (*routine)(Component&) = nullptr;  // a routine method
};

// The callable names of one class, linked to the table of its base. The macros build each table as
// a function-local static, on the first call of methodTable().
struct MethodTable {
  std::string_view className;
  std::vector<MethodEntry> entries;
  // Not owned. It points at the base's own static table, and null ends the chain, as it does for a
  // class that uses ZV_METHODS rather than ZV_METHODS_BASE.
  const MethodTable* base = nullptr;
  // Returns a pointer into the entries vector, so changing that vector could leave the result
  // dangling. The tables made by the macros are const and keep it valid.
  const MethodEntry* find(std::string_view name) const {
    // The class's own names come before its base's, so a name listed in both gives the derived
    // entry. Within one table the first match wins.
    for (const MethodTable* t = this; t; t = t->base)
      for (const auto& e : t->entries)
        if (e.name == name) return &e;
    return nullptr;
  }
};

namespace detail {
// Has no general definition: a const method, or one that takes arguments, matches no
// specialization, so PlainMethod is simply not satisfied and the static_assert in methodEntry can
// give its message.
template <class M>
struct MemberOf;
template <class R, class X>
struct MemberOf<R (X::*)()> {
  using Result = R;
};

// A virtual method's pointer cannot be compared while compiling, so the look-up below
// could not check it: a table holds plain methods only. Told apart by comparing with a
// plain member template every component has.
template <class C, auto M>
concept PlainMethod = requires {
  typename std::bool_constant<(
      static_cast<decltype(M)>(&C::template zvProbe_<typename MemberOf<decltype(M)>::Result>) == M)>;
};

// Builds the table entry for one method. M is a template argument rather than a function argument,
// so the lambdas below need no capture and can convert to plain function pointers.
template <class C, auto M>
MethodEntry methodEntry(std::string_view name) {
  // PlainMethod asks only whether the comparison can be computed while compiling. Its outcome does
  // not matter: a method that differs from the probe still passes.
  static_assert(PlainMethod<C, M>,
                "ZV_METHODS lists a virtual or const method, or one that takes arguments: list a plain "
                "method without arguments (a non-virtual one that calls the virtual one)");
  using R = std::invoke_result_t<decltype(M), C&>;
  MethodEntry e{name};
  if constexpr (std::is_same_v<R, Routine>) {
    // The cast down to C is not checked at run time, so the component passed in must really be a
    // C. MethodPtr::fits is there to ask that first.
    e.routine = [](Component& c) -> Routine { return (static_cast<C&>(c).*M)(); };
  } else {
    // Any return type other than Routine lands here and its value is dropped, so a method that
    // returns bool can be listed too, but its caller by name never sees the result.
    e.call = [](Component& c) { (static_cast<C&>(c).*M)(); };
  }
  return e;
}

// Not constexpr: reaching it while compiling is the error that says what to do.
void add_the_method_to_its_class_ZV_METHODS_list();

// A position in a chain of tables: how many base links to follow, then which entry to take. An
// index of -1 means that the method was not found.
struct MethodSlot {
  int depth = -1;  // 0 the class's own table, 1 its base's, ...
  int index = -1;
};

// Finds the position of m in the tuple of member pointers, or -1. A tuple is needed because the
// pointers differ in type, by return type and by the class that declares the method.
template <class L, class M, size_t... I>
consteval int indexIn(const L& list, M m, std::index_sequence<I...>) {
  int found = -1;
  // The position arrives as a type, integral_constant, so that K is a constant inside the body;
  // std::get and tuple_element_t could not take an ordinary function argument.
  auto at = [&]<size_t K>(std::integral_constant<size_t, K>) {
    // Elements of another pointer type are skipped before the comparison is compiled, as two
    // unrelated member pointer types cannot be compared with ==.
    if constexpr (std::is_same_v<std::tuple_element_t<K, L>, M>)
      if (found < 0 && std::get<K>(list) == m) found = static_cast<int>(K);
  };
  (at(std::integral_constant<size_t, I>{}), ...);
  // The fold above visits the positions from left to right and keeps the first hit. For a list of
  // Stop and Fire, a search for Fire misses at 0 and returns 1.
  return found;
}

// Where the method stands in the tables of C and its bases, in the order of a look-up by name.
template <class C, class M>
consteval MethodSlot slotOf(M m, int depth = 0) {
  // Made from the same macro arguments as the run-time table, so an index found in it also fits
  // that table's entries.
  constexpr auto list = C::zvMethodPointers();
  using L = std::remove_const_t<decltype(list)>;
  const int i = indexIn(list, m, std::make_index_sequence<std::tuple_size_v<L>>{});
  if (i >= 0) return {depth, i};
  using Base = typename C::ZvMethodsBase;
  // Has to be if constexpr: a plain if would still instantiate slotOf<void>, which does not
  // compile. ZvMethodsBase follows the same links as MethodTable::base, so the depth counted here
  // can be walked at run time.
  if constexpr (std::is_void_v<Base>)
    return {};
  else
    return slotOf<Base>(m, depth + 1);
}

// Only declared at this point, where Component is still incomplete. MethodPtr needs no more than
// its address.
template <class T>
bool isA(const Component& c);
}  // namespace detail

// A method of a class's ZV_METHODS list, by member pointer; checked when compiled. It is
// looked up in the table of the class that declares the method (and that table's bases).
class MethodPtr {
 public:
  // Not explicit, so &Enemy::Fire converts by itself where a MethodPtr is expected. T comes from
  // the pointer's type, which names the class that declares the method: &Derived::f for an f
  // inherited from Base gives T = Base. Listing f in Derived alone is therefore not enough; Base
  // has to list it.
  template <class T, class R>
  consteval MethodPtr(R (T::*m)()) : table_(&T::methodTable), fits_(&detail::isA<T>) {
    const detail::MethodSlot s = detail::slotOf<T>(m);
    if (s.index < 0) detail::add_the_method_to_its_class_ZV_METHODS_list();
    // Keeps the position and not a pointer to the entry, because the table with its vector is
    // built only at run time, after this constructor has been evaluated.
    depth_ = s.depth;
    index_ = s.index;
  }

  // Walks depth_ base links and picks the entry by index. Neither step is checked here: both
  // numbers were found by slotOf in the matching pointer lists. Sorting or filtering a table's
  // entries would make this return a different method.
  const MethodEntry& entry() const {
    const MethodTable* t = &table_();
    for (int d = 0; d < depth_; ++d) t = t->base;
    return t->entries[static_cast<size_t>(index_)];
  }
  // Gives the name as the table spells it, so a call made by pointer can be found again by its
  // text.
  std::string_view name() const { return entry().name; }
  // The class whose table lists the method.
  std::string_view className() const { return table_().className; }
  // Whether a component is of that class, so the method may run on it.
  bool fits(const Component& c) const { return fits_(c); }

 private:
  // A function rather than a reference to the table: its address is known while compiling, and the
  // table is built when first asked for, whatever the order in which static objects are
  // initialized.
  const MethodTable& (*table_)();
  // MethodPtr itself is not a template, so T would be lost after construction; this pointer to
  // isA<T> keeps the class check.
  bool (*fits_)(const Component&);
  int depth_ = 0, index_ = 0;
};

// The same for a routine method only: starting or stopping a plain method does not compile.
class RoutinePtr : public MethodPtr {
 public:
  // The parameter accepts only methods that return Routine, so entry().routine is set and
  // entry().call is null. The class adds no fields, so copying it into a MethodPtr loses nothing.
  template <class T>
  consteval RoutinePtr(Routine (T::*m)()) : MethodPtr(m) {}
};

}  // namespace zv

// Argument-list machinery: applies an entry macro to each method name (up to 128).
#define ZV_EXPAND_(x) x
// For Enemy and Fire this gives methodEntry<Enemy, &Enemy::Fire>("Fire"). The leading :: lets the
// macro work in a class of any namespace.
#define ZV_ENTRY_(C, m) ::zv::detail::methodEntry<C, &C::m>(#m)
// Takes the same two arguments as ZV_ENTRY_, so either can be handed to the ZV_FE_ macros as E.
#define ZV_POINTER_(C, m) &C::m
// The last step emits no comma after its entry, so the whole expansion can stand inside a braced
// list.
#define ZV_FE_1(E, C, m) E(C, m)
// Each step emits one entry and hands the remaining names to the step below. Numbered copies are
// needed because a macro is not expanded again inside its own expansion. With the names A, B and
// D, ZV_FE_3 gives E(C, A), E(C, B), E(C, D), in the order written. The ZV_EXPAND_ pass splits
// __VA_ARGS__ into separate arguments again for MSVC's traditional preprocessor, which would pass
// them on as one.
#define ZV_FE_2(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_1(E, C, __VA_ARGS__))
#define ZV_FE_3(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_2(E, C, __VA_ARGS__))
#define ZV_FE_4(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_3(E, C, __VA_ARGS__))
#define ZV_FE_5(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_4(E, C, __VA_ARGS__))
#define ZV_FE_6(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_5(E, C, __VA_ARGS__))
#define ZV_FE_7(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_6(E, C, __VA_ARGS__))
#define ZV_FE_8(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_7(E, C, __VA_ARGS__))
#define ZV_FE_9(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_8(E, C, __VA_ARGS__))
#define ZV_FE_10(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_9(E, C, __VA_ARGS__))
#define ZV_FE_11(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_10(E, C, __VA_ARGS__))
#define ZV_FE_12(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_11(E, C, __VA_ARGS__))
#define ZV_FE_13(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_12(E, C, __VA_ARGS__))
#define ZV_FE_14(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_13(E, C, __VA_ARGS__))
#define ZV_FE_15(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_14(E, C, __VA_ARGS__))
#define ZV_FE_16(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_15(E, C, __VA_ARGS__))
#define ZV_FE_17(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_16(E, C, __VA_ARGS__))
#define ZV_FE_18(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_17(E, C, __VA_ARGS__))
#define ZV_FE_19(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_18(E, C, __VA_ARGS__))
#define ZV_FE_20(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_19(E, C, __VA_ARGS__))
#define ZV_FE_21(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_20(E, C, __VA_ARGS__))
#define ZV_FE_22(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_21(E, C, __VA_ARGS__))
#define ZV_FE_23(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_22(E, C, __VA_ARGS__))
#define ZV_FE_24(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_23(E, C, __VA_ARGS__))
#define ZV_FE_25(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_24(E, C, __VA_ARGS__))
#define ZV_FE_26(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_25(E, C, __VA_ARGS__))
#define ZV_FE_27(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_26(E, C, __VA_ARGS__))
#define ZV_FE_28(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_27(E, C, __VA_ARGS__))
#define ZV_FE_29(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_28(E, C, __VA_ARGS__))
#define ZV_FE_30(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_29(E, C, __VA_ARGS__))
#define ZV_FE_31(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_30(E, C, __VA_ARGS__))
#define ZV_FE_32(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_31(E, C, __VA_ARGS__))
#define ZV_FE_33(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_32(E, C, __VA_ARGS__))
#define ZV_FE_34(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_33(E, C, __VA_ARGS__))
#define ZV_FE_35(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_34(E, C, __VA_ARGS__))
#define ZV_FE_36(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_35(E, C, __VA_ARGS__))
#define ZV_FE_37(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_36(E, C, __VA_ARGS__))
#define ZV_FE_38(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_37(E, C, __VA_ARGS__))
#define ZV_FE_39(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_38(E, C, __VA_ARGS__))
#define ZV_FE_40(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_39(E, C, __VA_ARGS__))
#define ZV_FE_41(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_40(E, C, __VA_ARGS__))
#define ZV_FE_42(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_41(E, C, __VA_ARGS__))
#define ZV_FE_43(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_42(E, C, __VA_ARGS__))
#define ZV_FE_44(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_43(E, C, __VA_ARGS__))
#define ZV_FE_45(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_44(E, C, __VA_ARGS__))
#define ZV_FE_46(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_45(E, C, __VA_ARGS__))
#define ZV_FE_47(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_46(E, C, __VA_ARGS__))
#define ZV_FE_48(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_47(E, C, __VA_ARGS__))
#define ZV_FE_49(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_48(E, C, __VA_ARGS__))
#define ZV_FE_50(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_49(E, C, __VA_ARGS__))
#define ZV_FE_51(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_50(E, C, __VA_ARGS__))
#define ZV_FE_52(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_51(E, C, __VA_ARGS__))
#define ZV_FE_53(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_52(E, C, __VA_ARGS__))
#define ZV_FE_54(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_53(E, C, __VA_ARGS__))
#define ZV_FE_55(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_54(E, C, __VA_ARGS__))
#define ZV_FE_56(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_55(E, C, __VA_ARGS__))
#define ZV_FE_57(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_56(E, C, __VA_ARGS__))
#define ZV_FE_58(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_57(E, C, __VA_ARGS__))
#define ZV_FE_59(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_58(E, C, __VA_ARGS__))
#define ZV_FE_60(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_59(E, C, __VA_ARGS__))
#define ZV_FE_61(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_60(E, C, __VA_ARGS__))
#define ZV_FE_62(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_61(E, C, __VA_ARGS__))
#define ZV_FE_63(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_62(E, C, __VA_ARGS__))
#define ZV_FE_64(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_63(E, C, __VA_ARGS__))
#define ZV_FE_65(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_64(E, C, __VA_ARGS__))
#define ZV_FE_66(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_65(E, C, __VA_ARGS__))
#define ZV_FE_67(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_66(E, C, __VA_ARGS__))
#define ZV_FE_68(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_67(E, C, __VA_ARGS__))
#define ZV_FE_69(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_68(E, C, __VA_ARGS__))
#define ZV_FE_70(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_69(E, C, __VA_ARGS__))
#define ZV_FE_71(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_70(E, C, __VA_ARGS__))
#define ZV_FE_72(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_71(E, C, __VA_ARGS__))
#define ZV_FE_73(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_72(E, C, __VA_ARGS__))
#define ZV_FE_74(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_73(E, C, __VA_ARGS__))
#define ZV_FE_75(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_74(E, C, __VA_ARGS__))
#define ZV_FE_76(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_75(E, C, __VA_ARGS__))
#define ZV_FE_77(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_76(E, C, __VA_ARGS__))
#define ZV_FE_78(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_77(E, C, __VA_ARGS__))
#define ZV_FE_79(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_78(E, C, __VA_ARGS__))
#define ZV_FE_80(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_79(E, C, __VA_ARGS__))
#define ZV_FE_81(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_80(E, C, __VA_ARGS__))
#define ZV_FE_82(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_81(E, C, __VA_ARGS__))
#define ZV_FE_83(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_82(E, C, __VA_ARGS__))
#define ZV_FE_84(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_83(E, C, __VA_ARGS__))
#define ZV_FE_85(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_84(E, C, __VA_ARGS__))
#define ZV_FE_86(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_85(E, C, __VA_ARGS__))
#define ZV_FE_87(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_86(E, C, __VA_ARGS__))
#define ZV_FE_88(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_87(E, C, __VA_ARGS__))
#define ZV_FE_89(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_88(E, C, __VA_ARGS__))
#define ZV_FE_90(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_89(E, C, __VA_ARGS__))
#define ZV_FE_91(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_90(E, C, __VA_ARGS__))
#define ZV_FE_92(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_91(E, C, __VA_ARGS__))
#define ZV_FE_93(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_92(E, C, __VA_ARGS__))
#define ZV_FE_94(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_93(E, C, __VA_ARGS__))
#define ZV_FE_95(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_94(E, C, __VA_ARGS__))
#define ZV_FE_96(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_95(E, C, __VA_ARGS__))
#define ZV_FE_97(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_96(E, C, __VA_ARGS__))
#define ZV_FE_98(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_97(E, C, __VA_ARGS__))
#define ZV_FE_99(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_98(E, C, __VA_ARGS__))
#define ZV_FE_100(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_99(E, C, __VA_ARGS__))
#define ZV_FE_101(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_100(E, C, __VA_ARGS__))
#define ZV_FE_102(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_101(E, C, __VA_ARGS__))
#define ZV_FE_103(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_102(E, C, __VA_ARGS__))
#define ZV_FE_104(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_103(E, C, __VA_ARGS__))
#define ZV_FE_105(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_104(E, C, __VA_ARGS__))
#define ZV_FE_106(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_105(E, C, __VA_ARGS__))
#define ZV_FE_107(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_106(E, C, __VA_ARGS__))
#define ZV_FE_108(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_107(E, C, __VA_ARGS__))
#define ZV_FE_109(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_108(E, C, __VA_ARGS__))
#define ZV_FE_110(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_109(E, C, __VA_ARGS__))
#define ZV_FE_111(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_110(E, C, __VA_ARGS__))
#define ZV_FE_112(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_111(E, C, __VA_ARGS__))
#define ZV_FE_113(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_112(E, C, __VA_ARGS__))
#define ZV_FE_114(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_113(E, C, __VA_ARGS__))
#define ZV_FE_115(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_114(E, C, __VA_ARGS__))
#define ZV_FE_116(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_115(E, C, __VA_ARGS__))
#define ZV_FE_117(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_116(E, C, __VA_ARGS__))
#define ZV_FE_118(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_117(E, C, __VA_ARGS__))
#define ZV_FE_119(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_118(E, C, __VA_ARGS__))
#define ZV_FE_120(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_119(E, C, __VA_ARGS__))
#define ZV_FE_121(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_120(E, C, __VA_ARGS__))
#define ZV_FE_122(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_121(E, C, __VA_ARGS__))
#define ZV_FE_123(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_122(E, C, __VA_ARGS__))
#define ZV_FE_124(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_123(E, C, __VA_ARGS__))
#define ZV_FE_125(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_124(E, C, __VA_ARGS__))
#define ZV_FE_126(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_125(E, C, __VA_ARGS__))
#define ZV_FE_127(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_126(E, C, __VA_ARGS__))
// The top step sets the limit of 128 names. Raising it takes more steps here, as many more
// parameters before N in ZV_COUNT_, and a countdown in ZV_NARGS_ that starts at the new limit.
#define ZV_FE_128(E, C, m, ...) E(C, m), ZV_EXPAND_(ZV_FE_127(E, C, __VA_ARGS__))
// Returns its 129th argument, whatever that is; the numbered parameters only take up the places
// before it.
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
// The names push the countdown to the right, so the number that lands in 129th place is how many
// names there are: three names leave 126 places, and the 126th number counting down from 128 is 3.
// An empty list still counts as 1 and then fails to compile on the missing name, which is why a
// class without callable methods uses ZV_CLASS. With 129 names a method name lands there instead,
// and no ZV_FE_ macro matches it.
#define ZV_NARGS_(...) \
  ZV_EXPAND_(ZV_COUNT_(__VA_ARGS__, 128, 127, 126, 125, 124, 123, 122, 121, 120, 119, 118, 117, \
                       116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, \
                       102, 101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, \
                       85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, \
                       67, 66, 65, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, \
                       49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, \
                       31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, \
                       13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1))
// Operands of ## are pasted as written, without being expanded first, so this works only on
// finished tokens.
#define ZV_CAT_(a, b) a##b
// The extra level expands the arguments before they are pasted: ZV_NARGS_(...) becomes a number
// such as 3, and the result is ZV_FE_3. Calling ZV_CAT_ directly would give ZV_FE_ZV_NARGS_.
#define ZV_CAT2_(a, b) ZV_CAT_(a, b)
// Counts the names, picks the step with that number and starts it. ZV_FOR_EACH_(ZV_POINTER_,
// Enemy, Fire, Stop) becomes ZV_FE_2 and then &Enemy::Fire, &Enemy::Stop. The class macros below
// run it once with ZV_ENTRY_ and once with ZV_POINTER_ over the same arguments, which gives the
// table and the tuple equal length and order.
#define ZV_FOR_EACH_(E, C, ...) ZV_EXPAND_(ZV_CAT2_(ZV_FE_, ZV_NARGS_(__VA_ARGS__))(E, C, __VA_ARGS__))

// The class's name and its methods callable by name. The pointer list beside the table
// is what member pointers are checked against when compiled; both come from one list, in
// one order.
#define ZV_METHODS(Class, ...)                                                                     \
 public:                                                                                           \
  static const ::zv::MethodTable& methodTable() {                                                  \
    static const ::zv::MethodTable table{#Class, {ZV_FOR_EACH_(ZV_ENTRY_, Class, __VA_ARGS__)}};   \
    return table;                                                                                  \
  }                                                                                                \
  static constexpr auto zvMethodPointers() {                                                       \
    return std::tuple{ZV_FOR_EACH_(ZV_POINTER_, Class, __VA_ARGS__)};                              \
  }                                                                                                \
  using ZvMethodsBase [[maybe_unused]] = void;                                                     \
  const ::zv::MethodTable& methods() const override { return methodTable(); }                     \
  const char* typeName() const override { return #Class; }                                        \
                                                                                                   \
 public:

// The same for a class whose base has a table of its own: both are searched.
#define ZV_METHODS_BASE(Class, Base, ...)                                                          \
 public:                                                                                           \
  static const ::zv::MethodTable& methodTable() {                                                  \
    static const ::zv::MethodTable table{#Class, {ZV_FOR_EACH_(ZV_ENTRY_, Class, __VA_ARGS__)},    \
                                         &Base::methodTable()};                                    \
    return table;                                                                                  \
  }                                                                                                \
  static constexpr auto zvMethodPointers() {                                                       \
    return std::tuple{ZV_FOR_EACH_(ZV_POINTER_, Class, __VA_ARGS__)};                              \
  }                                                                                                \
  using ZvMethodsBase [[maybe_unused]] = Base;                                                     \
  const ::zv::MethodTable& methods() const override { return methodTable(); }                     \
  const char* typeName() const override { return #Class; }                                        \
                                                                                                   \
 public:

// A class with no callable methods still names itself for the log.
#define ZV_CLASS(Class)                                          \
 public:                                                         \
  const char* typeName() const override { return #Class; }      \
                                                                 \
 public:
