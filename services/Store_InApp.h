#pragma once
// The store front: the game's in-app products, the entries the title's store buttons
// call, and what each completed purchase delivers.
//
// `Store_InAppNew` sits on the persistent "AdManager" object and is the store's one
// listener for the whole run. A purchase is delivered once and kept at once: the grant,
// and the mark that its transaction was delivered, go into the saved state in one save,
// before the store is told the purchase was taken. A purchase the store hands over again
// (one whose listener went away, or a crash before the store heard back) finds its mark
// and grants nothing more; a restored plane, drone or ad removal that is owned already
// grants nothing more either.
//
// What each product delivers goes through the screen that shows it when the title is up
// (the upgrade screen's coin packs, life and ad removal, the hangar's planes and drones)
// and straight into the saved state when it is not.
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/platform/Store.h"

namespace zv {

class Text;

class Store_InAppNew : public Behaviour, public StoreListener {
  ZV_METHODS(Store_InAppNew, InitializePurchasing, BuyConsumable, BuyCoins1Consumable, BuyCoins2Consumable,
             BuyCoins3Consumable, BuyCoins4Consumable, BuyCoins5Consumable, BuyLife1Consumable, BuyNoADConsumable,
             BuyPlayerNonConsumable, BuyDronNonConsumable, BuyPlayer04NonConsumable, BuySubscription,
             RestorePurchases, LoadingStart, LoadingStop, LoadingStop2)

  static constexpr std::string_view kPrefix = "com.quemblor.zarvoline.";
  static const std::string kProductIDConsumable, kProductIDCoins1Consumable, kProductIDCoins2Consumable,
      kProductIDCoins3Consumable, kProductIDCoins4Consumable, kProductIDCoins5Consumable, kProductIDLife1Consumable,
      kProductIDNoADConsumable, kProductIDPlayer02NonConsumable, kProductIDPlayer03NonConsumable,
      kProductIDNonConsumable, kProductIDDron10NonConsumable, kProductIDDron11NonConsumable,
      kProductIDDron12NonConsumable, kProductIDSubscription, kProductNameGooglePlaySubscription;
  // The saved list of the transactions delivered last, newest at the end.
  static constexpr const char* kDeliveredKey = "StoreDelivered";
  static constexpr int kDeliveredKept = 32;
  // What the shop says when a purchase does not go through; nothing is granted then.
  static constexpr const char* kCancelledText = "The purchase was cancelled. Nothing was bought.";
  static constexpr const char* kOwnedText = "You own this already.";
  static constexpr const char* kPendingText = "A purchase is still in progress.";
  static constexpr const char* kUnavailableText = "The store is not available. Try again later.";
  static constexpr const char* kNotBoughtText = "The purchase did not go through. Nothing was bought.";
  static constexpr const char* kRestoreFailedText = "The restore did not go through. Try again later.";
  static const char* FailureText(PurchaseError error);

  std::string m_strSelectedAirPlane;  // the product word picked by the plane or drone entry
  Ref<Object> InappLoadingIcon;       // shown while a purchase or a restore runs
  Ref<Text> InappMessageText;         // says why the last purchase did not go through
  int m_nPrePayType = 0;

  // The facade on the "AdManager" object, when there is one.
  static Store_InAppNew* Find();
  // The full identifier of a product word or suffix: "com.quemblor.zarvoline.coin2".
  static std::string ProductId(std::string_view suffix);
  // The product word of hangar index 1 to 25 (plane 2 to 26); empty for any other.
  static std::string_view PlaneWord(int playerIndex);
  // The plane number (2 to 26) or drone number (10 to 12) of a product word, 0 for none.
  static int PlaneOfWord(std::string_view word);
  static int DronOfWord(std::string_view word);

  void onCreate() override;
  void onStart() override;

  void InitializePurchasing();
  bool IsInitialized() const;
  void BuyConsumable();
  void BuyCoins1Consumable();
  void BuyCoins2Consumable();
  void BuyCoins3Consumable();
  void BuyCoins4Consumable();
  void BuyCoins5Consumable();
  void BuyLife1Consumable();
  void BuyNoADConsumable();
  void BuyPlayerNonConsumable();
  void BuyDronNonConsumable();
  void BuyPlayer04NonConsumable();
  void BuySubscription();
  void BuyProductID(const std::string& productId);
  void RestorePurchases();
  void LoadingStart();
  void LoadingStop();
  void LoadingStop2();

  // The store's price text of a product, empty before the store has answered.
  std::string PriceText(std::string_view suffix) const;
  // Whether the transaction is among those delivered.
  static bool Delivered(const std::string& transactionId);

  void onStoreInitialized() override;
  void onStoreInitializeFailed(StoreInitError error, const std::string& message) override;
  void onPurchased(const Product& product, const Purchase& purchase) override;
  void onPurchaseFailed(const std::string& productId, PurchaseError error, const std::string& message) override;

 private:
  // Grants what the product delivers, with the transaction's mark, in one save.
  void Deliver(std::string_view suffix, const Purchase& purchase);
  static void MarkDelivered(const std::string& transactionId);
  // Shows `text` on the shop's message line, or hides the line for none.
  void Say(const char* text);
  bool initializing_ = false;
  bool ready_ = false;  // this facade heard the store come up
};

// The title's store buttons: each forwards to the facade's entry of the same name, and the
// shop's price texts follow the store.
class Store_InApp : public Behaviour {
  ZV_METHODS(Store_InApp, BuyConsumable, BuyCoins1Consumable, BuyCoins2Consumable, BuyCoins3Consumable,
             BuyCoins4Consumable, BuyCoins5Consumable, BuyLife1Consumable, BuyNoADConsumable, BuyPlayerNonConsumable,
             BuyDronNonConsumable, BuyPlayer04NonConsumable, BuySubscription, RestorePurchases, ShowPrices)
  Ref<Store_InAppNew> ObjStore_InApp;
  // The coin packs' price texts, packs 1 to 5 (scene data; any may be absent).
  Ref<Text> PackPriceText[5];
  // The life's and the ad removal's price texts; they say "sold out" once bought, which
  // the title writes.
  Ref<Text> LifePriceText, NoADPriceText;
  // Shown while a purchase waits for the store, and the line that says why one did not
  // go through (both handed to the facade).
  Ref<Object> LoadingIcon;
  Ref<Text> MessageText;

  void onStart() override;
  void BuyConsumable();
  void BuyCoins1Consumable();
  void BuyCoins2Consumable();
  void BuyCoins3Consumable();
  void BuyCoins4Consumable();
  void BuyCoins5Consumable();
  void BuyLife1Consumable();
  void BuyNoADConsumable();
  void BuyPlayerNonConsumable();
  void BuyDronNonConsumable();
  void BuyPlayer04NonConsumable();
  void BuySubscription();
  void RestorePurchases();
  // The store's prices onto the shop's texts (none before the store has answered).
  void ShowPrices();

 private:
  // The facade, or an error line naming the entry when there is none.
  Store_InAppNew* Facade(const char* entry, bool quiet = false);
};

// The no-ads button's own front.
class Store_NoADInApp : public Behaviour {
  ZV_METHODS(Store_NoADInApp, BuyNoADConsumable)
  Ref<Store_InAppNew> ObjStore_InApp;

  void onStart() override;
  void BuyNoADConsumable();
};

}  // namespace zv
