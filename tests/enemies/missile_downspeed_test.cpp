// The once-only slow-down of an enemy missile: its time, its factor, and a template without
// the missile it should slow.
#include "EnemiesFixture.h"
#include "enemies/EnemyShots.h"
#include "enemies/Missile_DownSpeed.h"

namespace zv::test {

TEST_F(EnemiesTest, AnEnemyMissileDropsToItsSlowedSpeedOnceAfterTheSlowDownTime) {
  struct Row {
    const char* name;
    float SpeedDownTime, Downspeed;
    int frames;  // at 60 a second
    float slowed;
  };
  for (const Row& r : {Row{"defaults", 0.5f, 0.5f, 30, 2.5f}, Row{"template's own", 1.0f, 0.2f, 60, 1.0f}}) {
    SCOPED_TRACE(r.name);
    Object& o = world.createObject("Missile");
    o.setLayer(kLayerMissileEnemy);
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    auto& m = o.addComponent<MissileEnemy>();
    m.EOriginSpeed = 5;
    m.speed = 7;  // the difficulty factor on top of the base
    m.Downspeed = r.Downspeed;
    o.addComponent<Missile_DownSpeed>().SpeedDownTime = r.SpeedDownTime;
    // Within a frame of the time: a start inside a physics step counts from that step.
    frames(r.frames - 1);
    EXPECT_FLOAT_EQ(m.speed, 7) << "before";
    frames(2);
    EXPECT_FLOAT_EQ(m.speed, r.slowed);
    m.speed = 9;
    frames(120);
    EXPECT_FLOAT_EQ(m.speed, 9) << "once only";
    world.destroy(o);
    frame();
  }
}

TEST_F(EnemiesTest, ASlowDownWithoutAnEnemyMissileSaysSoAndDoesNothing) {
  Object& o = world.createObject("NotAMissile");
  o.addComponent<Missile_DownSpeed>();
  frames(60);
  int said = 0;
  for (const LogLine& l : log.lines()) said += l.text.find("Missile_DownSpeed on \"NotAMissile\": no MissileEnemy") == 0;
  EXPECT_EQ(said, 1);
}

}  // namespace zv::test
