/*
 * Sells the in-app products and turns accepted purchases into coins, a life, the ad removal, a
 * plane or a drone. A button front finds the facade on the "AdManager" object and forwards the
 * press; the facade asks the platform store, which answers through the listener methods. There a
 * purchase is checked, its prefix is cut off, and the remaining product word decides what is
 * granted. The word tables drive the product list, the prices and the delivery alike, so their
 * order carries meaning. Buying needs the store to be ready; before that, a press shows a message
 * and tries the initialization again.
 */
#include "services/Store_InApp.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "hangar/DronCatalogue.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "services/AdManager.h"
#include "title/CoinBalance.h"
#include "title/Title_Upgrade.h"

namespace zv {

namespace {
// Planes 2 to 26 by hangar index 1 to 25; the same words name the plane products.
constexpr std::array<std::string_view, 26> kPlaneWords = {
    "",          "sprout",   "forsythia", "cheryblossom", "blackrose",  "muscari",    "camellia",
    "rosemary",  "peony",    "orchid",    "dandelion",    "acacia",     "galanthus",  "larkspur",
    "tacca",     "gypsophila", "thistle", "datura",       "geranium",   "gerbera",    "trifolium",
    "chrysanthemum", "pentas", "primula", "surfinia",     "marguerite"};
// Drones 10 to 12.
constexpr std::array<std::string_view, 3> kDronWords = {"firefly", "venusflytrap", "phoenix1"};
// The coin packs in the upgrade screen's order (its coinsGetCount1 to 5).
constexpr std::array<std::string_view, 5> kPackWords = {"coin6", "coin2", "coin3", "coin4", "coin5"};
constexpr std::string_view kLifeWord = "life1", kNoADWord = "noads";

// Null means that the main camera carries no such screen. The buying entries then give up, while
// Deliver writes the saved state directly.
template <class T>
T* screenOf() {
  return onMainCamera<T>().get();
}

// The ids are stored in one string and split at whitespace, so an id must contain none to be found
// again. An empty string gives an empty list.
std::vector<std::string> deliveredList() {
  std::istringstream in(EncryptedPlayerPrefs::GetString(Store_InAppNew::kDeliveredKey));
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}
}  // namespace

const std::string Store_InAppNew::kProductIDConsumable = ProductId("coin1");
// The pack number and the product word differ here: pack 1 is "coin6", while "coin1" is the
// separate product that BuyConsumable declines to sell. Packs 2 to 5 match their words.
const std::string Store_InAppNew::kProductIDCoins1Consumable = ProductId("coin6");
const std::string Store_InAppNew::kProductIDCoins2Consumable = ProductId("coin2");
const std::string Store_InAppNew::kProductIDCoins3Consumable = ProductId("coin3");
const std::string Store_InAppNew::kProductIDCoins4Consumable = ProductId("coin4");
const std::string Store_InAppNew::kProductIDCoins5Consumable = ProductId("coin5");
const std::string Store_InAppNew::kProductIDLife1Consumable = ProductId("life1");
const std::string Store_InAppNew::kProductIDNoADConsumable = ProductId("noads");
const std::string Store_InAppNew::kProductIDPlayer02NonConsumable = ProductId("sprout");
const std::string Store_InAppNew::kProductIDPlayer03NonConsumable = ProductId("forsythia");
const std::string Store_InAppNew::kProductIDNonConsumable = ProductId("cheryblossom");
const std::string Store_InAppNew::kProductIDDron10NonConsumable = ProductId("firefly");
const std::string Store_InAppNew::kProductIDDron11NonConsumable = ProductId("venusflytrap");
const std::string Store_InAppNew::kProductIDDron12NonConsumable = ProductId("phoenix1");
const std::string Store_InAppNew::kProductIDSubscription = "subscription";
const std::string Store_InAppNew::kProductNameGooglePlaySubscription = "subscriptiontest";

std::string Store_InAppNew::ProductId(std::string_view suffix) { return std::string(kPrefix) + std::string(suffix); }

// Slot 0 of the table is an empty filler, which lets the hangar index be used unshifted. Index 3
// gives "cheryblossom", and PlaneOfWord turns that back into plane 4, one above the index.
std::string_view Store_InAppNew::PlaneWord(int playerIndex) {
  return playerIndex >= 1 && playerIndex <= 25 ? kPlaneWords[static_cast<size_t>(playerIndex)] : std::string_view{};
}

int Store_InAppNew::PlaneOfWord(std::string_view word) {
  // Starting at 1 keeps an empty word from matching the filler in slot 0.
  for (int i = 1; i <= 25; ++i)
    if (kPlaneWords[static_cast<size_t>(i)] == word) return i + 1;
  return 0;
}

int Store_InAppNew::DronOfWord(std::string_view word) {
  // The slot plus 10 is the drone number: "venusflytrap" in slot 1 is drone 11.
  for (size_t i = 0; i < kDronWords.size(); ++i)
    if (kDronWords[i] == word) return static_cast<int>(i) + 10;
  return 0;
}

Store_InAppNew* Store_InAppNew::Find() {
  Object* o = world().find("AdManager");
  return o ? o->getComponent<Store_InAppNew>() : nullptr;
}

void Store_InAppNew::onCreate() { EncryptedPlayerPrefs::configure(); }

void Store_InAppNew::onStart() { InitializePurchasing(); }

void Store_InAppNew::InitializePurchasing() {
  // Each facade makes itself the store's listener, even when an earlier one (gone with
  // its object) had the store up already: what was bought meanwhile reaches this one.
  if (ready_ || initializing_) return;
  // Set before the store is called, so an answer given from within that call would clear the flag
  // and not have it set again afterwards.
  initializing_ = true;
  // Everything the shop sells: the coin packs, the life, the ad removal, the planes and
  // the three drones of uses. The subscription is not sold: nothing in the game grants it.
  std::vector<ProductDefinition> products;
  for (std::string_view w : kPackWords) products.push_back({ProductId(w), ProductKind::Consumable});
  products.push_back({ProductId(kLifeWord), ProductKind::Consumable});
  products.push_back({ProductId(kNoADWord), ProductKind::Consumable});
  // Planes and drones are non-consumable, unlike the packs, the life and the ad removal above. The
  // loop covers indexes 1 to 25, leaving out the empty filler word.
  for (int i = 1; i <= 25; ++i) products.push_back({ProductId(PlaneWord(i)), ProductKind::NonConsumable});
  for (std::string_view w : kDronWords) products.push_back({ProductId(w), ProductKind::NonConsumable});
  platform().store().initialize(std::move(products), *this);
}

// Both parts are needed: the store may be up already from an earlier facade before this one has
// heard its own answer.
bool Store_InAppNew::IsInitialized() const { return ready_ && platform().store().isInitialized(); }

void Store_InAppNew::onStoreInitialized() {
  initializing_ = false;
  ready_ = true;
  Log::info("Store: ready");
  // The price texts the menu texts show: the packs 1 to 5, the life, the ad removal.
  for (size_t i = 0; i < kPackWords.size(); ++i)
    PlayerPrefs::setString("coin" + std::to_string(i + 1) + "price", PriceText(kPackWords[i]));
  // The number in a price key is a place in the shop and not a product word. "coin6price" holds
  // the life's price, while the price of the product "coin6" was stored by the loop as
  // "coin1price".
  PlayerPrefs::setString("coin6price", PriceText(kLifeWord));
  PlayerPrefs::setString("coin7price", PriceText(kNoADWord));
  if (Ref<AdManager> ads = AdManager::GetInstance()) ads->m_strNoAdPrice = PriceText(kNoADWord);
  // Fronts that started before the store answered found empty prices, so they are refreshed now.
  // One that starts later calls ShowPrices itself.
  for (Store_InApp* front : world().findObjectsOfType<Store_InApp>()) front->ShowPrices();
}

void Store_InAppNew::onStoreInitializeFailed(StoreInitError, const std::string& message) {
  // Clearing the flag while ready_ stays false lets the next InitializePurchasing call try again.
  initializing_ = false;
  Log::error("Store: not available: " + message);
}

std::string Store_InAppNew::PriceText(std::string_view suffix) const {
  auto p = platform().store().product(ProductId(suffix));
  return p ? p->priceText : std::string{};
}

void Store_InAppNew::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Log::error("Store: not initialized; " + productId + " cannot be bought now");
    Say(kUnavailableText);
    // The wanted purchase is not remembered: once the store is up, the player has to press again.
    // If an initialization is already under way, this call returns at once.
    InitializePurchasing();
    return;
  }
  Say(nullptr);
  // The icon goes up before the request, so an answer arriving from within purchase could still
  // take it down. Both onPurchased and onPurchaseFailed do that.
  LoadingStart();
  platform().store().purchase(productId);
}

void Store_InAppNew::BuyConsumable() { Log::info("Store: coin1 is not sold"); }
void Store_InAppNew::BuyCoins1Consumable() { m_nPrePayType = 0; BuyProductID(kProductIDCoins1Consumable); }
void Store_InAppNew::BuyCoins2Consumable() { m_nPrePayType = 0; BuyProductID(kProductIDCoins2Consumable); }
void Store_InAppNew::BuyCoins3Consumable() { m_nPrePayType = 0; BuyProductID(kProductIDCoins3Consumable); }
void Store_InAppNew::BuyCoins4Consumable() { m_nPrePayType = 0; BuyProductID(kProductIDCoins4Consumable); }
void Store_InAppNew::BuyCoins5Consumable() { m_nPrePayType = 0; BuyProductID(kProductIDCoins5Consumable); }

void Store_InAppNew::BuyLife1Consumable() {
  m_nPrePayType = 0;
  // One life is all the play takes: a second is not sold.
  if (EncryptedPlayerPrefs::GetInt("playerlife") > 0) return Log::info("Store: the extra life is bought already");
  BuyProductID(kProductIDLife1Consumable);
}

void Store_InAppNew::BuyNoADConsumable() {
  m_nPrePayType = 0;
  if (EncryptedPlayerPrefs::GetInt("NoAD") > 0) return Log::info("Store: the ad removal is bought already");
  BuyProductID(kProductIDNoADConsumable);
}

void Store_InAppNew::BuyPlayerNonConsumable() {
  PlayerSelect* ps = screenOf<PlayerSelect>();
  if (!ps) return Log::error("Store: no plane hangar on the main camera; no plane to buy");
  std::string_view word = PlaneWord(ps->playerIndex);
  // An index without a product word leaves the earlier selection as it was.
  if (!word.empty()) m_strSelectedAirPlane = std::string(word);
  if (word.empty()) return;  // plane 1 is not sold
  BuyProductID(ProductId(word));
}

void Store_InAppNew::BuyDronNonConsumable() {
  PlayerDronSelect* pd = screenOf<PlayerDronSelect>();
  if (!pd) return Log::error("Store: no drone hangar on the main camera; no drone to buy");
  // DronIndex counts from 0, so drone 10 has index 9 and lands in slot 0 of the word table. Index
  // 10 gives slot 1, "venusflytrap"; index 8 gives -1 and is turned away.
  const int i = pd->DronIndex - 9;
  if (i < 0 || i >= static_cast<int>(kDronWords.size())) return;  // only drones 10 to 12 are sold
  m_strSelectedAirPlane = std::string(kDronWords[static_cast<size_t>(i)]);
  BuyProductID(ProductId(m_strSelectedAirPlane));
}

// Buys plane 4 whatever the hangar currently shows, and leaves the selected word alone.
void Store_InAppNew::BuyPlayer04NonConsumable() { BuyProductID(kProductIDNonConsumable); }
void Store_InAppNew::BuySubscription() { Log::info("Store: the subscription is not sold"); }

void Store_InAppNew::RestorePurchases() {
  if (!IsInitialized()) return Log::error("Store: not initialized; nothing to restore now");
  LoadingStart();
  // This callback only closes the icon and reports the outcome. Granting is left to onPurchased,
  // which treats a purchase flagged as restored differently from a new one.
  platform().store().restore({*this, [this](bool ok) {
                                LoadingStop();
                                Log::info(ok ? "Store: purchases restored" : "Store: the restore failed");
                                Say(ok ? nullptr : kRestoreFailedText);
                              }});
}

void Store_InAppNew::LoadingStart() {
  if (InappLoadingIcon) InappLoadingIcon->setActive(true);
}
void Store_InAppNew::LoadingStop() {
  if (InappLoadingIcon) InappLoadingIcon->setActive(false);
}
void Store_InAppNew::LoadingStop2() { LoadingStop(); }

const char* Store_InAppNew::FailureText(PurchaseError error) {
  switch (error) {
    case PurchaseError::Cancelled: return kCancelledText;
    case PurchaseError::AlreadyOwned: return kOwnedText;
    case PurchaseError::PurchasePending: return kPendingText;
    case PurchaseError::NotInitialized: return kUnavailableText;
    default: return kNotBoughtText;
  }
}

void Store_InAppNew::Say(const char* text) {
  if (!InappMessageText) return;
  if (text) InappMessageText->setText(text);
  InappMessageText->gameObject().setActive(text != nullptr);
}

void Store_InAppNew::onPurchaseFailed(const std::string& productId, PurchaseError error, const std::string& message) {
  LoadingStop();
  Log::info("Store: " + productId + " not bought: " + message);
  Say(FailureText(error));
}

bool Store_InAppNew::Delivered(const std::string& transactionId) {
  // Only the newest kDeliveredKept transactions can be recognised; an older one has dropped out of
  // the list.
  const std::vector<std::string> done = deliveredList();
  return std::find(done.begin(), done.end(), transactionId) != done.end();
}

void Store_InAppNew::MarkDelivered(const std::string& transactionId) {
  std::vector<std::string> done = deliveredList();
  done.push_back(transactionId);
  // Drops from the front, where the oldest ids are: with 33 entries, end - 32 points at the
  // second, so one is erased.
  if (done.size() > static_cast<size_t>(kDeliveredKept)) done.erase(done.begin(), done.end() - kDeliveredKept);
  std::string text;
  for (const std::string& t : done) text += (text.empty() ? "" : " ") + t;
  EncryptedPlayerPrefs::SetString(kDeliveredKey, text);
}

void Store_InAppNew::onPurchased(const Product& product, const Purchase& purchase) {
  // Comes before the checks because every way out below has to take the icon down. The rfind from
  // position 0 in the first check is a prefix test.
  LoadingStop();
  // Only a purchase that checks out is delivered: one of our products, the purchase of
  // that product, and (unless restored) a transaction to mark it by.
  if (product.id.rfind(kPrefix, 0) != 0 || purchase.productId != product.id ||
      (!purchase.restored && purchase.transactionId.empty())) {
    Log::error("Store: a purchase of " + product.id + " that does not check out is refused; nothing is granted");
    Say(kNotBoughtText);
    return;
  }
  // Restored purchases pass the marks by altogether: they are not looked up here, and Deliver does
  // not mark them.
  if (!purchase.restored && Delivered(purchase.transactionId)) {
    Log::info("Store: a purchase of " + product.id + " was delivered already");
    return;
  }
  // Leaves the bare word, such as "coin2". It is a view into product.id, which stays alive for the
  // length of this call.
  Deliver(std::string_view(product.id).substr(kPrefix.size()), purchase);
}

void Store_InAppNew::Deliver(std::string_view word, const Purchase& purchase) {
  // The mark first, unsaved: the grant's own save takes it along, and the save below
  // covers a grant that has none.
  if (!purchase.restored) MarkDelivered(purchase.transactionId);
  Title_Upgrade* tu = screenOf<Title_Upgrade>();
  if (auto pack = std::find(kPackWords.begin(), kPackWords.end(), word); pack != kPackWords.end()) {
    const auto i = static_cast<size_t>(pack - kPackWords.begin());
    if (tu) {
      // The slot ties three lists together: kPackWords, these handlers and Title_Upgrade::kPacks
      // must keep the same order. "coin3" sits in slot 2, so it runs coinsGetCount3, or grants
      // kPacks[2].coins when the screen is not up.
      void (Title_Upgrade::*const handlers[5])(int) = {&Title_Upgrade::coinsGetCount1, &Title_Upgrade::coinsGetCount2,
                                                        &Title_Upgrade::coinsGetCount3, &Title_Upgrade::coinsGetCount4,
                                                        &Title_Upgrade::coinsGetCount5};
      (tu->*handlers[i])(0);
    } else {
      coins::grant(nullptr, Title_Upgrade::kPacks[i].coins);
    }
  } else if (word == kLifeWord) {
    if (tu)
      tu->GetLife1(0);
    else
      EncryptedPlayerPrefs::SetInt("playerlife", 1);
  } else if (word == kNoADWord) {
    if (tu)
      tu->NoAD(0);
    else
      EncryptedPlayerPrefs::SetInt("NoAD", 1);
  } else if (const int plane = PlaneOfWord(word); plane != 0) {
    // The hangar is given the plane number and not its index. Without the hangar, the key is
    // written only while it reads 0, so a value that is already there survives a restore.
    if (PlayerSelect* ps = screenOf<PlayerSelect>())
      ps->BuyPlayer(plane);
    else if (EncryptedPlayerPrefs::GetInt(lockOpenKey(plane)) == 0)
      EncryptedPlayerPrefs::SetInt(lockOpenKey(plane), 1);
  } else if (const int dron = DronOfWord(word); dron != 0) {
    PlayerDronSelect* pd = screenOf<PlayerDronSelect>();
    // DronUnLock_InApp is given no drone number, so it is used only while the hangar shows the
    // bought drone: drone 11 needs DronIndex 10. With another drone in view, the purchase goes
    // straight to its own key.
    if (pd && pd->DronIndex == dron - 1)
      pd->DronUnLock_InApp();
    else
      EncryptedPlayerPrefs::SetInt(dronLockKey(dron), hangar::kUnlimitedUses);
  } else {
    Log::error("Store: " + std::string(word) + " delivers nothing");
  }
  PlayerPrefs::save();
  Log::info("Store: delivered " + std::string(word) + (purchase.restored ? " (restored)" : ""));
}

// ---------------------------------------------------------------- the button fronts

// The fronts find the facade on the persistent ad object, which every scene with ads has
// made by the time a store button is shown.
void Store_InApp::onStart() {
  ObjStore_InApp = Store_InAppNew::Find();
  // The facade outlives the title's scenes, so a starting front hands over its own icon and
  // message line. A front that lacks one leaves the facade's reference untouched.
  if (ObjStore_InApp && LoadingIcon) ObjStore_InApp->InappLoadingIcon = LoadingIcon;
  if (ObjStore_InApp && MessageText) ObjStore_InApp->InappMessageText = MessageText;
  ShowPrices();
}

Store_InAppNew* Store_InApp::Facade(const char* entry, bool quiet) {
  // Looks again when the reference is empty, for a facade that was not there yet at onStart.
  if (!ObjStore_InApp) ObjStore_InApp = Store_InAppNew::Find();
  if (!ObjStore_InApp && !quiet)
    Log::error(std::string("Store_InApp.") + entry + ": no store on the \"AdManager\" object; nothing is bought");
  return ObjStore_InApp.get();
}

void Store_InApp::ShowPrices() {
  // Quiet, because this also runs when the front starts, and having no store then is no failed
  // purchase.
  Store_InAppNew* s = Facade("ShowPrices", true);
  if (!s) return;
  for (size_t i = 0; i < kPackWords.size(); ++i) {
    const std::string price = s->PriceText(kPackWords[i]);
    // An empty price leaves the text already on the label, so nothing is blanked while the store
    // has not answered.
    if (PackPriceText[i] && !price.empty()) PackPriceText[i]->setText(price);
  }
  const std::string life = s->PriceText(kLifeWord), noAd = s->PriceText(kNoADWord);
  // Once the life is owned, its price is held back so that it does not overwrite the "sold out"
  // text. The ad removal below follows the same rule.
  if (LifePriceText && !life.empty() && EncryptedPlayerPrefs::GetInt("playerlife") <= 0) LifePriceText->setText(life);
  if (NoADPriceText && !noAd.empty() && EncryptedPlayerPrefs::GetInt("NoAD") <= 0) NoADPriceText->setText(noAd);
}

void Store_InApp::BuyConsumable() {
  // With no facade the press ends here, and Facade has already logged the name of the entry.
  if (auto* s = Facade("BuyConsumable")) s->BuyConsumable();
}
void Store_InApp::BuyCoins1Consumable() {
  if (auto* s = Facade("BuyCoins1Consumable", true)) s->BuyCoins1Consumable();
}
void Store_InApp::BuyCoins2Consumable() {
  if (auto* s = Facade("BuyCoins2Consumable")) s->BuyCoins2Consumable();
}
void Store_InApp::BuyCoins3Consumable() {
  if (auto* s = Facade("BuyCoins3Consumable")) s->BuyCoins3Consumable();
}
void Store_InApp::BuyCoins4Consumable() {
  if (auto* s = Facade("BuyCoins4Consumable")) s->BuyCoins4Consumable();
}
void Store_InApp::BuyCoins5Consumable() {
  if (auto* s = Facade("BuyCoins5Consumable")) s->BuyCoins5Consumable();
}
void Store_InApp::BuyLife1Consumable() {
  if (auto* s = Facade("BuyLife1Consumable")) s->BuyLife1Consumable();
}
void Store_InApp::BuyNoADConsumable() {
  if (auto* s = Facade("BuyNoADConsumable")) s->BuyNoADConsumable();
}
void Store_InApp::BuyPlayerNonConsumable() {
  if (auto* s = Facade("BuyPlayerNonConsumable")) s->BuyPlayerNonConsumable();
}
void Store_InApp::BuyDronNonConsumable() {
  if (auto* s = Facade("BuyDronNonConsumable")) s->BuyDronNonConsumable();
}
void Store_InApp::BuyPlayer04NonConsumable() {
  if (auto* s = Facade("BuyPlayer04NonConsumable")) s->BuyPlayer04NonConsumable();
}
void Store_InApp::BuySubscription() {
  if (auto* s = Facade("BuySubscription")) s->BuySubscription();
}
void Store_InApp::RestorePurchases() {
  if (auto* s = Facade("RestorePurchases")) s->RestorePurchases();
}

void Store_NoADInApp::onStart() { ObjStore_InApp = Store_InAppNew::Find(); }

void Store_NoADInApp::BuyNoADConsumable() {
  // The lookup at onStart may have come before the "AdManager" object existed, so a press tries
  // once more before giving up.
  if (!ObjStore_InApp) ObjStore_InApp = Store_InAppNew::Find();
  if (!ObjStore_InApp)
    return Log::error("Store_NoADInApp.BuyNoADConsumable: no store on the \"AdManager\" object; nothing is bought");
  ObjStore_InApp->BuyNoADConsumable();
}

}  // namespace zv
