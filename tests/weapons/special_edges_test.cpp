// The specials' own turns: the fans that open a step a frame, what a special leaves on its
// template, the escort of plane 12, the visuals of planes 24 and 25, the spawns that look
// at the first frame, the gun that comes back after a spawn, and streams that stop with
// the play.
#include <cmath>

#include "SpecialsFixture.h"

namespace zv::test {

namespace {

// The shot delay in seconds that most streams here wait between volleys; plane 19 has its own,
// 0.08.
constexpr float D = 0.12f;

class SpecialEdges : public SpecialTest {
 protected:
  // Hands back copies in the order they were made, so a test can index them and keep them while
  // later frames add more.
  std::vector<CopyMade> copiesOf(const std::string& from) const {
    std::vector<CopyMade> out;
    for (const CopyMade& c : copiesMade())
      if (c.from == from) out.push_back(c);
    return out;
  }
  // A quaternion and its negative are the same turn, hence the absolute value. For unit
  // quaternions the limit lets through a difference of about 0.16 degrees.
  static bool sameTurn(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }
};

}  // namespace

TEST_F(SpecialEdges, PlaneElevenAtLevelThreeOpensThirtyFiveShotsTenDegreesAFrameToNearlyStraightBack) {
  ready(11);
  fire(3);
  EXPECT_FLOAT_EQ(ls->LaserTime, 6);
  until(framesFor(0.1f));
  EXPECT_TRUE(gm->GunFire) << "the gun is back while the fan still opens";
  until(20);
  // The keys count frames from the press, so 18 entries with 17 as the last also show that no
  // frame in between was skipped: 1 + 17 * 2 = 35 shots.
  const auto seen = byFrame("bullet3");
  ASSERT_EQ(seen.size(), 18u);
  size_t total = 0;
  for (const auto& [f, copies] : seen) {
    total += copies.size();
    // Each shot carries 15/9 of the bullet power however many the level opens, so the whole level
    // 3 fan adds up to about 58 times that power.
    for (const CopyMade& c : copies) EXPECT_NEAR(c.power, bpAtPress * 15 / 9, 1e-3f);
    if (f == 0) {
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_NEAR(copies[0].degrees, 0, 1e-3f) << "the first one straight up";
      continue;
    }
    SCOPED_TRACE("frame " + std::to_string(f));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NEAR(copies[0].degrees, 10.0f * static_cast<float>(f), 1e-3f);
    EXPECT_NEAR(copies[1].degrees, -10.0f * static_cast<float>(f), 1e-3f);
  }
  EXPECT_EQ(total, 35u);
  EXPECT_EQ(seen.rbegin()->first, 17) << "the last pair at 170 degrees";
  EXPECT_FALSE(gm->LaserFire);
  EXPECT_EQ(gm->UsedSkillCount, 1);
}

TEST_F(SpecialEdges, TheMissileFanNoPlaneStartsOpensFivePairsLeaningEachFurther) {
  ready(17);
  gm->LaserLevel = 1;
  gm->LaserTouchON = gm->LaserFire = true;
  pressFrame = Time::frameCount();
  // The dispatch gives plane 17 another routine, so this one is started by hand. The level, the
  // flags and pressFrame must be set first, because since() and until() count from that frame.
  ls->startRoutine(&LaserScript::P17FireLaser);
  until(8);
  const auto missiles = copiesOf("bullet3");
  ASSERT_EQ(missiles.size(), 10u);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("pair " + std::to_string(k));
    // Pair 0 stands at 100 degrees with no tilt, pair 4 at 140 degrees with a tilt of 2.
    const float a = 100.0f + 10.0f * static_cast<float>(k), tilt = 0.5f * static_cast<float>(k);
    const CopyMade& left = missiles[static_cast<size_t>(2 * k)];
    const CopyMade& right = missiles[static_cast<size_t>(2 * k + 1)];
    EXPECT_EQ(since(left.frame), k + 1);
    // The whole rotation is compared because the lean about x and y does not show in a copy's
    // degrees. The two sides mirror x and z but share the same y.
    EXPECT_TRUE(sameTurn(left.rotation, euler(tilt, -tilt, a)));
    EXPECT_TRUE(sameTurn(right.rotation, euler(-tilt, -tilt, -a)));
    EXPECT_FLOAT_EQ(left.power, 30 * 20 * 0.2f) << "the saved gun upgrade, 30 before any";
  }
}

TEST_F(SpecialEdges, PlaneTwoGrowsItsShotsForTheSpecialAndBlinksItsPowerBullet) {
  ready(2);
  Object& tmpl = *pm->spaceship->bullet3;
  Object& pod = *pm->spaceship->PowUpBullet;
  ASSERT_TRUE(pod.activeSelf());
  fire(3);
  // The size goes onto the template before any shot is copied from it, which is how the copies
  // come to have it.
  EXPECT_EQ(tmpl.transform().localScale(), glm::vec3(2.5f, 1.8f, 0));
  frame();
  EXPECT_TRUE(pod.activeSelf()) << "shown while a cycle fires";
  EXPECT_EQ(copiesOf("bullet3").front().scale, glm::vec3(2.5f, 1.8f, 0));
  // The first cycle starts in frame 1 and holds two shots with a delay after each, so this is the
  // single frame in which the bullet is hidden.
  until(1 + 2 * framesFor(D));
  EXPECT_FALSE(pod.activeSelf()) << "hidden for the frame between cycles";
  frame();
  EXPECT_TRUE(pod.activeSelf());
  // Level 3 lasts 6 s; the extra frames let the cycle under way finish and the template be
  // restored.
  until(framesFor(6) + 40);
  EXPECT_EQ(gm->UsedSkillCount, 1);
  EXPECT_EQ(tmpl.transform().localScale(), glm::vec3(1, 0.8f, 0)) << "the template is itself again";
  EXPECT_TRUE(pod.activeSelf());
}

TEST_F(SpecialEdges, PlaneFourFiresItsWholeFirstCycleEvenWhenTheSpecialEndsEarly) {
  ready(4);
  fire(1);
  frames(2);
  // Ends the special in the middle of its first cycle. The count below shows that the cycle is
  // neither cut short nor followed by another.
  ls->LaserOff();
  until(60);
  const auto missiles = copiesOf("bullet3");
  EXPECT_EQ(missiles.size(), 8u) << "four pairs over four shot delays";
  EXPECT_EQ(gm->UsedSkillCount, 1);
}

TEST_F(SpecialEdges, PlaneSevensTemplateKeepsTheSpecialsPowerAndSpeedAfterwards) {
  ready(7);
  fire(2);
  until(framesFor(4) + 30);
  ASSERT_EQ(gm->UsedSkillCount, 1);
  const Bullet& b = *pm->spaceship->bullet3->getComponent<Bullet>();
  // Level 2 fires two shots that share 1.3 times the bullet power, so 0.65 each stays on the
  // template. Unlike plane 2's size, nothing puts the old values back.
  EXPECT_NEAR(b.power, bpAtPress * 1.3f * 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(b.speed, 30);
  EXPECT_EQ(pm->bullet2.get(), pm->spaceship->bullet2->getComponent<Bullet>());
}

TEST_F(SpecialEdges, PlaneTwelvesEscortWaitsInFrontOfTheCameraUntilItsStreamEnds) {
  ready(12);
  fire(1);
  Object* escort = world.find("Player012_Skill(Clone)");
  ASSERT_NE(escort, nullptr);
  EXPECT_EQ(escort->transform().position(), Camera::main()->transform().position());
  until(framesFor(1) - 1);
  // Looked up by name again instead of through the earlier pointer, which must not be used once
  // the escort is gone.
  EXPECT_NE(world.find("Player012_Skill(Clone)"), nullptr);
  until(framesFor(1) + 12);
  EXPECT_EQ(gm->UsedSkillCount, 1);
  EXPECT_EQ(world.find("Player012_Skill(Clone)"), nullptr);
}

TEST_F(SpecialEdges, PlaneTwelveWithoutTheTouchBringsNoEscort) {
  ready(12);
  bars(1);
  gm->LaserLevel = 1;
  // The one difference from an ordinary level 1 use; the routine is still dispatched.
  gm->LaserTouchON = false;
  gm->LaserFire = true;
  ls->ChargingSkill();
  EXPECT_EQ(world.find("Player012_Skill(Clone)"), nullptr);
}

// Plane 20's saws come whatever the first frame brought; the other spawns only while the
// special still runs.
TEST_F(SpecialEdges, ASpecialEndedInItsFirstFrameStillBringsPlaneTwentysSawsButNoOtherSpawn) {
  struct Row {
    int plane;
    size_t copies;
  } rows[] = {{20, 1}, {15, 0}, {16, 0}, {18, 0}, {22, 0}, {5, 0}, {8, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE("plane " + std::to_string(r.plane));
    ready(r.plane);
    fire(1);
    // Cleared before the first frame has run, so a spawn that looks at the flag after that frame
    // finds the special over.
    gm->LaserFire = false;
    frames(3);
    EXPECT_EQ(copiesOf("bullet3").size(), r.copies);
    EXPECT_EQ(gm->UsedSkillCount, 1);
    frames(60);
    disarm();
    // disarm() leaves the count alone, so without this the next row would find 2 instead of 1.
    gm->UsedSkillCount = 0;
  }
}

TEST_F(SpecialEdges, PlaneFivesLaterPairIsPlacedFromWhereTheFirstCopyWasMade) {
  ready(5);
  fire(3);
  frame();
  const glm::vec3 o = muzzleOfSpecial();
  // The plane moves between the first copy and the pair. Offsets still measured from the old
  // muzzle prove that the pair does not follow it.
  pm->transform().setPosition({1.5f, 0.5f, 0});
  until(1 + framesFor(0.1f));
  const auto objects = copiesOf("bullet3");
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_NEAR(objects[1].at.x, o.x + 0.8f, 1e-4f);
  EXPECT_NEAR(objects[2].at.x, o.x - 0.8f, 1e-4f);
  EXPECT_NEAR(objects[1].at.y, o.y + 0.5f, 1e-4f);
}

// The gun that comes back half a second after a spawn comes back only into a running play.
TEST_F(SpecialEdges, AfterASpawnTheGunComesBackHalfASecondLaterOnlyIfThePlayStillRuns) {
  for (int plane : {5, 8, 15, 16, 18, 21, 22}) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    ready(plane);
    fire(1);
    until(framesFor(0.1f) + 2);
    ASSERT_TRUE(gm->GunFire) << "back with the special's end at 0.1 s";
    // The gun is already on, so only by taking it away can the second return half a second after
    // the spawn be seen.
    gm->GunFire = false;  // the boss warning takes it, say
    until(1 + framesFor(0.5f) + 1);
    EXPECT_TRUE(gm->GunFire) << "and again half a second after the spawn";
    disarm();

    ready(plane);
    fire(1);
    frames(2);
    gm->GS = GameState::End;  // the stage is cleared meanwhile
    // Both are switched off by hand so that either of the two returns, at 0.1 s or at half a
    // second, would show if it ignored the ended play.
    gm->GunFire = false;
    pm->FireEffect->setActive(false);
    until(1 + framesFor(0.5f) + 5);
    EXPECT_FALSE(gm->GunFire) << "no gun after the play has ended";
    EXPECT_FALSE(pm->FireEffect->activeSelf());
    gm->GS = GameState::Play;
    disarm();
  }
}

// Planes 10 and 19: a volley made while the play is not running is the last.
TEST_F(SpecialEdges, AStreamEndsAfterAVolleyMadeWhileThePlayIsNotRunning) {
  struct Row {
    int plane;
    // One cycle in frames: the shot delay and one frame more.
    int period;
  } rows[] = {{10, framesFor(D) + 1}, {19, framesFor(0.08f) + 1}, {23, framesFor(D) + 1}, {6, framesFor(D) + 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE("plane " + std::to_string(r.plane));
    ready(r.plane);
    fire(1);
    // The first volley comes in frame 1, so this stops one frame short of the second. The pause is
    // then set and the next frame makes the volley that sees it.
    until(1 + r.period - 1);
    gm->GS = GameState::Pause;
    frame();
    const size_t made = copiesMade().size();
    until(1 + 3 * r.period);
    EXPECT_EQ(copiesMade().size(), made) << "nothing after the volley that saw the pause";
    // Three periods are far less than the 2 or 3 s these specials last at level 1, so the use is
    // counted by the stream's own end and not by the timer.
    EXPECT_EQ(gm->UsedSkillCount, 1);
    EXPECT_FALSE(gm->GunFire) << "no gun into a held play";
    gm->GS = GameState::Play;
    disarm();
    gm->UsedSkillCount = 0;
    copiesMade().clear();
  }
}

TEST_F(SpecialEdges, PlaneTwentyFourFiresItsSecondFanAfterThePlayStopsAndPutsItsPodAway) {
  ready(24);
  Object& pod = *pm->spaceship->EventObj[0];
  fire(3);
  const glm::vec3 o = muzzleOfSpecial();
  EXPECT_TRUE(pod.activeSelf());
  EXPECT_NEAR(pod.transform().position().y, o.y, 1e-5f) << "it starts at the muzzle and slides down";
  // One frame before the second fan, which belongs to the same cycle as the first. The play is
  // looked at only after both.
  until(framesFor(0.07f) - 1);
  gm->GS = GameState::End;
  until(framesFor(0.07f) + 3 * framesFor(D));
  const auto seen = byFrame("bullet3");
  ASSERT_EQ(seen.size(), 2u) << "the first fan, and the second without a look at the play";
  EXPECT_EQ(seen.begin()->second.size(), 5u);
  EXPECT_EQ(seen.rbegin()->second.size(), 5u);
  EXPECT_FALSE(pod.activeSelf());
  EXPECT_EQ(gm->UsedSkillCount, 1);
  EXPECT_FALSE(gm->GunFire);
}

TEST_F(SpecialEdges, PlaneTwentyFivesWingsSlideOutBesideThePlaneAndBackAfterwards) {
  ready(25);
  Object& right = *pm->spaceship->EventObj[0];
  Object& left = *pm->spaceship->EventObj[1];
  fire(1);
  const glm::vec3 o = muzzleOfSpecial();
  EXPECT_TRUE(right.activeSelf() && left.activeSelf());
  EXPECT_NEAR(right.transform().position().x, o.x + 0.3f, 1e-5f);
  EXPECT_NEAR(right.transform().position().y, o.y - 0.5f, 1e-5f);
  EXPECT_NEAR(right.transform().position().z, o.z + 0.3f, 1e-5f);
  EXPECT_NEAR(left.transform().position().x, o.x - 0.3f, 1e-5f);
  frames(90);
  // The wings pass each other: the right one goes from 0.3 to -0.1 beside the muzzle, the left one
  // from -0.3 to 0.1.
  EXPECT_NEAR(right.transform().position().x, o.x + 0.3f - 0.4f, 0.02f);
  EXPECT_NEAR(left.transform().position().x, o.x - 0.3f + 0.4f, 0.02f);
  // Level 1 lasts 4 s. Twenty frames later the wings are still sliding back, and by ninety they
  // must be hidden.
  until(framesFor(4) + 20);
  EXPECT_EQ(gm->UsedSkillCount, 1);
  EXPECT_TRUE(right.activeSelf()) << "sliding back for a second";
  until(framesFor(4) + 90);
  EXPECT_FALSE(right.activeSelf());
  EXPECT_FALSE(left.activeSelf());
}

}  // namespace zv::test
