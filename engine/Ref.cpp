/*
 * Hands out and retires the slots that weak references resolve through, and rewrites references
 * while a tree is copied. Slot indices are recycled, so a reference is matched on index and
 * generation together. The slot to adopt and the remap table reach constructors through
 * thread-local variables.
 */
#include "engine/Ref.h"

#include <algorithm>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace zv {
namespace detail {

thread_local const std::vector<RemapEntry>* g_remap = nullptr;
thread_local uint32_t g_adoptSlot = 0;

HandleTable::HandleTable() { slots_.emplace_back(); }  // index 0 is the null handle

uint32_t HandleTable::add(Handled* p) {
  uint32_t i = reserve();
  slots_[i].ptr = p;
  return i;
}

uint32_t HandleTable::reserve() {
  if (!free_.empty()) {
    uint32_t i = free_.back();
    free_.pop_back();
    return i;
  }
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

void HandleTable::remove(uint32_t index) {
  if (index == 0 || index >= slots_.size()) return;
  // Slot 5 at generation 1 becomes null at generation 2 and joins the free list. The next
  // reserve() returns 5 again, yet an old (5, 1) pair still reads null.
  slots_[index].ptr = nullptr;
  ++slots_[index].gen;
  free_.push_back(index);
}

RemapScope::RemapScope(const std::vector<RemapEntry>* sortedTable) { g_remap = sortedTable; }
RemapScope::~RemapScope() { g_remap = nullptr; }

void remap(uint32_t& index, uint32_t& gen) {
  if (!g_remap || index == 0) return;
  // The binary search needs the table sorted by oldIndex. A handle without an exact match stays as
  // it is, so references out of the copied tree keep their targets.
  auto it = std::lower_bound(g_remap->begin(), g_remap->end(), index,
                             [](const RemapEntry& e, uint32_t i) { return e.oldIndex < i; });
  if (it != g_remap->end() && it->oldIndex == index && it->oldGen == gen) {
    index = it->newIndex;
    gen = it->newGen;
  }
}

void throwMissing(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
  std::string typeName = status == 0 && plain ? plain.get() : mangled;
  if (typeName.rfind("zv::", 0) == 0) typeName.erase(0, 4);
  throw MissingReference("MissingReference: the " + typeName +
                         " behind this reference has been destroyed or was never set");
}

}  // namespace detail

Handled::Handled() {
  if (detail::g_adoptSlot) {
    index_ = detail::g_adoptSlot;
    // Cleared at once, so just one object takes the reserved slot.
    detail::g_adoptSlot = 0;
    detail::handles().bind(index_, this);
  } else {
    index_ = detail::handles().add(this);
  }
}

Handled::Handled(const Handled&) : Handled() {}

Handled::~Handled() { detail::handles().remove(index_); }

}  // namespace zv
