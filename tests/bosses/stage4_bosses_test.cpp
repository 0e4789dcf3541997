// The two bosses of stage 4: 4-3's phases row by row with its retunes and moves, and the
// gun platform of 4-5 through its three sides, its cut-scenes, its main gun (one that is
// shot away in the window before its last watcher counts as dead, never read), its death
// sequence and the stage's achievement.
#include "BossSteps.h"
#include "ScriptFixture.h"
#include "bosses/BossPattern_43.h"
#include "bosses/BossPattern_45.h"
#include "engine/tween/Ease.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 4-3

class Boss43Test : public ScriptTest {
 protected:
  // Weapon3 starts inactive while the other two start active, so its name showing up in on()
  // proves that the script opened it. The weapons are wired before the closing frame, which lets
  // the script run once before a test reads ET1 to ET3 or the thresholds.
  Boss43Test() {
    s = &body->gameObject().addComponent<BossPattern_43>();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", true, true);
    s->Weapon3 = &part("Weapon3", false, true);
    s->NexGunEff = nextGun;
    // Three is the base for the later check: one more shot at 60 % makes 4. The origin set on the
    // next line lets the tests read the rise and the sway straight as y 2 and x -3.
    body->getComponent<Spaceship>()->BulletShotNum = 3;
    body->transform().setPosition({0, 0, 0});
    frame();
  }
  // The names come out in the order listed here, joined by spaces, and an empty string means that
  // none is active. Expected strings must keep this order.
  std::string on() const {
    return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}, {"Weapon3", &s->Weapon3}});
  }
  BossPattern_43* s = nullptr;
};

TEST_F(Boss43Test, AThirdWeaponAndARiseAtEightyLongerBurstsAndTheSwayAtSixty) {
  ASSERT_TRUE(s->ET1 && s->ET2 && s->ET3 && s->spaceship);
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  // The threshold is tried from both sides: 80.5 must change nothing and 80 must open the third
  // weapon, so meeting the mark exactly counts as passing it.
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1 Weapon2", 0},
      {"above 80 %", 80.5f, "Weapon1 Weapon2", 0},
      {"at 80 %", 80, "Weapon1 Weapon2 Weapon3", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  // The rise begins in the walk's last row, so the clock is read right after it. The extra 0.05 s
  // in the wait covers the frames between the start of the move and this reading.
  const double start = Time::timeExact();
  untilScaled(4.05, start);
  EXPECT_NEAR(y(body->gameObject()), 2, 1e-3f) << "2 units up in 4 s";
  // The turrets still hold 2 shots here, which shows that the 80 % phase leaves them alone. The 60
  // % phase then adds two, giving 4, while the ship goes from 3 to 4.
  for (const Ref<EnemyTurret>* t : {&s->ET1, &s->ET2, &s->ET3}) EXPECT_EQ((*t)->BulletShotNum, 2);
  static constexpr Phase kSixty[] = {{"above 60 %", 60.5f, "Weapon1 Weapon2 Weapon3", 1},
                                     {"at 60 %", 60, "Weapon1 Weapon2 Weapon3", 2}};
  walk(*body, kSixty, [&] { return on(); });
  for (const Ref<EnemyTurret>* t : {&s->ET1, &s->ET2, &s->ET3}) EXPECT_EQ((*t)->BulletShotNum, 4) << "two more";
  EXPECT_EQ(s->spaceship->BulletShotNum, 4) << "one more";
  const double sway = Time::timeExact();
  untilScaled(6, sway);
  EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f) << "the sway's first move";
  // Death switches off the first two weapons and leaves the third active, so "Weapon3" alone is
  // the expected end state. The tween count after it shows that the sway was stopped too.
  static constexpr Phase kDeath[] = {{"death", 0, "Weapon3", -1}};
  walk(*body, kDeath, [&] { return on(); });
  EXPECT_EQ(Tween::count(body->gameObject()), 0);
}

// One hit of 1000 passes 80, 60 and 0 together. Both phases still run, hence two effects and
// turrets at 2 + 2 = 4, and the third weapon stays on after the death has closed the others. One
// tween survives here, where the row by row walk ends with none.
TEST_F(Boss43Test, AOneHitKillFiresBothPhasesAndTheDeathAndTheRiseStillPlays) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Weapon3");
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(s->ET1->BulletShotNum, 4);
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the rise, asked for after the stop";
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 4-5

class Boss45Test : public ScriptTest {
 protected:
  // The script sits on the deck and the deck hangs under the carrier, so the deck's sideways moves
  // and the carrier's drift are separate tweens. Destroying the carrier takes the deck and the
  // script with it. With the service off, an achievement stays behind as a pending key; tests that
  // count reports switch it on themselves.
  Boss45Test() {
    service(false);
    carrier = &world.createObject("Carrier");
    deck = &world.createObject("Deck");
    deck->transform().setParent(&carrier->transform(), false);
    s = &deck->addComponent<BossPattern_45>();
    s->MainWeapon1L1 = &lifePart(*deck, true);
    s->MainWeapon1L2 = &lifePart(*deck, true);
    // A slot pairs an inactive holder with the living part inside it. The script opens the holder,
    // while the part is what gets shot away. Since on() looks at holders, a side's names stay in
    // the expected strings after its parts are gone.
    struct Slot {
      Ref<Object>*holder, *part;
    } slots[] = {{&s->SniperL, &s->SniperLObj},   {&s->SniperL2, &s->SniperL2Obj}, {&s->Missile1L, &s->Missile1LObj},
                 {&s->Missile2L, &s->Missile2LObj}, {&s->SniperR, &s->SniperRObj},   {&s->SniperR2, &s->SniperR2Obj},
                 {&s->Missile1R, &s->Missile1RObj}, {&s->Missile2R, &s->Missile2RObj}};
    for (const Slot& sl : slots) {
      Object& holder = part("Holder", false, false, deck);
      *sl.holder = &holder;
      *sl.part = &lifePart(holder, true);
    }
    // The main gun follows the same pattern: the holder starts inactive and the enemy inside
    // carries the life. The tests hit that enemy through mainGun, which must not be used once its
    // object is destroyed.
    s->MainGun = &part("MainGun", false, false, deck);
    mainGun = &bossEnemy();
    mainGun->transform().setParent(&s->MainGun->transform(), false);
    s->MainGunObj = &mainGun->gameObject();
    s->Gat = &part("Gat", false, true, deck);
    s->Gat2 = &part("Gat2", false, true, deck);
    s->LastMissile = &part("LastMissile", false, true, deck);
    s->DestroyEff = &part("DestroyEff", false, false, deck);
    s->ExplosionEff = &world.createAsset("SmallFx");
    s->BigExplosionEff = &world.createAsset("BigFx");
    s->WeaponOnEff = &world.createAsset("WeaponOnFx");
    s->ParentsOBJ = carrier;
    // The player's gun starts on so that a cut-scene's pause shows as a change to false.
    gm->GunFire = true;
    frame();
  }
  Object& lifePart(Object& parent, bool active) {
    Enemy& e = enemy();
    e.transform().setParent(&parent.transform(), false);
    e.gameObject().setActive(active);
    return e.gameObject();
  }
  // A reference whose object is already gone gives null and is skipped, so killing a part twice
  // does no harm.
  static void kill(const Ref<Object>& p) {
    if (Object* o = p.get()) destroy(*o);
  }
  // Tests that read the clock after this call count from two frames past the destruction, by which
  // time the next cut-scene has begun.
  void killAll(std::initializer_list<Ref<Object>> parts) {
    for (const Ref<Object>& p : parts) kill(p);
    frames(2);
  }
  std::string on() const {
    return activeOf({{"SniperL", &s->SniperL},
                     {"SniperL2", &s->SniperL2},
                     {"Missile1L", &s->Missile1L},
                     {"Missile2L", &s->Missile2L},
                     {"SniperR", &s->SniperR},
                     {"SniperR2", &s->SniperR2},
                     {"Missile1R", &s->Missile1R},
                     {"Missile2R", &s->Missile2R},
                     {"MainGun", &s->MainGun},
                     {"Gat", &s->Gat},
                     {"Gat2", &s->Gat2},
                     {"LastMissile", &s->LastMissile}});
  }
  Object* carrier = nullptr;
  Object* deck = nullptr;
  Enemy* mainGun = nullptr;
  BossPattern_45* s = nullptr;
};

// The sides by the second after the part that opens each: what is on, the player's gun,
// the deck's x and the weapon-on effects so far.
TEST_F(Boss45Test, ItsSidesComeInTurnEachBehindACutSceneOfItsOwn) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->PM.get(), pm);
  // Losing one part of the pair must open nothing. The side starts when the second one goes as
  // well.
  kill(s->MainWeapon1L1);
  frames(3);
  EXPECT_TRUE(gm->GunFire) << "one of the first pair is left";
  EXPECT_EQ(on(), "");
  kill(s->MainWeapon1L2);
  frame();
  frame();
  const double left = Time::timeExact();
  struct Row {
    const char* when;
    double second;
    const char* on;
    bool gun;
    int weaponOnFx;
  };
  // The rows are read 0.05 s after each event. Effects add up over the fight: two snipers make 2,
  // two missiles make 4, the right side brings 8 and the gatlings 10.
  static constexpr Row kLeft[] = {
      {"cut-scene", 0.1, "", false, 0},
      {"after 3 s: the snipers", 3.05, "SniperL SniperL2", false, 2},
      {"after 3.5 s: the missiles, the gun back", 3.55, "SniperL SniperL2 Missile1L Missile2L", true, 4},
  };
  for (const Row& r : kLeft) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, left);
    EXPECT_EQ(on(), r.on);
    EXPECT_EQ(gm->GunFire, r.gun);
    EXPECT_EQ(copies("WeaponOnFx"), r.weaponOnFx);
  }
  EXPECT_GT(x(*deck), 2.5f) << "on its way to x 6 at 1 unit a second";
  // Three of the four left parts go first and the player's gun must stay on, which shows that the
  // watcher waits for the last one.
  killAll({s->SniperLObj, s->SniperL2Obj, s->Missile1LObj});
  EXPECT_TRUE(gm->GunFire) << "one left part is left";
  kill(s->Missile2LObj);
  frame();
  frame();
  const double right = Time::timeExact();
  // On this side the gun returns a second after the missiles, at 5.5 s, where the left side gave
  // it back together with them. The row at 4.55 s therefore still expects false with everything
  // open.
  static constexpr Row kRight[] = {
      {"cut-scene", 0.1, "SniperL SniperL2 Missile1L Missile2L", false, 4},
      {"after 4 s: the right snipers", 4.05, "SniperL SniperL2 Missile1L Missile2L SniperR SniperR2", false, 6},
      {"after 4.5 s: the right missiles", 4.55,
       "SniperL SniperL2 Missile1L Missile2L SniperR SniperR2 Missile1R Missile2R", false, 8},
      {"after 5.5 s: the gun back", 5.55,
       "SniperL SniperL2 Missile1L Missile2L SniperR SniperR2 Missile1R Missile2R", true, 8},
  };
  for (const Row& r : kRight) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, right);
    EXPECT_EQ(on(), r.on);
    EXPECT_EQ(gm->GunFire, r.gun);
    EXPECT_EQ(copies("WeaponOnFx"), r.weaponOnFx);
  }
  // The deck was still on its way to x 6 when this side opened, so its arrival at -6 shows that
  // the new move takes over from the unfinished one.
  EXPECT_NEAR(x(*deck), -6, 1e-3f);
  killAll({s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  // The main gun is active as soon as the cut-scene starts. The gatlings follow at 2 s, and at 3 s
  // the player's gun returns and the life threshold is set.
  const double main = Time::timeExact();
  const char* all = "SniperL SniperL2 Missile1L Missile2L SniperR SniperR2 Missile1R Missile2R";
  EXPECT_EQ(on(), std::string(all) + " MainGun");
  EXPECT_FALSE(gm->GunFire);
  untilScaled(2.05, main);
  EXPECT_EQ(on(), std::string(all) + " MainGun Gat Gat2");
  EXPECT_EQ(copies("WeaponOnFx"), 10) << "the main gun comes without one";
  EXPECT_FALSE(gm->GunFire);
  untilScaled(3.05, main);
  EXPECT_TRUE(gm->GunFire);
  EXPECT_NEAR(x(*deck), 0, 1e-3f);
  EXPECT_EQ(s->MainGunObjEN.get(), mainGun);
  EXPECT_FLOAT_EQ(s->TargetHP, 60) << "0.6 of the main gun's life as it is now";
  // With a threshold of 60, a life of 60.5 must leave the last launcher off and exactly 60 must
  // open it.
  lifeTo(*mainGun, 60.5f);
  frame();
  EXPECT_FALSE(s->LastMissile->activeSelf());
  lifeTo(*mainGun, 60);
  frame();
  EXPECT_TRUE(s->LastMissile->activeSelf());
  EXPECT_EQ(copies("SmallFx"), 1);
}

// Each of the three cut-scenes shakes the camera the short way: a second, within 0.3 of a
// unit, and still after it.
TEST_F(Boss45Test, EachCutSceneShakesTheCameraForASecondWithinThreeTenths) {
  struct Side {
    const char* name;
    std::vector<Ref<Object>> parts;  // the parts whose loss opens the cut-scene
    double before;                   // seconds from the previous cut-scene to its weapons
  };
  const Side sides[] = {{"left", {s->MainWeapon1L1, s->MainWeapon1L2}, 0},
                        {"right", {s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj}, 4},
                        {"main", {s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj}, 6}};
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    // The wait turns seconds into frames at 60 a second. Four seconds outlast the left side's 3.5
    // s and six outlast the right side's 5.5 s, so the next parts are already in play when they
    // are destroyed.
    frames(static_cast<int>(side.before * 60));
    camera->transform().setPosition({0, 0, -10});
    for (const Ref<Object>& p : side.parts) kill(p);
    frame();
    const double start = Time::timeExact();
    float most = 0;
    // Sampling stops at 0.9 s, just short of the shake's end. The larger of the x and y offsets is
    // kept, so 0.3 bounds each axis and not the length of the offset.
    while (Time::timeExact() - start < 0.9) {
      frame();
      const glm::vec3 p = camera->transform().position();
      most = std::max({most, std::abs(p.x), std::abs(p.y)});
    }
    EXPECT_GT(most, 0) << "it shook";
    EXPECT_LE(most, 0.3f + 1e-4f);
    untilScaled(1.1, start);
    EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(0, 0, -10)), 0, 1e-4f) << "and ended";
  }
}

// The right parts go at 4.6 s, after their missiles came at 4.5 s but before that side's resume at
// 5.5 s. The main cut-scene turns the gun off, and the older resume turns it on again about two
// seconds before the main one would, near 7.6 s.
TEST_F(Boss45Test, TheRightSidesResumeStillGivesTheGunBackDuringTheMainCutScene) {
  killAll({s->MainWeapon1L1, s->MainWeapon1L2});
  frames(60 * 4);
  killAll({s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj});
  const double right = Time::timeExact();
  untilScaled(4.6, right);
  killAll({s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  EXPECT_FALSE(gm->GunFire) << "the main cut-scene";
  untilScaled(5.55, right);
  EXPECT_TRUE(gm->GunFire) << "the right side's resume, a second after its missiles";
}

// Before the main gun ever comes, every part gone at once: each watcher finds its parts
// gone at its first look.
TEST_F(Boss45Test, PartsGoneBeforeTheirWatcherStartsOpenTheNextSideAtOnce) {
  // The left side needs 3.5 s and the right 4.5 s before their watchers start, so the main gun
  // comes at about 8 s. Nine seconds is enough to see it.
  killAll({s->MainWeapon1L1, s->MainWeapon1L2, s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj,
           s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  frames(60 * 9);
  EXPECT_TRUE(s->MainGun->activeSelf()) << "left and right went by as soon as their weapons came";
}

// The main gun shot away in the three seconds before its last watcher starts (a bomb
// works while the player's gun is paused): it counts as dead and the death sequence runs,
// with nothing read from the gone gun.
TEST_F(Boss45Test, AMainGunShotAwayInTheWindowIsSkippedAndTheDeathSequenceRuns) {
  service(true);
  killAll({s->MainWeapon1L1, s->MainWeapon1L2, s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj,
           s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  // Nine seconds lands inside the window: the gun comes at about 8 s and its watcher starts 3 s
  // later, at about 11 s. A much longer wait would miss the case under test.
  frames(60 * 9);
  ASSERT_TRUE(s->MainGun->activeSelf());
  LogCapture log;
  // The object is destroyed directly instead of being damaged, so the watcher later finds no enemy
  // to bind. MainGunObjEN stays empty and the threshold becomes 0.
  destroy(mainGun->gameObject());
  frames(60 * 5);
  EXPECT_FALSE(s->MainGunObjEN);
  EXPECT_FLOAT_EQ(s->TargetHP, 0);
  EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().front().text);
  EXPECT_TRUE(s->LastMissile->activeSelf());
  EXPECT_FALSE(s->LastMissile->getComponent<EnemyTurret>()->canShot) << "silenced by the death";
  EXPECT_TRUE(s->DestroyEff->activeSelf());
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve006");
}

TEST_F(Boss45Test, TheMainGunsDeathBlowsUpThePlatformDriftsItAwayAndReportsOnce) {
  killAll({s->MainWeapon1L1, s->MainWeapon1L2, s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj,
           s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  // Thirteen seconds carries the fight past the gun's arrival at about 8 s and the end of its
  // window at about 11 s, so the death below meets a running watcher.
  frames(60 * 13);
  Object& missile = world.createObject("Missile");
  missile.setTag("Missile");
  Ref<Object> m = &missile;
  Object& bullet = world.createObject("Stray");
  bullet.setTag("Bullet");
  Ref<Object> b = &bullet;
  // These copies outlive the script, which goes with the carrier. After the last wait nothing may
  // be read through s, only through c, which turns empty when its object is destroyed.
  Ref<Object> c = carrier, g1 = s->Gat, g2 = s->Gat2;
  damage(*mainGun, 1000);
  frame();
  const double start = Time::timeExact();
  EXPECT_TRUE(s->LastMissile->activeSelf()) << "on and silenced in one frame";
  EXPECT_FALSE(s->LastMissile->getComponent<EnemyTurret>()->canShot);
  frame();
  EXPECT_FALSE(m) << "the missiles cleared";
  EXPECT_FALSE(b) << "the bullets cleared";
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve006"), kAchievementPending);
  // The ship blasts' twelve, the gatlings' two and the 60 % one.
  untilScaled(1.05, start);
  EXPECT_EQ(Tween::count(*carrier), 2) << "the carrier turns and sinks";
  EXPECT_EQ(Tween::count(*deck), 1) << "the deck rises away";
  untilScaled(1.2, start);
  EXPECT_FALSE(g1);
  EXPECT_FALSE(g2);
  untilScaled(2.05, start);
  EXPECT_TRUE(s->DestroyEff->activeSelf());
  untilScaled(4.5, start);
  // The sum is the 60 % blast, the gatlings' pair, the twelve about the ship and the three closing
  // ones, 18 in total. The last comes at 4.4 s, so 4.5 s is late enough to count them.
  EXPECT_EQ(copies("SmallFx") + copies("BigFx"), 1 + 2 + 12 + 3);
  untilScaled(1 + 14.9, start);
  EXPECT_TRUE(c);
  untilScaled(1 + 15.1, start);
  EXPECT_FALSE(c) << "the carrier goes 15 s after the drift begins";
}

// The main gun's threshold is 0.6 of the life it has three seconds after it came: damage
// taken up to then, even in the last tenth, lowers it.
TEST_F(Boss45Test, TheLastLauncherComesAtSixTenthsOfTheLifeLeftAfterTheThreeSecondWindow) {
  killAll({s->MainWeapon1L1, s->MainWeapon1L2});
  frames(60 * 4);
  killAll({s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj});
  frames(60 * 6);
  killAll({s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  const double main = Time::timeExact();
  ASSERT_TRUE(s->MainGun->activeSelf());
  untilScaled(2.9, main);
  // Life falls to 50 a tenth of a second before the window closes. That is already below 60, yet
  // the launcher must stay off because no threshold exists until 3 s, and then it is 0.6 x 50 =
  // 30.
  lifeTo(*mainGun, 50);
  frame();
  EXPECT_FALSE(s->LastMissile->activeSelf());
  untilScaled(3.05, main);
  EXPECT_FLOAT_EQ(s->TargetHP, 30) << "0.6 of the 50 left when the window closed";
  lifeTo(*mainGun, 30.5f);
  frame();
  EXPECT_FALSE(s->LastMissile->activeSelf());
  lifeTo(*mainGun, 30);
  frame();
  EXPECT_TRUE(s->LastMissile->activeSelf());
}

// The death's blasts one by one: the last launcher's (its 60 % passed in the same hit) and
// the gatlings' pair at once, the ship's twelve about the
// deck from a second on, then a small one at the right sniper 3 s in, a big one at the
// last launcher 0.4 s later and a small one at the left sniper a second after that.
TEST_F(Boss45Test, TheDeathsBlastsComeInTheirOrderPlacesAndSeconds) {
  killAll({s->MainWeapon1L1, s->MainWeapon1L2, s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj,
           s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  frames(60 * 13);
  // The recorder goes onto the effect assets, so copies made from them note their own time, place
  // and size. It is added before the death, since blasts made earlier would go unrecorded.
  s->ExplosionEff->addComponent<BlastNote>().big = false;
  s->BigExplosionEff->addComponent<BlastNote>().big = true;
  // Every place apart, so that a blast at the wrong one shows.
  s->Gat->transform().setLocalPosition({-3, 1, 0});
  s->Gat2->transform().setLocalPosition({3, 1, 0});
  s->SniperR->transform().setLocalPosition({4, -1, 0});
  s->SniperL->transform().setLocalPosition({-4, -1, 0});
  s->LastMissile->transform().setLocalPosition({0, -2, 0});
  blastsSeen().clear();
  // These places are read before the hit because the deck starts to drift at 1 s and the gatlings
  // are destroyed. The ship's blasts are expected about the deck's old place even while it moves.
  const glm::vec3 deckAt = deck->transform().position();
  const glm::vec3 gat = s->Gat->transform().position(), gat2 = s->Gat2->transform().position();
  damage(*mainGun, 1000);
  const double start = Time::timeExact();
  frame();

  struct Want {
    const char* what;
    bool big;
    double second;
    std::function<glm::vec3()> at;  // where, as it stands when the blast comes
  };
  // A fixed place keeps the value given now. The helper named of looks the part up when called,
  // because the last three blasts follow parts that are drifting by then. Its reference into the
  // script stays valid, as the loop ends at 6 s and the carrier lasts until 16 s.
  auto fixed = [](glm::vec3 p) { return [p] { return p; }; };
  auto ship = [&](float dx, float dy, float dz) { return fixed(deckAt + glm::vec3(dx, dy, dz)); };
  auto of = [](const Ref<Object>& o) { return [&o] { return o->transform().position(); }; };
  // Blasts are matched by index, so the order inside one moment counts too: at 1.8 s the big one
  // must be recorded before the small one.
  const std::vector<Want> want = {
      {"the last launcher's opening, at 60 %", false, 0, fixed(deckAt)},
      {"gatling", false, 0, fixed(gat)},
      {"gatling 2", false, 0, fixed(gat2)},
      {"P1", false, 1, ship(-2, 3, 1)},
      {"P2", false, 1.1, ship(2, 5, -2)},
      {"P5", true, 1.3, ship(-1, -2, 4)},
      {"P3", true, 1.4, ship(-2, 5, 0)},
      {"P4", true, 1.6, ship(3, -5, 5)},
      {"P6", true, 1.7, ship(2, 3, 3)},
      {"P3 again", true, 1.8, ship(-2, 5, 0)},
      {"then P1", false, 1.8, ship(-2, 3, 1)},
      {"P4 again", true, 2.0, ship(3, -5, 5)},
      {"then P2", false, 2.0, ship(2, 5, -2)},
      {"P6 again", true, 2.1, ship(2, 3, 3)},
      {"then P1", false, 2.1, ship(-2, 3, 1)},
      {"the right sniper", false, 3, of(s->SniperR)},
      {"the last launcher", true, 3.4, of(s->LastMissile)},
      {"the left sniper", false, 4.4, of(s->SniperL)},
  };
  // Each blast checked in the frame it came, against the place as it stands then.
  size_t next = 0;
  // The loop runs past the last blast at 4.4 s so that a surplus one would still raise the final
  // count. The bound on want keeps such a surplus from indexing past the table.
  while (Time::timeExact() - start < 6) {
    for (; next < blastsSeen().size() && next < want.size(); ++next) {
      const Blast& b = blastsSeen()[next];
      const Want& w = want[next];
      SCOPED_TRACE(w.what);
      EXPECT_EQ(b.big, w.big);
      // A tolerance of 0.07 s is about four frames at 60 a second, still less than the 0.1 s
      // between the closest separate moments.
      EXPECT_NEAR(b.time - start, w.second, 0.07) << "seconds after the death";
      EXPECT_LT(glm::distance(b.at, w.at()), 0.02f);
    }
    frame();
  }
  EXPECT_EQ(blastsSeen().size(), want.size());
  // The list is shared, so it is emptied again for whichever test uses it next.
  blastsSeen().clear();
}

TEST_F(Boss45Test, InTheEndlessModeNoKeyIsWritten) {
  gm->InfinityMode = true;
  // With the service on and the mode set, both routes are checked: no report goes out and no key
  // is left pending.
  service(true);
  killAll({s->MainWeapon1L1, s->MainWeapon1L2, s->SniperLObj, s->SniperL2Obj, s->Missile1LObj, s->Missile2LObj,
           s->SniperRObj, s->SniperR2Obj, s->Missile1RObj, s->Missile2RObj});
  frames(60 * 13);
  damage(*mainGun, 1000);
  untilScaled(2.1, Time::timeExact());
  EXPECT_TRUE(s->DestroyEff->activeSelf()) << "the sequence runs in full";
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve006", "achieve104", "achieve204"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

}  // namespace
}  // namespace zv::test
