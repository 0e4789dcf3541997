// The line laser of planes 1 and 14: its width by level, the flicker above two seconds,
// the narrowing over the last one and a half, where it stops, what it damages and when,
// and that its fade and flicker end with it.
#include <set>

#include "SpecialsFixture.h"
#include "enemies/Enemy.h"
#include "engine/physics2d/GameLayers.h"

namespace zv::test {

namespace {

constexpr float kDt = 1.0f / 60.0f;

class SpecialBeam : public SpecialTest {
 protected:
  LaserScript& beam(int plane) {
    ready(plane);
    gm->GunFire = false;  // the main gun's shots would hurt the targets too
    line = ls->getComponent<LineRenderer>();
    if (!ls->LaserHit->getComponent<CopyCount>()) ls->LaserHit->addComponent<CopyCount>().tag = "spark";
    return *ls;
  }

  // A collider across the beam's way, its lower edge at y - 0.25; an enemy with a big life
  // when `enemy`.
  Object& blocker(float y, int layer, bool enemy) {
    Object& o = world.createObject(enemy ? "Target" : "Blocker");
    o.setLayer(layer);
    o.transform().setPosition({0, y, 0});
    o.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {3, 0.5f}, .isTrigger = true});
    if (enemy) {
      gm->EHpPoint = 100000;
      Enemy& e = o.addComponent<Enemy>();
      e.Shield = false;
      e.AddHp = 1;
    }
    frame();
    return o;
  }

  // The widths of the next n frames.
  std::vector<float> widths(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      frame();
      out.push_back(line->startWidth());
    }
    return out;
  }

  float endY() const { return line->getPosition(1).y; }

  Ref<LineRenderer> line;
};

}  // namespace

TEST_F(SpecialBeam, LevelOneFromThreeBarsLeavesTwoAndIsANarrowingBeamForTwoSeconds) {
  beam(1);
  // The hold gauge's level 1 from three bars; the button here would take level 3.
  bars(3);
  gm->LaserLevel = 1;
  gm->LaserTouchON = gm->LaserFire = true;
  pressFrame = Time::frameCount();
  ls->ChargingSkill();
  EXPECT_FLOAT_EQ(bar(0), 100);
  EXPECT_FLOAT_EQ(bar(1), 100);
  EXPECT_FLOAT_EQ(bar(2), 0);
  EXPECT_EQ(gm->SPLevel, 2);
  EXPECT_EQ(caption(), "Lv2");
  EXPECT_FLOAT_EQ(ls->LaserTime, 2);
  EXPECT_TRUE(line->enabled());
  EXPECT_TRUE(ls->LaserMuzzle->activeSelf());

  // Steady at 1.3 for half a second, no flicker...
  for (float wdt : widths(framesFor(0.5f) - 1)) EXPECT_FLOAT_EQ(wdt, 1.3f);
  // ... then 0.8 narrower a second, to 0.1 at two seconds.
  const float rate = (0.1f - 1.3f) / 1.5f;
  for (int k = 0; k < 85; ++k) {
    frame();
    EXPECT_NEAR(line->startWidth(), 1.3f + rate * kDt * static_cast<float>(k + 1), 1e-4f) << "frame " << now();
  }
  until(framesFor(2) - 1);
  EXPECT_NEAR(ls->LaserSize, 0.1f, 0.015f);
  EXPECT_TRUE(line->enabled());
  // "LaserOff" at two seconds; the beam sees it at its next tick.
  until(framesFor(2) + 2);
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(ls->LaserMuzzle->activeSelf());
  EXPECT_EQ(gm->UsedSkillCount, 1);
}

TEST_F(SpecialBeam, LevelThreeFlickersBetweenSevenTenthsAndTheWholeWidthThenNarrowsOverItsLastSecondAndAHalf) {
  beam(1);
  fire(3);
  EXPECT_FLOAT_EQ(ls->LaserTime, 6);
  // The flicker: 0.02 s a half, each half two frames at 60 a second.
  const std::vector<float> w = widths(16);
  for (size_t i = 0; i < w.size(); ++i) {
    const bool narrow = ((i + 1) / 2) % 2 == 0;
    EXPECT_FLOAT_EQ(w[i], narrow ? 0.7f * 1.8f : 1.8f) << "frame " << i + 1;
  }
  until(framesFor(4.5f) - 1);
  EXPECT_FLOAT_EQ(ls->LaserSize, 1.8f) << "full size until 4.5 s";
  until(framesFor(5.25f));
  EXPECT_NEAR(ls->LaserSize, 1.8f - (1.8f - 0.1f) / 2, 0.03f) << "halfway down at 5.25 s";
  const float seen = line->startWidth();
  EXPECT_TRUE(std::abs(seen - ls->LaserSize) < 1e-5f || std::abs(seen - 0.7f * ls->LaserSize) < 1e-5f)
      << "the flicker follows the narrowing";
  until(framesFor(6) + 2);
  EXPECT_FALSE(line->enabled());
  // The fade and the flicker ended with the beam: the hidden line keeps its last width.
  const float last = line->startWidth();
  frames(30);
  EXPECT_FLOAT_EQ(line->startWidth(), last);
}

TEST_F(SpecialBeam, PlaneFourteenAtLevelTwoIsTwoAndAHalfWideForFourSecondsAndWorksThePowersOutAgain) {
  beam(14);
  fire(2);
  EXPECT_FLOAT_EQ(ls->LaserTime, 4);
  EXPECT_FLOAT_EQ(ls->LaserSize, 2.5f);
  std::set<float> seen;
  for (float wdt : widths(20)) seen.insert(wdt);
  EXPECT_EQ(seen, (std::set<float>{0.7f * 2.5f, 2.5f}));
  EXPECT_NEAR(ls->LaserPower, pm->BulletPower * 22.5f, 1e-3f);
  until(framesFor(2.5f) - 1);
  EXPECT_FLOAT_EQ(ls->LaserSize, 2.5f);
  frames(3);
  EXPECT_LT(ls->LaserSize, 2.5f);
  gm->SpNum = 123;
  until(framesFor(4) + 2);
  EXPECT_FALSE(line->enabled());
  EXPECT_NEAR(ls->LaserSize, 0.1f, 0.03f);
  EXPECT_NE(gm->SpNum, 123) << "the gauge gain is worked out again at the end";
}

TEST_F(SpecialBeam, WithNothingInTheWayTheBeamEndsTwentyUnitsUpAndHurtsNothing) {
  beam(1);
  fire(1);
  frames(4);
  const glm::vec3 o = muzzleOfSpecial();
  EXPECT_NEAR(line->getPosition(0).x, o.x, 1e-5f);
  EXPECT_NEAR(line->getPosition(0).y, o.y, 1e-5f);
  EXPECT_NEAR(endY(), o.y + 20, 1e-4f);
  EXPECT_EQ(countOf("copy:spark"), 0);
}

TEST_F(SpecialBeam, AnEnemyInTheWayStopsItAndTakesHalfTheRateASecondWithASparkEachTick) {
  beam(1);
  Enemy& e = *blocker(4, kLayerEnemy, true).getComponent<Enemy>();
  const float hp = e.hp;
  fire(1);
  frames(60);
  EXPECT_NEAR(endY(), 3.75f, 1e-4f);
  // A tick every two frames, each taking LaserPower times one frame's time.
  const float rate = pm->BulletPower * 22.5f;
  EXPECT_NEAR(hp - e.hp, rate * kDt * 30, rate * kDt * 1.5f);
  EXPECT_NEAR(countOf("copy:spark"), 30, 1);
}

TEST_F(SpecialBeam, WhileThePlayIsHeldTheBeamIsDrawnButHurtsNothing) {
  beam(1);
  Enemy& e = *blocker(4, kLayerEnemy, true).getComponent<Enemy>();
  const float hp = e.hp;
  fire(3);
  gm->ItemMove = false;
  frames(30);
  EXPECT_TRUE(line->enabled());
  EXPECT_NEAR(endY(), 3.75f, 1e-4f);
  EXPECT_FLOAT_EQ(e.hp, hp);
  EXPECT_EQ(countOf("copy:spark"), 0);
  gm->ItemMove = true;
  frames(4);
  EXPECT_LT(e.hp, hp);
}

TEST_F(SpecialBeam, SomethingOnTheEnemyLayersThatIsNoEnemyEndsTheBeamThereAndTakesNothing) {
  beam(1);
  Enemy& behind = *blocker(6, kLayerEnemy, true).getComponent<Enemy>();
  blocker(3, kLayerEnemyPart, false);
  const float hp = behind.hp;
  fire(2);
  frames(30);
  EXPECT_NEAR(endY(), 2.75f, 1e-4f);
  EXPECT_FLOAT_EQ(behind.hp, hp);
  EXPECT_EQ(countOf("copy:spark"), 0);
  EXPECT_EQ(log.errors(), 0);
  EXPECT_TRUE(gm->LaserFire) << "the beam goes on";
}

// A new beam over a flickering one: the first one's fade and flicker stop, so the new
// beam keeps its own width and narrows on its own time.
TEST_F(SpecialBeam, ABeamStartedOverAFlickeringOneIsShapedByItsOwnFadeAlone) {
  beam(1);
  fire(3);
  until(framesFor(4));  // the first one still flickers, its fade 0.5 s away
  gm->LaserLevel = 1;
  gm->SPLevel = 1;
  gm->PowUpSlider->setValue(100);
  gm->LaserTouchON = gm->LaserFire = true;
  pressFrame = Time::frameCount();
  ls->ChargingSkill();
  EXPECT_FLOAT_EQ(ls->LaserSize, 1.3f);
  for (float wdt : widths(framesFor(0.5f) - 1)) EXPECT_FLOAT_EQ(wdt, 1.3f) << "no flicker, no early fade";
  until(framesFor(2) + 2);
  EXPECT_FALSE(line->enabled()) << "the first one's end would have come at 6 s";
}

}  // namespace zv::test
