#include "engine/platform/Store.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteFile.h"

namespace zv {

namespace {
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS owned (product TEXT PRIMARY KEY);"
    "CREATE TABLE IF NOT EXISTS unfinished (txn TEXT PRIMARY KEY, product TEXT NOT NULL, seq INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
constexpr std::string_view kProbe =
    "SELECT o.product, u.txn, u.product, u.seq, m.key, m.value FROM owned o, unfinished u, meta m";
constexpr double kDefaultPrice = 0.99;

bool keepsOwnership(ProductKind k) { return k != ProductKind::Consumable; }

double priceSetting(const std::string& id) {
  auto text = Settings::get("store.price." + id);
  if (!text) return kDefaultPrice;
  double v = 0;
  auto r = std::from_chars(text->data(), text->data() + text->size(), v);
  const bool number = r.ec == std::errc() && r.ptr == text->data() + text->size() && std::isfinite(v);
  if (!number || v < 0) {
    logBadNumber("store.price." + id, *text, number, "a price, 0 or more");
    return kDefaultPrice;
  }
  return v;
}
}  // namespace

LocalStore::Script LocalStore::Script::fromSettings() {
  Script s;
  s.init = settingWord("store.init", kOutcomeWords, s.init);
  s.purchase = settingWord("store.purchase", kOutcomeWords, s.purchase);
  s.restore = settingWord("store.restore", kOutcomeWords, s.restore);
  s.delay = Delay::fromSettings("store");
  return s;
}

LocalStore::LocalStore(AnswerQueue& answers, Script script) : answers_(answers), script_(std::move(script)) {}
LocalStore::~LocalStore() = default;

Product* LocalStore::find(const std::string& id) {
  for (auto& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

std::optional<Product> LocalStore::product(const std::string& id) const {
  for (const auto& p : products_)
    if (p.id == id) return p;
  return std::nullopt;
}

void LocalStore::initialize(std::vector<ProductDefinition> definitions, ListenerRef<StoreListener> listener) {
  listener_ = listener;
  if (script_.init == Outcome::Never) return;
  if (script_.init != Outcome::Success || definitions.empty()) {
    bool none = definitions.empty();
    answer(answers_, script_.delay, listener, [none](StoreListener& l) {
      if (none)
        l.onStoreInitializeFailed(StoreInitError::NoProductsAvailable, "No products to sell");
      else
        l.onStoreInitializeFailed(StoreInitError::Unavailable, "The store cannot be reached");
    });
    return;
  }
  answers_.post(script_.delay, [this, definitions = std::move(definitions)] {
    std::string currency = Settings::get("store.currency", "USD");
    products_.clear();
    for (const auto& d : definitions) {
      double price = priceSetting(d.id);
      Product p{d.id, d.kind, price, currency, formatFixed(price, 2) + " " + currency, false};
      p.owned = keepsOwnership(d.kind) && std::find(owned_.begin(), owned_.end(), d.id) != owned_.end();
      products_.push_back(std::move(p));
    }
    initialized_ = true;
    listener_.notify("onStoreInitialized", [](StoreListener& l) { l.onStoreInitialized(); });
    // What was bought while nobody listened is handed over now, oldest first.
    for (Purchase p : std::vector<Purchase>(unfinished_)) hand(p);
  });
}

void LocalStore::hand(const Purchase& purchase) {
  std::optional<Product> product = this->product(purchase.productId);
  if (!product || !listener_) return;  // stays unfinished for the next listener
  listener_.notify("onPurchased", [&](StoreListener& l) { l.onPurchased(*product, purchase); });
  if (!purchase.restored) finish(purchase.transactionId);
}

void LocalStore::finish(const std::string& transactionId) {
  std::erase_if(unfinished_, [&](const Purchase& p) { return p.transactionId == transactionId; });
  if (!file_) return;
  SqliteFile::Statement st(*file_, "DELETE FROM unfinished WHERE txn = ?1");
  st.bind(1, transactionId).run();
}

void LocalStore::purchase(const std::string& productId) {
  auto fail = [&](PurchaseError error, std::string message) {
    answer(answers_, script_.delay, listener_, [productId, error, message](StoreListener& l) {
      l.onPurchaseFailed(productId, error, message);
    });
  };
  if (!initialized_) return fail(PurchaseError::NotInitialized, "The store is not initialized");
  Product* product = find(productId);
  if (!product) return fail(PurchaseError::ProductUnavailable, "No product " + productId);
  if (buying_) return fail(PurchaseError::PurchasePending, "Another purchase is still in progress");
  if (product->owned) return fail(PurchaseError::AlreadyOwned, productId + " is already owned");

  buying_ = true;
  Outcome outcome = script_.purchase;
  if (outcome == Outcome::Never) return;  // the payment sheet never closes
  answers_.post(script_.delay, [this, productId, outcome] {
    buying_ = false;
    if (outcome != Outcome::Success) {
      bool cancel = outcome == Outcome::Cancel;
      listener_.notify("onPurchaseFailed", [&](StoreListener& l) {
        l.onPurchaseFailed(productId, cancel ? PurchaseError::Cancelled : PurchaseError::PaymentDeclined,
                           cancel ? "The purchase was cancelled" : "The payment was declined");
      });
      return;
    }
    Purchase p{productId, "local-" + std::to_string(nextTransaction_++), false};
    Product* bought = find(productId);
    bool keep = bought && keepsOwnership(bought->kind);
    if (keep) {
      bought->owned = true;
      owned_.push_back(productId);
    }
    unfinished_.push_back(p);
    // Ownership and the unfinished purchase go down together, or neither does.
    if (file_) {
      file_->transaction([&] {
        if (keep) {
          SqliteFile::Statement own(*file_, "INSERT OR IGNORE INTO owned (product) VALUES (?1)");
          if (!own.bind(1, productId).run()) return false;
        }
        SqliteFile::Statement un(*file_, "INSERT INTO unfinished (txn, product, seq) VALUES (?1, ?2, ?3)");
        SqliteFile::Statement next(*file_, "INSERT OR REPLACE INTO meta (key, value) VALUES ('next_txn', ?1)");
        return un.bind(1, p.transactionId).bind(2, productId).bind(3, static_cast<int64_t>(nextTransaction_ - 1)).run() &&
               next.bind(1, static_cast<int64_t>(nextTransaction_)).run();
      });
    }
    hand(p);
  });
}

void LocalStore::restore(Callback<bool> done) {
  if (!initialized_) return answer(answers_, script_.delay, done, false);
  if (script_.restore == Outcome::Never) return;
  if (script_.restore != Outcome::Success) return answer(answers_, script_.delay, done, false);
  answers_.post(script_.delay, [this, done] {
    for (const auto& p : products_)
      if (p.owned) hand({p.id, "restored-" + p.id, true});
    done(true);
  });
}

bool LocalStore::open(const std::filesystem::path& path) {
  file_ = SqliteFile::open(path, kSchema, kProbe, "store");
  if (!file_) return false;
  loadFile();
  return true;
}

void LocalStore::loadFile() {
  {
    SqliteFile::Statement st(*file_, "SELECT product FROM owned");
    while (st.step()) {
      std::string id = st.text(0);
      if (std::find(owned_.begin(), owned_.end(), id) == owned_.end()) owned_.push_back(id);
      if (Product* p = find(id); p && keepsOwnership(p->kind)) p->owned = true;
    }
  }
  {
    SqliteFile::Statement st(*file_, "SELECT txn, product FROM unfinished ORDER BY seq");
    while (st.step()) unfinished_.push_back({st.text(1), st.text(0), false});
  }
  SqliteFile::Statement st(*file_, "SELECT value FROM meta WHERE key = 'next_txn'");
  if (st.step()) nextTransaction_ = std::max<uint64_t>(nextTransaction_, static_cast<uint64_t>(std::max<int64_t>(1, st.integer(0))));
}

void LocalStore::close() {
  file_.reset();
  owned_.clear();
  unfinished_.clear();
  for (auto& p : products_) p.owned = false;
}

bool LocalStore::keepsItsFile() const { return file_ && !file_->failed(); }

}  // namespace zv
