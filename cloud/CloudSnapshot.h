#pragma once
// The XML snapshot of the cloud copy, the form a saved-game service keeps: no declaration,
// a root "ROOT" holding one empty element "Save" whose attributes are the 320 items in the
// snapshot's order, printed compact (no line breaks, no indentation), UTF-8.
//   <ROOT><Save Coins="0" CollectStar="0" BestScore="0" saveBulletP="30" .../></ROOT>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/CloudRecord.h"

namespace zv {

// The document of a copy's texts; an item without a text is left out.
std::string writeCloudSnapshot(const CloudTexts& texts);

// The most bytes the reader takes: a whole copy is some 8 KiB.
inline constexpr std::size_t kSnapshotLimit = 256 * 1024;

struct SnapshotRead {
  bool ok = false;
  std::string error;  // what is wrong with the document, for the log
  CloudTexts texts;   // by item; an attribute the table does not know is passed over
};
// Takes a document apart. Anything that is not one "ROOT" element with a "Save" element
// in it (random bytes, a cut-off text, a second root, an attribute named twice, a NUL
// byte, more than kSnapshotLimit bytes) is an error; what the attributes hold is for
// checkCloudCopy to judge.
SnapshotRead readCloudSnapshot(const std::uint8_t* data, std::size_t size);
inline SnapshotRead readCloudSnapshot(const std::vector<std::uint8_t>& bytes) {
  return readCloudSnapshot(bytes.data(), bytes.size());
}

}  // namespace zv
