// The store stand-in: products and prices, scripted purchases, restores, and purchases
// kept until a listener has taken them.
#include "PlatformFixture.h"
#include "engine/platform/Store.h"

using namespace zv;
using namespace zv::test;

namespace {

// The enum's number is the index into the table, with no range check. The names must stand in the
// order of PurchaseError, and a new value needs its name at the same place.
const char* said(PurchaseError e) {
  constexpr const char* k[] = {"Cancelled", "PaymentDeclined", "ProductUnavailable", "AlreadyOwned",
                               "PurchasePending", "NotInitialized", "Unknown"};
  return k[static_cast<int>(e)];
}

// Turns each store callback into one line of the event list, so the tests can compare what was
// heard and in what order. A restored purchase arrives through the same callback as a bought one
// and is told apart by its flag.
struct Shop : Behaviour, StoreListener {
  void onStoreInitialized() override { record("ready"); }
  void onStoreInitializeFailed(StoreInitError, const std::string&) override { record("init failed"); }
  void onPurchased(const Product& p, const Purchase& purchase) override {
    record((purchase.restored ? "restored " : "bought ") + p.id);
  }
  void onPurchaseFailed(const std::string& id, PurchaseError e, const std::string&) override {
    record("failed " + id + " " + said(e));
  }
};

const std::vector<ProductDefinition> kProducts = {
    {"coin1", ProductKind::Consumable}, {"plane2", ProductKind::NonConsumable}, {"sub", ProductKind::Subscription}};

class StoreTest : public PlatformTest {
 protected:
  // The cast is unchecked and relies on the platform under test having a LocalStore. The tests
  // need that type for its script and its count of unfinished purchases.
  LocalStore& store() { return static_cast<LocalStore&>(platform().store()); }
  Shop& shop() {
    // The listener is made on first use and then shared by the whole test. A test that destroys it
    // must also null shop_, or the next call would return a dead component.
    if (!shop_) shop_ = &world.createObject("shop").addComponent<Shop>();
    return *shop_;
  }
  // Brings a store to the ready state and drops the "ready" event, so a test sees only what
  // follows. The answer to initialize needs a frame to arrive.
  void startStore(LocalStore& s) {
    s.initialize(kProducts, shop());
    frame();
    ASSERT_TRUE(s.isInitialized());
    events().clear();
  }
  Shop* shop_ = nullptr;
};

}  // namespace

TEST_F(StoreTest, ProductsCarryTheirPricesFromTheSettings) {
  Settings::set("store.price.plane2", "2.5");
  // A price that is not a number is logged and the default stays, so "sub" costs 0.99 just like
  // "coin1", which has no setting at all.
  Settings::set("store.price.sub", "cheap");
  Settings::set("store.currency", "KRW");
  store().initialize(kProducts, shop());
  // Nothing is ready inside the call itself; the store starts on the following frame.
  EXPECT_FALSE(store().isInitialized());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"ready"});
  ASSERT_EQ(store().products().size(), 3u);
  EXPECT_EQ(store().product("plane2")->priceText, "2.50 KRW");
  EXPECT_DOUBLE_EQ(store().product("coin1")->price, 0.99);
  EXPECT_DOUBLE_EQ(store().product("sub")->price, 0.99);
  EXPECT_TRUE(log.contains("Setting store.price.sub = \"cheap\" is not a number; it takes a price, 0 or more; the default is kept"));
  EXPECT_FALSE(store().product("nothing"));
}

TEST_F(StoreTest, AStoreThatCannotStartSaysSoLater) {
  store().script().init = Outcome::Failure;
  store().initialize(kProducts, shop());
  frame();
  store().script().init = Outcome::Success;
  // The script now allows success, so this second failure comes from the empty product list.
  store().initialize({}, shop());
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"init failed", "init failed"}));
  EXPECT_FALSE(store().isInitialized());
}

TEST_F(StoreTest, ABoughtNonConsumableIsOwnedAndCannotBeBoughtTwice) {
  startStore(store());
  store().purchase("plane2");
  // Results are not delivered from within purchase, so a caller can finish its own work before it
  // hears back.
  EXPECT_TRUE(events().empty());
  frame();
  // Both are asked in one frame, and the refusal of the first does not hold up the second. A
  // consumable is never marked as owned, which is why "coin1" can be bought again below.
  store().purchase("plane2");
  store().purchase("coin1");
  frame();
  store().purchase("coin1");
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"bought plane2", "failed plane2 AlreadyOwned", "bought coin1",
                                                "bought coin1"}));
  EXPECT_TRUE(store().product("plane2")->owned);
  EXPECT_FALSE(store().product("coin1")->owned);
  EXPECT_EQ(store().unfinished(), 0u);
}

TEST_F(StoreTest, ScriptedPurchaseEndsReachTheListener) {
  struct Case {
    Outcome script;
    std::string heard;
  };
  // Success has to come last: once "plane2" is owned, a further purchase would end as AlreadyOwned
  // whatever the script says.
  const Case cases[] = {
      {Outcome::Failure, "failed plane2 PaymentDeclined"},
      {Outcome::Cancel, "failed plane2 Cancelled"},
      {Outcome::Success, "bought plane2"},
  };
  startStore(store());
  for (const auto& c : cases) {
    events().clear();
    store().script().purchase = c.script;
    store().purchase("plane2");
    frame();
    EXPECT_EQ(events(), std::vector<std::string>{c.heard});
    EXPECT_EQ(store().product("plane2")->owned, c.script == Outcome::Success);
  }
}

TEST_F(StoreTest, PurchasesThatCannotStartFail) {
  // With Never the store does not answer, so it stays uninitialized and the purchase is refused.
  // startStore below then initializes the same store again, and the open attempt does not block
  // it.
  store().script().init = Outcome::Never;
  store().initialize(kProducts, shop());
  store().purchase("coin1");
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"failed coin1 NotInitialized"});
  events().clear();
  store().script().init = Outcome::Success;
  startStore(store());
  store().purchase("unknown");
  // "coin1" gets no answer and stays pending, so "plane2" is refused as PurchasePending. Even
  // after 60 frames nothing is heard of "coin1".
  store().script().purchase = Outcome::Never;
  store().purchase("coin1");
  store().purchase("plane2");
  frames(60);
  EXPECT_EQ(events(), (std::vector<std::string>{"failed unknown ProductUnavailable", "failed plane2 PurchasePending"}));
}

TEST_F(StoreTest, RestoreHandsOverWhatIsOwned) {
  startStore(store());
  store().purchase("plane2");
  frame();
  store().purchase("sub");
  frame();
  events().clear();
  bool restored = false;
  store().restore({shop(), [&](bool ok) { restored = ok; }});
  EXPECT_FALSE(restored);
  frame();
  EXPECT_TRUE(restored);
  EXPECT_EQ(events(), (std::vector<std::string>{"restored plane2", "restored sub"}));

  // The flag is still true from the restore before, so finding it false shows that the callback
  // ran with a failure and was not merely left out.
  store().script().restore = Outcome::Failure;
  store().restore({shop(), [&](bool ok) { restored = ok; }});
  frame();
  EXPECT_FALSE(restored);
}

// Money taken while nobody listened is not lost: the next listener gets the purchase.
TEST_F(StoreTest, APurchaseWhoseListenerWentIsHandedToTheNextOneEvenAfterARestart) {
  auto file = dir / "store.sqlite";
  {
    LocalStore s(platform().answers(), {});
    ASSERT_TRUE(s.open(file));
    startStore(s);
    s.purchase("plane2");
    // The listener goes after the purchase was asked for but before the answer comes, so the sale
    // completes with nobody to take it and counts as unfinished.
    destroy(shop().gameObject());
    shop_ = nullptr;
    frame();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(s.unfinished(), 1u);
  }
  // A second store on the same file plays the restarted game: the open purchase is there before
  // initialize is called.
  LocalStore s(platform().answers(), {});
  ASSERT_TRUE(s.open(file));
  EXPECT_EQ(s.unfinished(), 1u);
  // Called directly and not through startStore, which would clear the very events compared here.
  // The purchase follows "ready" in the same frame.
  s.initialize(kProducts, shop());
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"ready", "bought plane2"}));
  EXPECT_EQ(s.unfinished(), 0u);
  EXPECT_TRUE(s.product("plane2")->owned);

  // This store opens the file while the one before it is still alive, so the handover must have
  // been written when it happened and not on closing.
  LocalStore again(platform().answers(), {});
  ASSERT_TRUE(again.open(file));
  EXPECT_EQ(again.unfinished(), 0u) << "a purchase is handed over once";
}
