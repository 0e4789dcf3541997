// The boss templates carry what their scripts read, in the state the order of the fight
// relies on: stage 1's in detail, and every script's fields from a table.
#include "bosses/BossPattern_101.h"
#include "bosses/BossPattern_103.h"
#include "bosses/BossPattern_105.h"
#include "bosses/BossPattern_11.h"
#include "bosses/BossPattern_111.h"
#include "bosses/BossPattern_115.h"
#include "bosses/BossPattern_13.h"
#include "bosses/BossPattern_15.h"
#include "bosses/BossPattern_21.h"
#include "bosses/BossPattern_22.h"
#include "bosses/BossPattern_23.h"
#include "bosses/BossPattern_24.h"
#include "bosses/BossPattern_25.h"
#include "bosses/BossPattern_31.h"
#include "bosses/BossPattern_33.h"
#include "bosses/BossPattern_35.h"
#include "bosses/BossPattern_43.h"
#include "bosses/BossPattern_45.h"
#include "bosses/BossPattern_51.h"
#include "bosses/BossPattern_53.h"
#include "bosses/BossPattern_55.h"
#include "bosses/BossPattern_61.h"
#include "bosses/BossPattern_63.h"
#include "bosses/BossPattern_65.h"
#include "bosses/BossPattern_71.h"
#include "bosses/BossPattern_75.h"
#include "bosses/BossPattern_81.h"
#include "bosses/BossPattern_83.h"
#include "bosses/BossPattern_85.h"
#include "bosses/BossPattern_91.h"
#include "bosses/BossPattern_93.h"
#include "bosses/BossPattern_95.h"
#include "bosses/BossPattern_121.h"
#include "bosses/BossPattern_125.h"
#include "bosses/BossPattern_131.h"
#include "bosses/BossPattern_133.h"
#include "bosses/BossPattern_135.h"
#include "content/Content.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "engine/PhysicsFixture.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "enemies/EnemyShots.h"
#include "engine/render/Renderers.h"
#include "play/GameOverMove.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv::test {
namespace {

// Shared helpers for the boss tests. GoogleTest builds a new fixture object for every TEST_F, so
// no test depends on another having run first. The helpers are static because they need nothing
// from the fixture object, only the content its constructor registers.
class BossTemplatesTest : public PhysicsTest {
 protected:
  BossTemplatesTest() {
    // Must come before any Resources::load in a test body. Doing it in the constructor guarantees
    // that order, since the fixture is complete before the body starts.
    content::registerContent();
  }
  // The boss a wave template brings on.
  static Object& bossOf(const char* wave) {
    // The template is read as it was loaded: nothing here makes an instance or advances a frame.
    // The flags the tests look at are therefore the starting state, before a script has changed
    // any of them.
    Ref<Object> t = Resources::load(wave);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
    // compile in a function that returns a reference.
    EXPECT_TRUE(t) << wave;
    // The boss is not looked up by name or position in the wave: BossControl on the wave's root
    // object points to it. What comes back is whatever that field names, which for some waves is
    // the mover or carrier and not the object that holds the script.
    Object* boss = t->getComponent<BossControl>()->BossOBJ.get();
    EXPECT_NE(boss, nullptr) << wave;
    return *boss;
  }
  // Checks that an object can work as a gun: it has the component, a bullet, a muzzle to fire from
  // and a firing mode. It does not look at whether the object is active, so it suits guns that
  // start asleep as well. A failed ASSERT in here returns only from this helper, and the calling
  // test carries on.
  static void expectTurret(const Ref<Object>& w) {
    ASSERT_TRUE(w);
    const auto* t = w->getComponent<EnemyTurret>();
    ASSERT_NE(t, nullptr) << w->name();
    EXPECT_TRUE(t->bullet) << w->name();
    // The muzzle is found by its name, so renaming the ShotPosition object in a template fails
    // here.
    EXPECT_NE(w->transform().find("ShotPosition"), nullptr) << w->name();
    // Five flags together choose the firing mode, and no particular one is demanded. The gun only
    // has to resolve to something other than None, so each template can set the flags its own gun
    // needs.
    EXPECT_NE(turretMode(t->canShot, t->SemiAuto, t->MuzzleFire, t->RotationShot, t->Shot360), TurretMode::None);
  }
};

// Covers 1-1 and 1-3 field by field. The table further down repeats part of this and adds what is
// not asked here, such as each gun being active and a part of the boss.
TEST_F(BossTemplatesTest, TheMidBossesCarryTheirScriptsAndGuns) {
  // getComponent looks on the boss object itself, so this also fixes where the script sits: on the
  // body, not on a child of it.
  const auto* s11 = bossOf("Prefab/WaveStage011").getComponent<BossPattern_11>();
  ASSERT_NE(s11, nullptr);
  expectTurret(s11->Weapon1);
  expectTurret(s11->Weapon2);
  // All five escorts are checked here, while the table row for this script names just the first
  // and the last. The list holds addresses so that the loop reads the script's own fields without
  // copying the references.
  for (const Ref<Object>* e : {&s11->Enemy1, &s11->Enemy2, &s11->Enemy3, &s11->Enemy4, &s11->Enemy5}) {
    ASSERT_TRUE(*e);
    // activeSelf is the object's own switch, whatever its parents are set to. An escort that
    // started active would be in the fight before the script brings it on.
    EXPECT_FALSE((*e)->activeSelf());
  }
  const auto* s13 = bossOf("Prefab/WaveStage013").getComponent<BossPattern_13>();
  ASSERT_NE(s13, nullptr);
  expectTurret(s13->Weapon1);
  // expectTurret would accept a mode reached through any of the five flags. This gun needs canShot
  // itself to be set, because clearing a flag that was never set would not stop it.
  EXPECT_TRUE(s13->Weapon1->getComponent<EnemyTurret>()->canShot) << "the death silences it through canShot";
  expectTurret(s13->Weapon2);
  // Only the presence of the two escorts is asked here. That they start inactive and carry a life
  // is checked by this script's row in the table.
  EXPECT_TRUE(s13->Enemy1 && s13->Enemy2);
}

// The body, the missile pod and the third gun all exist from the start, but each is held back by a
// different switch: a disabled collider and canShot for the body and the pod, the inactive object
// for the third gun. Mixing these up would let a later part shoot or be hit too early.
TEST_F(BossTemplatesTest, TheFinalBossStartsWithOnlyItsLaserPartInPlay) {
  Object& body = bossOf("Prefab/WaveStage015");
  const auto* s = body.getComponent<BossPattern_15>();
  ASSERT_NE(s, nullptr);
  // The body already holds the life that ends the stage, although it cannot be hit yet. The flag
  // is fixed in the template and does not wait for the last phase.
  EXPECT_TRUE(body.getComponent<Enemy>()->Boss);
  EXPECT_FALSE(body.getComponent<Spaceship>()->canShot);
  // Only the collider is disabled, not the object. The body has to stay active, since the script
  // that runs the fight is a component on it.
  EXPECT_FALSE(body.getComponent<PolygonCollider2D>()->enabled());

  ASSERT_TRUE(s->Weapon1Laser);
  // The laser part is two objects with separate jobs: Weapon1Laser carries the life that is shot
  // down, and TargetLaser carries the beam. Both references must be set.
  EXPECT_NE(s->Weapon1Laser->getComponent<Enemy>(), nullptr);
  ASSERT_TRUE(s->TargetLaser);
  const auto* laser = s->TargetLaser->getComponent<LaserScript_Enemy>();
  ASSERT_NE(laser, nullptr);
  EXPECT_TRUE(laser->LaserHit && laser->LaserCharge);
  // A firing time of zero or less would leave the beam no time to be on.
  EXPECT_GT(laser->LaserShootime, 0);

  ASSERT_TRUE(s->Weapon2);
  EXPECT_NE(s->Weapon2->getComponent<Enemy>(), nullptr);
  // The pod fires through a Spaceship component and not an EnemyTurret, so expectTurret does not
  // fit it and its gun is checked by hand.
  const auto* podGun = s->Weapon2->getComponent<Spaceship>();
  ASSERT_NE(podGun, nullptr);
  EXPECT_FALSE(podGun->canShot);
  ASSERT_TRUE(podGun->bullet);
  // The bullet has to be the missile kind. A plain bullet template would satisfy the check above
  // but not this one.
  EXPECT_NE(podGun->bullet->getComponent<MissileEnemy>(), nullptr);
  // The pod is active and has a life, as its table row also asks, so the disabled box is what
  // keeps it from being hit before its turn.
  EXPECT_FALSE(s->Weapon2->getComponent<BoxCollider2D>()->enabled());

  ASSERT_TRUE(s->Weapon3);
  // This gun is held back by its whole object being inactive. It must still be complete
  // underneath, which the next check asks for, because switching the object on adds no bullet or
  // muzzle.
  EXPECT_FALSE(s->Weapon3->activeSelf());
  expectTurret(s->Weapon3);
  EXPECT_TRUE(s->NexGunEff);
}

}  // namespace
}  // namespace zv::test

// ---------------------------------------------------------------- every boss template

namespace zv::test {
namespace {

// What a script reads off a field of its template.
enum class Want {
  // Tested by walking up the parents, without regard to active flags. The boss object itself
  // counts as a part too, which matters for fields that name the mover or carrier.
  Part,       // an object of the boss (in the tree the stage controller wakes)
  // This and Off look at the object's own switch only. A part that is On below an inactive parent
  // still passes, and comes into play when that parent is switched on.
  On,         // active when the boss wakes
  Off,        // inactive when the boss wakes: the script switches it on
  // Stricter than not being a part of this boss: the object must have no parent at all, so a piece
  // of some other template does not pass.
  Template,   // a template of its own, not a part
  // Says nothing about the boss flag, so a row can ask for Life and BossLife together, as the one
  // for BossPattern_21 does.
  Life,       // carries an Enemy
  // Also asks for a polygon collider on the same object.
  BossLife,   // ... with the boss flag: its death ends the stage
  Turret,     // carries an EnemyTurret with a bullet and a muzzle
  // The switch meant here is the component's, not the object's. BossPattern_35's MainCanon1 asks
  // for On and TurretOff together: the cannon is there and can hold its life while its gun is
  // silent. The firing mode is not checked for this one.
  TurretOff,  // ... switched off: the script switches it on
  Bullet,     // a template that is a bullet
  SubBoss,    // a life that is no boss's, with the polygon collider the script switches and
              // its exit move switched off, shielded and untagged until the script opens it
  Laser,      // carries a beam that fires while it is on
};
// One field of a script and what must hold for the object it refers to. ZV_FIELD fills the first
// two members together, so the printed name and the field that is read cannot drift apart.
struct Need {
  // Used only in the failure trace; nothing is looked up by it.
  const char* field;
  // Takes the base Component so that fields of different script classes fit in one table. A plain
  // function pointer is enough because the lambdas behind it capture nothing.
  Ref<Object> (*get)(const Component&);
  // Checked one after another in the order written. Each entry stands alone, so a row has to list
  // every property it wants: Turret, for example, implies neither Part nor On.
  std::vector<Want> wants;
};
// One wave and the script its boss must carry. Where ownLife is false, the life that ends the
// stage is on another object, and the row names that object with BossLife, as BossPattern_61 does
// with BossOBJ. The rows with ownExplosion list no NexGunEff, since their effect comes from the
// Spaceship.
struct ScriptRow {
  const char* wave;
  // Compared with the script's typeName() to find the component, so it must match the class name
  // exactly. It must also be the class given to ZV_FIELD in the same row.
  const char* script;
  bool ownLife;      // the script's object carries the Enemy it watches
  bool ownExplosion; // the script takes its own Spaceship's explosion as its next-gun effect
  std::vector<Need> needs;
};

// Expands to two initialisers, a name and a reader. ZV_FIELD(BossPattern_11, Weapon1) becomes
// "Weapon1" followed by a lambda that casts the component to BossPattern_11 and returns its
// Weapon1. The static_cast is not checked at run time; it is valid because the test passes only a
// component whose typeName() equals the row's script, so T has to be that same class. A misspelt
// field does not compile.
#define ZV_FIELD(T, f) #f, [](const Component& c) -> Ref<Object> { return static_cast<const T&>(c).f; }

// To read a row, take BossPattern_15: Weapon1Laser and Weapon2 are active parts with lives of
// their own, Weapon3 is a complete gun that starts inactive, and NexGunEff stands outside the boss
// with no parent. Long runs of like parts may be given by their ends only, as with WingL1 and
// WingL5 of BossPattern_65. When a script starts to read another field, its row is the place to
// say what state that field must begin in.
const ScriptRow kScriptRows[] = {
    {"Prefab/WaveStage011", "BossPattern_11", true, false,
     {{ZV_FIELD(BossPattern_11, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_11, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_11, Enemy1), {Want::Part, Want::Off, Want::Life}},
      {ZV_FIELD(BossPattern_11, Enemy5), {Want::Part, Want::Off, Want::Life}}}},
    {"Prefab/WaveStage013", "BossPattern_13", true, false,
     {{ZV_FIELD(BossPattern_13, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_13, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_13, Enemy1), {Want::Part, Want::Off, Want::Life}},
      {ZV_FIELD(BossPattern_13, Enemy2), {Want::Part, Want::Off, Want::Life}}}},
    {"Prefab/WaveStage015", "BossPattern_15", true, false,
     {{ZV_FIELD(BossPattern_15, Weapon1Laser), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_15, Weapon2), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_15, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_15, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage021", "BossPattern_21", false, false,
     {{ZV_FIELD(BossPattern_21, enemy), {Want::Part, Want::On, Want::Life, Want::BossLife}},
      {ZV_FIELD(BossPattern_21, Weapon1), {Want::Part, Want::Off, Want::Turret}}}},
    {"Prefab/WaveStage022", "BossPattern_22", true, false,
     {{ZV_FIELD(BossPattern_22, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_22, Weapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_22, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage023", "BossPattern_23", true, true,
     {{ZV_FIELD(BossPattern_23, Weapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_23, Weapon2), {Want::Part, Want::On, Want::Turret}}}},
    {"Prefab/WaveStage024", "BossPattern_24", true, false,
     {{ZV_FIELD(BossPattern_24, Weapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_24, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_24, Enemy1), {Want::Part, Want::Off, Want::Life}},
      {ZV_FIELD(BossPattern_24, Enemy2), {Want::Part, Want::Off, Want::Life}}}},
    {"Prefab/WaveStage025", "BossPattern_25", true, true,
     {{ZV_FIELD(BossPattern_25, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_25, Weapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_25, Weapon3), {Want::Part, Want::Off, Want::Turret}}}},
    {"Prefab/WaveStage031", "BossPattern_31", true, false,
     {{ZV_FIELD(BossPattern_31, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_31, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_31, Weapon3), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_31, Weapon4), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_31, Weapon1Bullet), {Want::Template, Want::Bullet}},
      {ZV_FIELD(BossPattern_31, Weapon3Bullet), {Want::Template, Want::Bullet}},
      {ZV_FIELD(BossPattern_31, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage033", "BossPattern_33", true, false,
     {{ZV_FIELD(BossPattern_33, Weapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_33, Weapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_33, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage035", "BossPattern_35", false, false,
     {{ZV_FIELD(BossPattern_35, Weapon1L), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_35, Weapon1R), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_35, MCanon), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_35, MissileL), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_35, MissileR), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_35, MainCanon1), {Want::Part, Want::On, Want::BossLife, Want::TurretOff}},
      {ZV_FIELD(BossPattern_35, MainCanon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_35, Weapon2L), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_35, Weapon2R), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_35, DestroyEff), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_35, ExplosionEff), {Want::Template}},
      {ZV_FIELD(BossPattern_35, BigExplosionEff), {Want::Template}},
      {ZV_FIELD(BossPattern_35, ParentsOBJ), {Want::Part}}}},
    {"Prefab/WaveStage043", "BossPattern_43", true, false,
     {{ZV_FIELD(BossPattern_43, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_43, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_43, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_43, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage045", "BossPattern_45", false, false,
     {{ZV_FIELD(BossPattern_45, MainWeapon1L1), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_45, MainWeapon1L2), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_45, SniperL), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, SniperL2), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, Missile1L), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, Missile2L), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, SniperLObj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, SniperL2Obj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, Missile1LObj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, Missile2LObj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, SniperR), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, SniperR2), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, Missile1R), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, Missile2R), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, SniperRObj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, SniperR2Obj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, Missile1RObj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, Missile2RObj), {Want::Part, Want::Life}},
      {ZV_FIELD(BossPattern_45, MainGun), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, MainGunObj), {Want::Part, Want::On, Want::BossLife}},
      {ZV_FIELD(BossPattern_45, Gat), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_45, Gat2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_45, LastMissile), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_45, ExplosionEff), {Want::Template}},
      {ZV_FIELD(BossPattern_45, BigExplosionEff), {Want::Template}},
      {ZV_FIELD(BossPattern_45, WeaponOnEff), {Want::Template}},
      {ZV_FIELD(BossPattern_45, DestroyEff), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_45, ParentsOBJ), {Want::Part}}}},
    {"Prefab/WaveStage051", "BossPattern_51", true, false,
     {{ZV_FIELD(BossPattern_51, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_51, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_51, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_51, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage053", "BossPattern_53", true, false,
     {{ZV_FIELD(BossPattern_53, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_53, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_53, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_53, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage055", "BossPattern_55", true, false,
     {{ZV_FIELD(BossPattern_55, SubBossOBJ), {Want::Part, Want::On, Want::Life, Want::SubBoss}},
      {ZV_FIELD(BossPattern_55, SubBossHpOBJ), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_55, SubBossWeapon1), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_55, LaserR), {Want::Part, Want::On, Want::Life, Want::Laser}},
      {ZV_FIELD(BossPattern_55, LaserL), {Want::Part, Want::On, Want::Life, Want::Laser}},
      {ZV_FIELD(BossPattern_55, SubBossWeapon2R), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_55, SubBossWeapon2L), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_55, SubBossWeapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_55, MainBossOBJ), {Want::Part}},
      {ZV_FIELD(BossPattern_55, MainWeapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_55, MainWeapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_55, MainWeapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_55, MainWeapon4), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_55, ExplosionEff), {Want::Template}},
      {ZV_FIELD(BossPattern_55, BigExplosionEff), {Want::Template}}}},
    {"Prefab/WaveStage061", "BossPattern_61", false, false,
     {{ZV_FIELD(BossPattern_61, BossOBJ), {Want::Part, Want::On, Want::Life, Want::BossLife}},
      {ZV_FIELD(BossPattern_61, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_61, Weapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_61, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage063", "BossPattern_63", true, false,
     {{ZV_FIELD(BossPattern_63, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_63, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_63, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_63, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage065", "BossPattern_65", true, false,
     {{ZV_FIELD(BossPattern_65, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_65, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_65, Weapon2_2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_65, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_65, WingL1), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_65, WingL5), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_65, WingR1), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_65, WingR5), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_65, BossOBJ), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_65, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage071", "BossPattern_71", true, true,
     {{ZV_FIELD(BossPattern_71, Weapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_71, Weapon2), {Want::Part, Want::On, Want::Turret}}}},
    {"Prefab/WaveStage075", "BossPattern_75", true, false,
     {{ZV_FIELD(BossPattern_75, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_75, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_75, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_75, Weapon4), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_75, MainBossOBJ), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_75, MainWeapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_75, MainWeapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_75, Weapon1Eff), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_75, Weapon1Bullet), {Want::Template, Want::Bullet}},
      {ZV_FIELD(BossPattern_75, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage081", "BossPattern_81", true, false,
     {{ZV_FIELD(BossPattern_81, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_81, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_81, Weapon2ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_81, Weapon2ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_81, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_81, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage083", "BossPattern_83", true, false,
     {{ZV_FIELD(BossPattern_83, WeaponMain), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_83, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_83, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_83, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_83, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage085", "BossPattern_85", true, false,
     {{ZV_FIELD(BossPattern_85, CubeMoveObj), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_85, SubCubeObj), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_85, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_85, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_85, Weapon2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_85, LaserL), {Want::Part, Want::Off, Want::Laser}},
      {ZV_FIELD(BossPattern_85, LaserR), {Want::Part, Want::Off, Want::Laser}},
      {ZV_FIELD(BossPattern_85, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_85, Weapon4), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_85, Weapon4Turret1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_85, Weapon4Turret2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_85, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage091", "BossPattern_91", true, false,
     {{ZV_FIELD(BossPattern_91, BossMainMoveObj), {Want::Part}},
      {ZV_FIELD(BossPattern_91, Weapon2ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_91, Weapon2ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_91, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_91, Weapon3_Missile), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_91, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage093", "BossPattern_93", true, false,
     {{ZV_FIELD(BossPattern_93, WeaponMain), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_93, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_93, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_93, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_93, WeaponLaserL), {Want::Part, Want::On, Want::Laser}},
      {ZV_FIELD(BossPattern_93, WeaponLaserR), {Want::Part, Want::On, Want::Laser}},
      {ZV_FIELD(BossPattern_93, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage095", "BossPattern_95", true, false,
     {{ZV_FIELD(BossPattern_95, obj_BossAll), {Want::Part}},
      {ZV_FIELD(BossPattern_95, obj_Wings), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_95, Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_95, Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_95, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_95, Weapon4), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_95, Weapon5), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_95, Weapon6), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_95, obj_OutShield1), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_95, obj_OutShield2), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_95, obj_OutShield3), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_95, obj_OutShield4), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_95, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0101", "BossPattern_101", true, false,
     {{ZV_FIELD(BossPattern_101, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_101, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_101, Weapon3), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_101, Weapon2ndR), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_101, Weapon2ndL), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_101, Weapon4), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_101, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0103", "BossPattern_103", true, false,
     {{ZV_FIELD(BossPattern_103, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_103, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_103, Weapon2ndR), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_103, Weapon2ndL), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_103, Weapon3), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_103, Weapon3R), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_103, Weapon3L), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_103, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0105", "BossPattern_105", false, false,
     {{ZV_FIELD(BossPattern_105, BossMovingOBJ), {Want::Part}},
      {ZV_FIELD(BossPattern_105, LastBoss), {Want::Part, Want::On, Want::BossLife}},
      {ZV_FIELD(BossPattern_105, LastBossEff), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_105, LastWeaponL), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_105, LastWeaponR), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_105, mainWeapon1nd), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_105, mainWeaponWing), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_105, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_105, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_105, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_105, NexGunEff), {Want::Template}},
      {ZV_FIELD(BossPattern_105, DestroyEff), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_105, ExplosionEff), {Want::Template}},
      {ZV_FIELD(BossPattern_105, BigExplosionEff), {Want::Template}}}},
    {"Prefab/WaveStage0111", "BossPattern_111", true, false,
     {{ZV_FIELD(BossPattern_111, Boss2), {Want::Part, Want::Off}},
      {ZV_FIELD(BossPattern_111, Boss2_1), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_111, Boss2_2), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_111, Boss2_3), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_111, Boss2_4), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_111, Boss2_5), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_111, Boss2_6), {Want::Part, Want::On, Want::Life}},
      {ZV_FIELD(BossPattern_111, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_111, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_111, Weapon3), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_111, Weapon2ndR), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_111, Weapon2ndL), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_111, Weapon4), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_111, NexGunEff), {Want::Template}},
      {ZV_FIELD(BossPattern_111, DestroyEff), {Want::Template}}}},
    {"Prefab/WaveStage0115", "BossPattern_115", true, false,
     {{ZV_FIELD(BossPattern_115, Page1Weapon1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_115, Page1Weapon2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_115, Page1Weapon2_1), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_115, Page2Weapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_115, Page3Weapon1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_115, Page3Weapon1_1), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_115, obj_BossAll), {Want::Part}},
      {ZV_FIELD(BossPattern_115, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0121", "BossPattern_121", true, false,
     {{ZV_FIELD(BossPattern_121, BossMainMoveObj), {Want::Part}},
      {ZV_FIELD(BossPattern_121, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_121, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_121, Weapon1_2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_121, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_121, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0125", "BossPattern_125", true, false,
     {{ZV_FIELD(BossPattern_125, BossMainMoveObj), {Want::Part}},
      {ZV_FIELD(BossPattern_125, WingR), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_125, WingR2), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_125, WingL), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_125, WingL2), {Want::Part, Want::On}},
      {ZV_FIELD(BossPattern_125, WingWeaponR), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_125, WingWeaponR2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_125, WingWeaponL), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_125, WingWeaponL2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_125, Weapon1_Main), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_125, Weapon1_Missile), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_125, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_125, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_125, Weapon1_2), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_125, Weapon2nd), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_125, NexGunEff), {Want::Template}},
      {ZV_FIELD(BossPattern_125, WeaponOnEff), {Want::Template}},
      {ZV_FIELD(BossPattern_125, ExplosionEff), {Want::Template}}}},
    {"Prefab/WaveStage0131", "BossPattern_131", true, false,
     {{ZV_FIELD(BossPattern_131, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_131, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_131, Weapon1nd_Missile), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_131, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_131, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0133", "BossPattern_133", true, false,
     {{ZV_FIELD(BossPattern_133, BossMainMoveObj), {Want::Part}},
      {ZV_FIELD(BossPattern_133, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_133, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_133, Weapon1_2), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_133, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_133, NexGunEff), {Want::Template}}}},
    {"Prefab/WaveStage0135", "BossPattern_135", true, false,
     {{ZV_FIELD(BossPattern_135, Weapon1_Main), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_135, Weapon1ndL), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_135, Weapon1ndR), {Want::Part, Want::On, Want::Turret}},
      {ZV_FIELD(BossPattern_135, Weapon2ndR), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_135, Weapon2ndL), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_135, Weapon2nd), {Want::Part, Want::Off, Want::Turret}},
      {ZV_FIELD(BossPattern_135, NexGunEff), {Want::Template}}}},
};
#undef ZV_FIELD

// True if o is root or lies anywhere below it. The walk starts at o itself, so root counts as
// being in its own tree; MainBossOBJ of BossPattern_55 needs this, because it refers to the boss
// object that the wave names.
bool inTree(const Object& o, const Object& root) {
  // Goes up by parent instead of searching down from root, so the cost is the depth of o and
  // inactive branches make no difference. The walk ends at the object that has no parent.
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  // Reached when the top was passed without meeting root, which is the normal answer for effect
  // and bullet templates.
  return false;
}

// Runs the whole table. Each row finds its script, checks the lives, then goes through its needs.
// An ASSERT that fails in this body ends the test, so the rows after it go unchecked until that
// one is mended; a failed EXPECT lets the rest run.
TEST_F(BossTemplatesTest, EveryBossTemplateCarriesWhatItsScriptReads) {
  for (const ScriptRow& row : kScriptRows) {
    // The same assertions run for each row, so the script's name is what tells the failures apart.
    // The field name is added to the trace further in.
    SCOPED_TRACE(row.script);
    const Object& boss = bossOf(row.wave);
    const BossScript* script = nullptr;
    // The search covers the children because the wave may bring on a mover with the script's
    // object below it. Names are compared as string_view, by their characters and not by address.
    for (const BossScript* s : boss.getComponentsInChildren<BossScript>(true))
      if (std::string_view(s->typeName()) == row.script) script = s;
    // The readers in the table cast this pointer without a check, so nothing below may run without
    // a script of the right name.
    ASSERT_NE(script, nullptr) << "the script on the boss " << row.wave << " brings on";
    // Exactly one life ends the stage.
    int bossLives = 0;
    // Boss is a bool, so each life adds 0 or 1. The sum takes in every life under the boss,
    // including those no row mentions, so a helper part that gets the flag by mistake brings it to
    // 2 and fails.
    for (const Enemy* e : boss.getComponentsInChildren<Enemy>(true)) bossLives += e->Boss;
    EXPECT_EQ(bossLives, 1);
    // Together with the count above this settles which life it is: if the script's own object has
    // the flag and the total is 1, no other part has it.
    if (row.ownLife) {
      ASSERT_NE(script->getComponent<Enemy>(), nullptr);
      EXPECT_TRUE(script->getComponent<Enemy>()->Boss);
    }
    // These scripts have no effect field of their own in the table. If the Spaceship had no
    // explosion set, they would have no next-gun effect to show.
    if (row.ownExplosion) {
      ASSERT_NE(script->getComponent<Spaceship>(), nullptr);
      EXPECT_TRUE(script->getComponent<Spaceship>()->explosion);
    }
    for (const Need& n : row.needs) {
      SCOPED_TRACE(n.field);
      // The reader returns the reference by value, so it is kept in a named variable for as long
      // as o is used.
      Ref<Object> ref = n.get(*script);
      // An unset field has to stop the test here, since the next line dereferences it.
      ASSERT_TRUE(ref);
      const Object& o = *ref;
      // The switch is the whole body of the loop, so each break leaves only the switch and the
      // next wish is still checked. There is no default, which lets a compiler warn when a new
      // Want has no case here.
      for (Want w : n.wants) switch (w) {
          case Want::Part: EXPECT_TRUE(inTree(o, boss)); break;
          case Want::On: EXPECT_TRUE(o.activeSelf()); break;
          case Want::Off: EXPECT_FALSE(o.activeSelf()); break;
          // Two checks, because being outside this boss is not enough: a child of some other
          // object is outside as well, yet is not a template in its own right.
          case Want::Template:
            EXPECT_FALSE(inTree(o, boss));
            EXPECT_EQ(o.transform().parent(), nullptr);
            break;
          case Want::Life: EXPECT_NE(o.getComponent<Enemy>(), nullptr); break;
          // The flag is only looked at once the Enemy is known to exist. This does not replace the
          // count of boss lives above: it says which object holds the flag, while the count says
          // that no second one does.
          case Want::BossLife:
            ASSERT_NE(o.getComponent<Enemy>(), nullptr);
            EXPECT_TRUE(o.getComponent<Enemy>()->Boss);
            EXPECT_NE(o.getComponent<PolygonCollider2D>(), nullptr) << "the collider its death switches off";
            break;
          // A failed ASSERT inside the helper does not end this test, so the field's other wishes
          // and the rows that follow are still checked.
          case Want::Turret: expectTurret(ref); break;
          // Written out instead of calling expectTurret, because that helper demands a firing mode
          // and this gun is only required to have its bullet and muzzle ready.
          case Want::TurretOff:
            ASSERT_NE(o.getComponent<EnemyTurret>(), nullptr);
            EXPECT_FALSE(o.getComponent<EnemyTurret>()->enabled());
            EXPECT_TRUE(o.getComponent<EnemyTurret>()->bullet);
            EXPECT_NE(o.transform().find("ShotPosition"), nullptr);
            break;
          case Want::Bullet: EXPECT_NE(o.getComponent<Bullet>(), nullptr); break;
          // The boss flag must be clear, or shooting down the sub-boss would end the stage with
          // the main boss still to come. The exit move is tested through the component's enabled
          // flag, since the object itself is active from the start.
          case Want::SubBoss:
            ASSERT_NE(o.getComponent<Enemy>(), nullptr);
            EXPECT_FALSE(o.getComponent<Enemy>()->Boss);
            EXPECT_TRUE(o.getComponent<Enemy>()->Shield);
            EXPECT_NE(o.getComponent<PolygonCollider2D>(), nullptr);
            EXPECT_NE(o.getComponent<Spaceship>(), nullptr);
            ASSERT_NE(o.getComponent<GameOverMove>(), nullptr);
            EXPECT_FALSE(o.getComponent<GameOverMove>()->enabled());
            EXPECT_NE(o.tag(), "Enemy");
            break;
          case Want::Laser:
            // The beam may sit on a child and not on the object the field names, as a laser mount
            // can carry its beam below it. Either place is accepted.
            ASSERT_NE(o.getComponentInChildren<LaserScript_Enemy>(true), nullptr);
            // Has to be on in the template even where the object is Off, as with LaserL and LaserR
            // of BossPattern_85: the script then only switches the object.
            EXPECT_TRUE(o.getComponentInChildren<LaserScript_Enemy>(true)->LaserON);
            break;
        }
    }
  }
}

// Each template path's boss is the one of its sub-stage: the standalone boss templates
// build the same script.
TEST_F(BossTemplatesTest, EveryStandaloneBossTemplateHoldsItsScript) {
  // Pairs of template path and script. They start at 2-1, so the three bosses of stage 1 are
  // covered only through their waves. A new boss template needs a line here as well as a row in
  // the table above.
  const std::pair<const char*, const char*> bosses[] = {
      {"Prefab/Boss/Boss21", "BossPattern_21"}, {"Prefab/Boss/Boss22", "BossPattern_22"},
      {"Prefab/Boss/Boss23", "BossPattern_23"}, {"Prefab/Boss/Boss24", "BossPattern_24"},
      {"Prefab/Boss/Boss25", "BossPattern_25"}, {"Prefab/Boss/Boss31", "BossPattern_31"},
      {"Prefab/Boss/Boss33", "BossPattern_33"}, {"Prefab/Boss/Boss35", "BossPattern_35"},
      {"Prefab/Boss/Boss43", "BossPattern_43"}, {"Prefab/Boss/Boss45", "BossPattern_45"},
      {"Prefab/Boss/Boss51", "BossPattern_51"}, {"Prefab/Boss/Boss53", "BossPattern_53"},
      {"Prefab/Boss/Boss55", "BossPattern_55"}, {"Prefab/Boss/Boss61", "BossPattern_61"},
      {"Prefab/Boss/Boss63", "BossPattern_63"}, {"Prefab/Boss/Boss65", "BossPattern_65"},
      {"Prefab/Boss/Boss71", "BossPattern_71"}, {"Prefab/Boss/Boss75", "BossPattern_75"},
      {"Prefab/Boss/Boss81", "BossPattern_81"},
      {"Prefab/Boss/Boss83", "BossPattern_83"}, {"Prefab/Boss/Boss85", "BossPattern_85"},
      {"Prefab/Boss/Boss91", "BossPattern_91"}, {"Prefab/Boss/Boss93", "BossPattern_93"},
      {"Prefab/Boss/Boss95", "BossPattern_95"},
      {"Prefab/Boss/Boss101", "BossPattern_101"}, {"Prefab/Boss/Boss103", "BossPattern_103"},
      {"Prefab/Boss/Boss105", "BossPattern_105"}, {"Prefab/Boss/Boss111", "BossPattern_111"},
      {"Prefab/Boss/Boss115", "BossPattern_115"},
      {"Prefab/Boss/Boss121", "BossPattern_121"}, {"Prefab/Boss/Boss125", "BossPattern_125"},
      {"Prefab/Boss/Boss131", "BossPattern_131"}, {"Prefab/Boss/Boss133", "BossPattern_133"},
      {"Prefab/Boss/Boss135", "BossPattern_135"},
  };
  for (const auto& [path, script] : bosses) {
    SCOPED_TRACE(path);
    // Loaded straight from its own path, not through a wave's BossControl as bossOf does, so this
    // catches a standalone template that differs from the boss the wave brings on.
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    int found = 0;
    // The comparison binds tighter than +=, so each script of that name adds 1. Making one side a
    // std::string compares the characters even if typeName() returns a plain pointer.
    for (const BossScript* s : t->getComponentsInChildren<BossScript>(true)) found += s->typeName() == std::string(script);
    // 0 means the template holds some other script or none. 2 means the script was attached twice,
    // and both copies would try to run the same fight.
    EXPECT_EQ(found, 1);
  }
}

// The carriers fly in from above the view to where they fight.
TEST_F(BossTemplatesTest, TheCarriersFlyInToTheirHeight) {
  // These waves give the end of the flight as a height, YMeter, and the test compares it directly.
  // The movers in the next test give a distance from where they start instead, so the two groups
  // cannot share one check.
  for (const char* wave : {"Prefab/WaveStage021", "Prefab/WaveStage035", "Prefab/WaveStage045", "Prefab/WaveStage0105",
                           "Prefab/WaveStage0115"}) {
    SCOPED_TRACE(wave);
    const Object& carrier = bossOf(wave);
    // The same component type serves as an exit move elsewhere, for example on the sub-boss of
    // 5-5. Here it is the entry, and it sits on the object the wave names.
    const auto* entry = carrier.getComponent<GameOverMove>();
    ASSERT_NE(entry, nullptr);
    // The height and speed below belong to the vertical move, so they are of use only with this
    // flag set.
    EXPECT_TRUE(entry->Ymove);
    // Positive although the carrier travels down. A speed of 0 would leave it out of sight above
    // the view.
    EXPECT_GT(entry->YSpeed, 0.f);
    // The limit works out at 6.6. With the start required to be above 9.6, each carrier has more
    // than 3 units to come down.
    EXPECT_LT(entry->YMeter, 9.6f - 3) << "well inside the view";
    EXPECT_GT(carrier.transform().position().y, 9.6f);
  }
}

// The movers that carry 12-1, 12-5 and 13-3 come down into the field, and their scripts
// take them away with the body; 12-5's right wings are turned half round so that the same
// moves take them the other way; 13-5 has its six legs, each a part of its own.
TEST_F(BossTemplatesTest, TheMoversComeDownAndTheWingsAndLegsAreInPlace) {
  // For these three the object the wave names is the mover, and the entry move is read from it
  // directly.
  for (const char* wave : {"Prefab/WaveStage0121", "Prefab/WaveStage0125", "Prefab/WaveStage0133"}) {
    SCOPED_TRACE(wave);
    const Object& mover = bossOf(wave);
    const auto* entry = mover.getComponent<GameOverMove>();
    ASSERT_NE(entry, nullptr);
    // Here distance is an offset from the start and carries the direction in its sign. A mover
    // starting at 12, say, would need a distance below -5.4 to end under 6.6. Raising the start
    // without changing the distance can therefore push the end point out of bounds.
    EXPECT_LT(mover.transform().position().y + entry->distance, 9.6f - 3) << "well inside the view";
    EXPECT_GT(entry->speed, 0.f);
  }
  // The script is looked for among the children, because bossOf returns the mover for this wave.
  const auto* s125 = bossOf("Prefab/WaveStage0125").getComponentInChildren<BossPattern_125>(true);
  ASSERT_NE(s125, nullptr);
  // The angle has to be reported as close to 180; the same turn written as -180 would be 360 away
  // and fail. It is the local angle, so a turn of the mover or the body does not affect it.
  for (const Ref<Object>* w : {&s125->WingR, &s125->WingR2})
    EXPECT_NEAR(std::abs((*w)->transform().localEulerAngles().z - 180), 0, 1e-3f) << (*w)->name();
  // The left wings stay unturned. If both sides had the same angle, one local move would take all
  // four wings the same way instead of apart.
  for (const Ref<Object>* w : {&s125->WingL, &s125->WingL2})
    EXPECT_NEAR((*w)->transform().localEulerAngles().z, 0, 1e-3f) << (*w)->name();
  // The parent must be the wing itself. A gun hung on the body would stay behind when the script
  // moves the wing. One gun on each side is checked.
  EXPECT_EQ(s125->WingWeaponR->transform().parent(), &s125->WingR->transform()) << "the guns ride on the wings";
  EXPECT_EQ(s125->WingWeaponL2->transform().parent(), &s125->WingL2->transform());
  const Object& b135 = bossOf("Prefab/WaveStage0135");
  // Unlike 12-5, the script of 13-5 sits on the boss object itself, so no search through the
  // children is needed.
  const auto* s135 = b135.getComponent<BossPattern_135>();
  ASSERT_NE(s135, nullptr);
  // Checked before the loop, because a loop over an empty list would pass without testing
  // anything.
  ASSERT_EQ(s135->BossLeg.size(), 6u);
  for (const Ref<Object>& leg : s135->BossLeg) {
    ASSERT_TRUE(leg);
    // A leg may hang at any depth below the boss. One outside its tree would not travel with it.
    EXPECT_TRUE(inTree(*leg, b135));
    // The picture may be on a child of the leg, so the search goes below it.
    EXPECT_NE(leg->getComponentInChildren<SpriteRenderer>(true), nullptr);
  }
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// The main boss of 5-5 sleeps until the script wakes it: shielded, not hittable and not
// tagged as an enemy, so neither shots nor the pilot take it for one.
TEST_F(BossTemplatesTest, TheStageFiveMainBossSleepsUntilItsScriptWakesIt) {
  // This is the object that moves, not the body that fights. The two are kept apart so that the
  // entry can be read from one and the sleeping state from the other.
  const Object& mover = bossOf("Prefab/WaveStage055");
  const auto* s = mover.getComponentInChildren<BossPattern_55>(true);
  ASSERT_NE(s, nullptr);
  // The main boss is the object the script is on. The sub-boss is a separate part, covered by the
  // SubBoss entry in the table.
  const Object& main = s->gameObject();
  // The field refers to the mover and not to the script's own object, so whatever the script does
  // through it carries the whole body along.
  EXPECT_EQ(s->MainBossOBJ.get(), &mover);
  ASSERT_NE(main.getComponent<Enemy>(), nullptr);
  // Shield, tag and collider are three independent settings, and each is checked by itself. If one
  // were already open in the template, the main boss could be taken for a target while the
  // sub-boss is still being fought.
  EXPECT_TRUE(main.getComponent<Enemy>()->Shield);
  EXPECT_NE(main.tag(), "Enemy");
  ASSERT_NE(main.getComponent<PolygonCollider2D>(), nullptr);
  EXPECT_FALSE(main.getComponent<PolygonCollider2D>()->enabled());
  ASSERT_NE(mover.getComponent<GameOverMove>(), nullptr) << "it comes down into the field";
  // The same limit of 6.6 as for the other movers, with distance added to the starting height.
  EXPECT_LT(mover.transform().position().y + mover.getComponent<GameOverMove>()->distance, 9.6f - 3);
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// The core of 9-5 waits shielded behind its disabled hit area, which the script's gate
// enables; the gate's collider is the core's own.
TEST_F(BossTemplatesTest, TheStageNineCoreIsClosedUntilItsGateOpens) {
  // The outer object moves and the core below it fights; the script is on the core. The two names
  // keep the checks for each apart.
  const Object& all = bossOf("Prefab/WaveStage095");
  const auto* s = all.getComponentInChildren<BossPattern_95>(true);
  ASSERT_NE(s, nullptr);
  const Object& core = s->gameObject();
  EXPECT_EQ(s->obj_BossAll.get(), &all);
  EXPECT_TRUE(core.getComponent<Enemy>()->Shield);
  ASSERT_TRUE(s->coll_MainBossCol);
  // Compared by address: a polygon collider on some other part would be enabled by the gate while
  // the core stayed closed.
  EXPECT_EQ(s->coll_MainBossCol.get(), core.getComponent<PolygonCollider2D>());
  // Disabled through the same reference the script will use, so the start state and the later
  // switch concern one and the same component.
  EXPECT_FALSE(s->coll_MainBossCol->enabled());
  ASSERT_NE(all.getComponent<GameOverMove>(), nullptr) << "it comes down into the field";
  // The shield parts turn with the core, each hit through its own box.
  for (const Ref<Object>* p : {&s->obj_OutShield1, &s->obj_OutShield2, &s->obj_OutShield3, &s->obj_OutShield4}) {
    // The core must be the direct parent, so turning it turns the shield parts too. They use boxes
    // of their own, which lets them be hit while the core's polygon is still disabled.
    EXPECT_EQ((*p)->transform().parent(), &core.transform());
    EXPECT_NE((*p)->getComponent<BoxCollider2D>(), nullptr);
  }
}

// 8-5's inner cube turns with the cube, and the moving part carries the cube and its
// lasers, which do not turn, so the beams fall straight down; 9-1's body rides its mover.
TEST_F(BossTemplatesTest, TheCubesPartsAndTheDiversMoverHangWhereTheirScriptsMoveThem) {
  // The tree wanted here is CubeMoveObj at the top, the cube with the script and the two lasers
  // side by side below it, and SubCubeObj below the cube. Moving the top takes everything along,
  // while turning the cube turns only the inner cube.
  const auto* s85 = bossOf("Prefab/WaveStage085").getComponentInChildren<BossPattern_85>(true);
  ASSERT_NE(s85, nullptr);
  EXPECT_EQ(s85->SubCubeObj->transform().parent(), &s85->transform());
  EXPECT_EQ(s85->transform().parent(), &s85->CubeMoveObj->transform());
  // A laser placed under the cube would still move correctly but would swing with each turn. Being
  // a sibling of the cube is what keeps it from turning.
  EXPECT_EQ(s85->LaserL->transform().parent(), &s85->CubeMoveObj->transform());
  EXPECT_EQ(s85->LaserR->transform().parent(), &s85->CubeMoveObj->transform());
  // The offset must start away from 0, or the first reshaping would have nothing to bring back and
  // no movement would be seen.
  EXPECT_NE(s85->CubeMoveObj->transform().localPosition().y, 0.f) << "the first reshaping brings it to 0";
  const Object& mover = bossOf("Prefab/WaveStage091");
  const auto* s91 = mover.getComponentInChildren<BossPattern_91>(true);
  ASSERT_NE(s91, nullptr);
  // For 9-1 the wave names the mover, and the script must hold that same object. The next check
  // puts the body directly under it, so moving the one carries the other.
  EXPECT_EQ(s91->BossMainMoveObj.get(), &mover);
  EXPECT_EQ(s91->transform().parent(), &mover.transform());
}

// 10-5's script sits on a frame whose own life plays no part: it is neither hit nor
// tagged, so no shot, no pilot and no field clear after the core's fall takes it for an
// enemy; the core under it starts shielded and the main weapon hangs below it.
TEST_F(BossTemplatesTest, TheStageTenFinalBossesFrameIsNoEnemyAndItsCoreSitsBehindTheMainWeapon) {
  // Three levels matter here: the carrier that flies in, the frame with the script, and the core
  // whose death ends the stage.
  const Object& carrier = bossOf("Prefab/WaveStage0105");
  const auto* s = carrier.getComponentInChildren<BossPattern_105>(true);
  ASSERT_NE(s, nullptr);
  const Object& frame = s->gameObject();
  EXPECT_EQ(s->BossMovingOBJ.get(), &carrier);
  // The frame does have an Enemy, but its boss flag must be clear. That is why this script's table
  // row has ownLife false and puts BossLife on LastBoss.
  ASSERT_NE(frame.getComponent<Enemy>(), nullptr);
  EXPECT_FALSE(frame.getComponent<Enemy>()->Boss);
  EXPECT_NE(frame.tag(), "Enemy");
  // Asked for by the base type, so the check holds whatever shape of collider the frame uses.
  ASSERT_NE(frame.getComponent<Collider2D>(), nullptr);
  EXPECT_FALSE(frame.getComponent<Collider2D>()->enabled());
  // The frame's own gun must be silent as well; the firing is left to the weapons that have fields
  // of their own.
  EXPECT_FALSE(frame.getComponent<Spaceship>()->canShot);
  // The core is active from the start, as its table row asks, so the shield is what protects it
  // while the main weapon stands.
  EXPECT_TRUE(s->LastBoss->getComponent<Enemy>()->Shield);
  // World heights are compared, not local ones, so it does not matter how deep in the tree either
  // object hangs. Shots come from below and so reach the main weapon first.
  EXPECT_LT(s->mainWeapon1nd->transform().position().y, s->LastBoss->transform().position().y);
}

// 11-1's six parts hang under its core where shots from below meet them, and its six body
// pieces stand on show until they burst.
TEST_F(BossTemplatesTest, TheStageElevenCoresPartsHangUnderItAndItsPiecesAreOnShow) {
  // The script is on the object the wave names, so its own position serves as the core's height
  // below.
  const auto* s = bossOf("Prefab/WaveStage0111").getComponent<BossPattern_111>();
  ASSERT_NE(s, nullptr);
  const float coreY = s->gameObject().transform().position().y;
  for (const Ref<Object>* p : {&s->Boss2_1, &s->Boss2_2, &s->Boss2_3, &s->Boss2_4, &s->Boss2_5, &s->Boss2_6}) {
    // World height again, measured against the core. A part level with the core or above it would
    // be hidden behind it from shots coming up.
    EXPECT_LT((*p)->transform().position().y, coreY);
    // These parts are lives to be shot down one by one. A boss flag on one of them would end the
    // stage with the core still alive.
    EXPECT_FALSE((*p)->getComponent<Enemy>()->Boss);
  }
  for (const Ref<Object>& piece : s->Boss2Body) {
    ASSERT_TRUE(piece);
    // The pieces are visible parts of the body from the start, unlike the effects that other
    // scripts switch on. An inactive piece would leave a hole in the body before anything had
    // burst.
    EXPECT_TRUE(piece->activeSelf());
  }
}

}  // namespace
}  // namespace zv::test
