// The skill objects of planes 2 to 20 from their templates: what each carries, how long
// each lives, what it takes out or slows and what it leaves alone, and plane 6's bomb.
#include <set>

#include "SkillFixture.h"
#include "engine/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/tween/Chain.h"

using namespace zv;
using namespace zv::test;

namespace {

using content::kSkillPlane02;
using content::kSkillPlane05;
using content::kSkillPlane07;
using content::kSkillPlane08;
using content::kSkillPlane12;
using content::kSkillPlane13;
using content::kSkillPlane16;
using content::kSkillPlane18;
using content::kSkillPlane20;

// Several tests write positions out by hand around this point, such as a bullet at {0, 2} or one
// coming in from {3.5f, 2}. Moving it means moving those too, or the shots no longer meet the
// object. Its z of 0 lets the plane 7 test read a blast's depth as its offset.
const glm::vec3 kAt{0, 2, 0};

}  // namespace

// What meets enemy shots lies on "Dron"; what hurts enemies carries a Bullet on a player
// shot layer (its power is what the special or the object writes there).
TEST_F(SkillTest, EachSkillObjectsTemplateCarriesItsScriptOnTheLayersItMeetsThingsOn) {
  struct Case {
    const char* path;
    const char* part;         // the part holding the script; "" the root
    const char* scriptLayer;  // that part's layer
    const char* hurts;        // the part whose Bullet enemies read, and its layer; null: none
    const char* hurtsLayer;
  };
  // A row pins layers by name, so moving a part to another layer in its template fails here even
  // when its script is unchanged. Where the script and the Bullet sit on different parts, as for
  // planes 13 and 20, both layers are checked.
  const Case cases[] = {
      {kSkillPlane02, "", "PassBullet(Player)", "", "PassBullet(Player)"},
      {kSkillPlane05, "", "Dron", nullptr, nullptr},
      {kSkillPlane07, "", "Bullet(Player)", "", "Bullet(Player)"},
      {kSkillPlane08, "", "Dron", nullptr, nullptr},
      {kSkillPlane12, "", "Default", nullptr, nullptr},
      {kSkillPlane13, "Guard", "Dron", "", "PassBullet(Player)"},
      {kSkillPlane16, "", "Dron", nullptr, nullptr},
      {kSkillPlane18, "", "Default", nullptr, nullptr},
      {kSkillPlane20, "Saw1", "Dron", "Saw1/Blade", "PassBullet(Player)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Ref<Object> t = Resources::load(c.path);
    ASSERT_TRUE(t);
    // An empty string picks the root, as its first character is the terminating zero. The part
    // pointer is read without a null check, so a row must give at least ""; the hurts pointer may
    // be null because it is tested first.
    const Object& part = *c.part ? t->transform().find(c.part)->gameObject() : *t;
    EXPECT_EQ(Layers::name(part.layer()), c.scriptLayer);
    if (c.hurts) {
      const Object& h = *c.hurts ? t->transform().find(c.hurts)->gameObject() : *t;
      EXPECT_EQ(Layers::name(h.layer()), c.hurtsLayer);
      EXPECT_TRUE(h.getComponent<Bullet>());
      EXPECT_TRUE(h.getComponent<Collider2D>());
    }
    // The two exempt objects are the ones the table puts on "Default" with nothing that hurts.
    // Another object without a body needs its own exemption here.
    EXPECT_TRUE(t->getComponent<Rigidbody2D>() || std::string(c.path) == kSkillPlane12 ||
                std::string(c.path) == kSkillPlane18)
        << "a body, so its colliders meet what has none";
  }
  EXPECT_TRUE(Resources::load(kSkillPlane02)->getComponent<PLayer2_SkillMoving>());
  EXPECT_TRUE(Resources::load(kSkillPlane07)->getComponent<Player07Skill>());
  EXPECT_TRUE(Resources::load(kSkillPlane08)->getComponent<Player08Guardian>());
  EXPECT_EQ(Resources::load(kSkillPlane12)->name(), "Player012_Skill") << "the special removes it by name";
  EXPECT_TRUE(Resources::load(kSkillPlane12)->getComponent<Player12Skill>());
  EXPECT_TRUE(Resources::load(kSkillPlane13)->transform().find("Guard")->gameObject().getComponent<Player13Skill>());
  EXPECT_TRUE(Resources::load(kSkillPlane16)->getComponent<Player16Skill>());
  EXPECT_TRUE(Resources::load(kSkillPlane18)->getComponent<Player18Skill>());
  auto* ctrl = Resources::load(kSkillPlane20)->getComponent<Player20Skill_ctrl>();
  ASSERT_TRUE(ctrl);
  // Level 3 uses two saws, so three levels need four objects. They must be inactive in the
  // template itself, because the ring switches on what its level needs and a saw left on would
  // show at every level.
  for (const Ref<Object>& saw : {ctrl->Saw1, ctrl->Saw2, ctrl->Saw3_1, ctrl->Saw3_2}) {
    ASSERT_TRUE(saw);
    EXPECT_FALSE(saw->activeSelf()) << "a saw shows when its level calls for it";
    EXPECT_TRUE(saw->getComponent<Player20Skill>());
  }
}

// Each object's life from its spawn to its removal, by the special's LaserTime.
TEST_F(SkillTest, EachSkillObjectLivesItsOwnTime) {
  struct Case {
    const char* name;
    const char* path;
    float laserTime;
    float life;  // seconds from its start to its removal
  };
  // Lives are written as sums so that each phase stays visible: the field at level 2 is 10 + 2 +
  // 0.1 = 12.1 s, or 726 frames. The zapper's row passes 15 and still expects 7.1, which shows
  // that the duration is not used for its life.
  const Case cases[] = {
      {"guardian: LaserTime, then gone 4 s into its climb", kSkillPlane08, 5, 5 + 4},
      {"guardian at level 3", kSkillPlane08, 6, 6 + 4},
      {"field: LaserTime, its 2 s end, a tenth", kSkillPlane16, 5, 5 + 2 + 0.1f},
      {"field at level 2", kSkillPlane16, 10, 10 + 2 + 0.1f},
      {"zapper: 7 s and a tenth whatever the level", kSkillPlane18, 15, 7.1f},
      {"plane 5's guard: 3 s of sparks and the last one's fade", kSkillPlane05, 3, 3.3f},
  };
  plane(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Object> o = &spawn(c.path, kAt, c.laserTime);
    const int f = framesUntilGone(o);
    // The tolerance is two frames either way: a life of 9 s is 540 frames, so 538 to 542 pass. The
    // frame count f is printed on failure and takes no part in the check.
    EXPECT_NEAR(static_cast<float>(sinceSpawn()) / 60, c.life, 2.0f / 60) << f;
  }
}

// The turn shows that the shot follows its own up axis and not the world's. Up turned by 30
// degrees is (-0.5, 0.87), so after 60 frames it has moved about (-2.5, 4.3), and atan2(2.5, 4.3)
// gives the 30 degrees back. The x is negated because a positive turn about z leans to the left.
TEST_F(SkillTest, PlaneTwosShotFliesUpItsOwnAxisAtFiveUnitsASecond) {
  plane(2);
  Object& s = spawn(kSkillPlane02, kAt, 2, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
  const glm::vec3 from = s.transform().position();
  frames(60);
  const glm::vec3 moved = s.transform().position() - from;
  EXPECT_NEAR(glm::length(moved), 5, 0.2f);
  EXPECT_NEAR(glm::degrees(std::atan2(-moved.x, moved.y)), 30, 0.1f);
}

// The speed is drawn after the shot's own Bullet has started, so the special's speed of 30
// on the template never wins; the blast's depth offset stays in -5..4.
TEST_F(SkillTest, PlaneSevensSparkFliesAtAWholeRandomSpeedAndBurstsWithinHalfASecond) {
  plane(7);
  Ref<Object> t = Resources::load(kSkillPlane07);
  // The speed and the blast's counter go on the loaded template before the first spawn, so that
  // the sparks made from it carry them. A speed of 30 lies outside the 3 to 19 expected below, so
  // a spark that kept it would be caught.
  t->getComponent<Bullet>()->speed = 30;
  auto* tmplSkill = t->getComponent<Player07Skill>();
  count(tmplSkill->Explosion, "blast");
  // A fixed seed makes the draws the same on each run. The checks on the smallest and greatest
  // values need both ends to turn up, so changing the seed, the number of rounds or the order of
  // the draws can fail them without any change in the ranges.
  Random::initState(7);
  std::set<float> speeds;
  std::set<int> depths;
  float shortest = 1, longest = 0;
  for (int i = 0; i < 150; ++i) {
    Object& s = spawn(kSkillPlane07, kAt, 2);
    Ref<Object> spark = &s;
    auto* k = s.getComponent<Player07Skill>();
    const float v = glm::length(s.getComponent<Rigidbody2D>()->velocity());
    EXPECT_EQ(v, k->Bulletspeed);
    speeds.insert(k->Bulletspeed);
    const int blastsBefore = countOf("copy:blast");
    const float life = static_cast<float>(framesUntilGone(spark, 60) + 1) / 60;
    shortest = std::min(shortest, life);
    longest = std::max(longest, life);
    EXPECT_EQ(countOf("copy:blast"), blastsBefore + 1);
    // The template is an asset and is passed over, leaving the blasts marked by the counter. Each
    // is destroyed once its depth is read, and the frame after the loop clears it away, so the
    // next round starts without old blasts.
    for (const auto& o : world.objects())
      if (o && !o->isAsset() && o->getComponent<CopyCount>() && !o->isBeingDestroyed()) {
        depths.insert(static_cast<int>(std::lround(o->transform().position().z)));
        world.destroy(*o);
      }
    frame();
  }
  // A std::set is ordered, so its first and last elements are the smallest and greatest speeds
  // drawn. The same reading gives the range of the depths.
  EXPECT_EQ(*speeds.begin(), 3);
  EXPECT_EQ(*speeds.rbegin(), 19) << "never 20";
  for (float v : speeds) EXPECT_EQ(v, std::floor(v)) << "never fractional";
  EXPECT_EQ(*depths.begin(), -5);
  EXPECT_EQ(*depths.rbegin(), 4) << "never +5";
  // In frames the bounds are 18 - 1 = 17 and 30 + 2 = 32, which leaves room for the frames in
  // which the spark starts and is removed.
  EXPECT_GE(shortest, 0.3f - 1.0f / 60);
  EXPECT_LE(longest, 0.5f + 2.0f / 60);
}

TEST_F(SkillTest, TheGuardianTakesShotsOutFlashingAndShakingButOnlyFlashesAtAnEnemy) {
  plane(8);
  Object& g = spawn(kSkillPlane08, kAt, 4);
  auto* guard = g.getComponent<Player08Guardian>();
  count(guard->hiteffect, "hit");
  EXPECT_FLOAT_EQ(guard->EndTime, 4);

  Ref<Object> shot = &enemyBullet({kAt.x, kAt.y});
  frame();
  EXPECT_TRUE(gone(shot));
  EXPECT_EQ(countOf("copy:hit"), 1);
  EXPECT_FALSE(guard->RD->material().mainTexture) << "the hit flash";
  // The kill returns how many tweens it stopped, so it serves as the test for a running shake. It
  // also clears that shake, and without this the later checks for 0 could count the old one.
  EXPECT_EQ(tw::kill(g.transform()), 1) << "the hit shake";
  frames(framesFor(0.1f));
  EXPECT_EQ(guard->RD->material().mainTexture, guard->Basetexture);

  // An enemy plane: the flash and the spark, nothing destroyed (the layers never let them
  // meet in a play; the guardian's rule is heard directly).
  Object& enemy = touching("Enemy", "Enemy", {5, 5});
  guard->onTriggerEnter(*enemy.getComponent<Collider2D>());
  EXPECT_EQ(countOf("copy:hit"), 2);
  EXPECT_FALSE(enemy.isBeingDestroyed());
  EXPECT_EQ(tw::kill(g.transform()), 0) << "no shake";

  // Leaving: 15 up over 3 s at an even pace, shots still taken out, no shake.
  const int left = framesUntil([&] { return guard->_EndMove; });
  EXPECT_NEAR(static_cast<float>(sinceSpawn()) / 60, 4, 2.0f / 60) << left;
  // The climb of 15 units in 3 s is 5 a second, so 90 frames should give 7.5. The tolerance of
  // 0.15 is a little under two frames of climb. An eased climb would miss it at this halfway point
  // only if it were uneven about its middle.
  const float y0 = g.transform().position().y;
  frames(90);
  EXPECT_NEAR(g.transform().position().y - y0, 7.5f, 0.15f);
  // The guardian has moved by now, so the late shot is placed where it currently is and not at
  // kAt.
  Ref<Object> late = &enemyBullet({g.transform().position().x, g.transform().position().y});
  frame();
  EXPECT_TRUE(gone(late));
  EXPECT_EQ(tw::kill(g.transform()), 0) << "no shake once leaving";
}

TEST_F(SkillTest, PlaneTwelvesEscortComesFromTheCameraOntoThePlaneAndLeavesWhenNoPlaneIsLeft) {
  plane(12);
  Camera* cam = Camera::main();
  Ref<Object> e = &spawn(kSkillPlane12, cam->transform().position(), 1, cam->transform().rotation());
  auto* esc = e->getComponent<Player12Skill>();
  EXPECT_EQ(esc->PlayerObj.get(), &pm->gameObject());
  // Twenty times its distance a second: at 1/60 s a third of the way is left each frame.
  const float before = glm::distance(e->transform().position(), pm->transform().position());
  frame();
  // One frame covers 20/60 of the gap, so two thirds of it remains: a gap of 9 would shrink to 6.
  // At 0.05 s the factor 20 * 0.05 reaches 1, and the whole gap is closed.
  EXPECT_NEAR(glm::distance(e->transform().position(), pm->transform().position()), before * (1 - 20.0f / 60),
              1e-3f);
  // At 0.05 s a frame it lands on the plane in one.
  world.step(0.05f);
  EXPECT_NEAR(glm::distance(e->transform().position(), pm->transform().position()), 0, 1e-4f);
  frames(60);
  EXPECT_NEAR(glm::distance(e->transform().position(), pm->transform().position()), 0, 1e-4f);

  pm->gameObject().setActive(false);  // shot down: no object tagged "Player"
  frame();
  EXPECT_FALSE(esc->FireEffect->activeSelf());
  const float y = e->transform().position().y;
  frames(framesFor(0.5f) + 90);
  EXPECT_GT(e->transform().position().y, y + 1) << "climbing, after its half second and its swing back";
  const int f = framesUntilGone(e, 200);
  // The frames already run while it was leaving are added to those still needed, and together they
  // make 180, or 3 s. The single frame stepped right after the plane was switched off is not in
  // the sum; the tolerance of 2 takes it in.
  EXPECT_NEAR(f + framesFor(0.5f) + 90, 180, 2) << "gone 3 s after it began to leave";
}

TEST_F(SkillTest, PlaneThirteensLanceGuardTakesOutEnemyShotsAndNothingElse) {
  plane(13);
  Object& l = spawn(kSkillPlane13, kAt, 2);
  // Both the Bullet's speed and the velocity its body already has are set to 0, so the lance stays
  // at kAt and the shots placed there meet its guard.
  l.getComponent<Bullet>()->speed = 0;
  l.getComponent<Rigidbody2D>()->setVelocity({0, 0});
  auto* s = l.transform().find("Guard")->gameObject().getComponent<Player13Skill>();
  count(s->BulletDestroyEff, "bulletGone");
  count(s->MissileDestroyEff, "missileGone");
  Ref<Object> b = &enemyBullet({0, 2});
  Ref<Object> m = &enemyMissile({0, 2.3f});
  // The coin lies at the same point as the bullet, so its survival shows that the guard chooses by
  // what it touches and not by place.
  Ref<Object> coin = &touching("Coin", "Coin", {0, 2});
  frame();
  EXPECT_TRUE(gone(b));
  EXPECT_TRUE(gone(m));
  EXPECT_FALSE(gone(coin));
  EXPECT_EQ(countOf("copy:bulletGone"), 1);
  EXPECT_EQ(countOf("copy:missileGone"), 1);
}

// Each field sets a shot's speed outright: a bullet leaving one of two overlapping fields
// is at full speed again; a missile is halved by each field it enters.
TEST_F(SkillTest, PlaneSixteensFieldSlowsEnemyShotsInsideAndGivesTheirSpeedBackOutside) {
  plane(16);
  spawn(kSkillPlane16, kAt, 5);
  Object& b = enemyBullet({3.5f, 2}, 8);
  b.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));  // flies left
  auto* rb = b.getComponent<Rigidbody2D>();
  auto speed = [&] { return glm::length(rb->velocity()); };
  // The lower bound skips frames in which the bullet has no velocity yet; without it a speed of 0
  // would pass for slowed. The limit of 7 lies between the full 8 and the slowed 8 * 0.3 = 2.4.
  ASSERT_GT(framesUntil([&] { return speed() > 0 && speed() < 7; }, 30), 0);
  EXPECT_NEAR(speed(), 8 * 0.3f, 1e-4f);
  ASSERT_GT(framesUntil([&] { return speed() > 7; }, 60 * 4), 0);
  EXPECT_NEAR(speed(), 8, 1e-4f) << "its full starting speed, however long it stayed";
  EXPECT_LT(b.transform().position().x, -2.5f);

  // The waits above take at most 30 + 240 frames, or 4.5 s, so the first field is still up when
  // this one overlaps it. The missile at x = 0.2 lies between the two centres and enters both: 6
  // becomes 3, then 1.5.
  spawn(kSkillPlane16, kAt + glm::vec3(0.5f, 0, 0), 5);
  Object& m = enemyMissile({0.2f, 2}, 6);
  frame();
  EXPECT_FLOAT_EQ(m.getComponent<MissileEnemy>()->speed, 6 * 0.25f) << "a quarter in two fields";
}

// A missile is halved going in and doubled going out: through one field it flies on at
// the speed it came with.
TEST_F(SkillTest, AnEnemyMissileThroughPlaneSixteensFieldComesOutAtItsOwnSpeed) {
  plane(16);
  spawn(kSkillPlane16, kAt, 5);
  Object& m = enemyMissile({3.5f, 2}, 8);
  // A missile flies along its own down axis, so it needs -90 degrees to go left where the bullet
  // in the test before needs +90.
  m.transform().setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));  // flies left
  const MissileEnemy& e = *m.getComponent<MissileEnemy>();
  ASSERT_GT(framesUntil([&] { return e.speed < 8; }, 60), 0);
  EXPECT_FLOAT_EQ(e.speed, 4) << "halved in the field";
  const float in = m.transform().position().x;
  ASSERT_GT(framesUntil([&] { return e.speed > 4; }, 60 * 4), 0) << "it leaves the field";
  EXPECT_FLOAT_EQ(e.speed, 8) << "its own speed again";
  // Regaining its speed alone would also fit a missile that left on the side it came from. Being
  // more than 4 units further left shows that it went across.
  EXPECT_LT(m.transform().position().x, in - 4) << "out on the far side";
}

TEST_F(SkillTest, PlaneSixteensEndSweepsBulletsNearItAndEveryMissile) {
  plane(16);
  Ref<Object> f = &spawn(kSkillPlane16, kAt, 1);
  auto* field = f->getComponent<Player16Skill>();
  count(field->bulletHit, "swept");
  // Out of the field's reach, so they are not slowed, only swept.
  Ref<Object> near = &touching("Bullet(Enemy)", "Bullet", {kAt.x + 3.9f, kAt.y});
  // The two bullets stand on either side of the sweep's limit of 4 units, at 3.9 and 4.2. The
  // missile is about 8.9 units from the field's centre, so its removal cannot come from that
  // limit.
  Ref<Object> far = &touching("Bullet(Enemy)", "Bullet", {kAt.x + 4.2f, kAt.y});
  Ref<Object> missile = &touching("Missile(Enemy)", "Missile", {-4, -6});
  ASSERT_GT(framesUntil([&] { return field->SkillEffect->activeSelf(); }, 70), 0) << "its end after LaserTime";
  const int swept = framesUntil([&] { return gone(near); }, 120);
  // The sweep comes 1.5 s into the field's end, counted from the frame in which its end effect was
  // first seen active, not from the spawn.
  EXPECT_NEAR(swept, framesFor(1.5f), 1);
  EXPECT_FALSE(gone(far)) << "bullets only within 4 units";
  EXPECT_TRUE(gone(missile)) << "missiles wherever they are";
  EXPECT_EQ(countOf("copy:swept"), 2);
  // At 1.5 s of 2 a quarter of the shrinking is left, so the scale is 0.5 + 0.5 * 0.25 = 0.625.
  EXPECT_NEAR(f->transform().localScale().x, 0.5f + 0.5f * 0.25f, 0.1f) << "shrinking to half over 2 s";
}

// One zap a tenth of a second, of a shot close by that was there when the pass began.
TEST_F(SkillTest, PlaneEighteensZapperZapsCloseEnemyShotsOneATenthOfASecond) {
  plane(18);
  Ref<Object> z = &spawn(kSkillPlane18, kAt, 5);
  auto* zapper = z->getComponent<Player18Skill>();
  LaserScript* zl = zapper->ShotLaserObj->getComponent<LaserScript>();
  count(zl->LaserHit, "zap");
  // The shots are placed while no pass is running, so the next pass finds a and b together. The
  // distances of 2.4 and 2.6 bracket the zapper's reach, and the player's own shot is nearest of
  // all to show that closeness alone is not enough.
  frames(30);  // between passes
  Ref<Object> a = &touching("Bullet(Enemy)", "Bullet", {kAt.x + 1, kAt.y});
  Ref<Object> b = &touching("Missile(Enemy)", "Bullet", {kAt.x, kAt.y + 2.4f});
  Ref<Object> far = &touching("Bullet(Enemy)", "Bullet", {kAt.x, kAt.y + 2.6f});
  Ref<Object> own = &touching("Bullet(Player)", "Bullet", {kAt.x, kAt.y + 0.5f});
  const int first = framesUntil([&] { return gone(a); }, 30);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(zl->line->enabled());
  EXPECT_EQ(zl->line->getPosition(1), glm::vec3(kAt.x + 1, kAt.y, 0));
  EXPECT_FALSE(gone(b)) << "one at a time";
  // This shot is added after a has been zapped and while b still waits, which is in the middle of
  // a pass. It is as near as a was, so only its late arrival can explain why it outlasts b.
  Ref<Object> late = &touching("Bullet(Enemy)", "Bullet", {kAt.x - 1, kAt.y});
  EXPECT_NEAR(framesUntil([&] { return gone(b); }, 30), framesFor(0.1f), 1);
  frame();
  EXPECT_FALSE(gone(late)) << "a shot of this pass's making waits for the next";
  EXPECT_GT(framesUntil([&] { return gone(late); }, 60), framesFor(0.2f));
  frames(60);
  EXPECT_FALSE(gone(far));
  EXPECT_FALSE(gone(own));
  EXPECT_EQ(countOf("copy:zap"), 3);
  // The waits up to here add up to at most 211 frames, short of the 300 that make 5 s, so the red
  // effect must still be off. The loop below then runs on to just past that time.
  EXPECT_FALSE(zapper->EndEffectRed->activeSelf());
  while (sinceSpawn() < framesFor(5) + 2) frame();
  EXPECT_TRUE(zapper->EndEffectRed->activeSelf()) << "red from 5 s";
}

TEST_F(SkillTest, PlaneTwentysRingShowsTheSawsOfItsLevelEachAtHalfTheBulletPowerForEightSeconds) {
  struct Case {
    float laserTime;
    bool saw1, saw2, saw31, saw32;
  };
  // The values 0 and 4 lie just outside the three levels and must show no saw at all: the level is
  // matched exactly and is not clamped to the nearest one.
  const Case cases[] = {{1, true, false, false, false},
                        {2, false, true, false, false},
                        {3, false, false, true, true},
                        {0, false, false, false, false},
                        {4, false, false, false, false}};
  plane(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laserTime);
    Object& r = spawn(kSkillPlane20, kAt, c.laserTime);
    frame();  // the saws' own start
    auto* ctrl = r.getComponent<Player20Skill_ctrl>();
    EXPECT_EQ(ctrl->Saw1->activeSelf(), c.saw1);
    EXPECT_EQ(ctrl->Saw2->activeSelf(), c.saw2);
    EXPECT_EQ(ctrl->Saw3_1->activeSelf(), c.saw31);
    EXPECT_EQ(ctrl->Saw3_2->activeSelf(), c.saw32);
    for (const Ref<Object>& saw : {ctrl->Saw1, ctrl->Saw2, ctrl->Saw3_1, ctrl->Saw3_2})
      if (saw->activeSelf()) {
        // The Bullet sits on the saw's blade, a child, so it is looked up through the children.
        EXPECT_FLOAT_EQ(saw->getComponentInChildren<Bullet>()->power, pm->BulletPower * 0.5f);
      }
    world.destroy(r);
    frame();
  }

  Object& r = spawn(kSkillPlane20, kAt, 1);
  frame();
  Ref<Object> saw = r.getComponent<Player20Skill_ctrl>()->Saw1;
  auto* s = saw->getComponent<Player20Skill>();
  count(s->DestroyEff, "shotGone");
  count(s->MissileDelEff, "missileGone");
  // The saw's place is read after a frame has run, and the shots are put exactly there, so they
  // touch the saw wherever the ring holds it.
  const glm::vec3 at = saw->transform().position();
  Ref<Object> b = &touching("Bullet(Enemy)", "Bullet", {at.x, at.y});
  Ref<Object> m = &touching("Missile(Enemy)", "Missile", {at.x, at.y});
  frame();
  EXPECT_TRUE(gone(b));
  EXPECT_TRUE(gone(m));
  EXPECT_EQ(countOf("copy:shotGone"), 1);
  EXPECT_EQ(countOf("copy:missileGone"), 1);
  framesUntilGone(saw);
  EXPECT_NEAR(static_cast<float>(sinceSpawn() - 1) / 60, 8.1f, 2.0f / 60);
}

// Twelve blasts in front of the camera, with the plane's turn, over 0.88 s; every row.
TEST_F(SkillTest, PlaneSixsBombIsTwelveBlastsInFrontOfTheCamera) {
  plane(6);
  auto* bomb = pm->getComponent<Player06Skill>();
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->PM.get(), pm.get());
  struct Seen {
    bool big;
    glm::vec3 at;
    int frame;
  };
  // The list is static because a local struct such as Note cannot use the automatic variables of
  // the function around it. It outlives the test, so it is cleared for the case that the test is
  // repeated in one process.
  static std::vector<Seen> seen;
  seen.clear();
  struct Note : Component {
    ZV_CLASS(Note)
    bool big = false;
    void onCreate() override { seen.push_back({big, transform().position(), static_cast<int>(Time::frameCount())}); }
  };
  // The notes go on the two blast templates, and each blast made from them records itself in
  // onCreate. The flag must therefore reach a copy before its onCreate runs, and adding a note to
  // a template must not record anything, or the count of entries would be off.
  bomb->explosion->addComponent<Note>().big = false;
  bomb->Big_explosion->addComponent<Note>().big = true;
  const glm::vec3 c = Camera::main()->transform().position();
  const int start = static_cast<int>(Time::frameCount());
  pm->BombFire();
  // The blasts take about 54 frames; the rest of the 80 would let a surplus blast show up in the
  // count.
  frames(80);
  ASSERT_EQ(seen.size(), kP6Blasts.size());
  float waited = 0;
  int waitFrames = 0;  // each wait counts from the frame it began in
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].big, kP6Blasts[i].big);
    EXPECT_EQ(seen[i].at, c + kP6Blasts[i].offset);
    // The wait is added after this check, so a blast is compared with the sum of the waits before
    // it. The first must come 0 frames after the start, in the same frame as the call to BombFire.
    EXPECT_EQ(seen[i].frame - start, waitFrames);
    // The last row's wait is -1, as nothing follows it, and is taken as 0 so that it does not
    // lower the sum. Each wait is turned into whole frames by itself, since converting the running
    // total could place later blasts on other frames.
    waited += std::max(kP6Blasts[i].waitAfter, 0.0f);
    waitFrames += framesFor(std::max(kP6Blasts[i].waitAfter, 0.0f));
  }
  EXPECT_NEAR(waited, 0.88f, 1e-5f);
  // Offsets and waits as the bomb is written, row by row.
  const bool big[] = {false, true, false, false, true, false, true, true, true, false, true, false};
  const glm::vec3 off[] = {{-2, 1, 11}, {-1, -4, 10}, {2, 3, 8},   {-1, -4, 10}, {-2, 3, 10}, {3, -7, 15},
                           {2, 1, 11},  {-2, 3, 10},  {3, -7, 15}, {-1, -4, 10}, {-2, 3, 10}, {2, 1, 11}};
  const float wait[] = {0.01f, 0.05f, 0.2f, 0.05f, 0.1f, 0.05f, 0.05f, 0.02f, 0.2f, 0.05f, 0.1f, -1};
  // The checks above compare the bomb with kP6Blasts and would follow a change to that table; this
  // second copy pins the table itself. The loop runs to the table's size, so the three arrays must
  // have as many rows as it does.
  for (size_t i = 0; i < kP6Blasts.size(); ++i) {
    EXPECT_EQ(kP6Blasts[i].big, big[i]) << i;
    EXPECT_EQ(kP6Blasts[i].offset, off[i]) << i;
    EXPECT_FLOAT_EQ(kP6Blasts[i].waitAfter, wait[i]) << i;
  }
}
