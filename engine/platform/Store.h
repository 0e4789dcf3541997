#pragma once
// The in-app store: products with prices, purchases and their restore. Answers go to
// one store listener. A purchase is kept unfinished until the listener has taken it,
// so one whose listener went away is handed over again at the next start-up, as phone
// stores do. Settings of the local stand-in:
//   "store.init" ok | failed | never, "store.purchase" success | failed | cancel | never,
//   "store.restore" ok | failed | never, "store.price.<product id>" (default 0.99),
//   "store.currency" (default "USD"), "store.delay" (seconds) and "store.delay.frames".
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

class SqliteFile;

enum class ProductKind { Consumable, NonConsumable, Subscription };
enum class StoreInitError { Unavailable, NoProductsAvailable, Unknown };
enum class PurchaseError { Cancelled, PaymentDeclined, ProductUnavailable, AlreadyOwned, PurchasePending, NotInitialized, Unknown };

struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
};

struct Product {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  double price = 0;
  std::string currency;
  std::string priceText;  // as the store shows it: "0.99 USD"
  bool owned = false;     // non-consumables and subscriptions only
};

struct Purchase {
  std::string productId;
  std::string transactionId;
  bool restored = false;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void onStoreInitialized() = 0;
  virtual void onStoreInitializeFailed(StoreInitError error, const std::string& message) = 0;
  // A purchase to grant: just bought, restored, or left unfinished earlier.
  virtual void onPurchased(const Product& product, const Purchase& purchase) = 0;
  virtual void onPurchaseFailed(const std::string& productId, PurchaseError error, const std::string& message) = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  virtual void initialize(std::vector<ProductDefinition> products, ListenerRef<StoreListener> listener) = 0;
  virtual bool isInitialized() const = 0;
  virtual std::vector<Product> products() const = 0;
  virtual std::optional<Product> product(const std::string& id) const = 0;
  virtual void purchase(const std::string& productId) = 0;
  // Hands every owned non-consumable and subscription over again (restored), then
  // answers whether the restore went through.
  virtual void restore(Callback<bool> done) = 0;
};

class LocalStore : public StoreService {
 public:
  struct Script {
    Outcome init = Outcome::Success;
    Outcome purchase = Outcome::Success;
    Outcome restore = Outcome::Success;
    Delay delay;
    static Script fromSettings();
  };

  explicit LocalStore(AnswerQueue& answers, Script script = Script::fromSettings());
  ~LocalStore() override;

  void initialize(std::vector<ProductDefinition> products, ListenerRef<StoreListener> listener) override;
  bool isInitialized() const override { return initialized_; }
  std::vector<Product> products() const override { return products_; }
  std::optional<Product> product(const std::string& id) const override;
  void purchase(const std::string& productId) override;
  void restore(Callback<bool> done) override;

  // Keeps ownership and unfinished purchases in `file`, by the rule of every data file
  // (DataFile.h); false (and logged) when they stay in memory for this run.
  bool open(const std::filesystem::path& file);
  // Open, and no read or write of the file has failed.
  bool keepsItsFile() const;
  void close();

  Script& script() { return script_; }
  // Purchases bought but not yet taken by a listener.
  size_t unfinished() const { return unfinished_.size(); }

 private:
  Product* find(const std::string& id);
  void hand(const Purchase& p);
  void finish(const std::string& transactionId);
  void loadFile();

  AnswerSource answers_;
  Script script_;
  bool initialized_ = false;
  bool buying_ = false;
  ListenerRef<StoreListener> listener_;
  std::vector<Product> products_;
  std::vector<std::string> owned_;
  std::vector<Purchase> unfinished_;
  uint64_t nextTransaction_ = 1;
  std::unique_ptr<SqliteFile> file_;
};

}  // namespace zv
