// The shop and the store front over the store stand-in: each product bought from its
// button, what it delivers, once, as the store file holds it after a restart; a purchase
// handed over again; one whose listener went away; failures; the product words.
#include <unistd.h>

#include <filesystem>

#include "StoreFile.h"
#include "TitleFixture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Store.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "services/AdManager.h"
#include "services/Store_InApp.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class StoreFrontTest : public TitleTest {
 protected:
  StoreFrontTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("zv-shop-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    start();
    PlayerPrefs::deleteAll();
    PlayerPrefs::save();
  }
  ~StoreFrontTest() override {
    PlayerPrefs::close();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path prefsFile() const { return dir_ / "prefs.db"; }
  std::filesystem::path storeFile() const { return dir_ / "store.sqlite"; }
  LocalStore& store() { return static_cast<LocalStore&>(platform().store()); }

  // The game starting: the saved state and the store read from their files.
  void start() {
    EXPECT_TRUE(PlayerPrefs::open(prefsFile()));
    platform().install(std::make_unique<LocalStore>(platform().answers()));
    EXPECT_TRUE(store().open(storeFile()));
  }
  // The game closing without a word and starting again: nothing in memory survives.
  void restart() {
    if (Object* ads = world.find("AdManager")) world.destroyImmediate(*ads);
    PlayerPrefs::close();
    store().close();
    start();
  }
  Title_LevelSelect& title(int coins = 0) {
    returningPlayer();
    if (coins >= 0) EPP::SetInt("Coin", coins);
    PlayerPrefs::save();
    Title_LevelSelect& tl = openTitle();
    frames(5);  // the store answers its start-up
    EXPECT_TRUE(Store_InAppNew::Find() && Store_InAppNew::Find()->IsInitialized());
    return tl;
  }
  Store_InAppNew& front() { return *Store_InAppNew::Find(); }
  // The shop's line on the last purchase; empty while hidden.
  std::string message() {
    const Ref<Text>& t = front().InappMessageText;
    return t && t->gameObject().activeInHierarchy() ? t->text() : std::string{};
  }
  bool waiting() { return front().InappLoadingIcon && front().InappLoadingIcon->activeInHierarchy(); }
  void openShop() {
    ASSERT_TRUE(press("GoShopIconMain"));
    seconds(1.0f);
  }
  void showPlane(int plane) {
    world.findObjectOfType<HangarDoor>()->OpenPlanes();
    seconds(2.1f);
    hub().PS->playerIndex = plane - 1;
    hub().PS->PlayerSelectCtr();
  }

  std::filesystem::path dir_;
};

struct Delivery {
  const char* key;
  int value;
};

}  // namespace

// Each product from the button a player presses: delivered in one save, once, and still
// there after a restart, which hands nothing over again.
TEST_F(StoreFrontTest, EachProductDeliversOnceAndOutlivesARestart) {
  struct Row {
    const char* name;
    std::function<void()> buy;
    Delivery delivered;
  };
  auto shopButton = [this](const char* button) {
    return [this, button] {
      openShop();
      ASSERT_TRUE(press(button)) << button;
    };
  };
  const Row rows[] = {
      {"coin pack 1", shopButton("CoinPack1"), {"Coin", 1000 + 60000}},
      {"coin pack 2", shopButton("CoinPack2"), {"Coin", 1000 + 180000}},
      {"coin pack 3", shopButton("CoinPack3"), {"Coin", 1000 + 400000}},
      {"coin pack 4", shopButton("CoinPack4"), {"Coin", 1000 + 650000}},
      {"coin pack 5", shopButton("CoinPack5"), {"Coin", 1000 + 1500000}},
      {"extra life", shopButton("AddLifeBtn"), {"playerlife", 1}},
      {"ad removal", shopButton("NoADBtn"), {"NoAD", 1}},
      {"plane 15",
       [this] {
         showPlane(15);
         ASSERT_TRUE(press("PlayerBuyIAP"));
       },
       {"P15LockOpen", 1}},
      {"drone 11",
       [this] {
         auto* pd = Camera::main()->getComponent<PlayerDronSelect>();
         pd->DronIndex = 10;
         front().BuyDronNonConsumable();
       },
       {"Dron11Lock", 100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    restart();
    PlayerPrefs::deleteAll();
    PlayerPrefs::save();
    title(1000);
    StoreFile file(prefsFile());
    ASSERT_TRUE(file.isOpen());
    const auto before = file.commits();
    row.buy();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(file.commits(), before) << "nothing is delivered before the store answers";
    frames(3);
    EXPECT_EQ(file.commits() - before, 1u) << "the goods and their mark in one save";
    EXPECT_EQ(file.savedInt(row.delivered.key), row.delivered.value);
    EXPECT_EQ(store().unfinished(), 0u) << "the store heard the purchase was taken";
    if (std::string(row.delivered.key) != "Coin") {
      EXPECT_EQ(file.savedInt("Coin"), 1000) << "no coins change";
    }
    seconds(3.0f);  // any count-up ends

    restart();
    title(-1);
    seconds(1.0f);
    StoreFile after(prefsFile());
    EXPECT_EQ(after.savedInt(row.delivered.key), row.delivered.value) << "kept, and not delivered again";
    EXPECT_EQ(EPP::GetInt(row.delivered.key), row.delivered.value);
  }
}

// The store hands the same purchase over again (the game stopped before the store heard it
// was taken): its mark is found and nothing more is granted.
TEST_F(StoreFrontTest, APurchaseHandedOverAgainGrantsNothingMore) {
  title(0);
  openShop();
  ASSERT_TRUE(press("CoinPack1"));
  frames(3);
  ASSERT_EQ(EPP::GetInt("Coin"), 60000);
  const Product pack = *store().product(Store_InAppNew::kProductIDCoins1Consumable);
  const std::string txn = "local-1";
  ASSERT_TRUE(Store_InAppNew::Delivered(txn));
  front().onPurchased(pack, {pack.id, txn, false});
  seconds(3.0f);
  EXPECT_EQ(EPP::GetInt("Coin"), 60000);
  // Another transaction of the same pack is a new purchase.
  front().onPurchased(pack, {pack.id, "local-2", false});
  seconds(3.0f);
  EXPECT_EQ(EPP::GetInt("Coin"), 120000);
}

// The game goes away while the store takes the payment: the purchase stays unfinished,
// and the next start hands it to the new listener, which delivers it once.
TEST_F(StoreFrontTest, APurchaseWhoseListenerWentAwayIsDeliveredAtTheNextStart) {
  title(0);
  store().script().delay = {0, 1.0};
  openShop();
  ASSERT_TRUE(press("NoADBtn"));
  Object* ads = world.find("AdManager");
  ASSERT_NE(ads, nullptr);
  world.destroyImmediate(*ads);  // the listener is gone before the answer
  seconds(2.0f);
  EXPECT_EQ(store().unfinished(), 1u);
  EXPECT_EQ(EPP::GetInt("NoAD"), 0);
  store().script().delay = {};
  // Still the same run: the title comes back and its store front starts again.
  title(-1);
  EXPECT_EQ(store().unfinished(), 0u);
  EXPECT_EQ(EPP::GetInt("NoAD"), 1);
  restart();
  title(-1);
  EXPECT_EQ(EPP::GetInt("NoAD"), 1);
  StoreFile file(prefsFile());
  EXPECT_EQ(file.savedInt("NoAD"), 1);
}

// A declined or cancelled payment, or a store that would not start, grants nothing and
// leaves no waiting indicator behind; the bought life and ad removal are not sold twice.
TEST_F(StoreFrontTest, FailuresGrantNothingAndNothingIsSoldTwice) {
  const struct {
    Outcome outcome;
    const char* says;
  } rows[] = {{Outcome::Failure, Store_InAppNew::kNotBoughtText}, {Outcome::Cancel, Store_InAppNew::kCancelledText}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.says);
    restart();
    store().script().purchase = row.outcome;
    Title_LevelSelect& tl = title(500);
    openShop();
    ASSERT_TRUE(press("CoinPack3"));
    EXPECT_TRUE(waiting()) << "the waiting indicator is up while the store answers";
    frames(3);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(EPP::GetInt("Coin"), 500);
    EXPECT_EQ(tl.TU->Coins, 500);
    EXPECT_EQ(message(), row.says);
    // The next purchase that goes through clears the line.
    store().script().purchase = Outcome::Success;
    ASSERT_TRUE(press("CoinPack1"));
    EXPECT_EQ(message(), "");
    frames(3);
    EXPECT_EQ(EPP::GetInt("Coin"), 500 + 60000);
  }
  // A purchase that does not check out (another product's, or one with no transaction)
  // is refused and grants nothing.
  {
    const Product pack = *store().product(Store_InAppNew::kProductIDCoins5Consumable);
    const int before = EPP::GetInt("Coin");
    front().onPurchased(pack, {Store_InAppNew::kProductIDCoins1Consumable, "local-90", false});
    front().onPurchased(pack, {pack.id, "", false});
    seconds(3.0f);
    EXPECT_EQ(EPP::GetInt("Coin"), before);
    EXPECT_EQ(message(), Store_InAppNew::kNotBoughtText);
    EXPECT_FALSE(Store_InAppNew::Delivered("local-90"));
  }
  restart();
  store().script().init = Outcome::Failure;
  returningPlayer();
  EPP::SetInt("Coin", 500);
  openTitle();
  frames(5);
  front().BuyCoins2Consumable();
  frames(5);
  EXPECT_EQ(EPP::GetInt("Coin"), 500);
  EXPECT_TRUE(log.contains("Store: not initialized; com.quemblor.zarvoline.coin2 cannot be bought now"));

  restart();
  Title_LevelSelect& tl = title(0);
  openShop();
  ASSERT_TRUE(press("AddLifeBtn"));
  frames(3);
  ASSERT_EQ(EPP::GetInt("playerlife"), 1);
  EXPECT_FALSE(tl.AddLifeBtn->interactable()) << "sold out";
  front().BuyLife1Consumable();
  frames(3);
  EXPECT_EQ(store().unfinished(), 0u);
  EXPECT_TRUE(log.contains("Store: the extra life is bought already"));
}

// A restore hands every owned plane over again: it is owned already, so its bonus is not
// added a second time.
TEST_F(StoreFrontTest, ARestoredPlaneAddsNothingMore) {
  title(0);
  showPlane(17);
  ASSERT_TRUE(press("PlayerBuyIAP"));
  frames(3);
  ASSERT_EQ(EPP::GetInt("P17LockOpen"), 1);
  const float bonus = hub().PS->AddBulletPower + hub().PS->AddMissilePower;
  const int bought = hub().PS->PlayrBuyNum;
  front().RestorePurchases();
  frames(3);
  EXPECT_TRUE(log.contains("Store: delivered thistle (restored)"));
  EXPECT_FLOAT_EQ(hub().PS->AddBulletPower + hub().PS->AddMissilePower, bonus);
  EXPECT_EQ(hub().PS->PlayrBuyNum, bought);
}

// The words the plane and drone entries pick, the identifiers they form, the prices shown.
TEST_F(StoreFrontTest, ProductWordsIdentifiersAndPrices) {
  EXPECT_EQ(Store_InAppNew::ProductId("coin6"), "com.quemblor.zarvoline.coin6");
  EXPECT_EQ(Store_InAppNew::kProductIDCoins1Consumable, "com.quemblor.zarvoline.coin6");
  EXPECT_EQ(Store_InAppNew::kProductIDNonConsumable, "com.quemblor.zarvoline.cheryblossom");
  EXPECT_EQ(Store_InAppNew::kProductIDDron12NonConsumable, "com.quemblor.zarvoline.phoenix1");
  EXPECT_EQ(Store_InAppNew::kProductIDSubscription, "subscription");
  const char* words[26] = {"",          "sprout",        "forsythia", "cheryblossom", "blackrose", "muscari",
                           "camellia",  "rosemary",      "peony",     "orchid",       "dandelion", "acacia",
                           "galanthus", "larkspur",      "tacca",     "gypsophila",   "thistle",   "datura",
                           "geranium",  "gerbera",       "trifolium", "chrysanthemum", "pentas",   "primula",
                           "surfinia",  "marguerite"};
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(Store_InAppNew::PlaneWord(i), words[i]) << i;
    if (i > 0) {
      EXPECT_EQ(Store_InAppNew::PlaneOfWord(words[i]), i + 1) << i;
    }
  }
  EXPECT_EQ(Store_InAppNew::DronOfWord("venusflytrap"), 11);

  Settings::set("store.price.com.quemblor.zarvoline.coin2", "4.99");
  restart();  // the stand-in reads its prices when it starts
  title(0);
  store().script().purchase = Outcome::Never;  // only the picking matters here
  showPlane(24);
  front().BuyPlayerNonConsumable();
  EXPECT_EQ(front().m_strSelectedAirPlane, "primula");
  showPlane(1);
  front().BuyPlayerNonConsumable();
  EXPECT_EQ(front().m_strSelectedAirPlane, "primula") << "plane 1 is not sold; the word is kept";
  Camera::main()->getComponent<PlayerDronSelect>()->DronIndex = 10;
  front().BuyDronNonConsumable();
  EXPECT_EQ(front().m_strSelectedAirPlane, "venusflytrap");

  restart();
  title(0);
  openShop();
  Object* pack2 = world.find("CoinPack2");
  ASSERT_NE(pack2, nullptr);
  EXPECT_EQ(pack2->transform().find("Price")->gameObject().getComponent<Text>()->text(), "4.99 USD");
  EXPECT_EQ(PlayerPrefs::getString("coin2price"), "4.99 USD");
  EXPECT_EQ(PlayerPrefs::getString("coin1price"), "0.99 USD");
  EXPECT_EQ(AdManager::GetInstance()->m_strNoAdPrice, "0.99 USD");
}
