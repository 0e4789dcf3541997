// The pilot in a quiet play: fixed attacks come at the plane, and the pilot, steering only
// with its finger (no skill in stock), leaves each of them unhit. Each attack is first
// shown to hit a plane that nobody steers, so a pass means a dodge.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Pilot.h"
#include "enemies/EnemyShots.h"
#include "engine/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "play/PlayFixture.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

using namespace zv;

namespace {

struct Shot {
  glm::vec2 from{0}, direction{0, -1};
  float speed = 5;
  int frame = 0;  // frames after the attack begins
};

glm::vec2 turned(glm::vec2 v, float degrees) {
  const float a = glm::radians(degrees);
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// n shots from `distance` above the plane, aimed at it, spread evenly over `spread` degrees.
std::vector<Shot> fan(glm::vec2 plane, int n, float spread, float distance = 5, float speed = 5, int frame = 0) {
  std::vector<Shot> out;
  const glm::vec2 from = plane + glm::vec2(0, distance);
  const glm::vec2 aim = glm::normalize(plane - from);
  for (int i = 0; i < n; ++i) {
    const float a = n == 1 ? 0 : -spread / 2 + spread * static_cast<float>(i) / static_cast<float>(n - 1);
    out.push_back({from, turned(aim, a), speed, frame});
  }
  return out;
}

struct Attack {
  const char* name;
  std::vector<Shot> (*shots)(glm::vec2 plane);
  bool beam = false;  // a boss beam charging over the plane instead
};

const Attack kAttacks[] = {
    {"seven shots in a 30 degree fan", [](glm::vec2 p) { return fan(p, 7, 30); }},
    {"thirteen shots in a 120 degree fan", [](glm::vec2 p) { return fan(p, 13, 120); }},
    {"a close fan of nine fast shots", [](glm::vec2 p) { return fan(p, 9, 60, 4, 8); }},
    {"three fans of five, a quarter second apart",
     [](glm::vec2 p) {
       std::vector<Shot> out;
       for (int k = 0; k < 3; ++k)
         for (const Shot& s : fan(p, 5, 40, 5, 5, 15 * k)) out.push_back(s);
       return out;
     }},
    {"a falling wall with one gap, off to the side",
     [](glm::vec2 p) {
       std::vector<Shot> out;
       const float gap = p.x > 0 ? p.x - 2.8f : p.x + 2.8f;
       for (float x = -4.9f; x <= 4.9f; x += 0.6f)
         if (std::abs(x - gap) > 0.9f) out.push_back({{x, p.y + 5}, {0, -1}, 5, 0});
       return out;
     }},
    {"a boss beam charging over the plane", nullptr, true},
};

class PilotTest : public test::PlayTest {
 protected:
  // Plays the attack at the plane, flown by the pilot or left alone; true when it was hit.
  bool hitBy(const Attack& attack, bool flown) {
    GameMnger& g = quietPlay();
    app::Pilot pilot;
    auto fly = [&] {
      frame();
      if (flown) pilot.fly(g);
    };
    for (int i = 0; i < 60; ++i) fly();  // the pilot takes its place first
    PlayerMove& pm = *g.PM;
    const glm::vec3 at = pm.transform().position();
    const glm::vec2 plane{at.x, at.y};
    if (attack.beam) beamOver(plane);
    std::vector<Shot> shots = attack.shots ? attack.shots(plane) : std::vector<Shot>{};
    Object* bullet = Resources::load("Prefab/Bullet/EnemyBullet").get();
    EXPECT_NE(bullet, nullptr);
    for (int f = 0; f < 60 * 7; ++f) {
      for (const Shot& s : shots)
        if (s.frame == f && bullet) {
          const float turn = std::atan2(-s.direction.x, s.direction.y);
          Object& o = instantiate(*bullet, {s.from.x, s.from.y, 0}, glm::angleAxis(turn, glm::vec3(0, 0, 1)));
          o.getComponent<Bullet>()->speed = s.speed;
        }
      fly();
    }
    return pm.PlyerDamage || pm.PlayerDestroyed > 0;
  }

  // A beam 7 units above the plane, pointing down at it: it charges for 3 s, then fires.
  void beamOver(glm::vec2 plane) {
    Object& o = world.createObject("TestBeam");
    o.transform().setPosition({plane.x, plane.y + 7, 0});
    o.addComponent<LineRenderer>();
    Object& charge = world.createObject("TestBeamCharge", &o.transform());
    auto& laser = o.addComponent<LaserScript_Enemy>();
    laser.LaserON = true;
    laser.StartShotTime = 0;
    laser.LaserShootime = 2;
    laser.LaserDelayTimer = 5;
    laser.LaserStartSize = 0.6f;
    laser.LaserPower = 1;
    laser.LaserCharge = &charge;
  }
};

TEST_F(PilotTest, EachFixedAttackHitsAPlaneLeftAloneAndMissesThePilotsPlane) {
  for (const Attack& a : kAttacks) {
    EXPECT_TRUE(hitBy(a, false)) << a.name << ": the attack must reach a plane that stays put";
    EXPECT_FALSE(hitBy(a, true)) << a.name << ": the pilot's plane was hit";
  }
}

TEST_F(PilotTest, WhenNoMoveAvoidsAHitItTapsTheBombOrTheShieldThroughTheSkillMenu) {
  struct Row {
    const char* name;
    bool bombReady;
    int bombs, shields;
  };
  const Row rows[] = {{"the bomb when it is ready", true, 1, 0}, {"else the shield", false, 0, 1}};
  for (const Row& r : rows) {
    GameMnger& g = quietPlay();
    app::Pilot pilot;
    for (int i = 0; i < 60; ++i) {
      frame();
      pilot.fly(g);
    }
    // Two medals picked up; the bomb ready or cooling down.
    g.BombOn = r.bombReady;
    const glm::vec3 at = g.PM->transform().position();
    for (int m = 0; m < 2; ++m) instantiate(*Resources::load("Prefab/Item/Medal"), at, glm::quat(1, 0, 0, 0));
    frames(2);
    ASSERT_EQ(g.StarSlider->value(), 2) << r.name;
    // A closing ring: every way out is shut.
    Object* bullet = Resources::load("Prefab/Bullet/EnemyBullet").get();
    ASSERT_NE(bullet, nullptr);
    for (int k = 0; k < 32; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 32;
      const glm::vec2 from{at.x + 1.6f * std::cos(a), at.y + 1.6f * std::sin(a)};
      const glm::vec2 in = glm::normalize(glm::vec2(at.x, at.y) - from);
      instantiate(*bullet, {from.x, from.y, 0}, glm::angleAxis(std::atan2(-in.x, in.y), glm::vec3(0, 0, 1)));
    }
    for (int f = 0; f < 120; ++f) {
      frame();
      pilot.fly(g);
    }
    EXPECT_EQ(pilot.used().bombs, r.bombs) << r.name;
    EXPECT_EQ(pilot.used().shields, r.shields) << r.name;
    EXPECT_EQ(g.UsedSkillCount, 1) << r.name;
    EXPECT_EQ(g.PM->PlayerDestroyed, 0) << r.name;
    EXPECT_FALSE(g.ItemButton->activeSelf()) << r.name << ": the skill menu is closed again";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << r.name;
  }
}

// The pilot presses as a player's finger does: where the button is drawn, and only when the
// button is what lies on top there.
TEST_F(PilotTest, ItsPressLandsWhereTheButtonIsDrawnAndNeverThroughWhatCoversIt) {
  GameMnger& g = quietPlay();
  while (g.SPLevel < 1) g.EnemyHitSlider();
  frame();
  ASSERT_TRUE(g.SkillLaser->activeInHierarchy());
  // A panel on a canvas drawn over the HUD, across the whole screen.
  Object& over = world.createObject("Over");
  over.setLayer(Layers::nameToLayer("UI"));
  over.addComponent<Canvas>(Canvas::Def{.sortingOrder = 100});
  Object& panel = world.createObject("Panel");
  panel.setLayer(Layers::nameToLayer("UI"));
  panel.transform().setParent(&over.transform(), false);
  panel.addComponent<RectTransform>(RectTransform::Def{.sizeDelta = {1080, 1920}});
  Image& cover = panel.addComponent<Image>(Image::Def{.color = rgb(0, 0, 0, 120)});
  struct Row {
    const char* name;
    bool shown, takesPresses, fires;
  };
  const Row rows[] = {{"a dim layer that takes presses", true, true, false},
                      {"a picture that lets presses through", true, false, true},
                      {"nothing over it", false, true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    g.LaserFire = false;
    while (g.SPLevel < 1) g.EnemyHitSlider();
    g.SkillLaser->setActive(true);
    panel.setActive(r.shown);
    cover.setRaycastTarget(r.takesPresses);
    app::Hud hud;
    EXPECT_EQ(hud.press("SkillLaser"), r.fires);
    EXPECT_EQ(g.LaserFire, r.fires);
    EXPECT_EQ(g.SkillLaser->activeSelf(), !r.fires) << "the special button goes once it fires";
  }
  // A button that cannot be pressed is not pressed.
  app::Hud hud;
  g.ItemOnBtn->getComponent<Button>()->setInteractable(false);
  EXPECT_FALSE(hud.press("ItemOnBtn"));
  EXPECT_FALSE(g.ItemButton->activeSelf());
}

TEST_F(PilotTest, ThePlayersPilotSeesAShotAFifthOfASecondLateAndItsFingerSpeedsUpAndSlowsDown) {
  struct Row {
    const char* name;
    app::Pilot::Limits limits;
    int blindFrames;  // frames after the shot comes that the plane does not move
  };
  const Row rows[] = {{"the autoplay's pilot", app::Pilot::Limits{}, 0},
                      {"the campaign's pilot", app::Pilot::kPlayer, app::Pilot::kPlayer.lagFrames}};
  for (const Row& r : rows) {
    GameMnger& g = quietPlay();
    app::Pilot pilot(r.limits);
    for (int i = 0; i < 120; ++i) {
      frame();
      pilot.fly(g);
    }
    PlayerMove& pm = *g.PM;
    const glm::vec3 start = pm.transform().position();
    // One shot straight down at the plane, 3 units above: it comes in 0.6 s.
    Object& o = instantiate(*Resources::load("Prefab/Bullet/EnemyBullet"), {start.x, start.y + 3, 0},
                            glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    o.getComponent<Bullet>()->speed = 5;
    glm::vec2 lastStep{0};
    bool wasDown = pilot.fingerDown();
    int firstMove = -1;
    for (int f = 0; f < 90; ++f) {
      frame();
      pilot.fly(g);
      const glm::vec2 step = pilot.lastStep();
      if (firstMove < 0 && glm::length(step) > 1e-3f) firstMove = f;
      EXPECT_LE(glm::length(step), r.limits.maxStep + 1e-4f) << r.name << ", frame " << f;
      // A thumb that lifts stops at once; on the glass it cannot.
      if (wasDown && pilot.fingerDown()) {
        EXPECT_LE(glm::length(step - lastStep), r.limits.maxAccel + 1e-4f) << r.name << ", frame " << f;
      }
      lastStep = step;
      wasDown = pilot.fingerDown();
    }
    EXPECT_GE(firstMove, r.blindFrames) << r.name << ": it cannot dodge what it has not seen";
    EXPECT_LE(firstMove, r.blindFrames + 2) << r.name << ": once seen, it dodges";
    EXPECT_FALSE(pm.PlyerDamage || pm.PlayerDestroyed > 0) << r.name;
  }
}

TEST_F(PilotTest, TheFingerStaysOnTheScreenAndComesUpWhenThePlaneCannotBeSteered) {
  GameMnger& g = quietPlay();
  app::Pilot pilot;
  for (int i = 0; i < 120; ++i) {
    frame();
    pilot.fly(g);
    for (const Touch& t : Input::touches()) {
      EXPECT_GE(t.position.x, 0);
      EXPECT_LE(t.position.x, 1080);
      EXPECT_GE(t.position.y, 0);
      EXPECT_LE(t.position.y, 1920);
    }
  }
  EXPECT_TRUE(pilot.fingerDown());
  const glm::vec3 before = g.PM->transform().position();
  EXPECT_NEAR(before.y, -4.2f, 0.3f) << "low in the field, where it waits for the waves";
  g.PauseUiON();
  frame();
  pilot.fly(g);
  EXPECT_FALSE(pilot.fingerDown()) << "no steering behind the pause screen";
  frames(2);  // the finger's end, then no finger
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
