// The drones beside the plane, the pet, the charge-button touch and the general follower.
#include "PlayerFixture.h"

#include "engine/render/Renderers.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlaneHelpers.h"
#include "player/PlayerDron.h"

using namespace zv;
using namespace zv::test;

namespace {

class DronTest : public PlayerTest {
 protected:
  // The plane standing at a place, and the drone of that index spawned at the manager.
  Object& dron(int index, bool left = false) {
    Ref<Object> tmpl = Resources::load(content::dronTemplatePath(index));
    EXPECT_TRUE(tmpl);
    Object& d = world.instantiate(*tmpl, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    // Set before the first frame, because the drone picks its side when it starts.
    d.getComponent<FollowPlayer_Dron>()->Left = left;
    return d;
  }
  PlayerMove& planeAt(glm::vec3 at) {
    buildHub();
    PlayerMove& p = planeInField();
    p.transform().setPosition(at);
    return p;
  }
  Object& enemyShot(glm::vec2 at, const char* layer = "Bullet(Enemy)") {
    Object& o = touching(layer, "Bullet", at);
    // The name carries the height times ten, so a shot at y = 7 is "Shot70". Shots at the same
    // height share a name.
    o.setName(std::string("Shot") + std::to_string(static_cast<int>(at.y * 10)));
    return o;
  }
};

}  // namespace

TEST_F(DronTest, ADroneClosesOnThePlaneAtTenTimesItsDistanceASecond) {
  planeAt({0, -3, 0});
  Object& d = dron(5);
  frame();  // its start: the visual goes to the right side, the first step is made
  auto* follow = d.getComponent<FollowPlayer_Dron>();
  EXPECT_EQ(follow->DronOBJ->transform().localPosition(), glm::vec3(0.8f, 0, -0.8f));
  std::vector<float> gaps;
  for (int f = 0; f < 30; ++f) {
    // Taken before the frame runs, so each entry is the gap that the next step starts from.
    gaps.push_back(glm::distance(d.transform().position(), glm::vec3(0, -3, 0)));
    frame();
  }
  // Each frame takes a sixth of what is left: speed 10 x distance for 1/60 s.
  for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], gaps[i - 1] * 5 / 6, 1e-4f) << i;
  // The speed is worked out from the gap before the move. The last gap recorded is the one the
  // last frame used, so the two match.
  EXPECT_NEAR(follow->Speed, 10 * gaps.back(), 1e-3f);
  // It never overshoots, and follows the plane when it moves.
  pm->transform().setPosition({2, 0, 0});
  frames(120);
  EXPECT_NEAR(glm::distance(d.transform().position(), glm::vec3(2, 0, 0)), 0, 1e-3f);
}

// The follow speed is per second: at 25 frames a second each frame takes four tenths of
// what is left (speed 10 x distance for 0.04 s).
TEST_F(DronTest, AtTwentyFiveFramesASecondADroneTakesFourTenthsOfTheGapAFrame) {
  planeAt({0, -3, 0});
  Object& d = dron(5);
  // The start frame, kept out of the list. It already takes the gap from 3 to 1.8.
  world.step(0.04f);
  std::vector<float> gaps;
  for (int f = 0; f < 12; ++f) {
    gaps.push_back(glm::distance(d.transform().position(), glm::vec3(0, -3, 0)));
    world.step(0.04f);
  }
  // Without a real gap to begin with, the ratio check below would pass on zeros.
  ASSERT_GT(gaps.front(), 0.5f);
  for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], gaps[i - 1] * 0.6f, 1e-4f) << i;
}

// The gun drone's wait is seconds of game time: at 25 frames a second it still fires about
// once per 0.156 s.
TEST_F(DronTest, AtTwentyFiveFramesASecondTheGunDroneKeepsItsRate) {
  planeAt({0, 0, 0});
  Object& d = dron(3);
  world.step(0.04f);
  gm->GunFire = true;
  auto* gun = d.getComponent<PlayerDron_04>();
  ASSERT_FLOAT_EQ(gun->ShotTime, 0.12f * 1.3f);
  int made = 0;
  for (int f = 0; f < 50; ++f) {  // 2 s
    // Only objects added during this step are looked at, so a shot is counted once, when it is
    // made, and still counts if it is gone later.
    const size_t before = world.objects().size();
    world.step(0.04f);
    for (size_t i = before; i < world.objects().size(); ++i)
      made += world.objects()[i] && world.objects()[i]->name() == "DronBullet(Clone)";
  }
  // Each shot takes the 0.156 s wait (4 frames of 0.04) and one frame: 0.2 s a shot.
  EXPECT_GE(made, 9);
  // Two seconds at 0.2 s a shot make ten. Nine allows for where the first wait begins.
  EXPECT_LE(made, 10);
}

TEST_F(DronTest, ALeftDroneRidesOnTheRightOneWhenBothSlotsAreOn) {
  planeAt({0, -3, 0});
  // With this at 1 a left drone leaves the following to the right one that carries it. At 0, as in
  // the next test, it follows the plane by itself.
  gm->DronOnOff = 1;
  Object& right = dron(1);
  Object& left = dron(9, true);
  left.transform().setParent(&right.transform());  // as the manager hangs it
  frames(60);
  EXPECT_EQ(left.getComponent<FollowPlayer_Dron>()->DronOBJ->transform().localPosition(), glm::vec3(-0.8f, 0, -0.8f));
  // Only the visual is shifted to -0.8. The drone's own object stays at its parent's origin, and a
  // second follow step would move it away from there.
  EXPECT_EQ(left.transform().localPosition(), glm::vec3(0, 0, 0)) << "carried, not following on its own";
  EXPECT_NEAR(left.transform().position().y, right.transform().position().y, 1e-5f);
}

TEST_F(DronTest, ALeftDroneAloneFollowsThePlaneItself) {
  planeAt({0, -3, 0});
  gm->DronOnOff = 0;
  Object& left = dron(11, true);
  frames(120);
  EXPECT_NEAR(left.transform().position().y, -3, 1e-3f);
}

TEST_F(DronTest, AtALostPlayTheDronesStopFollowingAndFlyOff) {
  planeAt({0, -3, 0});
  Object& d = dron(4);
  // Lets the drone settle on the plane at x = 0 before following is stopped.
  frames(60);
  d.getComponent<FollowPlayer_Dron>()->GameOVerMoving();
  pm->transform().setPosition({3, -3, 0});
  // A drone still following would be within about 0.02 of x = 3 by now, so staying at 0 is a clear
  // difference.
  frames(30);
  EXPECT_NEAR(d.transform().position().x, 0, 1e-3f) << "no longer following";
  frames(300);
  EXPECT_FLOAT_EQ(d.transform().position().y, 11);
}

TEST_F(DronTest, DroneZeroStartsThePlayAtSpecialLevelOne) {
  planeAt({0, 0, 0});
  dron(0);
  // The level, both gauge bars, the text and the special's button are all set by the drone's first
  // frame.
  frame();
  EXPECT_EQ(gm->SPLevel, 1);
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), 100);
  EXPECT_FLOAT_EQ(gm->PowUpSlider1->value(), 0);
  EXPECT_EQ(gm->SpText->text(), "Lv1");
  EXPECT_TRUE(gm->SkillLaser->activeSelf());
}

TEST_F(DronTest, TheGunDroneFiresWithThePlanesGunAtAFixedPower) {
  PlayerMove& p = planeAt({0, 0, 0});
  Object& d = dron(3);
  frame();
  gm->GunFire = true;  // "GO"
  auto* gun = d.getComponent<PlayerDron_04>();
  ASSERT_TRUE(gun->bullet);
  EXPECT_FLOAT_EQ(gun->ShotTime, 0.12f * 1.3f);
  // 90 * 0.15 = 13.5.
  EXPECT_FLOAT_EQ(gun->bullet->power, 90 * 0.15f);
  auto shots = [&] {
    int n = 0;
    // Counts the shots still in the world, not all those ever fired, so the comparisons below also
    // need shots that last through the frames between them.
    for (const auto& o : world.objects()) n += o->name() == "DronBullet(Clone)" && !o->isBeingDestroyed();
    return n;
  };
  frames(60);
  const int inASecond = shots();
  // At 60 frames a second the 0.156 s wait takes 10 frames, and one more goes to the shot: 60 / 11
  // is between five and six.
  EXPECT_GE(inASecond, 5);
  EXPECT_LE(inASecond, 6);
  EXPECT_TRUE(gun->GunFireEff->activeSelf());
  gm->GunFire = false;
  // Twelve frames outlast the wait of just under ten, so the count taken next includes that last
  // shot.
  frames(12);  // a shot already waited for still goes
  const int stopped = shots();
  frames(60);
  EXPECT_EQ(shots(), stopped);
  EXPECT_FALSE(gun->GunFireEff->activeSelf());
  p.BulletPower = 500;  // medals later do not change the drone's shot
  gm->GunFire = true;
  frames(30);
  EXPECT_GT(shots(), stopped);
  EXPECT_FLOAT_EQ(gun->bullet->power, 90 * 0.15f);
}

TEST_F(DronTest, ThePetZapsOnlyShotsAheadOfItOneIn12Seconds) {
  planeAt({0, 0, 0});
  Object& pet = dron(10);
  frames(30);
  // These references turn empty once their shots are destroyed, which is how the waits below
  // notice a zap. The shots stand 3 to the side, away from the plane and the pet.
  Ref<Object> below1 = &enemyShot({-3, -6});
  Ref<Object> below2 = &enemyShot({3, -6});
  Ref<Object> ahead1 = &enemyShot({-3, 6});
  Ref<Object> ahead2 = &enemyShot({3, 7});
  auto* line = pet.getComponentInChildren<LineRenderer>(true);
  ASSERT_TRUE(line);
  // The pet looks at a fresh list once a second: within 1.1 s one shot ahead is gone.
  const int first = framesUntil([&] { return !ahead1 || !ahead2; }, 80);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(line->enabled()) << "the zap beam shows for 0.2 s";
  const glm::vec3 from = line->getPosition(0);
  EXPECT_NEAR(from.y, pet.transform().position().y, 1.0f);
  const int second = framesUntil([&] { return !ahead1 && !ahead2; }, 200);
  ASSERT_GT(second, 0);
  // 1.2 s is 72 frames. One is let off for the frame in which the first loss was noticed.
  EXPECT_GE(second, 72 - 1) << "no sooner than 1.2 s after the first";
  // Five seconds, enough for four more zaps, so the shots behind the pet were passed over and not
  // merely still waiting their turn.
  frames(300);
  EXPECT_TRUE(below1);
  EXPECT_TRUE(below2);
  EXPECT_FALSE(line->enabled());
}

TEST_F(DronTest, ThePetsCatchTakesAShotThatFliesIntoItAndThenRests) {
  planeAt({0, 0, 0});
  Object& pet = dron(10);
  frames(30);
  auto* catcher = pet.getComponentInChildren<PlayerPet_11Bullet>(true);
  ASSERT_TRUE(catcher && catcher->Coll);
  // Inside the catch, clear of the plane the pet sits on.
  const glm::vec3 at = pet.transform().position() + glm::vec3(0.75f, 0, 0);
  Ref<Object> shot = &enemyShot({at.x, at.y}, "Missile(Enemy)");
  ASSERT_GT(framesUntil([&] { return !shot; }, 4), 0);
  // The pending call is what ends the rest by switching the collider on again.
  EXPECT_TRUE(catcher->isCallPending("ColliderOn"));
  EXPECT_NEAR(catcher->BulletPos.x, at.x, 1e-4f);
  EXPECT_FALSE(catcher->Coll->enabled()) << "resting";
  auto* line = pet.getComponentInChildren<LineRenderer>(true);
  Ref<Object> next = &enemyShot({at.x, at.y});
  frames(3);
  EXPECT_TRUE(next) << "not caught while the catch rests";
  // Removed before the catch wakes. Left in place, it would be caught at once and the collider
  // would be off again at the check below.
  destroy(*next);
  // With the three frames above this makes 73, past the 60 of the one-second rest.
  frames(70);
  EXPECT_TRUE(catcher->Coll->enabled()) << "after its Delay of 1 s";
  EXPECT_FALSE(line->enabled());
}

// ---------------------------------------------------------------------------- charge touch

namespace {
class TouchTest : public DronTest {
 protected:
  void SetUp() override {
    planeAt({0, 0, 0});
    Object& button = world.createObject("ChargeArea");
    button.setLayer(Layers::nameToLayer("UI"));
    // The area covers x from -1 to 1 and y from -7.5 to -6.5, well clear of the plane at the
    // origin.
    button.transform().setPosition({0, -7, 0});
    button.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {2, 1}, .isTrigger = true});
    frame();
  }
  void pressAndRelease(glm::vec2 at) {
    InputScript s;
    // The press is held for five frames but only three are run here, so the finger is still down
    // on return. A test that needs the release runs four more frames itself.
    s.hold(0, px(at.x, at.y), 5);
    Input::runScript(s);
    frames(3);
  }
};
}  // namespace

TEST_F(TouchTest, APressOnTheChargeButtonStartsCharging) {
  pressAndRelease({0.5f, -7});
  EXPECT_TRUE(gm->LaserTouchON);
  EXPECT_FALSE(gm->SMissionMenu->activeSelf());
  EXPECT_FALSE(gm->PauseBtn->activeSelf());
  auto* touch = pm->getComponent<PlayerTouchEvent>();
  EXPECT_EQ(touch->target->name(), "ChargeArea");
  frames(4);
  EXPECT_FALSE(gm->LaserTouchON) << "released";
  EXPECT_FALSE(gm->ChargeButton->activeSelf());
}

TEST_F(TouchTest, APressElsewhereChargesNothing) {
  pressAndRelease({0, 0});  // on the plane itself
  EXPECT_FALSE(gm->LaserTouchON);
  EXPECT_TRUE(gm->PauseBtn->activeSelf());
}

TEST_F(TouchTest, LettingGoTooEarlyShowsTheHoldLongerHint) {
  struct Case {
    float gauge;
    GameState state;
    bool hint;
  };
  // The hint needs a gauge that has begun to fill but is short of 50, and a running play. Each of
  // the last three rows breaks one of these conditions.
  for (const Case c : {Case{30, GameState::Play, true}, Case{0, GameState::Play, false},
                       Case{50, GameState::Play, false}, Case{30, GameState::Pause, false}}) {
    SCOPED_TRACE(c.gauge);
    // Puts back what the previous case left behind, since all the cases share one hub.
    gm->Dialog->setActive(false);
    gm->PauseBtn->setActive(true);
    pressAndRelease({0, -7});
    // Set while the finger is still down, so the release in the frames below finds this gauge and
    // state.
    gm->gauge = c.gauge;
    gm->GS = c.state;
    frames(4);
    EXPECT_EQ(gm->Dialog->activeSelf(), c.hint);
    if (!c.hint) continue;
    EXPECT_EQ(gm->DialogText->text(), gm->LLangP->DialogText12);
    EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(250, 174.77f));
    EXPECT_FALSE(gm->PauseBtn->activeSelf());
    // 125 frames are about 2.08 s, just past the hint's 2 s. The box then goes back from 250 wide
    // to 150.
    frames(125);
    EXPECT_FALSE(gm->Dialog->activeSelf()) << "2 s";
    EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(150, 174.77f));
  }
}

// ---------------------------------------------------------------------------- follower

TEST_F(DronTest, TheFollowerKeepsToTheBoxOfTheControlLayout) {
  struct Case {
    int controlOpt;  // -1: never saved
    bool itemMenu, steering;
    glm::vec3 planeAt, followerAt;
  };
  // Layout 1 keeps x within -5.5 to 3.5, layout 0 within -3.2 to 5.5, both with y from -6.5 to
  // 5.7. A layout never saved acts as 0. In the item menu without steering the box is x -3 to 3
  // and y -4 to 6, so (4.8, -5.8) becomes (3, -4).
  const Case cases[] = {
      {1, false, false, {4.8f, 6, 0}, {3.5f, 5.7f, 0}},
      {1, false, false, {-4.8f, -5.8f, 0}, {-4.8f, -5.8f, 0}},
      {0, false, false, {4.8f, 6, 0}, {4.8f, 5.7f, 0}},
      {-1, false, false, {-4.8f, 0, 0}, {-3.2f, 0, 0}},
      {0, true, true, {4.8f, -5.8f, 0}, {4.8f, -5.8f, 0}},
      {0, true, false, {4.8f, -5.8f, 0}, {3, -4, 0}},
      // The other edges of each box.
      {1, false, false, {-7, -8, 0}, {-5.5f, -6.5f, 0}},
      {0, false, false, {7, -8, 0}, {5.5f, -6.5f, 0}},
      {-1, false, false, {7, 8, 0}, {5.5f, 5.7f, 0}},
      {0, true, false, {-7, 8, 0}, {-3, 6, 0}},
      {1, true, false, {2, 1, 0}, {2, 1, 0}},
  };
  planeAt({0, 0, 0});
  pm->ClearMoving = true;  // the plane's own clamp off, so it can stand beyond the follower's box
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controlOpt);
    // The option is stored before the follower is created, and every case makes a new follower, so
    // none works with an earlier case's layout.
    if (c.controlOpt >= 0)
      EncryptedPlayerPrefs::SetInt("Controlopt", c.controlOpt);
    else
      PlayerPrefs::deleteKey("Controlopt");
    Object& o = world.createObject("UpgradeIcon");
    auto& f = o.addComponent<FollowPlayer>();
    f.ItemMenu = c.itemMenu;
    f.GM = gm;
    gm->PMove = c.steering;
    pm->transform().setPosition(c.planeAt);
    frame();
    EXPECT_EQ(o.transform().position(), c.followerAt);
    world.destroy(o);
  }
}

TEST_F(DronTest, TheFollowerFindsThePlaneAgainWhenAskedAndStaysPutWithout) {
  planeAt({1, 1, 0});
  Object& o = world.createObject("UpgradeIcon");
  auto& f = o.addComponent<FollowPlayer>();
  frame();
  EXPECT_EQ(o.transform().position(), glm::vec3(1, 1, 0));
  world.destroy(pm->gameObject());
  frame();
  // Outside the box on both axes and off the plane's depth, so the next frame shows that clamping
  // and the reset of z to 0 go on without a plane.
  o.transform().setPosition({9, 9, 4});
  frame();
  EXPECT_EQ(o.transform().position(), glm::vec3(5.5f, 5.7f, 0)) << "clamped, nothing to follow";
  // The plane is destroyed by now, so the search finds nothing and the reference stays empty.
  f.FindPlayer();
  EXPECT_FALSE(f.player);
}
