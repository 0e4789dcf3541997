#pragma once
// Weak handles. Every object and component owns a slot in one table; a Ref keeps the
// slot's index and generation, so it reads false once its target has gone, however
// the memory was reused since.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace zv {

// Thrown by `->` and `*` on a dead or unset Ref; caught and logged at hook boundaries.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

class Handled;

namespace detail {

struct Slot {
  Handled* ptr = nullptr;
  uint32_t gen = 1;
};

class HandleTable {
 public:
  HandleTable();
  // A fresh slot for a live thing.
  uint32_t add(Handled* p);
  // Marks a slot reserved (no target yet); used while a copy is being built.
  uint32_t reserve();
  void bind(uint32_t index, Handled* p) { slots_[index].ptr = p; }
  void remove(uint32_t index);
  Handled* get(uint32_t index, uint32_t gen) const {
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.gen == gen ? s.ptr : nullptr;
  }
  uint32_t gen(uint32_t index) const { return slots_[index].gen; }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// One table for the process; an inline accessor keeps handle checks cheap.
inline HandleTable& handles() {
  static HandleTable table;
  return table;
}

// While a tree is copied, handles into the original tree are redirected to the copy.
struct RemapEntry {
  uint32_t oldIndex, oldGen, newIndex, newGen;
};
class RemapScope {
 public:
  explicit RemapScope(const std::vector<RemapEntry>* sortedTable);
  ~RemapScope();
  RemapScope(const RemapScope&) = delete;
  RemapScope& operator=(const RemapScope&) = delete;
};
void remap(uint32_t& index, uint32_t& gen);
extern thread_local const std::vector<RemapEntry>* g_remap;

// A slot handed to the next Handled constructed (copy of a tree member).
extern thread_local uint32_t g_adoptSlot;

[[noreturn]] void throwMissing(const char* typeName);

}  // namespace detail

// Base of everything a Ref can point at. Copying gives the copy its own identity.
class Handled {
 public:
  Handled();
  Handled(const Handled&);
  Handled& operator=(const Handled&) { return *this; }
  virtual ~Handled();

  uint32_t handleIndex() const { return index_; }
  uint32_t handleGen() const { return detail::handles().gen(index_); }

 private:
  uint32_t index_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) {
      index_ = p->handleIndex();
      gen_ = p->handleGen();
    }
  }
  Ref(T& p) : Ref(&p) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(other.get()) {
    // other.get() is null when other is dead; keep its identity for remapping instead.
    if (!other.get()) {
      index_ = other.rawIndex();
      gen_ = other.rawGen();
      detail::remap(index_, gen_);
    }
  }
  Ref(const Ref& o) : index_(o.index_), gen_(o.gen_) { detail::remap(index_, gen_); }
  Ref& operator=(const Ref& o) {
    index_ = o.index_;
    gen_ = o.gen_;
    detail::remap(index_, gen_);
    return *this;
  }

  T* get() const { return static_cast<T*>(detail::handles().get(index_, gen_)); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) detail::throwMissing(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }

  // A downcast that checks the dynamic type; an empty Ref when it does not match.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { index_ = gen_ = 0; }

  uint32_t rawIndex() const { return index_; }
  uint32_t rawGen() const { return gen_; }

 private:
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace zv
