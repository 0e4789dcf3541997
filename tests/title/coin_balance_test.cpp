// The one coin balance under every purchase and claim of the game: each is pressed as a
// player presses it, and the store file, read by a second connection while the game's own
// stays open, must hold the new balance and what was bought after exactly one save, so a
// crash at any moment keeps both or neither.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "StoreFile.h"
#include "TitleFixture.h"
#include "core/SavedKeys.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "player/PlayerMove.h"
#include "title/CoinBalance.h"
#include "title/Title_Upgrade.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;

namespace {

class CoinBalanceTest : public TitleTest {
 protected:
  // A new, empty store file for the next case; the last one is closed.
  std::filesystem::path freshStore(const std::string& name) { return store_.fresh(name); }
  StoreFolder store_{"zv-coins-"};
  Title_LevelSelect& open(int coins) {
    returningPlayer();
    EPP::SetInt("Coin", coins);
    Title_LevelSelect& tl = openTitle();
    seconds(0.3f);
    return tl;
  }
  HangarDoor& door() { return *world.findObjectOfType<HangarDoor>(); }
  PlayerSelect& planes() { return *hub().PS; }
  PlayerDronSelect& drones() { return *Camera::main()->getComponent<PlayerDronSelect>(); }
  void showPlane(int plane) {
    door().OpenPlanes();
    seconds(2.1f);
    planes().playerIndex = plane - 1;
    planes().PlayerSelectCtr();
  }
  void showDron(int dron) {
    // Through the hangar, the way a player comes to the drones.
    ASSERT_TRUE(press("HangarButton"));
    ASSERT_TRUE(press("DronButton"));
    seconds(2.1f);
    drones().DronLastSelect = dron - 1;
    drones().DronSelect();
  }
  void toWarpPanel() {
    ASSERT_TRUE(press("ModeBIcon"));
    seconds(1.6f);
    ASSERT_TRUE(press("ReadyButton"));
    seconds(2.1f);
    ASSERT_TRUE(hub().InfinityWarpON);
  }
  // A play whose plane has just lost its last heart, the continue offer up.
  void downInPlay(int coins) {
    EPP::SetInt("Coin", coins);
    ASSERT_TRUE(SceneManager::loadNow("Play_01"));
    ASSERT_GT(framesUntil([&] { return gm().GS == GameState::Play; }, 600), 0);
    GameMnger& g = gm();
    if (g.LevelModel) g.LevelModel->setActive(false);
    g.GS = GameState::End;
    g.PlayerDestroyed = true;
    g.PM->gameObject().setActive(false);
    g.GameOverText();
    frames(120);
  }
};

// A saved value that comes with the purchase, as the game reads it back.
struct Saved {
  const char* key;
  float value;
  bool isFloat = false;
};

}  // namespace

TEST_F(CoinBalanceTest, EveryPurchaseAndClaimSavesTheBalanceAndWhatItBuysInOneSave) {
  struct Case {
    const char* name;
    int coins;                   // the balance the title opens with
    std::function<void()> save;  // more of the save, before the title opens
    std::function<void()> ready; // the screens opened up to the press
    std::function<void()> press; // the purchase itself
    int coinsAfter;
    std::vector<Saved> bought;
    std::function<bool()> held = [] { return true; };  // what is bought that lives in memory only
  };
  const Case cases[] = {
      {"plane 2 for coins", 15000, [] {}, [&] { showPlane(2); }, [&] { ASSERT_TRUE(press("PlayerBuyCoin")); }, 5000,
       {{"P2LockOpen", 1}}},
      {"plane 26 for coins, its bonus and the cheaper steps", 130000, [] {}, [&] { showPlane(26); },
       [&] { ASSERT_TRUE(press("PlayerBuyCoin")); }, 10000, {{"P26LockOpen", 1}},
       [&] { return hub().TU->SpendCoins == 150; }},
      {"five uses of drone 10", 3000, [] { EPP::SetInt("Dron10Lock", 0); }, [&] { showDron(10); },
       [&] { ASSERT_TRUE(press("DronCoinBtn")); }, 0, {{"Dron10Lock", 5}}},
      {"a gun step", 500, [] {},
       [&] {
         ASSERT_TRUE(press("GoUpgradBtn"));
         seconds(2.1f);
         ASSERT_TRUE(press("GunRow"));
       },
       [&] { ASSERT_TRUE(press("UpgradeCoinBtn")); }, 300,
       {{"BulletP", 33, true}, {"BulletS", 20.1f, true}, {"GunCoin", 400}, {"GunSlider", 1}, {"GunLevel", 1},
        {"AchieveUpgrade", 1}}},
      {"a missile step that fills the gauge", 20000,
       [] {
         EPP::SetInt("MissileSlider", 9);
         EPP::SetFloat("MissileP", 78);
       },
       [&] {
         ASSERT_TRUE(press("GoUpgradBtn"));
         seconds(2.1f);
         ASSERT_TRUE(press("MissileRow"));
       },
       [&] { ASSERT_TRUE(press("UpgradeCoinBtn")); }, 18000,
       {{"MissileP", 80, true}, {"MissileCoin", 2200}, {"MissileSlider", 0}, {"MissileLevel", 2}}},
      {"start wave 5", 900, [] { EPP::SetInt("bestWaveClear", 5); },
       [&] {
         toWarpPanel();
         ASSERT_TRUE(press("Warp5"));
       },
       [&] { ASSERT_TRUE(press("InfiCoinStartBtn")); }, 0, {}, [&] { return hub().UnlockWaveNum == 5; }},
      {"a continue", 1000, [] {}, [&] { downInPlay(1000); }, [&] { ASSERT_TRUE(gm().CoinContinueBtn->click()); }, 0,
       {}, [&] { return gm().ContinueCheck == 1 && !gm().PlayerDestroyed; }},
      {"the kill goal claimed", 1000, [] { EPP::SetInt("AchieveKill", 100); },
       [&] {
         ASSERT_TRUE(press("AchieveIcon"));
         seconds(1.0f);
         ASSERT_TRUE(press("Goal4"));
       },
       [&] { ASSERT_TRUE(press("AchieveDoneBtn")); }, 1300, {{"killTarget", 2}, {"AchieveCoins", 300}}},
      {"coin pack 1 from the store", 1000, [] {}, [] {}, [&] { hub().TU->coinsGetCount1(0); }, 61000, {}},
      {"plane 5 from the store", 1000, [] {}, [] {}, [&] { planes().BuyPlayer05(); }, 1000, {{"P5LockOpen", 1}}},
      {"drone 11 from the store", 1000, [] { EPP::SetInt("Dron11Lock", 0); }, [&] { showDron(11); },
       [&] { drones().DronUnLock_InApp(); }, 1000, {{"Dron11Lock", 100}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = freshStore("case" + std::to_string(++n));
    c.save();
    open(c.coins);
    c.ready();
    ASSERT_FALSE(HasFatalFailure());
    StoreFile other(file);
    ASSERT_TRUE(other.isOpen());
    const auto before = other.commits();
    c.press();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(other.commits() - before, 1u) << "one save for the payment and the goods";
    EXPECT_EQ(other.savedInt("Coin"), c.coinsAfter);
    for (const Saved& s : c.bought) {
      if (s.isFloat) {
        const auto v = other.savedFloat(s.key);
        ASSERT_TRUE(v.has_value()) << s.key;
        EXPECT_NEAR(*v, s.value, 1e-3f) << s.key;
      } else {
        EXPECT_EQ(other.savedInt(s.key), static_cast<int>(s.value)) << s.key;
      }
    }
    EXPECT_TRUE(c.held());
  }
}

// The rule itself, on the store in memory: a short balance buys nothing and makes none of
// the item's writes, a grant never takes coins, and the item sees the new balance.
TEST_F(CoinBalanceTest, AShortBalanceBuysNothingAndAGrantNeverTakesCoins) {
  struct Case {
    const char* name;
    int balance, price;
    bool bought;
    int after;
  };
  const Case cases[] = {
      {"the exact price", 900, 900, true, 0},
      {"one coin short", 899, 900, false, 899},
      {"a negative price", 900, -5, false, 900},
      {"a negative balance reads as none", -50, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::deleteAll();
    EPP::SetInt("Coin", c.balance);
    int seen = -1;
    EXPECT_EQ(coins::buy(nullptr, c.price, [&] {
                seen = coins::balance();
                EPP::SetInt("P3LockOpen", 1);
              }),
              c.bought);
    EXPECT_EQ(coins::balance(), c.after);
    EXPECT_EQ(EPP::GetInt("P3LockOpen"), c.bought ? 1 : 0);
    EXPECT_EQ(seen, c.bought ? c.after : -1);
  }
  PlayerPrefs::deleteAll();
  EPP::SetInt("Coin", 100);
  bool made = false;
  EXPECT_EQ(coins::grant(nullptr, -40, [&] { made = true; }), 100);
  EXPECT_TRUE(made) << "what goes with a grant is made even when it adds nothing";
  EXPECT_EQ(coins::grant(nullptr, 40), 140);
  EXPECT_EQ(EPP::GetInt("Coin"), 140);
}

// The title's screens, the hangar and the services change the balance only through the
// rule: a screen that wrote "Coin" itself could pay without granting in the same save.
TEST(CoinBalanceSources, NoScreenOfTheTitleTheHangarOrTheServicesWritesTheBalanceItself) {
  // The source tree as ctest names it, else the one the binary was built in (build/<preset>/tests).
  const char* src = std::getenv("ZV_TEST_SRC");
  const std::filesystem::path root =
      src ? std::filesystem::path(src)
          : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().parent_path();
  ASSERT_TRUE(std::filesystem::exists(root / "title" / "CoinBalance.cpp")) << root;
  std::vector<std::string> writers;
  for (const char* folder : {"title", "hangar", "services"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::filesystem::path& p = entry.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      if (p.filename() == "CoinBalance.cpp") continue;
      std::ifstream in(p);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        if (line.find("\"Coin\"") != std::string::npos && line.find("Set") != std::string::npos)
          writers.push_back(std::filesystem::relative(p, root).string() + ":" + std::to_string(n) + ": " + line);
    }
  }
  EXPECT_TRUE(writers.empty()) << "write the balance through coins::buy or coins::grant:\n"
                               << [&] {
                                    std::string all;
                                    for (const std::string& w : writers) all += w + "\n";
                                    return all;
                                  }();
}
