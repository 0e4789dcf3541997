// Dropped items drift, are pulled in inside the magnet reach and speed up; the coin symbol
// flies to the counter; the coin item's label follows the coin buff.
#include "EnemiesFixture.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/ItemDrop.h"
#include "engine/platform/PlayerPrefs.h"

using namespace zv;
using namespace zv::test;

namespace {
class ItemsTest : public EnemiesTest {
 protected:
  // The item has not started when this returns. Its start draws Speed and drift at random, so a
  // test that needs fixed values must write them after the first frame.
  ItemDrop& item(glm::vec3 at) {
    Object& o = world.createObject("Item");
    o.setTag("Items");
    o.transform().setPosition(at);
    return o.addComponent<ItemDrop>();
  }
};
}  // namespace

TEST_F(ItemsTest, AnItemDriftsAFixedStepAFrameWhileItemsMayMove) {
  gm->ItemMove = true;
  // Keeps the plane far off, so that the drift alone moves the item.
  plane->transform().setPosition({0, 50, 0});
  ItemDrop& it = item({0, 0, 0});
  frame();  // the start makes the first step
  const glm::vec3 p0 = it.transform().position();
  EXPECT_GE(it.RandomY, 0.04f);
  EXPECT_LE(it.RandomY, 0.07f);
  EXPECT_LE(std::abs(it.RandomX), 0.03f);
  EXPECT_GE(it.Speed, 0.01f);
  EXPECT_LE(it.Speed, 8.f);
  frames(10);
  const glm::vec3 p = it.transform().position();
  // The drift is subtracted, so a positive RandomX goes left and RandomY goes down: with RandomY
  // 0.05, ten frames lower the item by 0.5.
  EXPECT_NEAR(p.x, p0.x - 10 * it.RandomX, 1e-4f);
  EXPECT_NEAR(p.y, p0.y - 10 * it.RandomY, 1e-4f);
  gm->ItemMove = false;
  frames(10);
  EXPECT_EQ(it.transform().position(), p);
}

TEST_F(ItemsTest, TheMagnetPullsOnlyInsideItsReachAndIsCopiedOnce) {
  gm->ItemMove = true;
  pm->MagnetMeter = 3.5f;
  plane->transform().setPosition({0, 4.3f, 0});
  ItemDrop& it = item({0, 0, 0});
  frame();
  EXPECT_FLOAT_EQ(it.MagnetMeter, 3.5f);
  pm->MagnetMeter = 100;  // a later upgrade does not reach items already out
  // With the drift zeroed, any movement left must come from the pull. The position is reset
  // because the first frame already drifted.
  it.RandomX = it.RandomY = 0;
  it.transform().setPosition({0, 0, 0});
  const float speed = it.Speed;
  frames(5);
  EXPECT_EQ(it.transform().position(), glm::vec3(0, 0, 0));  // 4.3 away: not pulled
  EXPECT_FLOAT_EQ(it.Speed, speed);
  // 3.4 is just inside the copied reach of 3.5.
  plane->transform().setPosition({0, 3.4f, 0});
  frame();
  EXPECT_GT(it.transform().position().y, 0.f);
  // Speed was drawn at random, so both outcomes are allowed for: 2.5 grows to 2.6, while 6 stays
  // 6.
  EXPECT_FLOAT_EQ(it.Speed, speed < 4 ? speed + 0.1f : speed);
}

TEST_F(ItemsTest, ACoinOfTheBossShowerIsPulledFromTenUnitsFurther) {
  gm->ItemMove = true;
  pm->MagnetMeter = 3.5f;
  Enemy& b = enemy({.boss = true, .CoinNumber = 0, .at = {0, 13.4f}});
  // Added to the coin template, so that the clone dropped by the boss carries the component too.
  gm->coins[0]->addComponent<ItemDrop>();
  frame();
  // BossCoinDrop is a routine and has to be handed to startRoutine to run.
  b.startRoutine(b.BossCoinDrop());
  frame();  // the coin starts and takes the raised reach
  ItemDrop* coinItem = nullptr;
  for (const auto& o : world.objects())
    if (o->name() == "Coin0(Clone)") coinItem = o->getComponent<ItemDrop>();
  // ASSERT ends the test here, before a null pointer would be read below.
  ASSERT_NE(coinItem, nullptr);
  // The manager's 3.5 plus the 10 of the shower.
  EXPECT_FLOAT_EQ(coinItem->MagnetMeter, 13.5f);
}

TEST_F(ItemsTest, ThePullGainsATenthAFrameUpToFour) {
  gm->ItemMove = true;
  plane->transform().setPosition({0, 3, 0});
  pm->MagnetMeter = 100;
  ItemDrop& it = item({0, -50, 0});
  frame();
  // Replaces the random draw. Twenty tenths bring 2 to a nominal 4, but the rounded sum stays
  // below it, so one more tenth is added and the speed rests at 4.1.
  it.Speed = 2;
  frames(20);
  EXPECT_LT(it.Speed, 4.f);  // single-precision tenths leave it just below
  frame();
  EXPECT_NEAR(it.Speed, 4.1f, 1e-4f);
  frames(10);
  EXPECT_NEAR(it.Speed, 4.1f, 1e-4f);
  // A fast item keeps its speed.
  ItemDrop& fast = item({0, -50, 0});
  frame();
  // Already above the limit of 4, so the pull neither raises nor lowers it.
  fast.Speed = 6;
  frames(5);
  EXPECT_FLOAT_EQ(fast.Speed, 6);
}

TEST_F(ItemsTest, ThePullStopsOnThePlaneRatherThanPassingIt) {
  gm->ItemMove = true;
  pm->MagnetMeter = 5;
  plane->transform().setPosition({0, 0.05f, 0});
  ItemDrop& it = item({0, 0, 0});
  frame();
  it.RandomX = it.RandomY = 0;
  // A step at this speed is longer than the gap to the plane. The exact comparison below fails if
  // the item overshoots at all.
  it.Speed = 8;
  frame();
  EXPECT_EQ(it.transform().position(), plane->transform().position());
}

TEST_F(ItemsTest, WithoutAPlaneAnItemOnlyDrifts) {
  gm->ItemMove = true;
  // Cleared before the item starts, because the item takes its PlayerObj from the manager then.
  gm->Playerobj = {};
  ItemDrop& it = item({0, 0, 0});
  frame();
  EXPECT_FALSE(it.PlayerObj);
  const float y = it.transform().position().y;
  frames(3);
  EXPECT_NEAR(it.transform().position().y, y - 3 * it.RandomY, 1e-5f);
}

TEST_F(ItemsTest, TheCoinSymbolFliesToTheCounterAndGoesThere) {
  Object& o = world.createObject("CoinSymbol");
  // The start drifts down by 0.07 at most, so from 0.6 above the counter the symbol is still over
  // 0.5 away after the first frame.
  o.transform().setPosition(ItemCoinMoving::kCounter + glm::vec3(0, 0.6f, 0));
  auto& c = o.addComponent<ItemCoinMoving>();
  Ref<Object> alive = &o;
  frame();
  EXPECT_EQ(c.Target, ItemCoinMoving::kCounter);
  EXPECT_TRUE(alive);
  int framesToGo = 0;
  // The cap of 120 frames makes a symbol that never goes a failed check instead of an endless
  // loop.
  while (alive && framesToGo < 120) {
    frame();
    ++framesToGo;
  }
  EXPECT_FALSE(alive);
  // The start's drift leaves it just outside 0.5; the next frame measures it inside and
  // removes it at that frame's end.
  EXPECT_EQ(framesToGo, 1);
}

TEST_F(ItemsTest, AFarCoinSymbolIsStillPulledAndAccelerates) {
  Object& o = world.createObject("CoinSymbol");
  o.transform().setPosition({3, -8, 0});
  auto& c = o.addComponent<ItemCoinMoving>();
  frame();
  const float d0 = glm::distance(o.transform().position(), ItemCoinMoving::kCounter);
  frames(30);
  EXPECT_LT(glm::distance(o.transform().position(), ItemCoinMoving::kCounter), d0);
  // About 1.1 after the first frame plus 30 tenths is 4.1, so 3 leaves a wide margin.
  EXPECT_GT(c.Speed, 3.f);
}

TEST_F(ItemsTest, TheCoinItemsLabelShowsTheCoinBuff) {
  // Stored values outlive a world, so they are cleared to keep other runs out of this one.
  PlayerPrefs::deleteAll();
  // Only the value 1 doubles the label. Each round makes a new item, with the buff stored and the
  // text set before its first frame.
  for (int buff : {0, 1, 3}) {
    EncryptedPlayerPrefs::SetInt("randombuff", buff);
    Object& o = world.createObject("CoinItem");
    auto& b = o.addComponent<ItemCoinBuff>();
    b.GetCoinNumText = &o.addComponent<Text>();
    b.GetCoinNumText->setText(" +50");
    frame();
    EXPECT_EQ(b.GetCoinNumText->text(), buff == 1 ? " +100" : " +50") << buff;
  }
}

// The random start of a dropped item and of a coin symbol, over many draws: every value
// inside its range, and the range used to both ends.
TEST_F(ItemsTest, ItemsDrawTheirSpeedAndDriftFromTheWholeOfEachRange) {
  // min and max begin at reversed extremes, so the first value added replaces both.
  struct Range {
    const char* what;
    float lo, hi;
    float min = 1e9f, max = -1e9f;
    void add(float v) {
      min = std::min(min, v);
      max = std::max(max, v);
    }
  };
  Range speed{"Speed", 0.01f, 8}, dropY{"RandomY", 0.04f, 0.07f}, dropX{"RandomX", -0.03f, 0.03f};
  Range coinY{"coin RandomY", 0.04f, 0.07f}, coinX{"coin RandomX", -0.03f, 0.03f};
  std::vector<ItemDrop*> items;
  std::vector<ItemCoinMoving*> symbols;
  // For even draws, the chance that 300 of them all miss a band of 3% is 0.97^300, about 1 in
  // 9000, so the end checks below hardly ever fail by luck.
  for (int i = 0; i < 300; ++i) {
    // Far from the plane, so no pull adds a tenth to the drawn Speed before it is read.
    items.push_back(&item({100, 100, 0}));
    Object& o = world.createObject("CoinSymbol");
    o.transform().setPosition({100, 100, 0});
    symbols.push_back(&o.addComponent<ItemCoinMoving>());
  }
  frame();
  for (ItemDrop* it : items) {
    speed.add(it->Speed);
    dropY.add(it->RandomY);
    dropX.add(it->RandomX);
  }
  for (ItemCoinMoving* c : symbols) {
    coinY.add(c->RandomY);
    coinX.add(c->RandomX);
  }
  for (const Range* r : {&speed, &dropY, &dropX, &coinY, &coinX}) {
    EXPECT_GE(r->min, r->lo) << r->what;
    EXPECT_LE(r->max, r->hi) << r->what;
    // For Speed the band is 0.03 * 7.99, about 0.24: the lowest draw must be under 0.25 and the
    // highest above 7.76.
    EXPECT_LT(r->min, r->lo + 0.03f * (r->hi - r->lo)) << r->what << " reaches its low end";
    EXPECT_GT(r->max, r->hi - 0.03f * (r->hi - r->lo)) << r->what << " reaches its high end";
  }
}

TEST_F(ItemsTest, TheCoinSymbolGainsATenthAFrameUpToTen) {
  Object& o = world.createObject("CoinSymbol");
  o.transform().setPosition({3, -80, 0});  // far enough to be pulled for many frames
  auto& c = o.addComponent<ItemCoinMoving>();
  frame();
  EXPECT_NEAR(c.Speed, 1.1f, 1e-4f) << "from its start of 1, a tenth in the first frame";
  // 1.1 plus 88 tenths is 9.9, still below the limit. Two more frames reach 10 or, if rounding
  // leaves the sum just short of 10, one tenth beyond it.
  frames(88);
  EXPECT_LT(c.Speed, 10.f);
  frames(2);
  EXPECT_GE(c.Speed, 10.f);
  EXPECT_LT(c.Speed, 10.1f + 1e-3f);
  const float top = c.Speed;
  frames(20);
  EXPECT_FLOAT_EQ(c.Speed, top);
}
