// Any bytes as the saved game's snapshot: the reader and the check never crash, a refusal
// says why in a clean line, and a copy that passes comes back the same once written again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "cloud/CloudRecord.h"
#include "cloud/CloudSnapshot.h"
#include "engine/Log.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Turns checked values back into the texts a snapshot is written from. Item numbers count from 1
// and values from 0, hence the - 1. An empty value matches none of the three types and gets no
// entry, so an optional item that was absent stays absent.
zv::CloudTexts textsOf(const zv::CloudCheck& check) {
  zv::CloudTexts out;
  for (const zv::CloudItem& it : zv::cloudItems()) {
    const zv::CloudValue& v = check.values[static_cast<size_t>(it.number - 1)];
    if (const int* n = std::get_if<int>(&v)) out[it] = zv::cloudIntText(*n);
    if (const float* f = std::get_if<float>(&v)) out[it] = zv::cloudFloatText(*f);
    if (const std::string* s = std::get_if<std::string>(&v)) out[it] = *s;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool watching = (zv::fuzz::watchTheLog(), true);
  (void)watching;
  const zv::SnapshotRead read = zv::readCloudSnapshot(data, size);
  if (!read.ok) {
    if (read.error.empty()) zv::fuzz::fail("a snapshot was refused without a reason", "");
    // Logged so that the sink set by watchTheLog checks the reason, which may quote bytes of the
    // input.
    zv::Log::error(read.error);
    return 0;
  }
  const zv::CloudCheck check = zv::checkCloudCopy(read.texts);
  if (!check.ok()) {
    if (check.reason.empty()) zv::fuzz::fail("a copy was refused without a reason", "");
    zv::Log::error("refused: " + check.reason);
    if (!check.values.empty()) zv::fuzz::fail("a refused copy kept values", check.reason);
    return 0;
  }
  // Comes before the loop, which indexes values by item number.
  if (check.values.size() != zv::cloudItems().size()) zv::fuzz::fail("a copy that passed lacks values", "");
  for (const zv::CloudItem& it : zv::cloudItems()) {
    const zv::CloudValue& v = check.values[static_cast<size_t>(it.number - 1)];
    const int* n = std::get_if<int>(&v);
    if (n && !it.zeroOutside1To100 && (*n < it.min || *n > it.max)) zv::fuzz::fail("a value out of its range passed", it.cloudKey);
    if (const float* f = std::get_if<float>(&v)) {
      // NaN compares false with both bounds and would slip through the range test below.
      if (!std::isfinite(*f)) zv::fuzz::fail("a float that is no number passed", it.cloudKey);
      if (*f < static_cast<float>(it.min) || *f > static_cast<float>(it.max))
        zv::fuzz::fail("a float out of its range passed", it.cloudKey);
    }
    if (std::holds_alternative<std::monostate>(v) && !it.optional) zv::fuzz::fail("a required item passed empty", it.cloudKey);
  }

  // Written again and read back, the copy is the same.
  const std::string again = zv::writeCloudSnapshot(textsOf(check));
  const zv::SnapshotRead reread =
      zv::readCloudSnapshot(reinterpret_cast<const uint8_t*>(again.data()), again.size());
  if (!reread.ok) zv::fuzz::fail("a copy written again does not read", reread.error);
  const zv::CloudCheck second = zv::checkCloudCopy(reread.texts);
  if (!second.ok()) zv::fuzz::fail("a copy written again is refused", second.reason);
  for (size_t i = 0; i < check.values.size(); ++i) {
    const zv::CloudValue& a = check.values[i];
    const zv::CloudValue& b = second.values[i];
    // Equal types are settled first, so when fa is set below, fb is set too.
    if (a.index() != b.index()) zv::fuzz::fail("an item changed its type", zv::cloudItems()[i].cloudKey);
    // Floats may differ by a millionth of their size, but the allowance never falls below
    // 0.000001: 200 may be off by 0.0002, 0.01 by 0.000001. Whole numbers, strings and empty items
    // must match exactly.
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // Seven digits hold a float to within a part in a million, not always to the bit.
    if (fa ? std::fabs(*fa - *fb) > 1e-6f * std::fmax(1.0f, std::fabs(*fa)) : a != b)
      zv::fuzz::fail("an item changed its value", zv::cloudItems()[i].cloudKey);
  }
  return 0;
}
