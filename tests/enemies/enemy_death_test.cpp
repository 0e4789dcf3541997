// Deaths and rewards: the ordinary death with score, coins and items, the drone perks and
// the coin-item cap, the count that calls the boss, and the boss's finale frame by frame.
#include <cmath>
#include <vector>

#include "EnemiesFixture.h"
#include "enemies/BossControl.h"
#include "engine/tween/Chain.h"

using namespace zv;
using namespace zv::test;

namespace {

// Adds a boss stage to the enemy fixture, so a test can tell from BossOpen and the game state
// whether a death called the boss. The boss object starts inactive.
class EnemyDeathTest : public EnemiesTest {
 protected:
  EnemyDeathTest() {
    Object& stage = world.createObject("WaveStage");
    stage.setTag("WaveStage");
    bossCtrl = &stage.addComponent<BossControl>();
    // Switching the component off does not block direct calls on it: a death that calls the boss
    // still turns BossOpen true.
    bossCtrl->setEnabled(false);
    bossCtrl->GM = gm;
    boss = &world.createObject("Boss");
    boss->setActive(false);
    bossCtrl->BossOBJ = boss;
    bossCtrl->BossStartTime = 7;
    gm->BossCtrl = bossCtrl;
  }

  // Counts clones of one item template by its name, so the index must match the number in the
  // template's name.
  int itemCopies(int k) const { return copies("Item" + std::to_string(k)); }

  BossControl* bossCtrl = nullptr;
  Object* boss = nullptr;
};

}  // namespace

TEST_F(EnemyDeathTest, AnOrdinaryDeathPaysTheComboScoreDropsCoinsAndCountsDown) {
  // Set before the start frame, because the enemy fixes its payout when it starts: the base of 50
  // times a combo of 2 gives the 100 expected below.
  gm->ComboScor = 2;
  gm->EnemiesCount = 3;
  Enemy& e = enemy({.CoinNumber = 2, .CoinNumber2 = 2, .at = {1, 2}});
  frame();
  hit(e, shot(kLayerBulletPlayer, 500));
  EXPECT_TRUE(e.Edestroyed);
  EXPECT_EQ(gm->gamescore, 100);
  // The two counters run opposite ways: EnemyCount counts kills up, EnemiesCount counts the
  // enemies left down from 3.
  EXPECT_EQ(gm->EnemyCount, 1);
  EXPECT_EQ(gm->EnemiesCount, 2);
  EXPECT_EQ(copies("Explosion"), 1);
  EXPECT_EQ(copies("Coin0"), 3);  // the scene's 2, plus the one every enemy adds
  // Only the first coin kind gets the extra one; the second kind drops exactly the scene's number.
  EXPECT_EQ(copies("Coin1"), 2);
  EXPECT_EQ(copies("Coin2"), 0);
  for (const auto& o : world.objects())
    if (o->name() == "Coin0(Clone)") {
      EXPECT_FLOAT_EQ(o->transform().position().z, 0.5f);
    }
  EXPECT_EQ(gm->ScoreText->text(), "+100");
  EXPECT_EQ(copies("ScoreCanvas"), 1);
  // Taken while the object still exists. Destruction takes effect during the next frame, after
  // which this handle reads false and e must no longer be used.
  Ref<Object> self = &e.gameObject();
  frame();
  EXPECT_FALSE(self);
  EXPECT_FALSE(bossCtrl->BossOpen);
}

TEST_F(EnemyDeathTest, TheFloatingScoreGroupsThousandsWithoutDecimals) {
  for (const auto& [base, shown] : {std::pair{150, "+150"}, std::pair{1500, "+1,500"}}) {
    Enemy& e = enemy();
    // Written before frame(), since the start turns the base into the payout. The combo stands at
    // 1 here, so the text shows the base itself.
    e.ScoreNember = base;
    frame();
    e.EnemyDestroyEvent();
    EXPECT_EQ(gm->ScoreText->text(), shown);
  }
}

TEST_F(EnemyDeathTest, TheLastEnemyByAnyPathCallsTheBoss) {
  enum class Path { Bullet, Missile, Beam, Bomb, ChainedSegment };
  // Each path enters the death code by a different door: two through a collision, the beam through
  // OnDamage, the bomb through its stored power, and the segment straight through the destroy
  // event. The amounts are far above the life of 100, so one blow is enough.
  const auto kill = [&](Path p, Enemy& e) {
    switch (p) {
      case Path::Bullet: hit(e, shot(kLayerBulletPlayer, 1000)); break;
      case Path::Missile: hit(e, shot(kLayerMissilePlayer, 1000)); break;
      case Path::Beam: e.OnDamage({0, 0, 0}, 1e6f); break;
      case Path::Bomb:
        e.BombPower = 1000;
        e.BombCtrl();
        break;
      case Path::ChainedSegment: e.EnemyDestroyEvent(); break;
    }
  };
  for (Path p : {Path::Bullet, Path::Missile, Path::Beam, Path::Bomb, Path::ChainedSegment}) {
    const int n = static_cast<int>(p);
    // The round before left the boss called and the game paused. Without this reset the checks
    // after the first kill would fail, and those after the last would prove nothing.
    bossCtrl->BossOpen = false;
    gm->GS = GameState::Play;
    // Two enemies are left, so the first kill brings the count to 1 and must stay silent, and the
    // second brings it to 0.
    gm->EnemiesCount = 2;
    Enemy& first = enemy();
    Enemy& last = enemy();
    frame();
    kill(p, first);
    EXPECT_FALSE(bossCtrl->BossOpen) << n;
    kill(p, last);
    EXPECT_TRUE(bossCtrl->BossOpen) << n;
    EXPECT_EQ(gm->GS, GameState::Pause) << n;
    // Drops the delayed calls the boss's entry has queued, which could otherwise fire during the
    // next round's frame.
    bossCtrl->cancelAllCalls();
  }
}

TEST_F(EnemyDeathTest, TouchingTheUnshieldedPlaneWithNothingLeftCallsTheBoss) {
  Enemy& e = enemy();
  frame();
  Object& body = world.createObject("PlaneBody");
  body.setLayer(kLayerPlayer);
  auto& col = body.addComponent<CircleCollider2D>();
  // Three touches by the same collider change one condition at a time: an enemy still counted,
  // then none but a shield, then none and no shield. Only the last may call the boss.
  gm->EnemiesCount = 1;
  e.onTriggerEnter(col);
  EXPECT_FALSE(bossCtrl->BossOpen);
  gm->EnemiesCount = 0;
  pm->Shield = true;
  e.onTriggerEnter(col);
  EXPECT_FALSE(bossCtrl->BossOpen);
  pm->Shield = false;
  e.onTriggerEnter(col);
  EXPECT_TRUE(bossCtrl->BossOpen);
  EXPECT_FLOAT_EQ(e.hp, 100);  // the plane does no damage
}

TEST_F(EnemyDeathTest, NothingIsCalledInTheEndlessMode) {
  gm->InfinityMode = true;
  gm->EnemiesCount = 1;
  Enemy& e = enemy();
  frame();
  e.EnemyDestroyEvent();
  // The count still falls to zero, so it is the mode and not the count that holds the boss back.
  EXPECT_EQ(gm->EnemiesCount, 0);
  EXPECT_FALSE(bossCtrl->BossOpen);
}

TEST_F(EnemyDeathTest, ItemsFollowTheSeededRandomAndTheCoinItemCap) {
  // Plays forty kills from one seed and returns the picks with the number of coin items counted.
  // The count is reset at the start so that both runs begin alike.
  auto run = [&](uint32_t seed) {
    Random::initState(seed);
    gm->GetCoinItemNum = 0;
    std::vector<int> picks;
    for (int i = 0; i < 40; ++i) {
      Enemy& e = enemy({.ItemDropcheck = true});
      frame();
      e.OnDamage({0, 0, 0}, 1e6f);
      // From the kill that reaches the cap onward the entry is -1, so the lists compare the draws
      // made below the cap and the kill at which it was reached.
      picks.push_back(gm->GetCoinItemNum >= kCoinItemCap ? -1 : e.RandomItem);
    }
    return std::pair{picks, gm->GetCoinItemNum};
  };
  // Ninety enemies die in this test, so a count of 1000 never reaches zero and the boss never
  // interrupts the run.
  gm->EnemiesCount = 1000;
  const auto a = run(5);
  const auto b = run(5);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, kCoinItemCap);  // forty picks reach the cap of five coin items
  // Clones from both runs are still in the world, hence five for each run.
  EXPECT_EQ(itemCopies(kCoinItem), 2 * kCoinItemCap);
  // Once capped, every pick is the medal.
  const int medals = itemCopies(kMedalItem);
  for (int i = 0; i < 10; ++i) {
    Enemy& e = enemy({.ItemDropcheck = true});
    frame();
    e.OnDamage({0, 0, 0}, 1e6f);
  }
  EXPECT_EQ(itemCopies(kMedalItem), medals + 10);
  EXPECT_EQ(itemCopies(kCoinItem), 2 * kCoinItemCap);
}

TEST_F(EnemyDeathTest, TheMedalDroneMakesEveryDropExactlyOneMedal) {
  // Must exist before the kills, or the perk's log line would be missed.
  LogCapture drops;
  gm->DronON = true;
  // The index counts from zero, while the log line checked below counts from one: index 7 is
  // reported as drone 8.
  gm->DronIndex = 7;
  gm->EnemiesCount = 1000;
  for (int i = 0; i < 20; ++i) {
    Enemy& e = enemy({.ItemDropcheck = true});
    frame();
    e.OnDamage({0, 0, 0}, 1e6f);
  }
  EXPECT_EQ(itemCopies(kMedalItem), 20);
  // These are the item indices other than the medal's. With twenty medals for twenty kills, no
  // drop was doubled, lost or swapped.
  for (int k : {0, 2, 3, 4}) EXPECT_EQ(itemCopies(k), 0) << k;
  EXPECT_TRUE(drops.contains("8번드론:메달만 드랍"));
}

TEST_F(EnemyDeathTest, TheSecondMedalDroneAddsAMedalNowAndThen) {
  LogCapture drops;
  gm->DronON = true;
  gm->DronIndex = 3;
  gm->EnemiesCount = 1000;
  gm->GetCoinItemNum = kCoinItemCap;  // every pick a medal: a second medal needs RandomItem != 0
  gm->InfinityMode = false;
  int kills = 300;
  for (int i = 0; i < kills; ++i) {
    Enemy& e = enemy({.ItemDropcheck = true});
    e.RandomItem = 2;
    frame();
    e.OnDamage({0, 0, 0}, 1e6f);
  }
  // Each kill gives one medal by its capped pick, so whatever exceeds 300 came from the perk. At
  // 10% about 30 are expected with a spread near 5, so the bounds of 10 and 55 leave room for
  // chance yet catch a perk that fires always or never.
  const int extra = itemCopies(kMedalItem) - kills;
  EXPECT_GT(extra, 10);
  EXPECT_LT(extra, 55);
  EXPECT_TRUE(drops.contains("4번드론:메달2개(10%확률)"));
}

TEST_F(EnemyDeathTest, TheEndlessModeDropsAboutOneInThreeAndNeverTheLastItem) {
  gm->InfinityMode = true;
  gm->EnemiesCount = 1000;
  const int kills = 300;
  for (int i = 0; i < kills; ++i) {
    Enemy& e = enemy({.ItemDropcheck = true});
    frame();
    e.OnDamage({0, 0, 0}, 1e6f);
  }
  int dropped = 0;
  for (int k = 0; k < kItemCount; ++k) dropped += itemCopies(k);
  // A third of 300 kills is 100, and the margin of 30 is more than three standard deviations for
  // that chance.
  EXPECT_GT(dropped, kills / 3 - 30);
  EXPECT_LT(dropped, kills / 3 + 30);
  EXPECT_EQ(itemCopies(4), 0);
  EXPECT_EQ(gm->GetCoinItemNum, 0);  // not counted in the endless mode
}

TEST_F(EnemyDeathTest, MissingTemplatesAreReportedNotIndexed) {
  gm->Items.resize(2);
  gm->coins.resize(1);
  gm->EnemiesCount = 1000;
  // Scripts a draw near the top of the range, so a pick made over the full table would land beyond
  // the two templates left.
  Random::scriptValues({0.99f});
  Enemy& e = enemy({.CoinNumber2 = 2, .ItemDropcheck = true});
  frame();
  e.RandomItem = 0;
  e.OnDamage({0, 0, 0}, 1e6f);
  EXPECT_TRUE(e.Edestroyed);
  // The scene asks for no coins of the first kind, so this is the one every enemy adds. The
  // missing second template must not stop it.
  EXPECT_EQ(copies("Coin0"), 1);
  EXPECT_TRUE(log.contains("no coin template 1"));
}

TEST_F(EnemyDeathTest, AnEmptyItemListDropsNothingAndSaysSo) {
  gm->Items.clear();
  gm->EnemiesCount = 1000;
  Enemy& e = enemy({.ItemDropcheck = true});
  frame();
  e.OnDamage({0, 0, 0}, 1e6f);
  EXPECT_TRUE(log.contains("no item template"));
}

TEST_F(EnemyDeathTest, AfterTheBossTheFieldIsClearedWithoutCallingTheBossAgain) {
  gm->EnemiesCount = 3;
  Enemy& a = enemy();
  Enemy& b = enemy();
  Enemy& boss2 = enemy({.boss = true});
  frame();
  bossCtrl->BossOpen = true;  // the entry already ran
  gm->GS = GameState::Play;
  // Called on the boss itself, which kills the other enemies and spares the one flagged as boss.
  // Two of the three counted enemies go, leaving 1.
  boss2.ClearEnemiesDEL();
  EXPECT_TRUE(a.Edestroyed);
  EXPECT_TRUE(b.Edestroyed);
  EXPECT_FALSE(boss2.Edestroyed);
  EXPECT_EQ(gm->EnemiesCount, 1);
  EXPECT_EQ(gm->EnemyCount, 2);
  EXPECT_EQ(gm->gamescore, 100);  // cleared enemies pay
  // BossOpen is already true and can show nothing here. A second call would set the state to
  // Pause, so its staying at Play is the proof.
  EXPECT_EQ(gm->GS, GameState::Play);
}

// ---------------------------------------------------------------- the boss's finale

namespace {
// Supplies bosses ready for the finale, on top of the stage with its disabled boss control.
class BossDeathTest : public EnemyDeathTest {
 protected:
  BossDeathTest() {
    Object& big = world.createAsset("BigExplosion");
    (void)big;
  }
  // Builds a boss whose start has not run yet; callers step two frames before hurting it. Its life
  // then comes to 10 times 100, or 1000, and its nine coins become ten, because the cap of five
  // does not bind a boss.
  Enemy& aBoss() {
    Enemy& b = enemy({.AddHp = 10, .boss = true, .canShot = true, .shotDelay = 0.3f, .CoinNumber = 9,
                      .CoinNumber2 = 3, .CoinNumber3 = 2, .at = {0, 4}});
    b.getComponent<Spaceship>()->Big_explosion = &world.createAsset("BigBlast");
    b.ScoreNember = 1000;
    // Has to be in place before the start, when a boss looks up its WeaponCol; the finale later
    // switches that collider off.
    b.gameObject().addComponent<PolygonCollider2D>(
        PolygonCollider2D::Def{.points = {{-1, -1}, {1, -1}, {0, 1}}, .isTrigger = true});
    return b;
  }
};
}  // namespace

TEST_F(BossDeathTest, TheFinaleFrameByFrame) {
  // An uneven starting value shows that the finale adds 10 to the magnet's reach instead of
  // setting it: 3.5 becomes 13.5.
  pm->MagnetMeter = 3.5f;
  gm->EnemiesCount = 2;
  // Held by Ref because the clean-up destroys this enemy in the middle of the loop below, where a
  // plain reference would dangle.
  Ref<Enemy> straggler = &enemy();
  Enemy& b = aBoss();
  frames(2);
  Object& bullet = world.createObject("StrayShot");
  // A bare object that only its tag marks as a shot.
  bullet.setTag("Bullet");
  Ref<Object> stray = &bullet;
  Ref<Object> bossObj = &b.gameObject();
  const glm::vec3 cameraAt = camera->transform().position();

  hit(b, shot(kLayerBulletPlayer, 5000));
  // The same frame: the stage is done, the plane shielded and cleared, the shots gone.
  EXPECT_TRUE(b.Edestroyed);
  EXPECT_TRUE(gm->BossKilled);
  EXPECT_TRUE(pm->Shield);
  EXPECT_EQ(gm->GS, GameState::Gameover);  // End, then the plane's stage clear moves it on
  EXPECT_TRUE(pm->isCallPending("EndingAnimation"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(b.spaceship->canShot);
  EXPECT_FALSE(b.WeaponCol->enabled());
  // The boss alone has paid so far; the straggler lives until the clean-up.
  EXPECT_EQ(gm->gamescore, 1000 + 0);
  EXPECT_FLOAT_EQ(pm->MagnetMeter, 13.5f);
  EXPECT_EQ(copies("Coin0"), 1);  // the shower's first coin
  frame();
  EXPECT_FALSE(stray);

  // The shower: coin 0 every 0.05 s of scaled time, then coin 1 and coin 2 every 0.03 s.
  double realStart = Time::unscaledTime();
  int frame60 = 0;
  bool cleared = false, restored = false;
  double clearedAt = 0, restoredAt = 0, bossGoneAt = 0;
  bool shook = false;
  // Six real seconds at 60 frames a second, long enough for the clean-up, the return to full speed
  // and the boss's removal.
  while (frame60 < 60 * 6) {
    frame();
    ++frame60;
    // Measured on the unscaled clock, because the finale changes the time scale while this loop
    // runs.
    const double t = Time::unscaledTime() - realStart;
    if (camera->transform().position() != cameraAt) shook = true;
    // The empty handle is tested first, so a straggler that is already gone is never dereferenced.
    if (!cleared && (!straggler || straggler->Edestroyed)) {
      cleared = true;
      clearedAt = t;
    }
    if (!restored && Time::timeScale() == 1.0f) {
      restored = true;
      restoredAt = t;
    }
    if (bossGoneAt == 0 && !bossObj) bossGoneAt = t;
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(camera->transform().position(), cameraAt);  // the shake ends where it began
  // One scaled second is two real ones at half speed; "BaseTime" after 1.95 scaled s.
  EXPECT_NEAR(clearedAt, 2.0, 0.05);
  EXPECT_NEAR(restoredAt, 3.9, 0.05);
  EXPECT_EQ(gm->EnemiesCount, 1);  // the straggler went; the boss itself is not counted
  EXPECT_FALSE(bossCtrl->BossOpen);  // the clean-up calls no boss
  // The boss goes with its explosion sequence; the shower stops with it.
  EXPECT_GT(bossGoneAt, 3.9);
  EXPECT_LT(bossGoneAt, 4.5);
  EXPECT_EQ(copies("Coin0"), 10 + 1);  // the shower's ten (a boss keeps its nine plus one), the straggler's one
  // Only a lower bound, since the boss's removal cuts the shower short somewhere in its later
  // coins.
  EXPECT_GE(copies("Coin1"), 1);
}

TEST_F(BossDeathTest, TheShowerIsTenCoinsAFrameOrThreeApartOnTheSameOffsetBothWays) {
  Enemy& b = aBoss();
  frames(2);
  // Runs the shower alone, with no death, so time passes at full speed and no explosion removes
  // the boss halfway.
  b.startRoutine(b.BossCoinDrop());
  std::vector<int> counts;
  for (int i = 0; i < 40; ++i) {
    // Counted before the step, so entry i holds the coins after i frames. The first falls as the
    // routine starts and the tenth 27 frames later, well inside the forty.
    counts.push_back(copies("Coin0"));
    frame();
  }
  EXPECT_EQ(counts.front(), 1);
  EXPECT_EQ(counts[3], 2);  // 0.05 s is three frames
  EXPECT_EQ(counts.back(), 10);
  for (const auto& o : world.objects())
    if (o->name() == "Coin0(Clone)") {
      // Removes the boss's place and the coins' depth, leaving the random offset. Equal x and y
      // mean one draw serves both axes, so the coins lie on a diagonal.
      const glm::vec3 p = o->transform().position() - glm::vec3(0, 4, 0.5f);
      EXPECT_NEAR(p.x, p.y, 1e-5f);
      EXPECT_LE(std::abs(p.x), 1.f);
    }
}

TEST_F(BossDeathTest, TheFinaleRunsOncePerStageWhateverKillsTheSecondBoss) {
  Enemy& first = aBoss();
  Enemy& second = aBoss();
  frames(2);
  first.OnDamage({0, 0, 0}, 1e7f);
  ASSERT_TRUE(gm->BossKilled);
  const int score = gm->gamescore;
  // The first finale slowed time to half. Setting it back to 1 makes a second finale show up in
  // the last check.
  Time::setTimeScale(1);

  hit(second, shot(kLayerBulletPlayer, 1e6f));
  EXPECT_FALSE(second.Edestroyed);
  second.OnDamage({0, 0, 0}, 1e7f);
  EXPECT_FALSE(second.Edestroyed);
  // The bomb asks too: a bomb after the boss's death runs no second finale.
  second.BombPower = 1e7f;
  second.BombCtrl();
  EXPECT_FALSE(second.Edestroyed);
  EXPECT_EQ(gm->gamescore, score);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(BossDeathTest, TheBombFinaleZeroesTheLife) {
  Enemy& b = aBoss();
  frames(2);
  // Read after the start, when the life is final. One point more than the life would leave -1 by
  // plain subtraction, so the zero below is a separate rule.
  b.BombPower = b.hp + 1;
  b.BombCtrl();
  EXPECT_TRUE(b.Edestroyed);
  EXPECT_FLOAT_EQ(b.hp, 0);
  EXPECT_TRUE(gm->BossKilled);
}

TEST_F(BossDeathTest, Plane4sLaserEndsWhenAShotKillsTheBoss) {
  gm->playerNum = 4;
  gm->LaserFire = true;
  Enemy& b = aBoss();
  frames(2);
  b.OnDamage({0, 0, 0}, 1e7f);
  EXPECT_TRUE(gm->LaserFire);  // a beam kill leaves it
  Enemy& c = aBoss();
  // While this flag is set no further boss can die, so it is cleared to let the second one fall to
  // a shot.
  gm->BossKilled = false;
  frames(2);
  hit(c, shot(kLayerBulletPlayer, 1e7f));
  EXPECT_FALSE(gm->LaserFire);
}

TEST_F(BossDeathTest, ADownedPlaneIsNotClearedAndTheEndlessWaveOnlyStopsTheGun) {
  gm->PlayerDestroyed = true;
  Enemy& b = aBoss();
  frames(2);
  b.OnDamage({0, 0, 0}, 1e7f);
  // With the plane down the state rests at End. A living plane's stage clear would have moved it
  // on to Gameover and queued EndingAnimation.
  EXPECT_EQ(gm->GS, GameState::End);
  EXPECT_FALSE(pm->isCallPending("EndingAnimation"));

  gm->PlayerDestroyed = false;
  // Readies the same world for a second boss, this time in the endless mode.
  gm->BossKilled = false;
  gm->InfinityMode = true;
  gm->GunFire = true;
  Object& fire = world.createObject("FireEffect");
  pm->FireEffect = &fire;
  Enemy& c = aBoss();
  frames(2);
  c.OnDamage({0, 0, 0}, 1e7f);
  EXPECT_FALSE(gm->GunFire);
  EXPECT_FALSE(fire.activeSelf());
  EXPECT_FALSE(gm->UIBossHP->activeSelf());
  // The call is queued on the dying boss itself, not on the manager.
  EXPECT_TRUE(c.isCallPending("StageBGM"));
}

TEST_F(BossDeathTest, ADecoyTargetStillShieldsTheRealPlane) {
  Object& decoy = world.createObject("Decoy");
  gm->Playerobj_Target = &decoy;
  Enemy& b = aBoss();
  frames(2);
  // The target is not the plane, so the boss holds no PM. The shield must reach the plane by
  // another way.
  EXPECT_FALSE(b.PM);
  b.OnDamage({0, 0, 0}, 1e7f);
  EXPECT_TRUE(pm->Shield);
}

TEST_F(BossDeathTest, ADyingBossDiesOnceEvenWhenTheNextWaveHasClearedTheFlag) {
  gm->InfinityMode = true;
  Enemy& b = aBoss();
  frames(2);
  b.OnDamage({0, 0, 0}, 1e7f);
  const int score = gm->gamescore;
  gm->BossKilled = false;  // the endless runner readies the next wave while the wreck still burns
  Time::setTimeScale(1);
  // With BossKilled false again, only the boss's own state can refuse the shot, the beam and the
  // bomb. A second death would pay again, set the flag and slow time, which the last three checks
  // rule out.
  hit(b, shot(kLayerBulletPlayer, 1e6f));
  b.OnDamage({0, 0, 0}, 1e7f);
  b.BombPower = 1e7f;
  b.BombCtrl();
  EXPECT_EQ(gm->gamescore, score);
  EXPECT_FALSE(gm->BossKilled);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// Below the cap a stage pick is any of the five templates alike; in the endless mode any
// of the first four.
TEST_F(EnemyDeathTest, EveryItemTemplateOfThePickIsDrawnAlike) {
  gm->EnemiesCount = 1000;
  // One row for each mode. The endless mode drops on about one kill in three, so it needs 600
  // kills for some 200 items, close to the 250 of the stage.
  struct Mode {
    const char* name;
    bool endless;
    int kills, templates;
  } modes[] = {{"stage", false, 250, 5}, {"endless", true, 600, 4}};
  for (const Mode& m : modes) {
    // Clones from the first mode stay in the world, so each mode is measured by the growth over
    // this snapshot.
    const int before[kItemCount] = {itemCopies(0), itemCopies(1), itemCopies(2), itemCopies(3), itemCopies(4)};
    gm->InfinityMode = m.endless;
    for (int i = 0; i < m.kills; ++i) {
      gm->GetCoinItemNum = 0;  // never at the cap
      Enemy& e = enemy({.ItemDropcheck = true});
      frame();
      e.OnDamage({0, 0, 0}, 1e6f);
    }
    int total = 0;
    for (int k = 0; k < kItemCount; ++k) total += itemCopies(k) - before[k];
    // A loose floor that keeps the comparison meaningful: more than 240 of 250 in the stage, and
    // more than 120 of 600 in the endless mode, where about 200 are expected.
    EXPECT_GT(total, m.endless ? m.kills / 5 : m.kills - 10) << m.name;
    for (int k = 0; k < kItemCount; ++k) {
      // An even share is about 50 in both modes, 250 over 5 and some 200 over 4, and half of that
      // is allowed either way. Templates outside the mode's range must not appear at all.
      const int n = itemCopies(k) - before[k];
      if (k < m.templates)
        EXPECT_NEAR(n, total / m.templates, total / m.templates / 2) << m.name << ": item " << k;
      else
        EXPECT_EQ(n, 0) << m.name << ": item " << k;
    }
  }
}
