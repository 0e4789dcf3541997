// From the title's buttons through the hangar into a play: what the player picks in the
// hangar is what the play loads, and a drone of uses spends one use per play.
#include "HangarFixture.h"
#include "play/GameMnger.h"

using namespace zv;
using namespace zv::test;

namespace {
class HangarToPlay : public HangarTest {
 protected:
  // Presses the button named `name` under `screen` (the title's canvas when null).
  void press(const Ref<Object>& screen, const std::string& name) {
    Object* o = nullptr;
    if (screen) {
      Transform* t = screen->transform().find(name);
      o = t ? &t->gameObject() : nullptr;
    } else {
      o = world().find(name);
    }
    ASSERT_NE(o, nullptr) << name;
    Button* b = o->getComponent<Button>();
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->click()) << name << " takes no press";
  }
  Ref<Object> planes() { return door().PlaneScreen; }
  Ref<Object> drons() { return tl().DronMenuOBJ; }
  Ref<Object> adButtons() { return pd().AdButtonOBJ; }

  // Back on the main screen, START.
  GameMnger* startPlay() {
    if (tl().HangarOn) press(planes(), "BackButton");
    if (tl().UpgradeOn) {
      press(tl().Upgrade, "UpBackIMG");
      frames(61);
    }
    EXPECT_TRUE(tl().MainMenuOn);
    press({}, "StartButton");
    for (int f = 0; f < 120 && SceneManager::activeScene() != "Play_01"; ++f) frame();
    EXPECT_EQ(SceneManager::activeScene(), "Play_01");
    frames(3);
    Object* canvas = world().findWithTag("Canvas");
    return canvas ? canvas->getComponent<GameMnger>() : nullptr;
  }
};
}  // namespace

TEST_F(HangarToPlay, PlaneFiveAndDroneThreeBoughtAndPickedInTheHangarFlyOneOne) {
  EPP::SetInt("Coin", 70000);
  EPP::SetInt("buffCount", 10);  // drone 3's mark
  openTitle();
  EPP::SetInt("Coin", 70000);
  tl().TU->CoinReload();

  press({}, "HangarButton");
  for (int i = 0; i < 4; ++i) press(planes(), "RightArrow");
  ASSERT_EQ(ps().playerIndex, 4);
  ASSERT_TRUE(shown(ps().PlayerBuyBtn));
  press(ps().PlayerBuyBtn, "PlayerBuyCoin");
  EXPECT_EQ(EPP::GetInt("Coin"), 10000);
  EXPECT_EQ(EPP::GetInt("P5LockOpen"), 1);

  press(planes(), "DronButton");
  frames(92);  // the upgrade screen, then the drone screen
  // The alarm opens the menu on the drone whose mark was reached.
  ASSERT_EQ(pd().DronLastSelect, 2);
  press(drons(), "UnLockBtn");
  press(drons(), "ReadyBtn");
  EXPECT_EQ(EPP::GetInt("Dron3Lock"), 1);
  EXPECT_EQ(EPP::GetInt("dronOn"), 1);
  EXPECT_EQ(EPP::GetInt("DronNum"), 2);
  press(drons(), "CloseButton");

  GameMnger* gm = startPlay();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->playerNum, 5);
  ASSERT_TRUE(gm->Playerobj);
  EXPECT_NE(gm->Playerobj->name().find("Player05"), std::string::npos) << gm->Playerobj->name();
  EXPECT_TRUE(gm->DronON);
  EXPECT_EQ(gm->DronIndex, 2);
  EXPECT_NE(world().findWithTag("PlayerPet"), nullptr) << "drone 3 flies beside the plane";
}

TEST_F(HangarToPlay, DroneElevenInTheLeftSlotSpendsOneUseAPlay) {
  EPP::SetInt(dronLockKey(1), 1);
  EPP::SetInt(dronLockKey(11), 5);
  openTitle();
  press({}, "HangarButton");
  press(planes(), "DronButton");
  frames(92);
  pd().DronLastSelect = 0;
  pd().DronSelect();
  press(drons(), "ReadyBtn");  // drone 1 takes the right slot
  for (int i = 0; i < 10; ++i) press(drons(), "RightArrow");
  ASSERT_EQ(pd().DronLastSelect, 10);
  press(drons(), "ReadyBtn");  // the right slot is filled: drone 11 goes left
  EXPECT_EQ(EPP::GetInt("dronOnL"), 1);
  EXPECT_EQ(EPP::GetInt("DronNumL"), 10);
  press(drons(), "CloseButton");

  GameMnger* gm = startPlay();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->DronIndexL, 10);
  EXPECT_EQ(EPP::GetInt("Dron11Lock"), 4);

  restart();
  EXPECT_EQ(pd().Dron11LockOpen, 4);
  showDron(11);
  EXPECT_EQ(textOf(pd().DronLifeTxt), "< 4/5 >");
  EXPECT_EQ(textOf(pd().Dron11NumTxt), "4/5");
}
