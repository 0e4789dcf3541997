// The store items paid with watched ads: the views counted per item, one grant per
// refresh through the one coin balance, the extra life, and the label.
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Graphics.h"
#include "title/AdStoreItem.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {
// Runs AdStoreItem through a table of view counts inside one open title scene. The fixture builds
// an item that is still inactive; the test then stores its views, activates it, steps a frame and
// reads back the coins, the views left, the life and the label. Coins and life carry over between
// rows, so each row sets them afresh.
class AdStoreItemTest : public TitleTest {
 protected:
  AdStoreItem& item(int id, int need, int coins) {
    Object& o = world.createObject("AdItem" + std::to_string(id));
    // Inactive while the fields are filled in, so that the refresh on activation finds them set.
    o.setActive(false);
    auto& label = o.addComponent<Text>();
    auto& it = o.addComponent<AdStoreItem>();
    it.tShow = &label;
    it.itemId = id;
    it.needAdCount = need;
    it.coinCount = coins;
    return it;
  }
};
}  // namespace

TEST_F(AdStoreItemTest, EveryFullCountOfViewsGrantsOnceAndTheLabelShowsWhatIsLeft) {
  // Five views at a need of 3 pay 500 once: 1000 becomes 1500 and 5 - 3 = 2 views stay. A need of
  // 0 uses up one view, yet the label prints the 0.
  const struct {
    const char* what;
    int need, coins, counted;
    bool lifeOwned;
    int coinsAfter, countAfter;
    bool life;
    const char* label;
  } cases[] = {
      {"two of three", 3, 500, 2, false, 1000, 2, false, "2/3 vedio"},
      {"the third", 3, 500, 3, false, 1500, 0, false, "0/3 vedio"},
      {"five of three: one grant a refresh", 3, 500, 5, false, 1500, 2, false, "2/3 vedio"},
      {"one a grant", 1, 200, 1, false, 1200, 0, false, "1 vedio"},
      {"the extra life", 2, 0, 2, false, 1000, 0, true, "Added"},
      {"the life owned keeps the views", 2, 0, 2, true, 1000, 2, true, "Added"},
      {"a count of none reads as one", 0, 300, 1, false, 1300, 0, false, "0/0 vedio"},
  };
  returningPlayer();
  Title_LevelSelect& tl = openTitle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EPP::SetInt("Coin", 1000);
    EPP::SetInt("playerlife", c.lifeOwned ? 1 : 0);
    static int id = 0;
    AdStoreItem& it = item(++id, c.need, c.coins);
    PlayerPrefs::setInt(it.CountKey(), c.counted);
    it.gameObject().setActive(true);  // the store page opens: a refresh
    frame();
    EXPECT_EQ(EPP::GetInt("Coin"), c.coinsAfter);
    // Rows without a coin grant skip this, as their 1000 was written straight to the store and not
    // through tl.TU.
    if (c.coinsAfter != 1000) {
      EXPECT_EQ(tl.TU->Coins, c.coinsAfter) << "the upgrade screen's balance follows";
    }
    EXPECT_EQ(PlayerPrefs::getInt(it.CountKey()), c.countAfter);
    EXPECT_EQ(EPP::GetInt("playerlife"), c.life ? 1 : 0);
    EXPECT_EQ(it.tShow->text(), c.label);
  }
}
