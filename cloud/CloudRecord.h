#pragma once
// The cloud copy of the player's progress: 320 items of the saved state, each with its key
// in the cloud's key-value record, its attribute in the XML snapshot, the saved key it is
// read from and written back to, its type, what stands in for it when the saved key is
// absent, and the range a restored value must lie in.
//
// Both forms of the copy go through one check: a copy is taken apart into its texts, every
// text is read strictly (numbers in the invariant form, '.' for the decimal point, dates in
// the engine's date text) and tested against its range, and only a copy whose every item
// passes is written back. A copy with a missing, malformed or out-of-range item is refused
// whole, so a bad copy never touches the local save.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

enum class CloudType { Int, Float, String };

// Where the writer takes an item from.
enum class CloudSource {
  Saved,  // the saved key
  Goals,  // the goals screen's counter field (its saved key once the screen has loaded it)
};

struct CloudItem {
  int number = 0;           // 1 to 320, the record's order
  std::string cloudKey;     // "Coin_ix", "Stage2unlock_ix", "smissionClear"
  std::string attribute;    // "Coins", "p23ockOpen", "stage011"
  std::string savedKey;     // "Coin", "stage2unlock", "011"
  CloudType type = CloudType::Int;
  CloudSource source = CloudSource::Saved;
  // Stands in for an absent saved key (the value the game's readers default to).
  float absentNumber = 0;
  // The record leaves the entry out while the saved key is absent ("SNS_Date", "SNS_Count",
  // "InfinityGameCount"); a copy may lack it.
  bool optional = false;
  // The range a restored value must lie in (floats: a bound that keeps the screens'
  // arithmetic sane).
  int min = 0;
  int max = 2147483647;
  // Kept only in 1 to 100, else restored as 0 (the share and endless-play counters).
  bool zeroOutside1To100 = false;
  bool star = false;
};

// Every item, in the record's order.
std::span<const CloudItem> cloudItems();
// The items in the snapshot's attribute order (three stand elsewhere than in the record).
std::span<const CloudItem* const> snapshotOrder();
// The item whose cloud entry opens a copy: "Coin_ix", attribute "Coins". A record without
// it holds no copy; it is written last, so a write cut short leaves none.
const CloudItem& cloudGate();
const CloudItem* cloudItemByKey(std::string_view cloudKey);
const CloudItem* cloudItemByAttribute(std::string_view attribute);

// ---- text forms, the same on every device
// An int in plain decimal digits, a float in its shortest general form (at most 7
// significant digits, '.' for the point), a string as it is.
std::string cloudIntText(int value);
std::string cloudFloatText(float value);
// Strict readers: the whole text, nothing around it; nullopt for anything else (a decimal
// comma, a space, a number out of range, inf, nan).
std::optional<int> readCloudInt(std::string_view text);
std::optional<float> readCloudFloat(std::string_view text);
// Empty, or a date or day as the saved state keeps them ("MM/dd/yyyy HH:mm:ss",
// "yyyy-MM-dd").
bool isCloudDateText(std::string_view text);

// ---- a copy taken apart
using CloudValue = std::variant<std::monostate, int, float, std::string>;

// The texts of a copy by item number (index number - 1); nullopt where the copy lacks
// the item.
struct CloudTexts {
  std::vector<std::optional<std::string>> byItem = std::vector<std::optional<std::string>>(320);
  std::optional<std::string>& operator[](const CloudItem& item) { return byItem[item.number - 1]; }
  const std::optional<std::string>& operator[](const CloudItem& item) const { return byItem[item.number - 1]; }
};

struct CloudCheck {
  enum class Verdict { Ok, NoCopy, Refused } verdict = Verdict::Ok;
  // For a refusal: which item and why, in a line fit for the log.
  std::string reason;
  // By item number - 1; monostate for an optional item the copy lacks.
  std::vector<CloudValue> values;
  bool ok() const { return verdict == Verdict::Ok; }
};

// Reads and tests every item of a copy. No gate: NoCopy. Anything else wrong: Refused,
// naming the first item at fault. The share and endless-play counters outside 1 to 100
// come back as 0, which is their rule, not a fault.
CloudCheck checkCloudCopy(const CloudTexts& texts);

}  // namespace zv
